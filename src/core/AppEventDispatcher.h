#pragma once

#include "engine/Signal.h"

namespace wickerlore {

/// The application-wide events.
struct AppEventDispatcher {
    /// The pop-up manager looked for the next pop-up and found none.
    engine::Signal<> popUpQueueEmpty;
};

namespace App {

[[nodiscard]] AppEventDispatcher& Events();

} // namespace App
} // namespace wickerlore
