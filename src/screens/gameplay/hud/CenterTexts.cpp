/*
 * Shows two kinds of large centred text, both made by AddText. Flying texts are queued, and each
 * shrinks and fades on its way to the HUD. The splash text blinks through a repeating call until
 * it is removed, and a new flying text removes it too, so that the two don't overlap.
 */
#include "screens/gameplay/hud/CenterTexts.h"

#include "core/App.h"
#include "core/display/ScreenSizer.h"
#include "core/display/Text.h"
#include "core/navigation/Navigation.h"
#include "core/timing/Clock.h"
#include "core/timing/GameJuggler.h"
#include "engine/animation/DelayedCall.h"
#include "screens/gameplay/Game.h"
#include "screens/gameplay/hud/Hud.h"
#include "ui/graphics/Animations.h"

namespace wickerlore {
namespace {

constexpr std::size_t flyingTextFieldsMax = 3;
constexpr double flightSeconds = 1.5;
constexpr double waitForBlackToLift = 1;
constexpr double blinkSeconds = 0.5;
constexpr const char* blinkID = "splashTextFieldEffectDelayedCall";

} // namespace

CenterTexts::CenterTexts(Game& game) : _game(game) {
    SetTouchable(false);
}

std::shared_ptr<engine::TextField> CenterTexts::AddText(std::string text, engine::Rgb color) {
    const ScreenMetrics& metrics = App::Metrics();
    auto field = Text::CreateTextField({.text = std::move(text),
                                        .width = 0.75 * metrics.maxWidth,
                                        .height = 0.15 * metrics.maxHeight,
                                        .fontSizeMultiplier = 5,
                                        .color = color,
                                        .wordWrap = false,
                                        .outlineColor = App::CurrentTheme().textOutlineColor});
    field->CenterPivot();
    // Taking off the game's own vertical offset keeps the text in the middle of the screen, not of
    // the shifted game.
    field->SetPosition(metrics.maxWidth / 2, metrics.maxHeight / 2 - _game.Y());
    AddChild(field);
    return field;
}

void CenterTexts::FlyingTextFieldEffect(std::string text, std::optional<engine::Rgb> color) {
    RemoveSplashTextFieldEffect();
    // Room is made before the new text is added, so the queue never exceeds three. A text that has
    // landed is disposed of but keeps its place until it is pushed out here or cleared.
    if (_flyingTexts.size() >= flyingTextFieldsMax) {
        _flyingTexts.front()->Dispose();
        _flyingTexts.pop_front();
    }
    for (const auto& earlier : _flyingTexts) {
        earlier->SetOutline(std::nullopt);
        earlier->SetAlpha(0.5);
        earlier->SetTextColor(App::CurrentTheme().textOutlineColor);
    }
    // The reference is to the text field itself, not to its place in the queue, so later changes
    // to the queue don't move it.
    engine::TextField& field = *_flyingTexts.emplace_back(
        AddText(std::move(text), color.value_or(App::CurrentTheme().lightestColor)));
    // Under the black overlay the flight would go unseen, so it starts a second later.
    if (App::FadeToBlackOverlay().Alpha() > 0) {
        GameJuggler::DelayCall("flyingTextEffectDelayedCall", waitForBlackToLift,
                               field.Guard([this, &field] { Fly(field); }));
    } else {
        Fly(field);
    }
}

void CenterTexts::Fly(engine::TextField& field) {
    Animations::Animate(field, flightSeconds,
                        {.y = _game.GetHud().Block().Bounds().Center().y,
                         .scale = 0.1,
                         .alpha = 0,
                         .transition = engine::Easing::EaseIn,
                         .onComplete = [&field] { field.Dispose(); }});
}

void CenterTexts::ClearOldFlyingTextFields() {
    // The member is emptied first, so the loop runs over a detached list.
    for (const auto& field : std::exchange(_flyingTexts, {})) {
        field->Dispose();
    }
}

void CenterTexts::AddSplashTextFieldEffect(std::string text) {
    if (text.empty()) {
        return;
    }
    RemoveSplashTextFieldEffect();
    // Checked after the removal, so a call while the clock is stopped still takes the old splash
    // text away.
    if (!App::AppClock().IsActive()) {
        return;
    }
    _splashText = AddText(std::move(text), App::CurrentTheme().lightestColor);
    _splashText->SetAlpha(0);
    if (!_game.Vars().currentAction) {
        // Without a current action the text is centred in the space below the HUD block. On a
        // screen 800 high with a block of 100, it moves from 400 to 450, midway between 100 and
        // 800.
        _splashText->SetY(_splashText->Y() + _game.GetHud().Block().Height() / 2);
    }
    engine::TextField& field = *_splashText;
    const auto blink = field.Guard([&field] {
        Animations::AnimateAndReturn(field, blinkSeconds, {.alpha = 1, .transition = engine::Easing::EaseIn},
                                     {.alpha = 0, .transition = engine::Easing::EaseIn});
    });
    // Run at once, as the text starts at alpha 0 and would otherwise stay invisible for the first
    // half second.
    GameJuggler::RepeatCall(blinkID, blinkSeconds, blink)->RunNow();
}

void CenterTexts::RemoveSplashTextFieldEffect() {
    if (_splashText) {
        // The repeating call goes before the field that it animates.
        GameJuggler::RemoveContentByID(blinkID);
        App::RemoveAndDispose(_splashText);
    }
}

} // namespace wickerlore
