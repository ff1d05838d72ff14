/*
 * Shows a fraction by masking a picture with a pie-shaped polygon, redrawn when the value changes.
 * The middle holds either an icon or a caption, settled once in the constructor, so setting the
 * caption does nothing in a bar with an icon, and the reverse. `UpdateValue` turns an amount and
 * its total into both the fraction and the caption.
 */
#include "ui/widgets/RadialProgressBar.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/display/Text.h"
#include "engine/display/Canvas.h"
#include "utils/Maths.h"
#include "utils/Strings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wickerlore {

namespace {

/// The pie is a slice of an octagon drawn around the picture.
constexpr int sides = 8;

// Shorter texts get larger letters: "42" gives 1.25, "100%" gives 1 and "Risk: 7%" gives 0.75.
double CaptionSizeMultiplier(std::string_view text) {
    const std::size_t length = Strings::Length(text);
    if (length > 5) {
        return 0.75;
    }
    return length > 2 ? 1 : 1.25;
}

} // namespace

RadialProgressBar::RadialProgressBar(const Textures& textures)
    : _progress(Assets::CreateImage(textures.progress)), _pie(std::make_shared<engine::Canvas>()) {
    SetTouchGroup(true);
    if (!textures.background.empty()) {
        _background = Assets::CreateImage(textures.background);
        AddChild(_background);
    }
    // The mask is still empty here and stays so until a value above 0 is set.
    _progress->SetMask(_pie);
    AddChild(_progress);

    if (textures.icon.empty()) {
        _caption = Text::CreateTextField({.width = _progress->Width(),
                                          .height = _progress->Height(),
                                          .fontSizeMultiplier = CaptionSizeMultiplier(""),
                                          .color = App::CurrentTheme().darkColor});
        AddChild(_caption);
    } else {
        _icon = Assets::CreateImage(textures.icon);
        _icon->SetPosition(Maths::Round((_progress->Width() - _icon->Width()) / 2),
                           Maths::Round((_progress->Height() - _icon->Height()) / 2));
        AddChild(_icon);
    }
}

void RadialProgressBar::SetValue(double value) {
    // The value is stored as given, so after 1.5 `Value()` returns 1.5 while the pie is merely
    // full.
    if (std::exchange(_value, value) != value) {
        DrawPie();
    }
}

void RadialProgressBar::UpdateValue(double amount, double total, std::string_view textFormat) {
    // A negative amount counts as 0 in both the caption and the fraction, and a total of 0 or less
    // gives an empty pie instead of a division by zero. An amount of 30 out of 100 shows 0.3 of
    // the picture.
    const double shown = std::max(amount, 0.0);
    SetValue(total > 0 ? shown / total : 0);
    SetTextFieldValue(Strings::str_replace("[value]", Maths::NumberText(shown), textFormat));
}

void RadialProgressBar::SetTextFieldValue(const std::string& text) {
    if (_caption) {
        _caption->SetFontSize(Maths::Round(App::minFontSize * CaptionSizeMultiplier(text)));
        _caption->SetText(text);
    }
}

void RadialProgressBar::SetIcon(std::string_view textureName) {
    if (_icon) {
        _icon->SetTexture(Assets::GetTexture(textureName));
    }
}

void RadialProgressBar::DrawPie() {
    _pie->Clear();
    // The negated test also catches NaN, which leaves the pie empty.
    if (!(_value > 0)) {
        return;
    }
    const double radius = _progress->Width() / 2;
    const engine::Point center{radius, radius};
    // Zero turns point straight up and growing turns go clockwise, as y grows downwards. Dividing
    // by the cosine, about 0.92, puts the corners outside the circle, so the octagon's sides touch
    // the circle instead of cutting into it.
    const auto cornerAt = [&](double turns) {
        const double angle = turns * 2 * std::numbers::pi;
        return center + engine::Point{std::sin(angle), -std::cos(angle)} *
                            (radius / std::cos(std::numbers::pi / sides));
    };

    const double turns = std::min(_value, 1.0);
    std::vector<engine::Point> corners{center};
    // For 0.3 the limit is 2.4, so corners 0, 1 and 2 are added and the slice then closes at 0.3
    // turns. For a full pie the closing corner falls on corner 0.
    for (double corner = 0; corner < turns * sides; ++corner) {
        corners.push_back(cornerAt(corner / sides));
    }
    corners.push_back(cornerAt(turns));
    _pie->DrawPolygon(std::move(corners));
}

} // namespace wickerlore
