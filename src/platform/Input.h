#pragma once

namespace platform {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A finger, or the mouse while its main button is down. Positions are window pixels from the top left.
struct TouchEvent {
    /// The same from `Began` to the end of one touch, and distinct among the touches that are down.
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    double x = 0;
    double y = 0;
};

/// A turn of the mouse wheel at a position in window pixels.
struct WheelEvent {
    double x = 0;
    double y = 0;
    /// Notches; positive moves on towards the right end or the bottom of the content.
    double deltaX = 0;
    double deltaY = 0;
};

/// The keys that edit text, and Escape, which also leaves a pop-up (a phone's back button would be it too).
/// Typed characters arrive as text instead.
enum class Key { Backspace, Delete, Tab, BackTab, Enter, Escape, Left, Right, Up, Down, Home, End, Paste };

} // namespace platform
