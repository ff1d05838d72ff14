/*
 * Turns drawings into pictures, and pictures into jobs that yield PNG images and atlases.
 * LoadPictures expands the wanted drawings to SVG in parallel, and PlanPictures makes one job for
 * each single image or atlas. A job's steps render its pictures through the cache, from which its
 * make function loads them at each scale. The jobs keep pointers to the pictures and a reference
 * to the cache, so both must stay in place until the jobs are done.
 */
#include "baker/pictures/PictureJobs.h"

#include "baker/pictures/Expander.h"
#include "baker/pictures/Packing.h"
#include "baker/support/Parallel.h"
#include "baker/support/Xml.h"

#include <fmt/format.h>

namespace baker {

namespace {

// Multiplied by the scale to give pixels: at scale 2 a page may be 2048 pixels wide.
constexpr int maxAtlasUnits = 1024;
// Serves as margin and extrusion alike, so two neighbours are at least 4 pixels apart and each
// repeats its edge over 2 of them. It does not grow with the scale.
constexpr int edgePixels = 2;

using PictureList = std::vector<const Picture*>;

std::vector<Output> MakeImage(const PictureList& pictures, const RenderCache& renders, int scale) {
    // Pictures without an atlas are grouped by name, and the library holds each name once, so this
    // is the only one.
    const Picture& picture = *pictures.front();
    return {{fmt::format("images/unpacked/x{}/{}.png", scale, picture.name),
             renders.Load(picture, scale).ToPng()}};
}

std::vector<Output> MakeAtlas(const PictureList& pictures, const RenderCache& renders, int scale) {
    // Filled in the order of `pictures`, so that a placement's index fits both lists.
    std::vector<Bitmap> bitmaps;
    for (const Picture* picture : pictures) {
        bitmaps.push_back(renders.Load(*picture, scale));
    }
    const std::vector<Page> pages =
        Pack(bitmaps, {.maxSide = maxAtlasUnits * scale, .margin = edgePixels, .extrusion = edgePixels});

    const std::string& atlas = pictures.front()->atlas;
    std::vector<Output> outputs;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // The first page has the atlas's plain name, and later ones end in "-2", "-3" and so on.
        const std::string name = page == 0 ? atlas : fmt::format("{}-{}", atlas, page + 1);
        std::string xml = fmt::format("<TextureAtlas imagePath=\"{}.png\">\n", EscapeXml(name));
        for (const Placement& at : pages[page].placements) {
            xml += fmt::format("  <SubTexture name=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"/>\n",
                               EscapeXml(pictures[at.index]->name), at.x, at.y, bitmaps[at.index].Width(),
                               bitmaps[at.index].Height());
        }
        const std::string path = fmt::format("images/packed/x{}/{}/{}", scale, atlas, name);
        outputs.push_back({path + ".png", pages[page].bitmap.ToPng()});
        outputs.push_back({path + ".xml", xml + "</TextureAtlas>\n"});
    }
    return outputs;
}

std::vector<Output> MakeAtEachScale(PictureList pictures, const RenderCache& renders,
                                    const std::vector<int>& scales) {
    // The list is a copy, as pictures without a render are dropped from it here. If none is left,
    // the group yields no files.
    std::erase_if(pictures, [&renders](const Picture* picture) { return !renders.Has(*picture); });
    std::vector<Output> outputs;
    if (pictures.empty()) {
        return outputs;
    }
    // The pictures of a group share one atlas, so the first can decide for all.
    const auto make = pictures.front()->atlas.empty() ? MakeImage : MakeAtlas;
    for (const int scale : scales) {
        std::ranges::move(make(pictures, renders, scale), std::back_inserter(outputs));
    }
    return outputs;
}

Job PlanGroup(const std::string& source, const PictureList& pictures, const RenderCache& renders,
              const std::vector<int>& scales) {
    // The list is captured by value because the groups in PlanPictures are gone by the time the
    // job runs.
    Job job{.source = source,
            .make = [pictures, &renders, scales] { return MakeAtEachScale(pictures, renders, scales); }};
    std::string inputs = fmt::format("{}", fmt::join(scales, " "));
    for (const Picture* picture : pictures) {
        inputs += picture->name + picture->digest;
        job.steps.push_back({.source = picture->source + ": " + picture->name,
                             .run = [picture, &renders] { renders.Render(*picture); }});
    }
    // Covers the scales and each picture's name and digest, so adding, renaming or redrawing a
    // picture changes it.
    job.fingerprint = Digest(inputs);
    return job;
}

} // namespace

std::vector<Picture> LoadPictures(const Options& options, Problems& problems) {
    const Library library(options.content, problems);
    // The pointers stay valid because the library is not changed after loading and lives until the
    // end of this function.
    std::vector<const Drawing*> wanted;
    for (const auto& [name, drawing] : library.Pictures()) {
        if (options.Wants(drawing.source) || options.Wants(name)) {
            wanted.push_back(&drawing);
        }
    }
    // Returning here saves loading the icons and the typeface when nothing needs them.
    if (wanted.empty()) {
        return {};
    }

    const IconSet icons(options.supplies.iconSet);
    const Typeface typeface(options.supplies.typeface);
    // Sized in advance so that each index writes only its own slot and the threads need no lock
    // for it.
    std::vector<Picture> pictures(wanted.size());
    ParallelFor(wanted.size(), [&](std::size_t index) {
        const Drawing& drawing = *wanted[index];
        problems.Attempt(drawing.source + ": " + drawing.name, [&] {
            const std::string svg = Expand(drawing, {library, icons, typeface});
            pictures[index] = {drawing.name, drawing.atlas, drawing.source, svg, Digest(svg)};
        });
    });
    // A drawing that could not be expanded has left its slot with an empty svg.
    std::erase_if(pictures, [](const Picture& picture) { return picture.svg.empty(); });
    return pictures;
}

std::vector<Job> PlanPictures(const std::vector<Picture>& pictures, const RenderCache& renders,
                              const std::vector<int>& scales) {
    std::map<std::string, PictureList> groups;
    for (const Picture& picture : pictures) {
        const bool single = picture.atlas.empty();
        // The prefix keeps an image and an atlas of the same name in separate groups.
        groups[single ? "images/" + picture.name : "atlases/" + picture.atlas].push_back(&picture);
    }
    std::vector<Job> jobs;
    jobs.reserve(groups.size());
    for (const auto& [source, group] : groups) {
        jobs.push_back(PlanGroup(source, group, renders, scales));
    }
    return jobs;
}

} // namespace baker
