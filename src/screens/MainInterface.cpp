/*
 * Gives hosted screens their common frame: InterfaceSetup places the screen below the navigator
 * and creates the scene, and the other helpers build on the height it sets. The choice list exists
 * from construction on, but becomes a child only on request.
 */
#include "screens/MainInterface.h"

#include "core/display/ScreenSizer.h"
#include "core/navigation/Navigator.h"
#include "screens/main/Main.h"
#include "screens/main/Tutorials.h"
#include "ui/choices/ChoiceList.h"
#include "ui/widgets/ViewPort.h"

namespace wickerlore {

MainInterface::MainInterface(Main& parentScreen)
    : _parentScreen(parentScreen), _choiceList(std::make_shared<ChoiceList>()) {}

void MainInterface::Dispose() {
    // A list that was never added has no parent to dispose it, so it is disposed here by hand.
    _choiceList->Dispose();
    LoadableScreen::Dispose();
}

engine::DisplayObject* MainInterface::ShownChoiceList() {
    return _choiceList->Parent() == this ? _choiceList.get() : nullptr;
}

void MainInterface::InterfaceSetup(ListUse listUse) {
    const double top = _parentScreen.NavigatorY();
    const double height = App::Metrics().maxHeight - top;
    _viewPort = Add<ViewPort>();
    // Cancels the screen's own offset so that the scene starts at the top edge. With a top of 80
    // and a screen height of 800, the content is 720 high and the scene sits at -80.
    _viewPort->SetY(-top);
    SetY(top);
    SetHeight(height);
    if (listUse == ListUse::Shown) {
        _choiceList->SetMaxHeight(height);
        AddChild(_choiceList);
    }
}

void MainInterface::PlaceChoiceList(double top) {
    _choiceList->SetY(top);
    // Needs the height from InterfaceSetup: with 720 and a top of 100, the list gets 620.
    _choiceList->SetMaxHeight(Height() - top);
    _choiceList->EditLayout().paddingBottom = Main::marginTopBottom;
}

void MainInterface::PlayTutorial() {
    _parentScreen.GetTutorials().PlayTutorial(ToText(_parentScreen.HostNavigator().CurrentScreen()));
}

} // namespace wickerlore
