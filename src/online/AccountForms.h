#pragma once

#include <string>

/// The pop-ups through which the player logs in, signs up and logs out.
namespace wickerlore::PopUps {

/// The log-in and sign-up form or, for a player with an account, its status.
void ShowPelmoraForm(const std::string& emailInputText = {});

struct ReLoginOptions {
    bool showLoginExpiredMessage = false;
};

/// Asks for the password again after the service has refused the stored log-in.
void ShowReLoginForm(ReLoginOptions options = {});

enum class BenefitsPurpose {
    /// Answers the form's info button, over the form.
    Information,
    /// Invites the player to sign up. It is made in English only.
    SignUpOffer,
};

void PelmoraAccountBenefitsPopUp(BenefitsPurpose purpose);

} // namespace wickerlore::PopUps
