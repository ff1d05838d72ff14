/*
 * Runs one display tree frame by frame: time goes to the scheduler, then to enterFrame listeners,
 * and what has become invalid is validated last. It also holds the keyboard focus as a raw pointer
 * and passes keys and text to it. Callbacks may destroy objects or move the focus, so listeners
 * are pinned while they are called and the focus is checked again afterwards.
 */
#include "engine/display/Stage.h"

#include <algorithm>

namespace engine {
namespace {

/// Objects that keep invalidating each other wait for the next frame rather than hang this one.
constexpr int maxValidationRounds = 32;

int DepthOf(const DisplayObject& object) {
    int depth = 0;
    for (const DisplayObject* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        ++depth;
    }
    return depth;
}

std::shared_ptr<KeyboardListener> PinListener(DisplayObject* object) {
    return object ? std::dynamic_pointer_cast<KeyboardListener>(object->Pin()) : nullptr;
}

} // namespace

void Stage::SetStageSize(Size size) {
    if (_size != size) {
        _size = size;
        RequireRedraw();
    }
}

Stage::Stage(Size size, Backdrop backdrop) : _size(size), _backdrop(backdrop) {
    _stage = this;
}

Stage::~Stage() {
    RemoveChildren();
}

void Stage::Dispose() {
    // Keeps the stage alive to the end of this method, even if disposal drops its last owner.
    const auto self = Pin();
    Sprite::Dispose();
    enterFrame.DisconnectAll();
    _scheduler.Clear();
}

void Stage::SetFocus(DisplayObject* holder) {
    if (holder == _focus || (holder && (holder->GetStage() != this || holder->_leavingStage))) {
        return;
    }
    // Pinned before the loser is told, because the loser's callback may destroy the new holder.
    const auto gainer = PinListener(holder);
    if (const auto loser = PinListener(std::exchange(_focus, holder))) {
        loser->OnFocusLost();
    }
    // OnFocusLost may itself have moved the focus; then this holder must not hear that it gained
    // it.
    if (gainer && _focus == holder) {
        gainer->OnFocusGained();
    }
    focusChanged.Emit();
}

void Stage::DispatchKey(platform::Key key) {
    if (const auto listener = PinListener(_focus)) {
        listener->OnKey(key);
    }
}

void Stage::DispatchText(std::string_view text) {
    if (const auto listener = PinListener(_focus)) {
        listener->OnText(text);
    }
}

void Stage::AdvanceTime(double seconds) {
    _time += seconds;
    _scheduler.AdvanceTime(seconds);
    enterFrame.Emit(seconds);
    ValidateAll();
}

void Stage::ValidateAll() {
    for (int round = 0; round < maxValidationRounds && !_invalidObjects.empty(); ++round) {
        std::vector<std::pair<int, DisplayObjectPtr>> due;
        // Taking the whole list lets objects invalidated during this round collect for the next
        // one.
        for (const auto& reference : std::exchange(_invalidObjects, {})) {
            if (auto object = reference.Lock(); object && object->IsInvalid()) {
                due.emplace_back(DepthOf(*object), object);
            }
        }
        std::ranges::stable_sort(due, {}, [](const auto& entry) { return entry.first; });
        for (const auto& [depth, object] : due) {
            // An earlier Validate in this round may have taken the object off the stage.
            if (object->GetStage() == this) {
                object->Validate();
            }
        }
    }
}

DisplayObject* Stage::HitTestContent(Point local) {
    if (!Rect{0, 0, _size.width, _size.height}.Contains(local)) {
        return nullptr;
    }
    DisplayObject* hit = Sprite::HitTestContent(local);
    // Where no child is hit, a solid stage is itself the target.
    return hit || _backdrop == Backdrop::Empty ? hit : this;
}

} // namespace engine
