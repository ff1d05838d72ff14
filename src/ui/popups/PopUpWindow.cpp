/*
 * Builds the body of a pop-up in its constructor. The rows are stacked first, because the frame is
 * measured from them, and the info button, the "next" icon and the pivot are then placed by that
 * frame. Inputs and choices are kept for later calls, which read the typed texts, switch the
 * choices on and off or look for the way out. Display objects from the request are remembered, so
 * that disposal can let go of them first.
 */
#include "ui/popups/PopUpWindow.h"

#include "controls/layout/LayoutGroup.h"
#include "core/App.h"
#include "core/Assets.h"
#include "core/display/ScreenSizer.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "model/Settings.h"
#include "model/Themes.h"
#include "ui/choices/ChoiceButtonRenderer.h"
#include "ui/choices/ChoiceList.h"
#include "ui/graphics/Animations.h"
#include "ui/popups/PopUpContent.h"
#include "ui/popups/PopUpData.h"
#include "ui/theme/InterfaceTheme.h"
#include "ui/widgets/ValidatingTextInput.h"
#include "ui/widgets/buttons/InfoButton.h"
#include "utils/Maths.h"

#include <algorithm>

namespace wickerlore {
namespace {

constexpr double largeText = 1.8;
constexpr double smallText = 1.4;

constexpr double rowsPadding = 4;
/// The frame's rim lies outside the rows' padding.
constexpr double frameRim = 3;
constexpr double frameMargin = 5;
constexpr double frameMarginOverHeader = 2;
constexpr double popUpChoiceListPadding = 2;
constexpr double infoButtonInset = 10;
constexpr double nextIconGap = 2;
constexpr double disabledChoicesAlpha = 0.5;

// Without a frame the title stands on the darkened screen, not on the theme's panel. With a
// portrait the speech gets the lightest colour and the title the other one; without, it is the
// reverse.
Rgb TitleColor(const PopUpData& data) {
    if (!data.hasFrame) {
        return engine::white;
    }
    return data.headerImage ? App::CurrentTheme().lightColor : App::CurrentTheme().lightestColor;
}

} // namespace

PopUpWindow::PopUpWindow(const PopUpData& data)
    : _contentWidth(data.popUpWidth > 0 ? data.popUpWidth : App::Metrics().popUpWidth),
      _rows(Add<controls::LayoutGroup>(
          controls::LayoutProperties{.kind = controls::LayoutKind::Vertical,
                                     .gap = data.layoutGap,
                                     .paddingTop = rowsPadding,
                                     .paddingBottom = rowsPadding,
                                     .paddingLeft = rowsPadding,
                                     .paddingRight = rowsPadding,
                                     .horizontalAlign = engine::HorizontalAlign::Center})) {
    // The order of these calls is the order of the rows. A part that the request leaves out adds
    // no row, and so no gap either.
    const double overhang = AddHeading(data);
    AddMessage(data);
    Borrow(*_rows, data.additionalContent);
    AddInputs(data);
    AddChoices(data);

    _rows->SetY(data.headerImage ? frameMarginOverHeader : frameMargin);
    // The bottom is read after SetY, which shifts it: rows 100 high at y 5 end at 105, and the
    // frame at 110. Rows 200 wide give a frame from -3 to 203. The top edge is lowered by the
    // overhang, so that the portrait rises above it.
    const auto frame =
        engine::Rect::FromEdges(0, overhang, _rows->Width(), _rows->Bounds().Bottom() + frameMargin)
            .Inflated(frameRim, 0)
            .Rounded();
    // Index 0 puts the frame behind the rows, which are already there. A frameless pop-up still
    // needs the rectangle for what follows.
    if (data.hasFrame) {
        AddChildAt(InterfaceTheme::CreateFrame(frame), 0);
    }
    AddInfoButton(data, frame);
    AddNextIcon(data, frame);
    // The view positions the window by this point, so a portrait or icon that sticks out does not
    // push the frame off centre while there is room.
    SetPivot(Maths::Round(frame.Center().x), Maths::Round(frame.Center().y));
}

void PopUpWindow::Dispose() {
    for (const auto& object : _borrowed) {
        // The owner may have put the object into another pop-up by now, and it must not be torn
        // out of that one.
        if (Contains(*object)) {
            object->RemoveFromParent();
        }
    }
    Sprite::Dispose();
}

void PopUpWindow::SetChoicesEnabled(bool enabled) {
    if (_choices) {
        _choices->SetTouchable(enabled);
        _choices->SetAlpha(enabled ? 1 : disabledChoicesAlpha);
    }
}

InputTexts PopUpWindow::TypedTexts() const {
    InputTexts texts;
    for (const auto& input : _inputs) {
        // If two inputs share a name, the first one's text is kept.
        texts.emplace(input->Name(), input->TypedText());
    }
    return texts;
}

std::shared_ptr<ChoiceButtonRenderer> PopUpWindow::WayOut() const {
    if (!_choices) {
        return nullptr;
    }
    const ChoiceItems& items = _choices->Items();
    const auto isWayOut = [](const ChoiceItem& item) {
        const auto* choice = std::get_if<ChoiceButtonObject>(&item);
        return choice && choice->isWayOut;
    };
    // The position among the items is also the index of the row, and the first way out wins if
    // several choices are marked.
    const auto found = std::ranges::find_if(items, isWayOut);
    if (found == items.end()) {
        return nullptr;
    }
    _choices->Validate();
    return std::dynamic_pointer_cast<ChoiceButtonRenderer>(
        _choices->RendererAt(static_cast<int>(found - items.begin())));
}

double PopUpWindow::AddHeading(const PopUpData& data) {
    if (data.title.empty()) {
        return 0;
    }
    const engine::DisplayObjectPtr& portrait = data.headerImage;
    // Title and portrait share the content width: of 250, a portrait 60 wide leaves the title 190
    // and stands at x 190.
    const double width = _contentWidth - (portrait ? portrait->Width() : 0);
    const auto title = PopUps::CreateParagraph(
        data.title,
        {.fontSizeMultiplier = data.titleFontSizeMultiplier.value_or(portrait ? smallText : largeText),
         .color = TitleColor(data),
         .width = width});
    if (!portrait) {
        _rows->AddChild(title);
        return 0;
    }
    // Lets both end on the same line: beside a title 50 high, a portrait 80 high gives 30, and the
    // title moves down by that much. A portrait lower than the title gives 0.
    const double overhang = std::max(0.0, Maths::Round(portrait->Height() - title->Height()));
    const auto header = std::make_shared<engine::Sprite>();
    header->AddChild(title);
    Borrow(*header, portrait);
    title->SetY(overhang);
    portrait->SetPosition(width, 0);
    _rows->AddChild(header);
    return overhang;
}

void PopUpWindow::AddMessage(const PopUpData& data) {
    if (data.message.empty()) {
        return;
    }
    const ThemeRecord& theme = App::CurrentTheme();
    const bool isSpeech = data.headerImage != nullptr;
    // Speech is put in quotation marks and ignores the request's message colour, but a requested
    // font size counts for both kinds.
    _rows->AddChild(PopUps::CreateParagraph(
        isSpeech ? '"' + data.message + '"' : data.message,
        {.fontSizeMultiplier = data.messageFontSizeMultiplier.value_or(isSpeech ? largeText : smallText),
         .color = isSpeech ? theme.lightestColor : data.messageFontColor.value_or(theme.lightColor),
         .width = _contentWidth,
         .isHtmlText = data.messageIsHtmlText}));
}

void PopUpWindow::AddInputs(const PopUpData& data) {
    if (data.inputsArray.empty()) {
        return;
    }
    // The inputs get a column of their own, so that their spacing does not depend on the request's
    // layout gap.
    const auto column = _rows->Add<controls::LayoutGroup>(
        controls::LayoutProperties{.kind = controls::LayoutKind::Vertical, .gap = App::inputsGap});
    for (const PopUpInputData& entry : data.inputsArray) {
        const bool isArea = entry.type == PopUpInputType::TextArea;
        const auto input = column->Add<ValidatingTextInput>(ValidatingTextInput::Properties{
            .style = isArea ? TextInputStyle::MultiLine : TextInputStyle::SingleLine,
            .text = entry.text,
            .maxChars = entry.maxChars,
            .displayAsPassword = entry.displayAsPassword,
            .fadedName = entry.fadedName,
            .validationCheckFunction = entry.validationCheckFunction});
        // TypedTexts files the text under this name.
        input->SetName(entry.name);
        input->SetSize(_contentWidth, isArea ? App::textAreaHeight : App::textInputHeight);
        _inputs.push_back(input);
    }
}

void PopUpWindow::AddChoices(const PopUpData& data) {
    if (!data.choices.empty()) {
        // Stays null without choices, which is what WayOut and SetChoicesEnabled check for.
        _choices = _rows->Add<ChoiceList>(_contentWidth, _contentWidth - popUpChoiceListPadding);
        _choices->AddListChoices(data.choices);
    }
}

void PopUpWindow::AddInfoButton(const PopUpData& data, const engine::Rect& frame) {
    if (data.addInfo) {
        const auto button = Add<InfoButton>(data.addInfo);
        button->SetPosition(frame.Right() - infoButtonInset - button->Width(), frame.y + infoButtonInset);
    }
}

void PopUpWindow::AddNextIcon(const PopUpData& data, const engine::Rect& frame) {
    if (!data.choices.empty() && !data.showDismissMessage) {
        return;
    }
    const auto icon = Assets::CreateImage("pop-ups/next");
    // The icon hangs below the frame, at its right end, or in the middle if no frame is drawn.
    // With a frame from -3 to 203 and an icon 26 wide, x is 177 or 87.
    const double spareWidth = frame.width - icon->Width();
    icon->SetPosition(frame.x + Maths::Round(data.hasFrame ? spareWidth : spareWidth / 2),
                      frame.Bottom() + nextIconGap);
    AddChild(icon);
    if (data.waitPeriod > 0) {
        // The icon reaches full strength just as the wait ends, which shows the player when a tap
        // will work.
        Animations::FadeIn(*icon, data.waitPeriod);
    }
}

void PopUpWindow::Borrow(engine::Sprite& parent, const engine::DisplayObjectPtr& object) {
    if (object) {
        parent.AddChild(object);
        // Dispose goes through this list, so an object of the caller's that is added without it
        // would be disposed of with the window.
        _borrowed.push_back(object);
    }
}

} // namespace wickerlore
