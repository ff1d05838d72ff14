#pragma once

#include "model/save/UserStructure.h"

#include <optional>
#include <string>

/// The flows that keep the record in step with the player's Pelmora account. Each reports its own outcome to
/// the player. Every `password` here is a digest, never a typed password.
namespace wickerlore::UserData {

/// The magic scrolls that a new account comes with.
inline constexpr double registrationScrolls = 10;

enum class DownloadKind {
    Download,
    /// A Facebook log-in from the account form; it also sends the install referrer.
    Connect,
};

struct AccountDownload {
    std::string email;
    std::string password;
    /// Makes this device the account's active one without asking.
    bool updateUniqueDeviceCode = false;
    FacebookID facebookID = 0;
    DownloadKind requestType = DownloadKind::Download;
};

/// Logs in, and replaces the record with the account's copy.
void DownloadUserAccount(const AccountDownload& download);

struct Registration {
    std::string email;
    std::string password;
    FacebookID facebookID = 0;
    /// Shown to the player once the account exists.
    std::optional<std::string> generatedPassword;
};

/// Creates an account for the current record.
void RegisterUserAccount(const Registration& registration);

/// Registers with a password made up for the player.
void RegisterWithFacebook(const std::string& email, FacebookID facebookID);

/// Renews an expired log-in.
void ReLogInUser(const std::string& password);

void LinkFacebookIDToUserAccount(const std::string& email, const std::string& password,
                                 FacebookID facebookID);

/// Offers to link the profile to the account that has its e-mail address.
void FacebookAccountFound(const std::string& email, const std::string& password, FacebookID facebookID);

/// Sends the record up. `SaveUserData` decides when.
void UploadUserAccount(const std::string& email, const std::string& password,
                       bool attemptingManualResync = false);

/// Checks that the service answers and, when both are given, that it accepts the log-in.
void ConnectionTest(const std::string& email = {}, const std::string& password = {});

/// Tells the player that the log-in has expired, and asks for the password.
void InvalidLogin();

/// Shows `message`; when the player continues, the game starts over with a fresh record.
void LogOut(const std::string& message);

/// Logs out because another device has taken over the account.
void DeviceChangedRestartApp();

} // namespace wickerlore::UserData
