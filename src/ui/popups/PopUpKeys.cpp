#include "ui/popups/PopUpKeys.h"

#include "core/App.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "ui/popups/PopUpsManager.h"

namespace wickerlore::PopUpKeys {

void OnKey(platform::Key key) {
    // So a first Escape leaves the input that is being typed in, and a second one the form.
    if (key == platform::Key::Escape && !App::Stage().Focus()) {
        PopUpsManager::TakeWayOut();
    } else {
        App::DisplayEngine().OnKey(key);
    }
}

} // namespace wickerlore::PopUpKeys
