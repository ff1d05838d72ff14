/*
 * Plays the game at random, one weighted habit per call of Act, and keeps a short diary of what it
 * did. Habits that aim go through PickTarget, which looks at the screen, passes the view to the
 * Sightings and returns a point; the touch, key or wait then goes to the driver. Two things
 * outlast a single Act: a run of hammer blows, which shuts out the other habits until it is spent,
 * and a resting finger, which stays down while other habits run.
 */
#include "endurance/monkey/Monkey.h"

#include "controls/input/TextInput.h"
#include "core/App.h"
#include "core/AppState.h"
#include "core/display/ScreenSizer.h"
#include "endurance/monkey/Invariants.h"
#include "endurance/monkey/Sightings.h"
#include "support/platform/Doubles.h"

#include <fmt/core.h>

#include <numeric>

namespace wickerlore::monkey {
namespace {

using platform::Key;
using platform::TouchPhase;
using play::Driver;
using play::Item;

constexpr std::size_t diaryLength = 40;
// The two numbers must differ, because the resting finger may still be down when a tap with two
// fingers begins.
constexpr int secondFinger = 1;
constexpr int restingFinger = 2;

constexpr std::array oddTexts{"a",
                              " ",
                              "wren@mail.example",
                              "open sesame",
                              "<font size=99>&amp;",
                              "{} %s [0]",
                              "Zoë 😀",
                              "\xFF\xC3",
                              "\n\t",
                              "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

// Walks the tree depth first, so inputs come out in child order. A TextInput is taken as a leaf
// and its own children are not searched.
void CollectInputs(const engine::DisplayObject& object, std::vector<const controls::TextInput*>& inputs) {
    if (const auto* input = dynamic_cast<const controls::TextInput*>(&object)) {
        inputs.push_back(input);
    } else if (const auto* container = dynamic_cast<const engine::Sprite*>(&object)) {
        for (const auto& child : container->Children()) {
            CollectInputs(*child, inputs);
        }
    }
}

} // namespace

// Weights are relative and need no round total. They now add up to 9934, so TapSomething has about
// 56 chances in a hundred, and LoseContext about one in 2500 by this table.
const std::vector<Monkey::Habit> Monkey::habits{
    {5600, &Monkey::TapSomething},  {400, &Monkey::TapAnywhere},
    {200, &Monkey::StartHammering}, {600, &Monkey::TapWithTwoFingers},
    {300, &Monkey::PressOrRelease}, {500, &Monkey::Drag},
    {200, &Monkey::TurnWheel},      {300, &Monkey::Type},
    {900, &Monkey::FillInForm},     {800, &Monkey::Wait},
    {20, &Monkey::WatchFrames},     {60, &Monkey::LeaveAndReturn},
    {4, &Monkey::LoseContext},      {10, &Monkey::Restart},
    {40, &Monkey::MakeTrouble},
};

// The world, dice and sightings are held by reference and must outlive the monkey.
Monkey::Monkey(World& world, Dice& dice, Sightings& sightings)
    : _world(world), _game(world.Game()), _dice(dice), _sightings(sightings) {}

void Monkey::Act() {
    // Blows repeat the last point without a new look at the screen, so they land there even if the
    // target has since moved or closed.
    if (_hammerBlowsLeft > 0) {
        --_hammerBlowsLeft;
        Tap(_lastTap);
        return;
    }
    int roll = _dice.Below(
        std::transform_reduce(habits.begin(), habits.end(), 0, std::plus(), std::mem_fn(&Habit::weight)));
    // Walks the table until the roll is used up. A roll of 5700 loses 5600 and leaves 100, then
    // loses 400 and drops below zero, so TapAnywhere runs.
    for (const Habit& habit : habits) {
        roll -= habit.weight;
        if (roll < 0) {
            (this->*habit.action)();
            return;
        }
    }
}

void Monkey::LetGo() {
    // The exchange empties _heldAt as it reads it, so a second call, or one with no finger down,
    // does nothing.
    if (const auto at = std::exchange(_heldAt, std::nullopt)) {
        Record("lift the resting finger");
        _game.Touch(_dice.OneIn(5) ? TouchPhase::Cancelled : TouchPhase::Ended, *at, restingFinger);
    }
}

std::string Monkey::Diary() const {
    std::string text;
    for (const std::string& entry : _diary) {
        text += "  " + entry + "\n";
    }
    return text;
}

void Monkey::TapSomething() {
    Tap(PickTarget());
}

void Monkey::TapAnywhere() {
    Tap(AnyPoint());
}

void Monkey::StartHammering() {
    // The count excludes the tap made here: a 25 gives 26 taps on one spot. TapSomething leaves
    // that spot in _lastTap for Act to use.
    _hammerBlowsLeft = _dice.Among({1, 2, 5, 25});
    TapSomething();
}

/// Both land and lift between two frames, so the second may be on something that the first has ended.
void Monkey::TapWithTwoFingers() {
    const engine::Point first = PickTarget();
    // One time in four both fingers land on the very same point.
    const engine::Point second = _dice.OneIn(4) ? first : PickTarget();
    Record("tap with two fingers");
    _game.Touch(TouchPhase::Began, first);
    _game.Touch(TouchPhase::Began, second, secondFinger);
    _game.Touch(TouchPhase::Ended, first);
    _game.Touch(TouchPhase::Ended, second, secondFinger);
    _game.Wait(Driver::frameSeconds);
}

void Monkey::PressOrRelease() {
    if (_heldAt) {
        LetGo();
        return;
    }
    // The finger stays down after this returns. A later turn of this habit or a call of LetGo
    // lifts it, at the same point.
    _heldAt = PickTarget();
    Record("rest a finger");
    _game.Touch(TouchPhase::Began, *_heldAt, restingFinger);
}

void Monkey::Drag() {
    const engine::Point from = PickTarget();
    // A third of the drags run mostly sideways, the rest mostly up or down. As y grows downwards,
    // the range from -400 to 250 favours upward drags.
    const engine::Point by = _dice.OneIn(3) ? engine::Point{_dice.Between(-300, 300), _dice.Between(-20, 20)}
                                            : engine::Point{_dice.Between(-20, 20), _dice.Between(-400, 250)};
    Record(fmt::format("drag by {:.0f}, {:.0f}", by.x, by.y));
    _game.Drag(from, from + by, _dice.Between(0, 0.25));
}

void Monkey::TurnWheel() {
    Record("turn the wheel");
    const engine::Point at = AnyPoint();
    _game.Wheel(at, _dice.Between(-6, 10));
}

void Monkey::Type() {
    Record("type");
    if (_dice.OneIn(2)) {
        _game.Type(_dice.From(oddTexts));
    } else {
        // The roll stops at the value of Key::Paste, so a key with a higher value would not be
        // pressed here.
        _game.PressKey(static_cast<Key>(_dice.Below(static_cast<int>(Key::Paste) + 1)));
    }
}

/// Random typing would never get past a form's checks.
void Monkey::FillInForm() {
    std::vector<const controls::TextInput*> inputs;
    CollectInputs(App::PopUpsLayer(), inputs);
    if (inputs.empty()) {
        TapSomething();
        return;
    }
    // Points and texts are worked out before the first tap, because the taps and typing may change
    // the form that the input pointers lead into.
    std::vector<std::pair<engine::Point, std::string>> entries;
    for (const controls::TextInput* input : inputs) {
        const bool isAddress = input->Name().starts_with("E-mail");
        entries.emplace_back(input->BoundsIn(&App::PopUpsLayer()).Center(),
                             isAddress ? _dice.Among({"wren@mail.example", "moth@mail.example"})
                                       : "open sesame");
    }
    Record("fill in the form");
    for (const auto& [at, text] : entries) {
        _game.Tap(at);
        _game.PressKey(Key::Home);
        // From the start of the field, deletes twice as many characters as it will type, to clear
        // what stood there: 22 for "open sesame", 34 for either address.
        for (std::size_t erased = 0; erased < 2 * text.size(); ++erased) {
            _game.PressKey(Key::Delete);
        }
        _game.Type(text);
    }
}

void Monkey::Wait() {
    // One wait in 40 is long, from 2 to 16 seconds; the others stay under a second.
    const double seconds = _dice.OneIn(40) ? _dice.Between(2, 16) : _dice.Between(0, 0.8);
    Record(fmt::format("wait {:.1f} s", seconds));
    _game.Wait(seconds);
}

void Monkey::WatchFrames() {
    Record("draw");
    // Drawing is on just for this one tap.
    _game.SetDrawing(true);
    TapSomething();
    _game.SetDrawing(false);
}

void Monkey::LeaveAndReturn() {
    Record("leave and return");
    _game.Deactivate();
    _game.Wait(_dice.Between(0, 1));
    MoveDate();
    // Both happen while the game is inactive. The second roll is made only if the first fails, so
    // a restart comes in 29 of 900 leaves, and it moves the date once more.
    if (_dice.OneIn(30)) {
        LoseContext();
    } else if (_dice.OneIn(30)) {
        Restart();
    }
    _game.Activate();
}

void Monkey::LoseContext() {
    Record("lose the context");
    _game.LoseContext();
}

void Monkey::Restart() {
    CheckNames(_game);
    if (_dice.OneIn(2)) {
        Record("kill and restart");
        _game.Kill();
    } else {
        Record("quit and restart");
        _game.Quit();
    }
    // Forgotten, not lifted: the touch began in the run that has just ended, and LetGo would
    // otherwise send its end to the new one.
    _heldAt.reset();
    MoveDate();
    _game.Restart();
}

void Monkey::MakeTrouble() {
    using standin::Fault;
    _world.Calm();
    standin::AccountServer* server = _world.Server();
    // The rolls are made in turn, so each chance applies to what the earlier ones left. With a
    // server, of 1000 calls about 100 fill the disk, 300 slow it, 150 break the service, 225 queue
    // a reply and 225 do nothing more. Without a server, nine in ten stop after Calm.
    if (_dice.OneIn(10)) {
        Record("fill the disk");
        _game.Device().Storage().flushesFail = true;
    } else if (server != nullptr && _dice.OneIn(3)) {
        Record("slow the disk");
        _game.SetLoadsLag(true);
    } else if (server != nullptr && _dice.OneIn(4)) {
        Record("break the service");
        server->SetFault(_dice.Among(
            {Fault::DroppedConnection, Fault::Status500, Fault::EmptyReply, Fault::GarbageReply}));
    } else if (server != nullptr && _dice.OneIn(2)) {
        const char* reply = _dice.Among({"Invalid Login", "Unique Device Code Mismatch", "Error Message: No.",
                                         R"([{"ID": "Give Gems", "value": 5}])",
                                         R"([{"ID": "ForceUpdateLocalData", "value": 1}])"});
        // The reply goes in as an argument, so the braces in its JSON are not read as format
        // fields.
        Record(fmt::format("have the service reply {}", reply));
        server->QueueReply(reply);
    }
}

void Monkey::Tap(engine::Point at) {
    Record(fmt::format("tap {:.0f}, {:.0f}", at.x, at.y));
    _lastTap = at;
    _game.Tap(at);
}

void Monkey::MoveDate() {
    // Zero stands twice to double its chance, so two moves in eleven leave the date alone.
    // Negative values set it back.
    const double seconds = _dice.Among({0.0, 0.0, 5.0, 90.0, 400.0, 4000.0, 1e5, 1e7, -10.0, -50.0, -5000.0});
    Record(fmt::format("move the date by {} s", seconds));
    _world.ShiftDate(seconds);
}

engine::Point Monkey::AnyPoint() {
    // A brace list is evaluated left to right, so x is rolled before y. Two plain function
    // arguments would have no fixed order, and one seed could then give different runs.
    return {_dice.Between(0, App::Metrics().maxWidth), _dice.Between(0, App::Metrics().maxHeight)};
}

engine::Point Monkey::PickTarget() {
    constexpr int candidates = 3;
    play::View view = _game.Look();
    _sightings.Note(view);
    // With a pop-up open only its own items remain, otherwise only those outside one.
    std::erase_if(view.items, [&view](const Item& item) { return item.inPopUp != view.popUp; });
    if (view.items.empty()) {
        return AnyPoint();
    }
    const auto timesPicked = [&](const Item& item) -> int& {
        // The screen is part of the key, and digits are not: "Buy 1,200" and "Buy 900" on one
        // screen share a count. A label not met before starts at zero.
        return _timesPicked[view.screen + WithoutNumbers(item.label)];
    };
    const Item* target = &_dice.From(view.items);
    // Of three draws the least picked wins, and a tie keeps the earlier one: counts of 5, 2 and 2
    // give the second. Often picked items still get their turn when the draws hold nothing rarer.
    for (int drawn = 1; drawn < candidates; ++drawn) {
        const Item& other = _dice.From(view.items);
        target = timesPicked(other) < timesPicked(*target) ? &other : target;
    }
    ++timesPicked(*target);
    Record(fmt::format("on \"{}\"{}, aim at \"{:.60}\"", view.screen, view.popUp ? " in a pop-up" : "",
                       target->label));
    const engine::Rect& shown = target->shown;
    // Keeps a tenth of the size away from the edges: an item 100 wide at x = 20 is hit between 30
    // and 110.
    return {shown.x + shown.width * _dice.Between(0.1, 0.9),
            shown.y + shown.height * _dice.Between(0.1, 0.9)};
}

void Monkey::Record(std::string entry) {
    // Callers record before they act, so if the game throws, the last entry names the action. A
    // tap on a picked target writes two entries, so 40 entries may cover just 20 taps.
    _diary.push_back(std::move(entry));
    if (_diary.size() > diaryLength) {
        _diary.pop_front();
    }
}

} // namespace wickerlore::monkey
