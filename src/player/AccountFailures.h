#pragma once

#include "online/PelmoraProtocol.h"

#include <string>
#include <string_view>

/// What the player sees when a request of the account flows fails.
namespace wickerlore::AccountFailures {

/// The failure that stands for a success whose reply cannot be read.
[[nodiscard]] PelmoraAPI::Failure MalformedReply(const std::string& requestName, std::string_view response);

/// The standard reaction and, since the player is waiting for an answer, word of a missing connection.
void Tell(const PelmoraAPI::Failure& failure);

/// After a failed log-in or sign-up the form comes back, unless the failure starts a flow of its own.
void OnFormFailure(const PelmoraAPI::Failure& failure);

void OnReLogInFailure(const PelmoraAPI::Failure& failure);

/// An automatic upload keeps quiet about an unreachable service: the next save tries again.
void OnUploadFailure(const PelmoraAPI::Failure& failure, bool attemptingManualResync);

} // namespace wickerlore::AccountFailures
