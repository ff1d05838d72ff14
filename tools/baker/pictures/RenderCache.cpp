/*
 * Keeps each rendering as a PNG named by a digest of the revision and the picture's own digest, so
 * a change to either leads to another file and nothing has to be compared. Render has to come
 * before Load, which reads the file without looking whether it exists. KeepOnly deletes the files
 * that no picture in its list leads to, so that list must hold all that are still wanted.
 */
#include "baker/pictures/RenderCache.h"

#include "baker/pictures/Rasteriser.h"

#include <set>

namespace baker {

namespace {

constexpr int cachedScale = 4;

} // namespace

RenderCache::RenderCache(fs::path folder, std::string revision)
    : _folder(std::move(folder)), _revision(std::move(revision)) {}

void RenderCache::Render(const Picture& picture) const {
    if (!Has(picture)) {
        WriteFile(FileOf(picture), Rasterise(picture.svg, cachedScale).ToPng(Compression::Fast));
    }
}

bool RenderCache::Has(const Picture& picture) const {
    return fs::exists(FileOf(picture));
}

Bitmap RenderCache::Load(const Picture& picture, int scale) const {
    Bitmap bitmap = Bitmap::FromPng(ReadFile(FileOf(picture)));
    // The one stored size serves the smaller ones: for scale 1 it is halved twice, from 4 to 2 to
    // 1, and for 4 not at all.
    for (int current = cachedScale; current > scale; current /= 2) {
        bitmap = bitmap.Halved();
    }
    return bitmap;
}

void RenderCache::KeepOnly(const std::vector<Picture>& pictures) const {
    std::set<fs::path> inUse;
    for (const Picture& picture : pictures) {
        inUse.insert(FileOf(picture));
    }
    for (const fs::path& file : ListFiles(_folder)) {
        if (!inUse.contains(file)) {
            fs::remove(file);
        }
    }
}

fs::path RenderCache::FileOf(const Picture& picture) const {
    return _folder / (Digest(_revision + picture.digest) + ".png");
}

} // namespace baker
