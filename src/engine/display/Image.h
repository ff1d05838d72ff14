#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/textures/Texture.h"

namespace engine {

/// Shows a texture: stretched, nine-sliced or tiled. Without a texture it draws nothing.
///
/// Setting the width or height scales a plain image. A sliced or tiled one is resized instead, so that its
/// corners and tiles keep their size.
class Image : public DisplayObject {
public:
    explicit Image(TexturePtr texture = nullptr);

    [[nodiscard]] const TexturePtr& GetTexture() const { return _texture; }
    /// Keeps the image's size, if it has one; follow with `ReadjustSize` for the new texture's.
    void SetTexture(TexturePtr texture);
    /// Takes the texture's own size, at the current scale.
    void ReadjustSize();

    /// The part of the texture that stretches, in the texture's units.
    void SetScale9Grid(std::optional<Rect> grid);
    [[nodiscard]] const std::optional<Rect>& Scale9Grid() const { return _grid; }
    /// Repeats the texture at its own size from the top left corner.
    void SetTiled(bool tiled);
    [[nodiscard]] bool IsTiled() const { return _tiled; }

    [[nodiscard]] Rect LocalBounds() const override { return {0, 0, _size.width, _size.height}; }
    void SetWidth(double width) override;
    void SetHeight(double height) override;

protected:
    void Draw(Painter& painter) override;

private:
    [[nodiscard]] bool IsResizable() const { return _grid || _tiled; }
    void Resize(Size size);
    void TurnScaleIntoSize();
    void DrawSlices(Painter& painter) const;
    void DrawTiles(Painter& painter) const;

    TexturePtr _texture;
    Size _size;
    std::optional<Rect> _grid;
    bool _tiled = false;
};

} // namespace engine
