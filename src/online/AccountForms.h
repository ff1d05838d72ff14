#pragma once

#include <string>

/// The pop-ups through which the player logs in, signs up and logs out.
namespace wickerlore::PopUps {

/// The log-in and sign-up form or, for a player with an account, its status.
void ShowPelmoraForm(const std::string& emailInputText = {});

struct ReLoginOptions {
    bool showLoginExpiredMessage = false;
    bool showAPIOfflineMessage = true;
};

/// Asks for the password again after the service has refused the stored log-in.
void ShowReLoginForm(ReLoginOptions options = {});

} // namespace wickerlore::PopUps
