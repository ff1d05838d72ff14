#pragma once

#include "platform/ImageCodec.h"

#include <memory>

struct SDL_Surface;

namespace platform::desktop {

class SdlImageCodec final : public ImageCodec {
public:
    SdlImageCodec();

    [[nodiscard]] std::optional<Bitmap> Decode(std::string_view bytes) const override;
    [[nodiscard]] std::optional<std::string> EncodePng(const Bitmap& bitmap) const override;
};

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// A surface that borrows the bitmap's pixels, for reading only. Null for an empty or ill-formed bitmap.
[[nodiscard]] Surface SurfaceOver(const Bitmap& bitmap);

} // namespace platform::desktop
