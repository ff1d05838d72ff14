#pragma once

#include "core/App.h"
#include "core/RunLocal.h"
#include "engine/Geometry.h"
#include "support/platform/HeadlessDevice.h"

#include <gmock/gmock.h>

#include <optional>

namespace wickerlore {

/// The game's services, texts and pop-ups on a headless device, under a main screen that only keeps notes.
class OnlineTest : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    /// Loads the record and the assets. The adapters are left for the test to set up.
    void Start(const platform::headless::HeadlessOptions& options = {}, const std::string& mode = "Release");
    void TearDown() override;

    void Wait(double seconds);
    void Tap(engine::Point at);

    /// Closes every pop-up that is showing or queued, and gives what their speakers said.
    [[nodiscard]] Texts TakePopUps();

    /// The given members of each hit since the last call, joined by "|". Members that a hit lacks are left
    /// out.
    [[nodiscard]] Texts TakeHits(const std::vector<const char*>& members);

    std::optional<platform::headless::HeadlessDevice> device;
    /// "reward" and "anti-reward", as the main screen is asked for them.
    Texts payouts;

private:
    std::optional<wickerlore::Run> _run;
};

} // namespace wickerlore
