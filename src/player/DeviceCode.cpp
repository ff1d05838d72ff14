/*
 * Makes the code that identifies this device to the account service, and settles which code the
 * running app uses. A code stored in the record wins, then one already in the app state, and a new
 * one is made only when both are empty.
 */
#include "player/DeviceCode.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/display/ScreenSizer.h"
#include "core/timing/GameTime.h"
#include "platform/Md5.h"
#include "player/UserData.h"
#include "utils/Maths.h"

namespace wickerlore::UserData {

std::string GetUniqueDeviceCode() {
    // Keeps devices with equal screens and times apart.
    const double salt = Maths::RandomNumberBetween(App::Random(), 1e6, 1e9);
    const double gameTime = App::State().currentTimestampInSeconds;
    const double time = HasUser() && gameTime != 0 ? gameTime : App::GetUTCDeviceTimeInSeconds();

    std::string ingredients;
    for (const double number : {time, App::Metrics().scaledWidth, App::Metrics().scaledHeight, salt}) {
        ingredients += Maths::NumberText(number);
    }
    return platform::Md5Hex(ingredients);
}

void UpdateUniqueDeviceCode() {
    std::string& code = App::State().uniqueDeviceCode;
    if (const std::string& stored = User().pelmora.uniqueDeviceCode; !stored.empty()) {
        code = stored;
    }
    if (code.empty()) {
        code = GetUniqueDeviceCode();
    }
}

} // namespace wickerlore::UserData
