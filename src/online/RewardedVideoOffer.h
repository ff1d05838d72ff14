#pragma once

namespace wickerlore {

struct RewardedVideoAdReward;

/// The player has accepted an offer: promises `reward` and asks for the video, with input locked meanwhile.
/// False when no video shows, which the player is then told.
bool OfferRewardedVideo(const RewardedVideoAdReward& reward);

/// Whether to make the offers that need a video to be ready. In mode "Debug" they are always made.
[[nodiscard]] bool IsRewardedVideoOnHand();

} // namespace wickerlore
