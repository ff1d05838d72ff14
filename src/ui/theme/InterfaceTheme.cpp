/*
 * Dresses controls and pop-up frames for the current theme. The button, slider and progress bar
 * skins build texture names from the theme's imagePath, load nine-sliced images or a
 * PatternedPanel, and pass them to the control. The theme is read at each call and not remembered.
 * The two caption functions work from the brightness of the face behind the text, which decides
 * whether the caption needs a rim.
 */
#include "ui/theme/InterfaceTheme.h"

#include "controls/Button.h"
#include "controls/ProgressBar.h"
#include "controls/Slider.h"
#include "controls/input/TextInput.h"
#include "core/App.h"
#include "core/Assets.h"
#include "core/display/Scale.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "model/Themes.h"
#include "ui/theme/PatternedPanel.h"

#include <utility>

namespace wickerlore::InterfaceTheme {
namespace {

constexpr double buttonStretchedShare = 0.6;
constexpr double frameStretchedShare = 0.8;
constexpr double barBackgroundStretchedShare = 0.4;
constexpr double barFillStretchedShare = 0.2;
constexpr double barFillAlpha = 0.7;
constexpr double barSideInset = 2;
constexpr double textAreaTopInset = 6;

// The two limits leave a gap between them: a face at 0.5 calls for no rim with either kind of
// caption. At exactly 0.43 a dark caption still gets its rim, while at exactly 0.58 a light one
// gets none.
constexpr double darkFaceBrightness = 0.43;
constexpr double brightFaceBrightness = 0.58;
constexpr double rimShade = 0.55;
constexpr double rimWidth = 0.8;

constexpr Rgb loadingFillColor = 0xFFAE4D;
constexpr Rgb highEnergyColor = 0x90FFA7;
constexpr Rgb mediumEnergyColor = 0xFFDD8A;
constexpr Rgb lowEnergyColor = 0xFF8A8A;

std::shared_ptr<engine::Image> SlicedImage(const std::string& textureName, double stretchedShare) {
    auto image = Assets::CreateImage(textureName);
    Scale::scale9Gridify(*image, stretchedShare);
    return image;
}

// One picture serves the four states, which differ only in the theme colour given for each.
void SkinButton(controls::Button& button, engine::DisplayObjectPtr picture) {
    const ThemeRecord& theme = App::CurrentTheme();
    button.SetSkin({.picture = std::move(picture),
                    .up = theme.baseColor,
                    .down = theme.lightColor,
                    .disabled = theme.disabledColor,
                    .selected = theme.lightestColor});
}

// A weighted mean in which green counts most and blue least. The weights add up to 1, so the
// result stays within the range of the parts. With parts from 0 to 1, full green alone gives 0.59,
// just enough for a rim on a light caption, and full red alone gives 0.3.
double Brightness(Rgb color) {
    const auto parts = engine::Rgba::From(color);
    return 0.3 * parts.red + 0.59 * parts.green + 0.11 * parts.blue;
}

// Passing nullopt clears an outline set earlier, so a caption whose face changes does not keep a
// rim it no longer needs.
void SetRim(engine::TextField& caption, bool isNeeded, Rgb color) {
    caption.SetOutline(isNeeded ? std::optional(engine::TextOutline{.color = color, .width = rimWidth})
                                : std::nullopt);
}

Rgb FillColor(ProgressBarStyle style) {
    switch (style) {
    case ProgressBarStyle::Loading:
        return loadingFillColor;
    case ProgressBarStyle::EnergyHigh:
        return highEnergyColor;
    case ProgressBarStyle::EnergyMedium:
        return mediumEnergyColor;
    case ProgressBarStyle::EnergyLow:
        return lowEnergyColor;
    case ProgressBarStyle::Standard:
        break;
    }
    // Standard breaks out of the switch to here, and is the one style whose fill follows the
    // theme.
    return App::CurrentTheme().lightColor;
}

} // namespace

void Skin(controls::Button& button) {
    const ThemeRecord& theme = App::CurrentTheme();
    const std::string folder = "buttons/choice/" + theme.imagePath;
    // Masking stays at its default, Whole, so the finished panel is drawn as one quad.
    const PatternedPanel::Look look{.shape = folder + "/up",
                                    .pattern = "overlays/buttons/" + theme.buttonsOverlay,
                                    .mask = folder + "/mask",
                                    .stretchedShare = buttonStretchedShare};
    SkinButton(button, std::make_shared<PatternedPanel>(look));
}

void Skin(controls::Slider& slider) {
    const std::string folder = "sliders/" + App::CurrentTheme().imagePath;
    SkinButton(slider.Thumb(), SlicedImage(folder + "/thumb/up", buttonStretchedShare));
    SkinButton(slider.Track(), SlicedImage(folder + "/track/up", buttonStretchedShare));
}

void Skin(controls::ProgressBar& bar, ProgressBarStyle style) {
    const ThemeRecord& theme = App::CurrentTheme();
    const bool isLoading = style == ProgressBarStyle::Loading;
    const std::string folder =
        "progress-bars/" + theme.imagePath + (isLoading ? "/energy-bar-loading" : "/energy-bar");

    const auto background = SlicedImage(folder + "/background", barBackgroundStretchedShare);
    // The theme's colour tints the background of standard and energy bars, and white keeps it out
    // of a loading bar.
    background->SetColor(isLoading ? engine::white : theme.baseColor);

    const auto fill = SlicedImage(folder + "/fill", barFillStretchedShare);
    fill->SetColor(FillColor(style));
    // An energy bar's colour is a warning, which the background's would muddy.
    fill->SetAlpha(isLoading || style == ProgressBarStyle::Standard ? barFillAlpha : 1);

    bar.SetSkin({.background = background, .fill = fill, .sideInset = barSideInset});
}

void Skin(controls::TextInput& input, TextInputStyle style) {
    const bool multiline = style == TextInputStyle::MultiLine;
    input.SetSkin({.background = std::make_shared<engine::Quad>(1, 1, engine::white),
                   .multiline = multiline,
                   .topInset = multiline ? textAreaTopInset : 0});
}

std::shared_ptr<engine::DisplayObject> CreateFrame(const engine::Rect& frame) {
    const ThemeRecord& theme = App::CurrentTheme();
    // Here the mask confines only the pattern, and the shape is drawn unmasked. The themes share
    // this one mask, while the shape and the pattern come from the current theme.
    auto panel = std::make_shared<PatternedPanel>(
        PatternedPanel::Look{.shape = "pop-ups/" + theme.imagePath + "/default",
                             .pattern = "overlays/backgrounds/" + theme.overlay,
                             .mask = "pop-ups/mask",
                             .masking = PatternedPanel::Masking::PatternOnly,
                             .stretchedShare = frameStretchedShare});
    panel->SetColor(theme.darkColor);
    panel->SetPosition(frame.x, frame.y);
    panel->SetSize(frame.width, frame.height);
    return panel;
}

void SetOffLightCaption(engine::TextField& caption, Rgb face) {
    caption.SetShadow(engine::TextShadow{.color = App::CurrentTheme().darkestColor});
    SetRim(caption, Brightness(face) > brightFaceBrightness, Color::darken(face, rimShade));
}

void SetOffDarkCaption(engine::TextField& caption, Rgb face) {
    // Clears a shadow that SetOffLightCaption may have left on the same caption.
    caption.SetShadow(std::nullopt);
    SetRim(caption, Brightness(face) <= darkFaceBrightness, Color::bleach(face, rimShade));
}

} // namespace wickerlore::InterfaceTheme
