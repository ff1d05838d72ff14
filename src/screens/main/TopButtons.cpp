/*
 * Builds the row of buttons that leads between the gameplay screen and the side screens. The first
 * button stands for the played character: it returns to the gameplay screen from elsewhere, and
 * opens the character grid when already there. A small switch icon on its corner marks that second
 * use, so it is removed on leaving for a side screen and put back on return. The row can be
 * rebuilt at any time and finds the selected button from the navigator.
 */
#include "screens/main/TopButtons.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/display/Layout.h"
#include "core/display/ScreenSizer.h"
#include "core/navigation/Navigator.h"
#include "engine/display/Image.h"
#include "screens/cards/CardPortraits.h"
#include "screens/gameplay/AlienVisitor.h"
#include "screens/gameplay/Game.h"
#include "screens/main/CharacterSelection.h"
#include "screens/main/Main.h"
#include "ui/widgets/buttons/TopToggleButton.h"

#include <algorithm>

namespace wickerlore {
namespace {

constexpr double rowY = 70;

struct SideScreenButton {
    ScreenName screen;
    const char* icon;
};

// The order here is the order of the buttons from left to right, after the character's.
constexpr SideScreenButton sideScreenButtons[] = {
    {ScreenName::TreasureShop, "icons/medium/shop"},     {ScreenName::BookOfBrells, "icons/medium/book"},
    {ScreenName::Milestones, "icons/medium/milestones"}, {ScreenName::CardCollection, "icons/medium/cards"},
    {ScreenName::MoreOptions, "icons/medium/menu"},
};

} // namespace

TopButtons::TopButtons(Main& main)
    : _main(main),
      _row(Layout::CreateLayoutContainer(
          {.kind = LayoutKind::Horizontal, .gap = 4, .horizontalAlign = HorizontalAlign::Center})) {
    SetY(rowY + App::Metrics().topOffset);
    _row->SetWidth(App::Metrics().maxWidth);
    AddChild(_row);
    // The buttons come before the switch icon, which takes its place from the character button's
    // bounds.
    AddTopButtons();
    AddSwitchCharacterIcon();
}

// Repeats the constructor's vertical position, so the two must change together. Being static, it
// serves layouts that hold no TopButtons: with no top offset, the result is 70 plus the button
// size.
double TopButtons::Bottom() {
    return rowY + App::Metrics().topOffset + TopToggleButton::buttonSize;
}

void TopButtons::AddTopButtons() {
    // Main calls this again on a theme change, so the old buttons are disposed before the list is
    // filled anew.
    _row->DisposeChildren();
    // The character button stays tappable while selected, since a tap on it in the gameplay screen
    // opens the grid.
    _buttons = {_row->Add<TopToggleButton>(TopToggleButton::Settings{
        .icon = CharacterSelection::IconOf(CharacterSelection::CurrentCharacterID()),
        .onClickFunction = Guard([this] { OnCharacterButton(); }),
        .canBeActivatedWhenButtonSelected = true})};
    // The character button is the fallback, for the gameplay screen and for a screen without a
    // button here, such as Prison. With the Milestones screen open, a rebuild selects that button
    // instead.
    std::shared_ptr<TopToggleButton> selected = _buttons.front();
    for (const SideScreenButton& side : sideScreenButtons) {
        _buttons.push_back(_row->Add<TopToggleButton>(TopToggleButton::Settings{
            .icon = side.icon,
            .onClickFunction = Guard([this, screen = side.screen] { OpenSideScreen(screen); })}));
        if (side.screen == _main.HostNavigator().CurrentScreen()) {
            selected = _buttons.back();
        }
    }
    selected->SetSelected(true);
}

void TopButtons::SetButtonsEnabled(bool enabled) {
    for (const auto& button : _buttons) {
        button->SetEnabled(enabled);
    }
}

void TopButtons::ShowCurrentCharacter() {
    CharacterButton().SetIcon(CharacterSelection::IconOf(CharacterSelection::CurrentCharacterID()));
}

void TopButtons::OnCharacterButton() {
    if (_main.HostNavigator().CurrentScreen() == ScreenName::Game) {
        _main.GetCharacterSelection().ShowCharacterSelection();
        return;
    }
    // Without an ID this keeps the character and goes back to the gameplay screen; the icon that
    // OpenSideScreen took away then returns.
    _main.GetCharacterSelection().SelectCharacter();
    AddSwitchCharacterIcon();
    _main.GetGame().GetAlienVisitor().AddAlienOffer();
}

void TopButtons::OpenSideScreen(ScreenName screen) {
    RemoveSwitchCharacterIcon();
    if (screen != ScreenName::CardCollection) {
        _main.HostNavigator().ChangeCurrentScreen(screen);
        return;
    }
    // The card collection opens once its first cards have loaded, so the screen changes in the
    // callback. The switch icon is gone from the moment of the tap.
    CardPortraits::LoadFirstCards(Guard([this, screen] {
        _main.HostNavigator().ChangeCurrentScreen(screen, {.settings = ScreenSettings{}});
    }));
}

void TopButtons::AddSwitchCharacterIcon() {
    if (_switchCharacterIcon) {
        return;
    }
    _switchCharacterIcon = Assets::CreateImage("icons/other/switch");
    _switchCharacterIcon->SetTouchable(false);
    AddChild(_switchCharacterIcon);

    // It overlaps the button's lower right corner by two thirds of its own size.
    _row->Validate();
    // The bounds are right just after the layout has run, hence the validation before them. The
    // row sits at this object's origin, so they can serve as the icon's position.
    const engine::Rect button = CharacterButton().Bounds();
    // An icon 30 wide starts 30 / 1.5 = 20 left of the button's right edge and sticks out by 10.
    _switchCharacterIcon->SetPosition(button.Right() - _switchCharacterIcon->Width() / 1.5,
                                      button.Bottom() - _switchCharacterIcon->Height() / 1.5);
}

void TopButtons::RemoveSwitchCharacterIcon() {
    App::RemoveAndDispose(_switchCharacterIcon);
}

} // namespace wickerlore
