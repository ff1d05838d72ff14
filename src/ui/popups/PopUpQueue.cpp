/*
 * Keeps at most one pop-up current, while others wait in line together with functions to run. A
 * request shows at once if nothing is up and new pop-ups are not being held back; otherwise it
 * joins the line. Closing the current one advances the line to its next entry.
 */
#include "ui/popups/PopUpQueue.h"

#include <algorithm>
#include <utility>

namespace wickerlore {

void PopUpQueue::AddPopUp(PopUpData popUpData) {
    std::optional<PopUpData> pushedAside;
    if (popUpData.displayOverExistingPopUp) {
        pushedAside = CloseAndAdvance();
    }
    ShowOrQueue(std::move(popUpData));
    if (pushedAside) {
        Restore(std::move(*pushedAside));
    }
}

void PopUpQueue::AddPopUpFunction(std::function<void()> function) {
    if (function) {
        _entries.emplace_back(std::move(function));
    }
}

void PopUpQueue::RemovePopUp() {
    CloseAndAdvance();
}

void PopUpQueue::NextPopUpInQueue() {
    _presenter.OnAdvance();
    if (_entries.empty()) {
        _presenter.OnQueueEmpty();
        return;
    }
    // Taken out of the line first, because what follows may add entries, clear the line or advance
    // it again.
    Entry entry = std::move(_entries.front());
    _entries.pop_front();
    if (auto* popUpData = std::get_if<PopUpData>(&entry)) {
        AddPopUp(std::move(*popUpData));
    } else {
        std::get<std::function<void()>>(entry)();
        // With a function, a plain pop-up A and a second function in line, a first function that
        // shows nothing brings up A, so that the second gets its turn later. With A alone behind
        // it, A stays in line.
        if (!_current && !_queueNewPopUps && HoldsUpTheGame()) {
            NextPopUpInQueue();
        }
    }
}

bool PopUpQueue::HoldsUpTheGame() const {
    return std::ranges::any_of(_entries, [](const Entry& entry) {
        const auto* popUpData = std::get_if<PopUpData>(&entry);
        return popUpData == nullptr || popUpData->onClickFunction;
    });
}

std::optional<PopUpData> PopUpQueue::CloseAndAdvance() {
    if (!_current || !_presenter.AllowsRemoval()) {
        return std::nullopt;
    }
    _presenter.Close();
    // Emptied before the advance, or ShowOrQueue would put the next pop-up back in line instead of
    // showing it.
    std::optional<PopUpData> closed = std::exchange(_current, std::nullopt);
    NextPopUpInQueue();
    return closed;
}

void PopUpQueue::ShowOrQueue(PopUpData popUpData) {
    if (!_current && !_queueNewPopUps) {
        _current = std::move(popUpData);
        _presenter.Show(*_current);
        // A copy, because the function may close its own pop-up.
        if (const auto onShown = _current->onClickFunction) {
            onShown();
        }
    } else if (popUpData.hasDisplayPriority) {
        // Of two such requests made while a pop-up is up, the later one therefore shows first.
        _entries.emplace_front(std::move(popUpData));
    } else {
        _entries.emplace_back(std::move(popUpData));
    }
}

void PopUpQueue::Restore(PopUpData popUpData) {
    popUpData.hasDisplayPriority = true;
    popUpData.displayOverExistingPopUp = false;
    popUpData.waitPeriod = 0;
    ShowOrQueue(std::move(popUpData));
}

} // namespace wickerlore
