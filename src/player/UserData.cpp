#include "player/UserData.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/Debug.h"
#include "core/RunLocal.h"
#include "core/Sounds.h"
#include "core/navigation/Screens.h"
#include "core/timing/GameTime.h"
#include "model/save/SampleRecord.h"
#include "online/AnalyticsTracker.h"
#include "platform/Device.h"
#include "player/Account.h"
#include "player/BoundedSave.h"
#include "player/DeviceCode.h"
#include "player/LocalStore.h"
#include "ui/popups/PopUpsManager.h"
#include "ui/popups/PortraitPopUps.h"

#include <fmt/core.h>

#include <optional>
#include <utility>

namespace wickerlore::UserData {
namespace {

constexpr const char* saveFailedMessage =
    "Unable to save your game (to your device) at this time. Please close Wickerlore, free up some space on "
    "your device and re-open Wickerlore.";
constexpr const char* tooLargeMessage =
    "Your game has grown too large to save, so your last save is kept. You can play on, but what you do from "
    "now on may not be kept.";

/// What the player is told of a store that cannot be written, or read: the folder and the cause.
std::string SaveFailedMessage(const std::optional<platform::StoreFailure>& failure) {
    if (!failure || failure->isDiskFull) {
        return saveFailedMessage;
    }
    return fmt::format(
        "Unable to save your game (to your device) at this time ({}). Your game goes on, and it "
        "is saved as soon as the folder allows it.",
        failure->reason);
}

std::string OpenFailedMessage(const platform::StoreFailure& failure) {
    if (!failure.leftUnread) {
        return SaveFailedMessage(failure);
    }
    return fmt::format(
        "Unable to open your saved game ({}). It is left as it is, and nothing is saved over it. "
        "Please close Wickerlore, make the folder usable and re-open Wickerlore.",
        failure.reason);
}

struct LiveRecord {
    UserStructure user;
    bool exists = false;
};

/// A failure to tell the player of, once in a run: the first of its kind, on standard error at once and in a
/// pop-up once one can show.
struct Untold {
    std::optional<std::string> message;
    bool wasTold = false;

    void Note(std::string text) {
        if (!message) {
            Debug::WriteLine(text);
            message = std::move(text);
        }
    }

    void Tell() {
        if (message && !std::exchange(wasTold, true)) {
            PopUps::ErrorPopUp(*message, {.displayOverExistingPopUp = true});
        }
    }
};

/// Each kind of failure is told once in a run, whichever came first: a folder that refuses, or a failure
/// whose cause the device does not say, does not keep a full disk from being told later.
struct Saving {
    LocalStore store{App::Device().storage, App::Device().files};
    Untold refused;
    Untold diskFull;
    Untold unexplained;
    Untold tooLarge;

    [[nodiscard]] Untold& FailureOfKind(const std::optional<platform::StoreFailure>& failure) {
        if (!failure) {
            return unexplained;
        }
        return failure->isDiskFull ? diskFull : refused;
    }
};

void SetUser(UserStructure user) {
    RunLocal<LiveRecord>() = {.user = std::move(user), .exists = true};
}

void GetUserData() {
    LocalStore::Contents contents = RunLocal<Saving>().store.Read();
    TraceMends("the stored record", contents.mended);
    if (contents.user) {
        SetUser(std::move(*contents.user));
    }
    if (contents.wasUnreadable) {
        Debug::Trace("[UserData] The stored record is unreadable.");
        App::State().saveDataWasCorrupt = true;
    }
    if (contents.openFailure) {
        RunLocal<Saving>().FailureOfKind(contents.openFailure).Note(OpenFailedMessage(*contents.openFailure));
    }
}

LocalStore::Written WriteToDevice() {
    auto& saving = RunLocal<Saving>();
    const LocalStore::Written written =
        App::CurrentMode() == Mode::Debug && App::State().saveBogusData
            ? saving.store.Write(SampleRecord(), LocalStore::Form::OlderObjectGraph)
            : saving.store.Write(User());
    TraceLeftOut(written.leftOut);
    if (written.wasTooLarge) {
        saving.tooLarge.Note(tooLargeMessage);
    } else if (!written) {
        const std::optional<platform::StoreFailure> failure = saving.store.WriteFailure();
        saving.FailureOfKind(failure).Note(SaveFailedMessage(failure));
    }

    // Until start-up is through there is nothing to draw a pop-up with.
    if (App::State().isReadyToUploadSaveData) {
        ReportFailedSave();
    }
    return written;
}

bool IsUploadAllowed(bool forceUpload) {
    const AppState& state = App::State();
    return state.isReadyToUploadSaveData &&
           (forceUpload || App::HasTimestampExpired(state.lastSuccessfulDataUploadTimestampInSeconds,
                                                    App::pelmoraUploadSaveDataLimitInSeconds));
}

} // namespace

UserStructure& User() {
    return RunLocal<LiveRecord>().user;
}

bool HasUser() {
    return RunLocal<LiveRecord>().exists;
}

void LoadUserData() {
    GetUserData();
    CreateNewUserIfRequired();
    User().appVars.totalTimesAppOpened += 1;
    RestoreVolumeSettings();
    ApplySavedUserSettings();
    UpdateUniqueDeviceCode();
    // A record of an earlier version may have no code. It keeps the one just made, or every start would look
    // like another device to the account service.
    User().pelmora.uniqueDeviceCode = App::State().uniqueDeviceCode;
}

void TraceMends(std::string_view source, const RecordSweep::Mends& mends) {
    for (const RecordSweep::Mend& mend : mends) {
        Debug::Trace("[UserData] Mended {} in {}: {} became {}", mend.key, source, mend.was, mend.now);
    }
}

void CreateNewUserIfRequired() {
    if (HasUser()) {
        return;
    }
    SetUser(NewUserStructure());
    AnalyticsTracker::UpdateUserIDForAnalytics();
    SaveUserData();
}

UserStructure NewUserStructure() {
    UpdateUniqueDeviceCode();
    return {.pelmora = {.uniqueDeviceCode = App::State().uniqueDeviceCode}};
}

void RestoreVolumeSettings() {
    Sounds::SetSoundVolume();
    Sounds::SetMusicVolume();
}

void ApplySavedUserSettings() {
    App::SetCurrentTheme(User().appVars.currentTheme);
    AnalyticsTracker::SetUserOptOut(User().appVars.analyticsOptedOut);
}

void SaveUserData(SaveOptions options) {
    if (!HasUser()) {
        return;
    }
    if (options.attemptingManualResync) {
        App::State().pelmoraAPIOfflineTimestamp = 0;
    }
    User().appVars.lastSaveTimestamp = App::State().currentTimestampInSeconds;
    // A text too large for this device would be as unreadable from the account.
    const bool isTooLarge = WriteToDevice().wasTooLarge;

    const AccountVars& account = User().pelmora;
    if (account.accountID.empty() || isTooLarge) {
        return;
    }
    if (IsUploadAllowed(options.forceUpload)) {
        UploadUserAccount(account.email, account.password, options.attemptingManualResync);
    } else if (options.attemptingManualResync) {
        ConnectionTest(account.email, account.password);
    }
}

void ReportFailedSave() {
    auto& saving = RunLocal<Saving>();
    saving.refused.Tell();
    saving.diskFull.Tell();
    saving.unexplained.Tell();
    saving.tooLarge.Tell();
}

void ClearSaveData() {
    RunLocal<Saving>().store.Clear();
    RunLocal<LiveRecord>() = {};
}

void ClearSaveDataAndRestartApp() {
    SaveUserData({.forceUpload = true});
    PopUpsManager::ClearPopUpQueue();
    PopUpsManager::RemovePopUp();
    Sounds::StopAllSoundsAndMusic();
    ClearSaveData();
    CreateNewUserIfRequired();
    ApplySavedUserSettings();
    App::ReloadMain();
}

} // namespace wickerlore::UserData
