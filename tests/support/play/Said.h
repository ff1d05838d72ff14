#pragma once

#include <gmock/gmock.h>

#include <string>

namespace wickerlore::play {

/// Matches the texts of `Player::DismissAll` when one of them holds `words`, in quotation marks or not.
[[nodiscard]] inline auto Said(std::string words) {
    return testing::Contains(testing::HasSubstr(std::move(words)));
}

} // namespace wickerlore::play
