/*
 * Plays a rewarded clip as a small state machine. Loading and showing only note what is wanted;
 * Advance acts on it and calls the listener. A clip goes from Idle through Starting and Playing
 * back to Idle, by way of Leaving if the presenter's callback cuts it short, which brings Closed
 * but no reward.
 */
#include "platform/desktop/services/ClipAdvertising.h"

#include <utility>

namespace platform::desktop {

void ClipAdvertising::LoadRewardedVideo(const std::string& /*unitId*/) {
    // Loading again before the clip is shown brings no second Loaded.
    if (!std::exchange(_isLoaded, true)) {
        _isLoadUnreported = true;
    }
}

bool ClipAdvertising::IsRewardedVideoReady() const {
    return _isLoaded && _state == State::Idle;
}

void ClipAdvertising::ShowRewardedVideo() {
    if (_state == State::Idle) {
        // Showing uses up the load; with nothing loaded, the next Advance reports Failed.
        _state = std::exchange(_isLoaded, false) ? State::Starting : State::Refusing;
    }
}

void ClipAdvertising::Advance(double seconds) {
    if (std::exchange(_isLoadUnreported, false)) {
        Report(AdEvent::Loaded);
    }
    switch (_state) {
    case State::Idle:
        break;
    case State::Starting:
        Begin();
        break;
    case State::Refusing:
        End();
        Report(AdEvent::Failed);
        break;
    case State::Playing:
        Play(seconds);
        break;
    case State::Leaving:
        End();
        Report(AdEvent::Closed);
        break;
    }
}

void ClipAdvertising::Begin() {
    _state = State::Playing;
    _secondsPlayed = 0;
    if (_presenter != nullptr) {
        _presenter->Open(clipSeconds, [this] {
            // A callback that comes after the clip has ended is ignored.
            if (_state == State::Playing) {
                _state = State::Leaving;
            }
        });
    }
    Report(AdEvent::VideoBegan);
}

void ClipAdvertising::Play(double seconds) {
    _secondsPlayed += seconds;
    if (_secondsPlayed >= clipSeconds) {
        // Back to Idle before the reports, so the listener can already ask for the next clip.
        End();
        Report(AdEvent::VideoEnded);
        Report(AdEvent::RewardDelivered);
        Report(AdEvent::Closed);
    } else if (_presenter != nullptr) {
        _presenter->Seek(_secondsPlayed);
    }
}

void ClipAdvertising::End() {
    // A refused show never opened the presenter, so there is nothing to close.
    const bool wasOpen = std::exchange(_state, State::Idle) != State::Refusing;
    if (wasOpen && _presenter != nullptr) {
        _presenter->Close();
    }
}

void ClipAdvertising::Report(AdEvent event) {
    // A copy, since the listener may replace itself.
    if (const Listener listener = _listener) {
        listener(event, AdFormat::RewardedVideo);
    }
}

} // namespace platform::desktop
