/*
 * Builds the game's text fields and holds the font library they draw from. RegisterFonts fills the
 * library; CreateTextField then picks a font by markup, method and characters, and sets format,
 * sizing and outline. A field receives its font when it is made, so the fonts have to be
 * registered first.
 */
#include "core/display/Text.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/Debug.h"
#include "core/RunLocal.h"
#include "core/display/ScreenSizer.h"
#include "engine/text/fonts/FontLibrary.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/ImageCodec.h"
#include "utils/Maths.h"
#include "utils/Strings.h"

#include <algorithm>
#include <cmath>

namespace wickerlore::Text {
namespace {

constexpr double thickestOutline = 5;
/// How far one step of outline thickness stands out from a letter.
constexpr double unitsPerOutlineStep = 0.45;

struct Fonts {
    // Takes the scale from the metrics when it is built, so the screen has to be measured before
    // the library is first used. Later changes of scale go through SetPixelsPerUnit.
    engine::FontLibrary library{App::Metrics().scaleUpFactor};
};

engine::FontLibrary& Library() {
    return RunLocal<Fonts>().library;
}

} // namespace

void SetPixelsPerUnit(double pixelsPerUnit) {
    Library().SetPixelsPerUnit(pixelsPerUnit);
}

namespace {

std::string ReadFontFile(std::string_view name, std::string_view extension) {
    // A file that cannot be read becomes empty data, so the callers check only whether the data
    // could be used.
    return App::Device().files.Read(fmt::format("assets/fonts/{}.{}", name, extension)).value_or("");
}

void AddTrueTypeFont(const std::string& name) {
    if (!Library().AddTrueTypeFont(name, ReadFontFile(name, "ttf"))) {
        Debug::Trace("[Text] Unable to read the font {}", name);
    }
}

void AddBitmapFont(const std::string& name) {
    const auto sheet = App::Device().images.Decode(ReadFontFile(name, "png"));
    // A bitmap font needs both its picture and its "fnt" file under the same name. The sheet is
    // tested first because it is dereferenced in the second half.
    if (!sheet || !Library().AddBitmapFont(name, *sheet, ReadFontFile(name, "fnt"))) {
        Debug::Trace("[Text] Unable to read the bitmap font {}", name);
    }
}

std::shared_ptr<engine::Font> ChooseFont(const TextFieldProperties& properties) {
    const bool isTrueType = properties.isHtmlText || properties.method == TextMethod::TrueType;
    // Comes before the named font on purpose of order: a bitmap text with such characters gets the
    // device font even if the properties name another.
    if (!isTrueType && Strings::containsNonEnglishCharacters(properties.text)) {
        return FindFont(App::deviceFont);
    }
    if (!properties.font.empty()) {
        // A named font that is missing gives null here; only the default bitmap font falls back to
        // the default TrueType font.
        return FindFont(properties.font);
    }
    if (!isTrueType) {
        if (auto bitmapFont = FindFont(App::defaultBitmapFont)) {
            return bitmapFont;
        }
        Debug::Trace("[Text] Unable to use missing bitmap font: {}", App::defaultBitmapFont);
    }
    return FindFont(App::defaultFont);
}

// The sides without a given length are the ones that may grow: a width alone gives Vertical, a
// height alone Horizontal.
engine::AutoSize AutoSizeOfOpenSides(const TextFieldProperties& properties) {
    if (properties.width) {
        return properties.height ? engine::AutoSize::None : engine::AutoSize::Vertical;
    }
    return properties.height ? engine::AutoSize::Horizontal : engine::AutoSize::BothDirections;
}

} // namespace

void RegisterFonts() {
    AddTrueTypeFont(App::deviceFont);
    // The fallback is set by name, so its font is added first.
    Library().SetFallback(App::deviceFont);
    AddTrueTypeFont(App::defaultFont);
    AddBitmapFont(App::defaultBitmapFont);
}

std::shared_ptr<engine::Font> FindFont(std::string_view name) {
    return Library().Find(name);
}

std::shared_ptr<engine::TextField> CreateTextField(const TextFieldProperties& properties) {
    auto field = std::make_shared<engine::TextField>(
        engine::Size{properties.width.value_or(0), properties.height.value_or(0)}, properties.text,
        engine::TextFormat{.font = ChooseFont(properties),
                           .size = Maths::Round(App::minFontSize * properties.fontSizeMultiplier),
                           .color = properties.color,
                           .horizontalAlign = properties.horizontalAlign,
                           .verticalAlign = properties.verticalAlign,
                           .leading = properties.leading,
                           .letterSpacing = properties.letterSpacing});
    field->SetAutoSize(properties.autoSize.value_or(AutoSizeOfOpenSides(properties)));
    field->SetWordWrap(properties.wordWrap);
    field->SetAutoScale(properties.autoScale);
    field->SetHtmlText(properties.isHtmlText);
    field->SetPixelSnapping(properties.pixelSnapping);
    field->SetBorder(properties.border || App::State().showTextBorders);
    // Reads the font size back from the field, so the format must already be in place.
    ApplyTextOutline(*field, properties.outlineColor, properties.outlineSizeMultiplier);
    return field;
}

void ApplyTextOutline(engine::TextField& field, engine::Rgb outlineColor, double outlineSizeMultiplier) {
    if (outlineColor == 0) {
        return;
    }
    // Two steps for each multiple of the base size, rounded up and held to 5. A font 1.2 times the
    // base size gives 3 steps, which stand out 1.35 units.
    double thickness = std::min(std::ceil(field.Format().size / App::minFontSize * 2), thickestOutline);
    if (outlineSizeMultiplier != 0) {
        // Applied after the limit, so a multiplier above 1 can go beyond it. The product is cut to
        // whole steps: 3 times 1.5 gives 4. A multiplier of 0 leaves the thickness as it was.
        thickness = std::trunc(thickness * outlineSizeMultiplier);
    }
    field.SetOutline(engine::TextOutline{outlineColor, thickness * unitsPerOutlineStep});
}

} // namespace wickerlore::Text
