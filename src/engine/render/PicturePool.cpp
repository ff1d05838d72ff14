/*
 * Lends textures for off-screen drawing and takes them back without an explicit return. The pool
 * keeps one shared pointer to each texture and place, and borrowers hold the others, so a use
 * count of one means free. Small pictures share one sheet, divided into shelves stacked downwards;
 * the rest get whole textures.
 */
#include "engine/render/PicturePool.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Sizes are rounded up to these steps, so that a picture which grows a little fits where it was.
constexpr double textureStep = 64;
constexpr double shelfStep = 16;
constexpr int sheetSize = 1024;
constexpr double maxShelfHeight = 128;
constexpr int maxIdleFrames = 30;

double RoundUp(double length, double step) {
    return std::ceil(length / step) * step;
}

} // namespace

Picture PicturePool::Lend(const Rect& area) {
    const auto width = static_cast<int>(RoundUp(area.width, textureStep));
    const auto height = static_cast<int>(RoundUp(area.height, textureStep));
    // The cap of twice the needed texels keeps small pictures off large textures: 100 by 30 rounds
    // up to 128 by 64, which may take a free 128 by 128 but not a 256 by 128.
    const auto found = std::ranges::find_if(_entries, [&](const Entry& entry) {
        const GlTexture& texture = *entry.texture;
        return entry.IsFree() && texture.Width() >= width && texture.Height() >= height &&
               texture.Width() * texture.Height() <= 2 * width * height;
    });
    Entry& entry =
        found != _entries.end()
            ? *found
            : _entries.emplace_back(Entry{std::make_shared<GlTexture>(_context, width, height, nullptr)});
    entry.idleFrames = 0;
    return {.texture = entry.texture, .area = area};
}

Picture PicturePool::LendShared(const Rect& area) {
    auto place = ReservePlace({area.width, RoundUp(area.height, shelfStep)});
    if (!place) {
        return Lend(area);
    }
    if (!_sheet) {
        _sheet = std::make_shared<GlTexture>(_context, sheetSize, sheetSize, nullptr);
    }
    return {.texture = _sheet, .area = area, .corner = {place->x, place->y}, .place = place};
}

std::shared_ptr<const Rect> PicturePool::ReservePlace(Size size) {
    if (size.height > maxShelfHeight || size.width > sheetSize) {
        return nullptr;
    }
    for (Shelf& shelf : _shelves) {
        // A picture 16 high may go on a shelf of 32, but not of 48.
        if (shelf.height >= size.height && shelf.height <= 2 * size.height) {
            if (auto place = shelf.Reserve(size.width)) {
                return place;
            }
        }
    }
    const double top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    if (top + size.height > sheetSize) {
        return nullptr;
    }
    return _shelves.emplace_back(Shelf{top, size.height, {}}).Reserve(size.width);
}

// Takes the leftmost gap that is wide enough: with places at 0 to 100 and 150 to 200, a width of
// 60 lands at 200. Inserting before `next` keeps the order that this search relies on.
std::shared_ptr<const Rect> PicturePool::Shelf::Reserve(double width) {
    std::erase_if(places, [](const auto& place) { return place.use_count() == 1; });
    double left = 0;
    auto next = places.begin();
    for (; next != places.end() && (*next)->x - left < width; ++next) {
        left = (*next)->Right();
    }
    if (left + width > sheetSize) {
        return nullptr;
    }
    return *places.insert(next, std::make_shared<const Rect>(Rect{left, top, width, height}));
}

void PicturePool::EndFrame() {
    for (Entry& entry : _entries) {
        entry.idleFrames = entry.IsFree() ? entry.idleFrames + 1 : 0;
    }
    std::erase_if(_entries, [](const Entry& entry) { return entry.idleFrames > maxIdleFrames; });
    const auto isVacant = [](const auto& place) { return place.use_count() == 1; };
    // Only shelves at the end can go, because the next shelf's top is reckoned from the last one.
    while (!_shelves.empty() && std::ranges::all_of(_shelves.back().places, isVacant)) {
        _shelves.pop_back();
    }
}

} // namespace engine
