#include "controls/scroll/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace controls {
namespace {

// Speeds are in units a second.
constexpr double slowestThrow = 50;
constexpr double fastestThrow = 4000;
constexpr double slowestPageThrow = 80;
constexpr double creepSpeed = 40;
constexpr double restSpeed = 10;

/// A throw's speed is the average over this last stretch of the drag.
constexpr double throwWindowSeconds = 0.09;
/// A glide slows to 1/e of its speed in this time, and so covers its first speed times this.
constexpr double glideSeconds = 0.4;
/// A throw carries paged content as far as its speed would in this time.
constexpr double pageReachSeconds = 0.12;
constexpr double pageSnapSeconds = 0.3;

/// How much of the finger's motion the content follows just past an edge.
constexpr double edgeGive = 0.55;
/// Angular frequency of the critically damped spring at the edges.
constexpr double springRate = 16;
constexpr double restDistance = 0.25;
/// Rounding error that must not count as one more page.
constexpr double pageTolerance = 1e-3;

/// How far content follows a finger that is `pull` past the edge: it nears `limit` but never gets there.
double Stretch(double pull, double limit) {
    return pull * edgeGive * limit / (limit + std::abs(pull) * edgeGive);
}

double PullFor(double stretch, double limit) {
    return stretch * limit / (edgeGive * std::max(limit - std::abs(stretch), 1.0));
}

} // namespace

void ScrollAxis::SetRange(double maximum, double viewSize) {
    _maximum = std::max(maximum, 0.0);
    _viewSize = std::max(viewSize, 1.0);
    _ease.to = Clamp(_ease.to);
    if (_motion == Motion::Resting) {
        _position = Clamp(_position);
    }
}

double ScrollAxis::Destination() const {
    return _motion == Motion::Easing ? _ease.to : _position;
}

bool ScrollAxis::IsMoving() const {
    return _motion != Motion::Resting && _motion != Motion::Held;
}

bool ScrollAxis::IsAlmostAtRest() const {
    return _motion != Motion::Easing && std::abs(_speed) < creepSpeed &&
           std::abs(_position - Clamp(_position)) < creepSpeed / springRate;
}

int ScrollAxis::PageCount() const {
    return IsPaged() ? static_cast<int>(std::ceil(_maximum / _pageSize - pageTolerance)) + 1 : 1;
}

int ScrollAxis::PageAt(double position) const {
    if (!IsPaged()) {
        return 0;
    }
    const int before = static_cast<int>(Clamp(position) / _pageSize);
    const bool nearerNext = position - PagePosition(before) > PagePosition(before + 1) - position;
    return std::min(nearerNext ? before + 1 : before, PageCount() - 1);
}

double ScrollAxis::PagePosition(int page) const {
    return Clamp(page * _pageSize);
}

void ScrollAxis::Grab() {
    _motion = Motion::Held;
    _speed = 0;
    _distanceThisFrame = 0;
    _samples.clear();
    const double edge = Clamp(_position);
    _fingerPosition = edge + PullFor(_position - edge, _viewSize);
}

void ScrollAxis::Drag(double distance) {
    if (_motion != Motion::Held) {
        Grab();
    }
    _distanceThisFrame += distance;
    _fingerPosition += distance;
    const double edge = Clamp(_fingerPosition);
    if (!_elastic) {
        _fingerPosition = edge;
    }
    _position = edge + Stretch(_fingerPosition - edge, _viewSize);
}

void ScrollAxis::Release() {
    if (_motion != Motion::Held) {
        return;
    }
    const double speed = ThrowSpeed();
    if (IsPaged()) {
        SnapToPage(speed);
    } else if (_position != Clamp(_position)) {
        _motion = Motion::Springing;
    } else if (std::abs(speed) >= slowestThrow) {
        _motion = Motion::Gliding;
        _speed = speed;
    } else {
        RestAt(_position);
    }
}

void ScrollAxis::MoveTo(double position, double seconds) {
    const double destination = Clamp(position);
    if (seconds <= 0 || destination == _position) {
        RestAt(destination);
        return;
    }
    _motion = Motion::Easing;
    _ease = {.from = _position, .to = destination, .duration = seconds};
}

void ScrollAxis::Advance(double seconds) {
    switch (_motion) {
    case Motion::Resting:
        break;
    case Motion::Held:
        RecordDrag(seconds);
        break;
    case Motion::Gliding:
        Glide(seconds);
        break;
    case Motion::Springing:
        Spring(seconds);
        break;
    case Motion::Easing:
        AdvanceEase(seconds);
        break;
    }
}

double ScrollAxis::Clamp(double position) const {
    return std::clamp(position, 0.0, _maximum);
}

double ScrollAxis::ThrowSpeed() const {
    DragSample total;
    for (const DragSample& sample : _samples) {
        total.seconds += sample.seconds;
        total.distance += sample.distance;
    }
    if (total.seconds <= 0) {
        return 0;
    }
    if (_distanceThisFrame != 0) {
        // The frame of the release is not over; take it to last as long as the one before.
        total.seconds += _samples.back().seconds;
        total.distance += _distanceThisFrame;
    }
    return std::clamp(total.distance / total.seconds, -fastestThrow, fastestThrow);
}

void ScrollAxis::SnapToPage(double speed) {
    int page = PageAt(_position);
    if (std::abs(speed) >= slowestPageThrow) {
        page = PageAt(_position + speed * pageReachSeconds);
        // However short the flick, it never turns back.
        if ((PagePosition(page) - _position) * speed < 0) {
            page += speed > 0 ? 1 : -1;
        }
    }
    MoveTo(PagePosition(page), pageSnapSeconds);
}

void ScrollAxis::RecordDrag(double seconds) {
    _samples.push_back({.seconds = seconds, .distance = _distanceThisFrame});
    _distanceThisFrame = 0;
    auto oldest = _samples.end();
    for (double covered = 0; oldest != _samples.begin() && covered < throwWindowSeconds;) {
        --oldest;
        covered += oldest->seconds;
    }
    _samples.erase(_samples.begin(), oldest);
}

void ScrollAxis::Glide(double seconds) {
    const double decay = std::exp(-seconds / glideSeconds);
    const double reached = _position + _speed * glideSeconds * (1 - decay);
    const double edge = Clamp(reached);
    if (reached == edge) {
        _position = reached;
        _speed *= decay;
        if (std::abs(_speed) < restSpeed) {
            RestAt(reached);
        }
    } else if (_elastic) {
        // The spring takes over for the share of the frame that was spent past the edge.
        const double shareBeyond = std::clamp((reached - edge) / (reached - _position), 0.0, 1.0);
        if (_position == Clamp(_position)) {
            _position = edge;
        }
        _motion = Motion::Springing;
        Spring(seconds * shareBeyond);
    } else {
        RestAt(edge);
    }
}

void ScrollAxis::Spring(double seconds) {
    const double edge = Clamp(_position);
    const double offset = _position - edge;
    const double drive = _speed + springRate * offset;
    const double decay = std::exp(-springRate * seconds);
    _position = edge + (offset + drive * seconds) * decay;
    _speed = (_speed - springRate * drive * seconds) * decay;
    if (std::abs(_position - edge) < restDistance && std::abs(_speed) < restSpeed) {
        RestAt(edge);
    }
}

void ScrollAxis::AdvanceEase(double seconds) {
    _ease.elapsed += seconds;
    const double left = 1 - _ease.elapsed / _ease.duration;
    if (left <= 0) {
        RestAt(_ease.to);
        return;
    }
    _position = _ease.to + (_ease.from - _ease.to) * left * left * left;
}

void ScrollAxis::RestAt(double position) {
    _motion = Motion::Resting;
    _position = position;
    _speed = 0;
}

} // namespace controls
