/*
 * Turns the player's saved progress into one scrolling column of labelled sections under a fixed
 * title. Load sets up the frame, title and column, and AddSections fills the column from top to
 * bottom. The small builders above it each return a finished display object, which CreateSection
 * pairs with a label. The values are read once during Load, so an open screen does not follow
 * later changes.
 */
#include "screens/Milestones.h"

#include "controls/scroll/ScrollContainer.h"
#include "core/App.h"
#include "core/Assets.h"
#include "core/UFS.h"
#include "core/display/Layout.h"
#include "core/display/ScreenSizer.h"
#include "core/display/Text.h"
#include "model/formulas/Progression.h"
#include "model/tables/Data.h"
#include "player/UserData.h"
#include "screens/ScreenTitle.h"
#include "screens/main/Main.h"
#include "ui/popups/PortraitPopUps.h"
#include "ui/widgets/ViewPort.h"
#include "utils/Arrays.h"
#include "utils/ConwayWechslerSystem.h"
#include "utils/Strings.h"

#include <algorithm>

namespace wickerlore {
namespace {

// Serves only as the total behind the slash in the count of milestones reached.
constexpr double milestoneCount = 1000000;
constexpr double sectionGap = 10;
constexpr double valueSize = 2;

// The height grows with the text size: size 2 gives 2.6 times the minimum font size. Text stays on
// one line, and a width of nullopt sets no limit on it.
std::shared_ptr<engine::TextField> CreateText(std::string text, double size, Rgb color,
                                              std::optional<double> width) {
    return Text::CreateTextField({.text = std::move(text),
                                  .width = width,
                                  .height = size * App::minFontSize * 1.3,
                                  .fontSizeMultiplier = size,
                                  .color = color,
                                  .wordWrap = false,
                                  .outlineColor = App::CurrentTheme().textOutlineColor});
}

/// The longest titles shrink to fit.
engine::DisplayObjectPtr CreateValue(std::string text) {
    return CreateText(std::move(text), valueSize, App::CurrentTheme().lightColor,
                      App::Metrics().layoutsWidth);
}

// The label is a text ID and is translated here, whereas the value arrives ready to show.
engine::DisplayObjectPtr CreateSection(std::string_view labelID, engine::DisplayObjectPtr value) {
    auto section = Layout::CreateLayoutContainer(
        {.kind = LayoutKind::Vertical, .gap = 2, .horizontalAlign = HorizontalAlign::Center});
    section->AddChild(
        CreateText(UFS::Out(labelID), 1.4, App::CurrentTheme().lightestColor, App::Metrics().layoutsWidth));
    section->AddChild(std::move(value));
    return section;
}

engine::DisplayObjectPtr CreateDoublerValue() {
    auto line = Layout::CreateLayoutContainer(
        {.kind = LayoutKind::Horizontal, .gap = 6, .verticalAlign = VerticalAlign::Center});
    line->AddChild(Assets::CreateImage("icons/medium/milestone-doubler"));
    // No width is passed, since a text as wide as the layouts would make the line wider than the
    // column by the icon and the gap.
    line->AddChild(CreateText(UFS::Out("active"), valueSize, App::CurrentTheme().lightColor, std::nullopt));
    return line;
}

std::string MilestoneName(double milestone) {
    // Milestone 0 has no number name and is caught first. The others pass three times their
    // number, so milestone 2 asks for the name belonging to 6 and gets "aire" appended.
    return milestone == 0 ? "None" : ConwayWechslerSystem::Generate(3 * milestone) + "aire";
}

/// The alien of the offers comes first, and the rest by their ids.
std::vector<std::string> AliensInGridOrder() {
    // Works on its own copy, so the sorting leaves the data table's order alone. Erasing the offer
    // alien before putting it in front keeps it from appearing twice.
    std::vector<std::string> aliens = Data::AlienIDs();
    std::erase(aliens, Data::offerAlienID);
    std::ranges::sort(aliens);
    aliens.insert(aliens.begin(), Data::offerAlienID);
    return aliens;
}

/// The tile lets a silhouette stand out from the dark scene.
engine::DisplayObjectPtr CreateAlienTile(const std::string& alienID, bool wasEncountered) {
    auto tile = std::make_shared<engine::Sprite>();
    tile->AddChild(Assets::CreateImage("backgrounds/alien-tile"));
    const auto picture = Assets::CreateImage("enemies/" + alienID);
    picture->CenterPivot();
    // The bounds are read before the picture joins the tile, so this is the centre of the
    // background alone. The centred pivot makes the position and the scaling below work from the
    // picture's middle.
    picture->SetPosition(tile->Bounds().Center());
    picture->SetScale(0.75);
    if (!wasEncountered) {
        picture->SetColor(engine::black);
        picture->SetAlpha(0.5);
    }
    tile->AddChild(picture);
    return tile;
}

engine::DisplayObjectPtr CreateAlienGrid(const std::vector<std::string>& aliensEncountered) {
    auto grid = Layout::CreateLayoutContainer(
        {.kind = LayoutKind::TiledColumns, .gap = 4, .paddingTop = 4, .requestedRowCount = 3});
    for (const std::string& alienID : AliensInGridOrder()) {
        // Aliens not yet met still get a tile, so the grid keeps its size and order whatever the
        // player's progress.
        grid->AddChild(CreateAlienTile(alienID, Arrays::in_array(alienID, aliensEncountered)));
    }
    return grid;
}

void AddSections(engine::Sprite& column, const AppVars& appVars) {
    const double highest = appVars.highestMilestoneReached;
    column.AddChild(
        CreateSection("milestones_milestone_multiplier",
                      CreateValue(Strings::numberDelimiter(Progression::GetMilestoneMultiplier(appVars)))));
    // The section appears only for a value other than zero, and then reads "active" rather than
    // giving the number.
    if (appVars.milestoneMultiplierMultiplier != 0) {
        column.AddChild(CreateSection("milestones_milestone_doubler", CreateDoublerValue()));
    }
    column.AddChild(CreateSection(
        "milestones_milestones_reached",
        CreateValue(Strings::numberDelimiter(highest) + " / " + Strings::numberDelimiter(milestoneCount))));
    column.AddChild(
        CreateSection("milestones_highest_milestone_reached", CreateValue(MilestoneName(highest))));
    column.AddChild(CreateSection("aliens_encountered", CreateAlienGrid(appVars.aliensEncountered)));
}

} // namespace

void Milestones::Load(const std::optional<ScreenSettings>& /*settings*/) {
    // Has to come first: it creates the scene view used next and sets the height from which the
    // column's limit is worked out.
    InterfaceSetup(ListUse::None);
    SceneView().SetSceneImage("scenes/other/milestones");
    const ScreenMetrics& metrics = App::Metrics();
    // Centres a strip as wide as the layouts: a screen of 1000 with layouts of 600 gives 200.
    // Title and column share this left edge.
    const double left = (metrics.maxWidth - metrics.layoutsWidth) / 2;

    // The callback captures nothing, so it needs no Guard.
    const auto title =
        Add<ScreenTitle>(UFS::Out("milestones"), [] { PopUps::NarratorPopUp(UFS::Out("milestones_info")); });
    title->SetX(left);

    const auto column = Layout::CreateLayoutContainer<controls::ScrollContainer>(
        {.kind = LayoutKind::Vertical,
         .gap = sectionGap,
         .paddingBottom = Main::marginTopBottom,
         .horizontalAlign = HorizontalAlign::Center});
    column->SetPosition(left, title->Height() + sectionGap);
    column->SetWidth(metrics.layoutsWidth);
    // Reads the column's position, so it must follow SetPosition. With a height of 720, a title of
    // 40 and the gap of 10, the column starts at 50 and may grow to 670 before it scrolls.
    column->SetMaxHeight(Height() - column->Y());
    AddSections(*column, UserData::User().appVars);
    AddChild(column);
    PlayTutorial();
}

} // namespace wickerlore
