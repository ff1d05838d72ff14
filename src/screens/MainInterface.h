#pragma once

#include "core/navigation/LoadableScreen.h"
#include "core/navigation/Screens.h"

namespace wickerlore {

class ChoiceList;
class Main;
class ViewPort;

/// The base of the screens that the main screen hosts: a scene that fills the screen, and below the top
/// buttons the screen's own content, perhaps with a choice list.
class MainInterface : public LoadableScreen, public HostedScreen {
public:
    explicit MainInterface(Main& parentScreen);

    void Dispose() override;

    [[nodiscard]] engine::Sprite& Container() override { return *this; }
    [[nodiscard]] engine::DisplayObject* ShownChoiceList() override;

    /// The main screen disposes its hosted screens with itself, so no guarded callback finds it gone.
    [[nodiscard]] Main& ParentScreen() const { return _parentScreen; }

    [[nodiscard]] ChoiceList& Choices() const { return *_choiceList; }

    /// Valid from `InterfaceSetup` on.
    [[nodiscard]] ViewPort& SceneView() const { return *_viewPort; }

protected:
    enum class ListUse { Shown, None };

    /// The first step of every hosted screen's first `Load`.
    void InterfaceSetup(ListUse listUse);

    /// Has the choice list fill the screen from `top` down.
    void PlaceChoiceList(double top);

    /// Starts the tutorial of this screen, if the player has yet to see it.
    void PlayTutorial();

private:
    Main& _parentScreen;
    std::shared_ptr<ChoiceList> _choiceList;
    std::shared_ptr<ViewPort> _viewPort;
};

} // namespace wickerlore
