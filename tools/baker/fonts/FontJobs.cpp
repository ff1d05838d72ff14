/*
 * Plans a single job that writes three font files and the XML description of the bitmap font. The
 * bitmap font is made by rendering a run of characters, packing them onto a page and writing down
 * where each one landed.
 */
#include "baker/fonts/FontJobs.h"

#include "baker/fonts/Typeface.h"
#include "baker/pictures/Packing.h"

#include <fmt/core.h>

namespace baker {

namespace {

constexpr int glyphSize = 96;
constexpr char32_t firstCharacter = U' ';
constexpr char32_t lastCharacter = U'~';
/// The margin keeps glyphs apart in the smaller mipmaps.
constexpr PackingRules glyphPacking{.maxSide = 1024, .margin = 4};

std::vector<Output> MakeBitmapFont(const Typeface& typeface) {
    std::vector<Glyph> glyphs;
    std::vector<Bitmap> bitmaps;
    // Renders the 95 characters from space to tilde in order, so a glyph's index plus 32 is its
    // character code: index 33 is 65, the letter A.
    for (char32_t character = firstCharacter; character <= lastCharacter; ++character) {
        bitmaps.push_back(glyphs.emplace_back(typeface.Render(character, glyphSize)).bitmap);
    }
    // Only the first page is used and the XML declares one, so all glyphs must fit on it.
    const Page page = Pack(bitmaps, glyphPacking).front();
    const LineMetrics line = typeface.Metrics(glyphSize);

    std::string xml =
        fmt::format(R"(<font>
  <info face="Zido" size="{}"/>
  <common lineHeight="{}" base="{}" scaleW="{}" scaleH="{}" pages="1"/>
  <pages><page id="0" file="Zido.png"/></pages>
  <chars>
)",
                    glyphSize, line.height, line.ascent, page.bitmap.Width(), page.bitmap.Height());
    for (const Placement& at : page.placements) {
        const Glyph& glyph = glyphs[at.index];
        // A glyph's top is measured up from the baseline, but yoffset runs down from the top of
        // the line. With an ascent of 90 and a top of 70 it is 20.
        xml += fmt::format(R"(    <char id="{}" x="{}" y="{}" width="{}" height="{}" )"
                           R"(xoffset="{}" yoffset="{}" xadvance="{}"/>)"
                           "\n",
                           firstCharacter + at.index, at.x, at.y, glyph.bitmap.Width(), glyph.bitmap.Height(),
                           glyph.left, line.ascent - glyph.top, glyph.advance);
    }
    return {{"fonts/Zido.png", page.bitmap.ToPng()}, {"fonts/Zido.fnt", xml + "  </chars>\n</font>\n"}};
}

std::vector<Output> MakeFonts(const Supplies& supplies) {
    const Typeface typeface(supplies.typeface);
    std::vector<Output> outputs = MakeBitmapFont(typeface);
    outputs.push_back({"fonts/RidaRuroRoda.ttf", typeface.TrueTypeFile()});
    // Copied byte for byte, while the typeface above is written out through FreeType.
    outputs.push_back({"fonts/Arial.ttf", ReadFile(supplies.deviceFont)});
    return outputs;
}

} // namespace

std::vector<Job> PlanFonts(const Options& options) {
    // A filter such as "font" matches too, since Wants looks for its texts within the name.
    if (!options.Wants("fonts")) {
        return {};
    }
    const Supplies& supplies = options.supplies;
    return {{.source = "fonts",
             .fingerprint = Digest(ReadFile(supplies.typeface) + ReadFile(supplies.deviceFont)),
             .make = [supplies] { return MakeFonts(supplies); }}};
}

} // namespace baker
