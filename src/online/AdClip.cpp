/*
 * Draws a short animated clip in which twelve goods fly into a basket, followed by a brand sign,
 * with a countdown, a progress bar and a close button on top. The constructor builds the display
 * objects once, and Seek then poses them for a given time. Poses are worked out from the time
 * alone and not from the previous frame, so the clip can be moved to a moment in either direction.
 * The script is written in fractions of the clip, so it stretches with the length.
 */
#include "online/AdClip.h"

#include "core/Assets.h"
#include "core/UFS.h"
#include "core/display/ScreenSizer.h"
#include "core/display/Text.h"
#include "engine/animation/Easing.h"
#include "engine/display/Canvas.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "utils/Maths.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace wickerlore {
namespace {

using engine::Point;
using std::numbers::pi;

constexpr engine::Rgb skyColor = 0x1FA9C9;
constexpr engine::Rgb rayColor = 0x3DBEDA;
constexpr engine::Rgb inkColor = 0x2B1B3D;
constexpr engine::Rgb goldColor = 0xFFDF00;

// Places, in units from the middle of the screen.
constexpr Point basketFoot{0, 132};
// Y grows downwards, so a negative value lies above the middle.
constexpr Point brandPlace{0, -128};
constexpr Point captionPlace{0, 168};
/// From the top corners to the middle of the countdown and of the close button.
constexpr double cornerInset = 30;
constexpr double progressBarHeight = 6;

/// A thing that is thrown into the basket, and where it comes to rest.
struct Good {
    const char* texture;
    Point rest;
    double degrees;
};

// The order is the throwing order and also the drawing order. The lower layers come first and the
// crown lands last on top, so a new entry belongs where its height in the pile fits.
constexpr std::array<Good, 12> goods{{
    {"clip/coin", {-48, 22}, -14},
    {"clip/apple", {48, 22}, 16},
    {"clip/cheese", {-16, 24}, -6},
    {"clip/heart", {17, 22}, 10},
    {"clip/ghost", {-35, -3}, -16},
    {"clip/doughnut", {36, -3}, 12},
    {"clip/joystick", {0, -2}, -4},
    {"clip/money-bag", {-52, -22}, -24},
    {"clip/duck", {52, -25}, 18},
    {"clip/clover", {-19, -28}, -10},
    {"clip/gem", {19, -28}, 12},
    {"clip/crown", {0, -55}, -8},
}};

// The script, in fractions of the clip.
constexpr double firstThrow = 0.14;
constexpr double betweenThrows = 0.03;
constexpr double flightTime = 0.13;
constexpr double firstLanding = firstThrow + flightTime;
// With twelve goods the landings run from 0.14 + 0.13 = 0.27 to 0.27 + 0.03 * 11 = 0.60, and the
// brand enters at 0.63. A thirteenth good would push the last landing and the brand back by 0.03.
constexpr double lastLanding = firstLanding + betweenThrows * (goods.size() - 1);
constexpr double brandEntry = lastLanding + 0.03;
constexpr double popTime = 0.07;

struct Act {
    double start;
    const char* captionID;
    const char* basketTexture;
};

// Must stay sorted by start, with the first act at 0, because ActAt relies on both.
constexpr std::array<Act, 3> acts{{
    {0, "ad_clip_question", "clip/basket-glum"},
    {firstLanding, "ad_clip_answer", "clip/basket-amazed"},
    {brandEntry, "ad_clip_slogan", "clip/basket-glad"},
}};

// Searches from the last act back to the second and returns the first one that has begun. If none
// has, the end of the search range is itself the opening act, so dereferencing it is valid. At
// 0.40 the brand act is passed over and the act that starts at 0.27 is found.
const Act& ActAt(double progress) {
    return *std::find_if(acts.rbegin(), std::prev(acts.rend()),
                         [&](const Act& act) { return progress >= act.start; });
}

/// From 0 at `start` to 1 at `start` + `length`, and no further either way.
double Phase(double progress, double start, double length) {
    // The length must not be zero, since it divides.
    return std::clamp((progress - start) / length, 0.0, 1.0);
}

/// A scale that grows from nothing, overshoots and settles.
double Pop(double progress, double start) {
    constexpr double overshoot = 0.3;
    const double phase = Phase(progress, start, popTime);
    // The sine is 0 at both ends of the phase, so the extra 0.3 peaks halfway and is gone when the
    // scale settles.
    return engine::Ease(engine::Easing::EaseOut, phase) + overshoot * std::sin(phase * pi);
}

std::shared_ptr<engine::Image> AddCentred(engine::Sprite& parent, std::string_view texture, Point place) {
    auto image = parent.Add<engine::Image>(Assets::GetTexture(texture));
    image->CenterPivot();
    image->SetPosition(place);
    return image;
}

std::shared_ptr<engine::Image> AddStanding(engine::Sprite& parent, std::string_view texture, Point foot) {
    auto image = AddCentred(parent, texture, foot);
    // Moves the pivot to the middle of the lower edge, so that a squash changes the shape while
    // the foot stays in place.
    image->SetPivot(image->Width() / 2, image->Height());
    return image;
}

std::shared_ptr<engine::TextField> AddLabel(engine::Sprite& parent, const TextFieldProperties& text,
                                            Point place) {
    auto label = Text::CreateTextField(text);
    label->CenterPivot();
    label->SetPosition(place);
    parent.AddChild(label);
    return label;
}

// Twelve wedges start every 30 degrees and are 15 wide, which leaves equal gaps. The caller passes
// the longer side of the screen as radius, and since a corner is at most about 0.71 of that from
// the middle, the rim stays out of sight as the rays turn.
std::shared_ptr<engine::Canvas> CreateRays(double radius) {
    constexpr int rayCount = 12;
    constexpr double step = 2 * pi / rayCount;
    const auto onRim = [radius](double angle) {
        return Point{radius * std::cos(angle), radius * std::sin(angle)};
    };
    auto rays = std::make_shared<engine::Canvas>();
    for (int ray = 0; ray < rayCount; ++ray) {
        rays->DrawPolygon({{0, 0}, onRim(ray * step), onRim(ray * step + step / 2)}, rayColor);
    }
    return rays;
}

} // namespace

AdClip::AdClip(double lengthSeconds, std::function<void()> onCloseTapped) : _lengthSeconds(lengthSeconds) {
    // The backdrop also keeps every touch from the game beneath.
    Add<engine::Quad>(App::Metrics().maxWidth, App::Metrics().maxHeight, skyColor);
    // Later children are drawn over earlier ones, so the close button comes last. Seek needs the
    // objects from these calls and gives the first frame its pose.
    AddSet();
    AddCountdown();
    AddCloseButton(std::move(onCloseTapped));
    Seek(0);
}

void AdClip::Seek(double seconds) {
    constexpr double rayTurnDegrees = 50;
    const double progress = Phase(seconds, 0, _lengthSeconds);
    _rays->SetRotation(engine::Radians(rayTurnDegrees * progress));
    PoseGoods(progress);
    PoseBasket(progress);
    PoseWords(progress);
    // Rounded up, so the count shows 1 until the last second is over: 9.2 seconds into a clip of
    // 10 leaves 0.8, shown as 1.
    _countdown->SetText(Maths::NumberText(std::ceil(_lengthSeconds - seconds)));
    _progressBar->SetWidth(App::Metrics().maxWidth * progress);
}

void AdClip::AddSet() {
    const ScreenMetrics& screen = App::Metrics();
    const auto set = Add<engine::Sprite>();
    set->SetPosition(screen.maxWidth / 2, screen.maxHeight / 2);
    set->SetTouchable(false);

    _rays = CreateRays(std::max(screen.maxWidth, screen.maxHeight));
    set->AddChild(_rays);
    AddCentred(*set, "clip/shadow", basketFoot);
    // The goods go between the back and the front of the basket, which makes them appear to lie
    // inside it. PoseGoods relies on _goods having the same order as the table.
    _basketBack = AddStanding(*set, "clip/basket-back", basketFoot);
    for (const Good& good : goods) {
        _goods.push_back(AddCentred(*set, good.texture, good.rest));
    }
    _basket = AddStanding(*set, acts.front().basketTexture, basketFoot);

    const auto brand = set->Add<engine::Sprite>();
    AddCentred(*brand, "clip/burst", {});
    AddLabel(*brand,
             {.text = UFS::Out("ad_clip_brand"),
              .width = 170,
              .height = 64,
              .fontSizeMultiplier = 5.2,
              .color = goldColor,
              .method = TextMethod::TrueType,
              .outlineColor = inkColor},
             {});
    brand->SetPosition(brandPlace);
    _brand = brand;

    _caption = AddLabel(*set,
                        {.width = 290,
                         .height = 56,
                         .fontSizeMultiplier = 2.6,
                         .method = TextMethod::TrueType,
                         .outlineColor = inkColor},
                        captionPlace);
}

void AdClip::AddCountdown() {
    const ScreenMetrics& screen = App::Metrics();
    const Point place{cornerInset, cornerInset + screen.topOffset};
    AddCentred(*this, "clip/disc", place);
    _countdown = AddLabel(*this, {.width = 30, .height = 30, .fontSizeMultiplier = 2}, place);

    // The dark track is added before the gold bar, which starts at width 0 and grows over it.
    const auto track = Add<engine::Quad>(screen.maxWidth, progressBarHeight, inkColor);
    _progressBar = Add<engine::Quad>(0, progressBarHeight, goldColor);
    track->SetY(screen.maxHeight - progressBarHeight);
    _progressBar->SetY(track->Y());
}

void AdClip::AddCloseButton(std::function<void()> onCloseTapped) {
    const ScreenMetrics& screen = App::Metrics();
    const auto button =
        AddCentred(*this, "clip/close", {screen.maxWidth - cornerInset, cornerInset + screen.topOffset});
    button->touched.Connect(this, [onTap = std::move(onCloseTapped)](const engine::Touch& touch) {
        // Reacts when the finger lifts while still over the button, so sliding off cancels the
        // tap.
        if (touch.phase == engine::TouchPhase::Ended &&
            touch.target->HitTest(touch.LocationIn(*touch.target))) {
            onTap();
        }
    });
}

void AdClip::PoseGoods(double progress) {
    constexpr double arcHeight = 150;
    constexpr double offScreenMargin = 30;
    for (std::size_t i = 0; i < goods.size(); ++i) {
        const Good& good = goods.at(i);
        const double flight =
            Phase(progress, firstThrow + betweenThrows * static_cast<double>(i), flightTime);
        // Even entries come from the left and odd ones from the right, starting 30 units beyond
        // the edge.
        const double side = i % 2 == 0 ? -1 : 1;
        const double startX = side * (App::Metrics().maxWidth / 2 + offScreenMargin);

        _goods[i]->SetVisible(flight > 0);
        // On a screen 320 wide the coin starts at x -190 and rests at -48. Halfway it is at x -119
        // and y 22 - 150 = -128, the top of its arc. The spin unwinds by one full turn and ends at
        // the good's own tilt.
        _goods[i]->SetPosition(std::lerp(startX, good.rest.x, flight),
                               good.rest.y - arcHeight * std::sin(flight * pi));
        _goods[i]->SetRotation(engine::Radians(good.degrees) + side * (1 - flight) * 2 * pi);
    }
}

void AdClip::PoseBasket(double progress) {
    // It sighs while it is empty, shudders under the goods, and bobs with joy when it is full.
    const bool isCatching = progress >= firstLanding && progress < lastLanding;
    // The periods are chosen so that the sine is at zero where they change, which avoids a jump:
    // 0.27 is one whole sigh and 4.5 shudders of 0.06, and 0.60 is 10 shudders and 5 bobs of 0.12.
    // Changing the script's times can break this match.
    const double period = isCatching ? 2 * betweenThrows : progress < firstLanding ? firstLanding : 0.12;
    const double squash = (isCatching ? 0.05 : 0.03) * std::sin(2 * pi * progress / period);

    _basket->SetTexture(Assets::GetTexture(ActAt(progress).basketTexture));
    _basket->SetScale(1 + squash, 1 - squash);
    // Front and back take the same scale, or the two halves of the basket would come apart.
    _basketBack->SetScale(1 + squash, 1 - squash);
}

void AdClip::PoseWords(double progress) {
    constexpr double swayDegrees = 4;
    constexpr double swayPeriod = 0.3;
    const Act& act = ActAt(progress);
    _caption->SetText(UFS::Out(act.captionID));
    // The scale restarts from nothing at each act's start, so a new caption pops in at the moment
    // its text changes.
    _caption->SetScale(Pop(progress, act.start));

    _brand->SetVisible(progress > brandEntry);
    _brand->SetScale(Pop(progress, brandEntry));
    _brand->SetRotation(engine::Radians(swayDegrees * std::sin(2 * pi * progress / swayPeriod)));
}

} // namespace wickerlore
