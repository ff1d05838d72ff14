#pragma once

#include "model/save/RecordSweep.h"
#include "model/save/UserStructure.h"

#include <string_view>

/// The live save record: loading it, saving it and starting over.
namespace wickerlore::UserData {

/// The record, to be read and changed in place. The reference is good for the whole run, but a log-in or
/// log-out replaces everything inside it.
[[nodiscard]] UserStructure& User();

/// False before the start-up load and right after `ClearSaveData`; `User()` then holds the defaults.
[[nodiscard]] bool HasUser();

/// The start-up load. It counts the opening and applies the saved settings. An unreadable save is copied to
/// the data folder and replaced by a fresh record.
void LoadUserData();

/// Logs, in the modes that log, each key that the sweep of a record from `source` mended.
void TraceMends(std::string_view source, const RecordSweep::Mends& mends);

/// Makes and saves a fresh record when there is none.
void CreateNewUserIfRequired();

/// A fresh record with this installation's device code.
[[nodiscard]] UserStructure NewUserStructure();

void RestoreVolumeSettings();

/// Applies the record's theme and its analytics choice.
void ApplySavedUserSettings();

struct SaveOptions {
    /// The player asked to reconnect: lifts the offline wait and reports how it went.
    bool attemptingManualResync = false;
    /// Uploads however recent the last upload was.
    bool forceUpload = false;
};

/// Writes the record to the device and, for a player with an account, uploads it when an upload is due.
void SaveUserData(SaveOptions options = {});

/// Tells the player, once in a run for each reason, that a save has failed, has grown too large or that the
/// store could not be opened for writing. Start-up calls it as soon as pop-ups can show, for what happened
/// before that.
void ReportFailedSave();

/// Empties the store and drops the record.
void ClearSaveData();

/// Uploads the record one last time, then starts over with a fresh one on a new main screen.
void ClearSaveDataAndRestartApp();

} // namespace wickerlore::UserData
