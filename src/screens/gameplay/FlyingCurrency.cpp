/*
 * Shows earnings as images that fly into the HUD, and offers floating objects whose tap can pay a
 * boost. Tap and income particles both come from AddParticle, which leaves them invisible and
 * without a position. The caller then places them, and FlyToTarget ends their life by fading and
 * disposing them at the HUD. Tap objects stay until their time runs out or a tap sends them the
 * same way. All positions are in this layer's own coordinates, and the HUD and scene row must
 * exist before anything flies or floats, as their bounds set the targets and limits.
 */
#include "screens/gameplay/FlyingCurrency.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/InputLock.h"
#include "core/display/ScreenSizer.h"
#include "core/timing/GameJuggler.h"
#include "engine/input/Touch.h"
#include "model/formulas/Yields.h"
#include "model/tables/GameData.h"
#include "player/UserData.h"
#include "screens/gameplay/Earning.h"
#include "screens/gameplay/Game.h"
#include "screens/gameplay/Scenes.h"
#include "screens/gameplay/Stats.h"
#include "screens/gameplay/TapObject.h"
#include "screens/gameplay/hud/Hud.h"
#include "ui/graphics/Animations.h"
#include "ui/graphics/Filters.h"
#include "utils/Arrays.h"
#include "utils/Maths.h"
#include "utils/Strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace wickerlore {
namespace {

constexpr double tapParticleLegSeconds = 0.75;
constexpr double incomeFlightSeconds = 3;
constexpr double tapObjectFlightSeconds = 1.5;
constexpr double mostIncomeParticles = 10;
constexpr double tintStrength = 0.7;
constexpr double tapObjectExperience = 10;
/// Keeps a tap object, and most of its drift, clear of the HUD and the bottom row.
constexpr double tapObjectClearance = 25;

// Gives whole numbers unless decimalPlaces asks for more, so Roll(0, 1, 1) moves in tenths.
double Roll(double low, double high, int decimalPlaces = 0) {
    return Maths::RandomNumberBetween(App::Random(), low, high, decimalPlaces);
}

// Zero variations means a single picture, which is still numbered: it takes variation 1 without a
// roll. With 3 variations the roll picks from 1 to 3.
std::string RandomVariant(std::string_view name, int variations) {
    return FlyingCurrency::TextureName(name, variations == 0 ? 1 : Maths::ToInt(Roll(1, variations)));
}

void Tint(engine::DisplayObject& object, std::optional<Rgb> color) {
    if (color) {
        Filters::ApplyFilter(object, Filters::Tint{.color = *color, .amount = tintStrength});
    }
}

// Limits a centre so that the whole object stays in view. With size 40 and extent 320, a position
// of 5 becomes 20 and one of 310 becomes 300. If the object is larger than the extent, half its
// size wins and it overhangs the far edge.
double HeldInside(double position, double size, double extent) {
    return std::max(size / 2, std::min(position, extent - size / 2));
}

} // namespace

FlyingCurrency::FlyingCurrency(Game& game) : _game(game) {
    // This layer is a child of the game screen and moves with it, so a screen placed at 50 needs
    // the layer at -50 to reach the top of the display.
    SetY(-game.Y());
}

std::string FlyingCurrency::TextureName(std::string_view currencyName, int variation) {
    return fmt::format("particles/{}-{}", Strings::Slug(currencyName), variation);
}

std::shared_ptr<engine::Image> FlyingCurrency::AddParticle() {
    const CurrencyParticleSetting& setting = _game.GameSettings().currencyParticles;
    auto particle = Assets::CreateImage(RandomVariant(_game.MainCurrencyName(), setting.variations));
    particle->SetTouchable(false);
    // Tap particles fade in from here, while income particles stay hidden until their delayed
    // start.
    particle->SetAlpha(0);
    particle->CenterPivot();
    if (setting.randomRotationAmount != 0) {
        particle->SetRotation(
            engine::Radians(Roll(-setting.randomRotationAmount, setting.randomRotationAmount)));
    }
    AddChild(particle);
    Tint(*particle, setting.tintColor);
    return particle;
}

void FlyingCurrency::AddTapParticle(const engine::Touch& touch) {
    // The layer's child list keeps the particle alive once the returned pointer is gone, so the
    // reference holds until the particle is disposed.
    engine::Image& particle = *AddParticle();
    const engine::Point at = touch.LocationIn(*this);
    particle.SetPosition(HeldInside(at.x, particle.Width(), App::Metrics().maxWidth),
                         HeldInside(at.y, particle.Height(), App::Metrics().maxHeight));
    // Two legs of 0.75 seconds: it fades in under the finger, then flies to the HUD.
    Animations::Animate(particle, tapParticleLegSeconds, {.alpha = 1, .onComplete = Guard([this, &particle] {
                                                                          FlyToTarget(particle,
                                                                                      tapParticleLegSeconds);
                                                                      })});
}

void FlyingCurrency::AddIncomeParticles(double amount) {
    const bool isBeyondPlainRange = _game.Vars().currencies.mainCurrency.Offset() > 0;
    // The count may be a fraction, and the loop rounds it up: 2.5 makes three particles and 0.4
    // makes one, while zero makes none. Once the currency has an offset, the amount no longer
    // tells the number of units, so the full ten fly.
    const double count = isBeyondPlainRange ? mostIncomeParticles : std::min(amount, mostIncomeParticles);
    for (int made = 0; made < count; ++made) {
        engine::Image& particle = *AddParticle();
        particle.SetPosition(Roll(particle.Width(), App::Metrics().maxWidth - particle.Width()),
                             App::Metrics().maxHeight);
        // The guard is the particle's own, not the layer's, because clearing the layer can dispose
        // the particle during the wait while the layer lives on.
        const auto rise = particle.Guard([this, &particle] {
            particle.SetAlpha(1);
            FlyToTarget(particle, incomeFlightSeconds);
        });
        // Starts are spread over one second in steps of a tenth. The calls share a name, so the
        // random ID keeps them apart.
        GameJuggler::DelayCall("animationDelayedCall", Roll(0, 1, 1), rise, {.appendRandomID = true});
    }
}

void FlyingCurrency::FlyToTarget(engine::DisplayObject& object, double seconds) {
    // The target is measured when the flight starts, so a HUD that moves later is not followed.
    const engine::Point target = _game.GetHud().Block().BoundsIn(this).Center();
    Animations::Animate(object, seconds, {.x = target.x, .y = target.y, .alpha = 0, .onComplete = [&object] {
                                              object.Dispose();
                                          }});
}

void FlyingCurrency::CreateTapObjects() {
    for (const TapObjectSetting& setting : _game.GameSettings().tapObjects) {
        // An empty scene list means that the object suits every scene.
        const bool suitsScene = setting.appearsOnScenes.empty() ||
                                Arrays::in_array(_game.Vars().currentScene, setting.appearsOnScenes);
        if (!suitsScene || !Maths::ChanceRoll(App::Random(), setting.occuranceChance)) {
            continue;
        }
        const std::string name = Strings::str_replace("[mainCurrency]", _game.MainCurrencyName(),
                                                      Maths::RandomElement(App::Random(), setting.names));
        // Name and picture are rolled once for each setting, so all objects of one batch look
        // alike.
        const std::string textureName = RandomVariant(name, setting.variations);
        for (int made = 0; made < setting.occuranceAmount; ++made) {
            CreateTapObject(textureName, setting);
        }
    }
}

void FlyingCurrency::CreateTapObject(const std::string& textureName, const TapObjectSetting& setting) {
    TapObject& object = *Add<TapObject>(textureName, setting.lifeSpan);
    // Half the height is added because the limits below apply to the object's middle: one 60 high
    // keeps its middle 55 away from the HUD and from the scene button.
    const double margin = object.Height() / 2 + tapObjectClearance;
    object.SetX(Roll(object.Width(), App::Metrics().maxWidth - object.Width()));
    object.SetY(Roll(_game.GetHud().Block().BoundsIn(this).Bottom() + margin,
                     _game.GetScenes().CurrentSceneButton().BoundsIn(this).y - margin));
    if (setting.includeRandomMovement) {
        object.RandomMovement();
    }
    Tint(object, setting.tintColor);
    // The flag is copied into the handler, so a later tap does not depend on the setting
    // reference.
    App::OnTap(object, this, [this, &object, paysBoost = setting.mainCurrencyBoostOnClick] {
        FlyToTarget(object, tapObjectFlightSeconds);
        if (paysBoost) {
            PayBoost();
        }
    });
}

// Experience and currency come together: an object without the boost flag flies off and pays
// neither. The experience alone raises no level until the next level check.
void FlyingCurrency::PayBoost() {
    Earning::GiveExperience(_game, tapObjectExperience);
    const double boost = Yields::GetTapObjectBoost(UserData::User().appVars, _game.Vars(),
                                                   Roll(Yields::leastBoostRoll, Yields::mostBoostRoll));
    Stats::SetStat(_game, Stat::MainCurrency, ModType::Increase, boost, Stats::FlyingText::Shown);
}

} // namespace wickerlore
