#pragma once

#include <deque>

namespace controls {

/// The motion of scrolled content along one axis: following a finger, gliding after a throw, springing
/// back from beyond an edge and easing to a page. Positions run from 0 to `Maximum()`.
class ScrollAxis {
public:
    /// `viewSize` bounds how far the content stretches past an edge. Content at rest is kept in range.
    void SetRange(double maximum, double viewSize);
    void SetElastic(bool elastic) { _elastic = elastic; }
    /// With a size above 0, every drag comes to rest on a multiple of it, or on the end of the range.
    void SetPageSize(double size) { _pageSize = size; }

    [[nodiscard]] double Position() const { return _position; }
    [[nodiscard]] double Maximum() const { return _maximum; }
    /// Where the running ease ends; the present position otherwise.
    [[nodiscard]] double Destination() const;
    /// Whether the content moves by itself, with no finger on it.
    [[nodiscard]] bool IsMoving() const;
    /// Whether it only creeps, so that a finger put down means a tap and not a catch.
    [[nodiscard]] bool IsAlmostAtRest() const;

    [[nodiscard]] bool IsPaged() const { return _pageSize > 0; }
    [[nodiscard]] int PageCount() const;
    [[nodiscard]] int PageAt(double position) const;
    [[nodiscard]] double PagePosition(int page) const;

    /// A finger takes hold of the content, which stops.
    void Grab();
    /// Moves the held content by `distance`, less so beyond an edge.
    void Drag(double distance);
    /// Lets go, at the speed of the last moments of the drag.
    void Release();

    /// Eases to `position`, kept in range; at once when `seconds` is 0.
    void MoveTo(double position, double seconds);

    /// Call every frame, also while the content is held: that is how a throw's speed is measured.
    void Advance(double seconds);

private:
    enum class Motion { Resting, Held, Gliding, Springing, Easing };

    struct DragSample {
        double seconds = 0;
        double distance = 0;
    };

    struct Ease {
        double from = 0;
        double to = 0;
        double duration = 0;
        double elapsed = 0;
    };

    [[nodiscard]] double Clamp(double position) const;
    [[nodiscard]] double ThrowSpeed() const;
    void SnapToPage(double speed);
    void RecordDrag(double seconds);
    void Glide(double seconds);
    void Spring(double seconds);
    void AdvanceEase(double seconds);
    void RestAt(double position);

    double _maximum = 0;
    double _viewSize = 1;
    double _pageSize = 0;
    bool _elastic = true;

    Motion _motion = Motion::Resting;
    double _position = 0;
    double _speed = 0;
    Ease _ease;

    /// Where the held content would be if the edges did not resist.
    double _fingerPosition = 0;
    double _distanceThisFrame = 0;
    std::deque<DragSample> _samples;
};

} // namespace controls
