#pragma once

#include "endurance/monkey/Dice.h"
#include "endurance/monkey/World.h"

#include <deque>
#include <map>

namespace wickerlore::monkey {

class Sightings;

/// Does to the game whatever a player or a device could, in no sensible order.
class Monkey {
public:
    Monkey(World& world, Dice& dice, Sightings& sightings);

    /// One tap, drag, wait, restart or the like.
    void Act();

    /// Lifts the finger that it may have left on the screen.
    void LetGo();

    /// Its last actions, oldest first, one to a line.
    [[nodiscard]] std::string Diary() const;

private:
    struct Habit {
        int weight;
        void (Monkey::*action)();
    };
    static const std::vector<Habit> habits;

    void TapSomething();
    void TapAnywhere();
    void StartHammering();
    void TapWithTwoFingers();
    void PressOrRelease();
    void Drag();
    void TurnWheel();
    void Type();
    void FillInForm();
    void Wait();
    void WatchFrames();
    void LeaveAndReturn();
    void LoseContext();
    void Restart();
    void MakeTrouble();

    void Tap(engine::Point at);
    void MoveDate();
    [[nodiscard]] engine::Point AnyPoint();
    /// A point on something that shows, with a taste for what it has seldom touched.
    [[nodiscard]] engine::Point PickTarget();
    void Record(std::string entry);

    World& _world;
    play::Driver& _game;
    Dice& _dice;
    Sightings& _sightings;
    std::map<std::string, int> _timesPicked;
    engine::Point _lastTap;
    int _hammerBlowsLeft = 0;
    std::optional<engine::Point> _heldAt;
    std::deque<std::string> _diary;
};

} // namespace wickerlore::monkey
