#pragma once

#include "baker/pictures/Bitmap.h"
#include "baker/support/Files.h"

#include <memory>
#include <mutex>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace baker {

struct TextStyle {
    double size = 0;
    double letterSpacing = 0;
};

/// A line of text that starts on the baseline at the origin.
struct TextShape {
    /// SVG path data.
    std::string path;
    double width = 0;
};

/// In pixels, from the pen on the baseline.
struct Glyph {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
    int advance = 0;
};

struct LineMetrics {
    int ascent = 0;
    int height = 0;
};

/// A font file. Safe to share between threads.
class Typeface {
public:
    explicit Typeface(const fs::path& file);

    [[nodiscard]] TextShape Shape(std::string_view utf8, const TextStyle& style) const;
    /// White, `size` pixels to the em.
    [[nodiscard]] Glyph Render(char32_t character, int size) const;
    [[nodiscard]] LineMetrics Metrics(int size) const;
    /// The font as a plain TrueType file, unwrapped if it came as a web font.
    [[nodiscard]] std::string TrueTypeFile() const;

private:
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
    /// Owned by the library.
    FT_FaceRec_* _face = nullptr;
    mutable std::mutex _mutex;
};

} // namespace baker
