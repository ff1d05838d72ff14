/*
 * Ties logging and debug stops to the running application: its mode decides whether lines get
 * written and whether a fault throws.
 */
#include "core/Debug.h"

#include "core/App.h"
#include "platform/Device.h"
#include "platform/System.h"

namespace wickerlore::Debug {

bool IsTracing() {
    return App::CurrentMode() != Mode::Release;
}

void WriteLine(std::string_view line) {
    App::Device().debugOutput.WriteLine(line);
}

void StopInDebugMode(const std::string& message) {
    if (App::CurrentMode() == Mode::Debug) {
        throw Fault(message);
    }
}

} // namespace wickerlore::Debug
