#pragma once

#include "engine/Object.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class DelayedCall;
class Sprite;
} // namespace engine

namespace wickerlore {

enum class TreasureEffect;

/// Celebrates a bought treasure or spell with a cue over the hushed music, and a pop-up or the time warp.
/// Disposing it, or starting another effect, cuts the running one short: the dimming goes and the music
/// returns.
class TreasureEffects final : public engine::Object {
public:
    /// `textID` is the key of the treasure's name.
    void MagicTreasureEffects(TreasureEffect effect, const std::string& textID);

    void Dispose() override;

private:
    void SimpleMagicTreasureEffect(const std::string& soundID, std::string message);
    void TimeWarpEffect();
    void FadeTimeWarpAway();
    void PlayCue(std::string_view soundID);
    void Schedule(std::string ID, double seconds, std::function<void()> step);
    void EndEffect();

    /// Set for as long as an effect keeps the music hushed.
    std::shared_ptr<engine::DelayedCall> _nextStep;
    /// The time warp's dimming and animation.
    std::shared_ptr<engine::Sprite> _warp;
};

} // namespace wickerlore
