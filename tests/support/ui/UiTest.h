#pragma once

#include "core/RunLocal.h"
#include "core/navigation/LoadableScreen.h"
#include "core/navigation/Screens.h"
#include "support/platform/HeadlessDevice.h"

#include <gtest/gtest.h>

#include <string>

namespace wickerlore {

/// An empty hosted screen with a place-holder for its choice list.
class BareHostedScreen final : public LoadableScreen, public HostedScreen {
public:
    /// Empty until the first `ScrollToCardID`.
    std::string centredCardID;
    int listUpdates = 0;

    void Load(const std::optional<ScreenSettings>& settings) override;

    [[nodiscard]] engine::Sprite& Container() override { return *this; }
    [[nodiscard]] engine::DisplayObject* ShownChoiceList() override { return _list.get(); }
    [[nodiscard]] std::string CurrentCardInViewPortID() const override { return centredCardID; }
    void UpdateListChoices() override { ++listUpdates; }
    void ScrollToCardID(const std::string& cardID) override { centredCardID = cardID; }

    [[nodiscard]] engine::Sprite& List() const { return *_list; }

private:
    std::shared_ptr<engine::Sprite> _list;
};

/// For tests of the interface kit alone: the core with its real assets, texts and a fresh save record, under
/// an empty main screen. Positions are layer units.
class UiTest : public testing::Test {
protected:
    static constexpr double frameSeconds = 1.0 / 30;
    static constexpr double navigatorY = 127;

    UiTest();
    ~UiTest() override;

    /// Advances in whole frames without drawing.
    void Wait(double seconds);
    void Tap(engine::Point at);
    /// Changes the main screen's navigator to an empty screen of that name.
    BareHostedScreen& Host(ScreenName name);

    [[nodiscard]] platform::headless::HeadlessDevice& Device() { return _device; }
    [[nodiscard]] engine::Rgb ColorAt(engine::Point at);
    /// Whether the next frame would differ from the last one drawn. Draws it.
    [[nodiscard]] bool Redraws();

private:
    platform::headless::HeadlessDevice _device;
    wickerlore::Run _run;
};

} // namespace wickerlore
