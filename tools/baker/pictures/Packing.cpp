/*
 * Places bitmaps on pages with stb_rect_pack. Pack adds the margin to each bitmap, has BestLayout
 * try many page widths through LayOut, draws the best layout as a page and repeats with the boxes
 * left over until none remain.
 */
#include "baker/pictures/Packing.h"

#include "baker/support/Problems.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <tuple>

namespace baker {

namespace {

constexpr int widthsTried = 64;

struct Layout {
    std::vector<stbrp_rect> placed;
    std::vector<stbrp_rect> leftOver;
    int width = 0;
    int height = 0;
    long leftOverArea = 0;

    /// Lower is better: leave the least for another page, then waste the least.
    [[nodiscard]] auto Cost() const { return std::tuple(leftOverArea, static_cast<long>(width) * height); }
};

Layout LayOut(std::vector<stbrp_rect> boxes, int width, int height) {
    stbrp_context context;
    // With one node for each pixel of width, stb need not round the boxes up to a coarser step.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_init_target(&context, width, height, nodes.data(), width);
    stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size()));

    Layout layout;
    // stb gives the boxes back in the order it got them, so both lists stay sorted by id.
    for (const stbrp_rect& box : boxes) {
        if (box.was_packed != 0) {
            layout.placed.push_back(box);
            layout.width = std::max(layout.width, box.x + box.w);
            layout.height = std::max(layout.height, box.y + box.h);
        } else {
            layout.leftOver.push_back(box);
            layout.leftOverArea += static_cast<long>(box.w) * box.h;
        }
    }
    return layout;
}

Layout BestLayout(const std::vector<stbrp_rect>& boxes, int maxSide) {
    Layout best = LayOut(boxes, maxSide, maxSide);
    for (int step = 1; step < widthsTried; ++step) {
        // With maxSide 1024 the widths are 16, 32 and so on up to 1008. Below 64 the division can
        // give 0, which max prevents.
        Layout layout = LayOut(boxes, std::max(1, maxSide * step / widthsTried), maxSide);
        if (layout.Cost() < best.Cost()) {
            best = std::move(layout);
        }
    }
    return best;
}

} // namespace

std::vector<Page> Pack(const std::vector<Bitmap>& bitmaps, const PackingRules& rules) {
    std::vector<stbrp_rect> boxes;
    boxes.reserve(bitmaps.size());
    for (const Bitmap& bitmap : bitmaps) {
        // The id is the bitmap's index and stays with the box when it is left for a later page.
        boxes.push_back({.id = static_cast<int>(boxes.size()),
                         .w = bitmap.Width() + 2 * rules.margin,
                         .h = bitmap.Height() + 2 * rules.margin});
    }

    std::vector<Page> pages;
    while (!boxes.empty()) {
        Layout layout = BestLayout(boxes, rules.maxSide);
        // Without this the same boxes would come round for ever.
        if (layout.placed.empty()) {
            Fail("a picture of {} by {} pixels is too large for a page", boxes[0].w, boxes[0].h);
        }
        Page& page = pages.emplace_back(Page{.bitmap = Bitmap(layout.width, layout.height)});
        for (const stbrp_rect& box : layout.placed) {
            // Points at the bitmap itself, one margin in from the corner of its box.
            const Placement at{static_cast<std::size_t>(box.id), box.x + rules.margin, box.y + rules.margin};
            page.bitmap.Paste(bitmaps[at.index], at.x, at.y, rules.extrusion);
            page.placements.push_back(at);
        }
        boxes = std::move(layout.leftOver);
    }
    return pages;
}

} // namespace baker
