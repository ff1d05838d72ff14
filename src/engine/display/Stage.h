#pragma once

#include "engine/animation/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/input/KeyboardListener.h"
#include "engine/input/TouchRouter.h"

namespace platform {
class Clipboard;
}

namespace engine {

/// The root of a display tree, measured in screen pixels. It needs no graphics context, except to be drawn.
class Stage : public Sprite {
public:
    /// `Empty` space takes no touches, which lets them reach another stage beneath.
    enum class Backdrop { Solid, Empty };

    explicit Stage(Size size, Backdrop backdrop = Backdrop::Solid);
    ~Stage() override;
    void Dispose() override;

    /// Every frame, with its passed seconds, after the stage's own scheduler has advanced.
    Signal<double> enterFrame;
    Signal<> focusChanged;

    [[nodiscard]] double StageWidth() const { return _size.width; }
    [[nodiscard]] double StageHeight() const { return _size.height; }
    void SetStageSize(Size size);
    /// The seconds that the stage has been advanced by.
    [[nodiscard]] double Time() const { return _time; }

    /// For the movements of controls and transitions.
    [[nodiscard]] Juggler& Scheduler() { return _scheduler; }
    [[nodiscard]] TouchRouter& Touches() { return _touches; }

    /// Null on a stage that no engine made.
    [[nodiscard]] platform::Clipboard* Clipboard() const { return _clipboard; }
    void SetClipboard(platform::Clipboard* clipboard) { _clipboard = clipboard; }

    /// Gives the keyboard to a `KeyboardListener` on this stage, or to nobody. Leaving the stage loses it.
    void SetFocus(DisplayObject* holder);
    [[nodiscard]] DisplayObject* Focus() const { return _focus; }
    void DispatchKey(platform::Key key);
    void DispatchText(std::string_view text);

    /// One frame: the scheduler, `enterFrame`, then `ValidateAll`.
    void AdvanceTime(double seconds);
    /// Validates every invalid object, outermost first, and those that become invalid meanwhile.
    void ValidateAll();

    /// Differs whenever the stage would look different.
    [[nodiscard]] std::uint64_t Revision() const { return _revision; }

protected:
    [[nodiscard]] DisplayObject* HitTestContent(Point local) override;

private:
    friend class DisplayObject;

    Size _size;
    Backdrop _backdrop;
    double _time = 0;
    Juggler _scheduler;
    TouchRouter _touches{*this};
    platform::Clipboard* _clipboard = nullptr;
    DisplayObject* _focus = nullptr;
    std::vector<WeakRef<DisplayObject>> _invalidObjects;
};

} // namespace engine
