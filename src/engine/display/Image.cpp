/*
 * Lays out and draws a texture over `_size`, which is kept apart from the object's scale. A plain
 * image answers a new width or height by scaling, one with a grid or tiling by changing `_size`.
 * Entering either of those modes first folds the current scale into the size.
 */
#include "engine/display/Image.h"

#include "engine/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

/// Where the three slices of one direction begin and end, in the texture and in the image.
struct Cuts {
    std::array<double, 4> from;
    std::array<double, 4> to;
};

/// The two ends keep their length, or shrink alike when there is no room for both.
Cuts CutInThree(double textureLength, double middleStart, double middleEnd, double imageLength) {
    // With a texture of 30 cut at 10 and 20, an image of 100 gets the cuts 0, 10, 90, 100. An
    // image of 10 halves both ends and gets 0, 5, 5, 10, which leaves nothing for the middle.
    const double ends = middleStart + textureLength - middleEnd;
    const double shrink = ends > imageLength ? imageLength / ends : 1;
    return {{0, middleStart, middleEnd, textureLength},
            {0, middleStart * shrink, imageLength - (textureLength - middleEnd) * shrink, imageLength}};
}

} // namespace

Image::Image(TexturePtr texture) : _texture(std::move(texture)) {
    ReadjustSize();
}

void Image::SetTexture(TexturePtr texture) {
    if (texture == _texture) {
        return;
    }
    _texture = std::move(texture);
    // An image that has a size keeps it, so later textures are fitted into the same area.
    if (_size == Size{}) {
        ReadjustSize();
    }
    RequireRedraw();
}

void Image::ReadjustSize() {
    Resize(_texture ? Size{_texture->Width(), _texture->Height()} : Size{});
}

void Image::SetScale9Grid(std::optional<Rect> grid) {
    if (grid != _grid) {
        if (grid) {
            // Must run before `_grid` is set, because it does nothing once the image is resizable.
            TurnScaleIntoSize();
        }
        _grid = grid;
        RequireRedraw();
    }
}

void Image::SetTiled(bool tiled) {
    if (tiled != _tiled) {
        if (tiled) {
            TurnScaleIntoSize();
        }
        _tiled = tiled;
        RequireRedraw();
    }
}

void Image::SetWidth(double width) {
    // No scale can give a width to an image whose own width is zero, so that case sets the size
    // too.
    if (IsResizable() || _size.width <= 0) {
        Resize({Unscaled(width, ScaleX()), _size.height});
    } else {
        DisplayObject::SetWidth(width);
    }
}

void Image::SetHeight(double height) {
    if (IsResizable() || _size.height <= 0) {
        Resize({_size.width, Unscaled(height, ScaleY())});
    } else {
        DisplayObject::SetHeight(height);
    }
}

void Image::Resize(Size size) {
    if (std::exchange(_size, size) != size) {
        RequireRedraw();
    }
}

// A width of 100 with its pivot at 50 and a scale of -2 becomes a width of 200 with its pivot at
// 100 and a scale of -1: the same extent in the parent, still mirrored.
void Image::TurnScaleIntoSize() {
    if (IsResizable()) {
        return;
    }
    const Point scale{std::abs(ScaleX()), std::abs(ScaleY())};
    Resize({_size.width * scale.x, _size.height * scale.y});
    SetPivot(Pivot().x * scale.x, Pivot().y * scale.y);
    SetScale(ScaleX() < 0 ? -1 : 1, ScaleY() < 0 ? -1 : 1);
}

void Image::Draw(Painter& painter) {
    if (!_texture || LocalBounds().IsEmpty()) {
        return;
    }
    // Tiling wins when a grid is set as well.
    if (_tiled) {
        DrawTiles(painter);
    } else if (_grid) {
        DrawSlices(painter);
    } else {
        painter.DrawTexture(*_texture, LocalBounds());
    }
}

void Image::DrawSlices(Painter& painter) const {
    const Cuts across = CutInThree(_texture->Width(), _grid->x, _grid->Right(), _size.width);
    const Cuts down = CutInThree(_texture->Height(), _grid->y, _grid->Bottom(), _size.height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            painter.DrawTexturePart(
                *_texture,
                Rect::FromEdges(across.from[column], down.from[row], across.from[column + 1],
                                down.from[row + 1]),
                Rect::FromEdges(across.to[column], down.to[row], across.to[column + 1], down.to[row + 1]));
        }
    }
}

void Image::DrawTiles(Painter& painter) const {
    const Size tile{_texture->Width(), _texture->Height()};
    // A tile without extent would keep the loops below from ever ending.
    if (tile.width <= 0 || tile.height <= 0) {
        return;
    }
    for (int row = 0; row * tile.height < _size.height; ++row) {
        for (int column = 0; column * tile.width < _size.width; ++column) {
            // Edge tiles are cut, not squeezed: with tiles of 32 in a width of 80, the third
            // starts at 64 and shows its first 16 units.
            const Rect shown =
                Rect{column * tile.width, row * tile.height, tile.width, tile.height}.Intersection(
                    LocalBounds());
            painter.DrawTexturePart(*_texture, {0, 0, shown.width, shown.height}, shown);
        }
    }
}

} // namespace engine
