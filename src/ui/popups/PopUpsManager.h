#pragma once

#include "ui/popups/PopUpData.h"

#include <functional>
#include <string>
#include <string_view>

/// Shows one pop-up at a time above every screen, and keeps the other requests in a queue.
namespace wickerlore::PopUpsManager {

/// Shows the pop-up now or queues it. `afterLastPopUpFunction` joins the back of the queue, and runs when
/// the queue reaches it.
void PopUp(PopUpData popUpData, std::function<void()> afterLastPopUpFunction = {});

void AddPopUpFunction(std::function<void()> afterLastPopUpFunction);

/// Closes the shown pop-up, unless its wait period runs, and moves the queue on.
void RemovePopUp();

/// What Escape does: takes the shown pop-up's way out, as a tap on it would then. Nothing while input is
/// locked, when no pop-up shows, or when it has no way out that spends and loses nothing.
void TakeWayOut();

/// Handles the queue's first entry, or announces that there is none.
void NextPopUpInQueue();

/// Drops every waiting entry. The shown pop-up stays.
void ClearPopUpQueue();

/// While set, as during a screen change, every request waits in the queue.
void SetQueueNewPopUps(bool queueNewPopUps);

/// What was typed into the named input of the form that closed last, for that form's choices to read.
/// Empty when nothing was typed, or only the placeholder.
[[nodiscard]] std::string InputText(std::string_view name);

} // namespace wickerlore::PopUpsManager
