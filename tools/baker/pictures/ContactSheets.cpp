/*
 * Groups the rendered pictures by folder, lays each group out in rows of captioned cells and
 * writes one PNG per group. The sheets are handed to ParallelFor, each building its own cells,
 * while the typeface and the render cache are shared through const access. Each sheet runs inside
 * Attempt under its own file name.
 */
#include "baker/pictures/ContactSheets.h"

#include "baker/fonts/Typeface.h"
#include "baker/pictures/Rasteriser.h"
#include "baker/support/Parallel.h"
#include "baker/support/Words.h"

#include <map>

namespace baker {

namespace {

constexpr int sheetWidth = 1800;
constexpr int gap = 8;
constexpr int captionHeight = 16;
constexpr int minCellWidth = 84;
constexpr double captionSize = 12;
/// Pictures taller than this many pixels at "x2" are shown at half that size.
constexpr int tallPicture = 700;
/// Neither light nor dark, so that white skins and dark outlines both show.
constexpr Pixel backdrop{0x6B, 0x7A, 0x99, 0xFF};

struct Cell {
    Bitmap picture;
    std::string caption;
    int x = 0;
    int y = 0;

    [[nodiscard]] int Width() const { return std::max(picture.Width(), minCellWidth); }
};

Bitmap DrawCaption(const Cell& cell, const Typeface& typeface) {
    const TextShape shape = typeface.Shape(cell.caption, {.size = captionSize});
    // Only ever narrows: a caption 168 wide in a cell of 84 is squeezed to 0.5, and a short one
    // keeps its shape.
    const double squeeze = std::min(1.0, cell.Width() / shape.width);
    return Rasterise(
        fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)svg"
                    R"svg(<path fill="#fff" transform="matrix({} 0 0 1 0 {})" d="{}"/></svg>)svg",
                    cell.Width(), captionHeight, squeeze, captionSize, shape.path),
        1);
}

Bitmap DrawSheet(std::vector<Cell> cells, const Typeface& typeface) {
    int x = gap;
    int y = gap;
    int right = 0;
    int bottom = 0;
    for (Cell& cell : cells) {
        // The first test keeps a picture wider than the sheet from leaving an empty row: it stays
        // at the start of its row and stretches the sheet.
        if (x > gap && x + cell.Width() > sheetWidth) {
            x = gap;
            // bottom covers every row so far, caption and gap included, so the new row clears the
            // tallest cell.
            y = bottom;
        }
        cell.x = x;
        cell.y = y;
        x += cell.Width() + gap;
        right = std::max(right, x);
        bottom = std::max(bottom, y + cell.picture.Height() + captionHeight + gap);
    }

    Bitmap sheet(right, bottom, backdrop);
    for (const Cell& cell : cells) {
        sheet.Blend(cell.picture, cell.x, cell.y);
        sheet.Blend(DrawCaption(cell, typeface), cell.x, cell.y + cell.picture.Height());
    }
    return sheet;
}

Cell MakeCell(const Picture& picture, const RenderCache& renders) {
    const Bitmap bitmap = renders.Load(picture, 2);
    return {.picture = bitmap.Height() > tallPicture ? bitmap.Halved() : bitmap,
            .caption = fs::path(picture.name).filename().string()};
}

} // namespace

void WriteContactSheets(const std::vector<Picture>& pictures, const RenderCache& renders,
                        const Options& options, Problems& problems) {
    std::map<std::string, std::vector<const Picture*>> byFolder;
    for (const Picture& picture : pictures) {
        if (renders.Has(picture)) {
            const std::string folder = fs::path(picture.name).parent_path().string();
            // A picture "ui/buttons/play" goes onto "ui-buttons.png", since a slash in the key
            // would name a subfolder.
            byFolder[folder.empty() ? "top" : ReplaceAll(folder, "/", "-")].push_back(&picture);
        }
    }

    const Typeface typeface(options.supplies.typeface);
    // Copied from the map into a vector because the parallel loop needs access by index.
    const std::vector sheets(byFolder.begin(), byFolder.end());
    ParallelFor(sheets.size(), [&](std::size_t index) {
        const fs::path file = options.sheets / (sheets[index].first + ".png");
        problems.Attempt(file.string(), [&] {
            std::vector<Cell> cells;
            for (const Picture* picture : sheets[index].second) {
                cells.push_back(MakeCell(*picture, renders));
            }
            WriteFile(file, DrawSheet(std::move(cells), typeface).ToPng(Compression::Fast));
        });
    });
}

} // namespace baker
