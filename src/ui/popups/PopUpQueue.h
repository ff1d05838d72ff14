#pragma once

#include "ui/popups/PopUpData.h"

#include <deque>
#include <functional>
#include <optional>
#include <variant>

namespace wickerlore {

/// Decides which pop-up shows when. Everything runs inside the caller's call, and every function that the
/// queue calls may make further requests.
class PopUpQueue {
public:
    /// What the queue drives.
    class Presenter {
    public:
        virtual ~Presenter() = default;

        virtual void Show(const PopUpData& popUpData) = 0;
        [[nodiscard]] virtual bool AllowsRemoval() const = 0;
        virtual void Close() = 0;
        virtual void OnAdvance() = 0;
        virtual void OnQueueEmpty() = 0;
    };

    explicit PopUpQueue(Presenter& presenter) : _presenter(presenter) {}

    void AddPopUp(PopUpData popUpData);
    void AddPopUpFunction(std::function<void()> function);
    void RemovePopUp();

    /// After a function the queue waits for the pop-up that the function shows. If it shows none, plain
    /// pop-ups wait for the next advance, but entries that a tutorial or a battle needs in order to go on do
    /// not.
    void NextPopUpInQueue();

    void Clear() { _entries.clear(); }
    void SetQueueNewPopUps(bool queueNewPopUps) { _queueNewPopUps = queueNewPopUps; }

private:
    using Entry = std::variant<PopUpData, std::function<void()>>;

    /// The record that was showing, unless none was or it may not be closed yet.
    std::optional<PopUpData> CloseAndAdvance();
    /// Whether a function waits, or a pop-up that runs one when it shows.
    [[nodiscard]] bool HoldsUpTheGame() const;
    void ShowOrQueue(PopUpData popUpData);
    void Restore(PopUpData popUpData);

    Presenter& _presenter;
    std::deque<Entry> _entries;
    std::optional<PopUpData> _current;
    bool _queueNewPopUps = false;
};

} // namespace wickerlore
