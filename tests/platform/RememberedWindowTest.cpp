/*
 * Runs RememberedWindow against real temporary folders and checks what Recall() reads back after
 * Keep(). The calls go through separate RememberedWindow objects, so a shape can pass from one to
 * the next only through window.json. The log is checked as closely as the shape: nothing is
 * written to it when all goes well, and one line naming the file when something fails.
 */
#include "platform/desktop/window/RememberedWindow.h"

#include "support/platform/Doubles.h"
#include "support/platform/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(RememberedWindow, KeepsTheShapeForTheNextRunInAFolderItMakes) {
    // Neither config nor wickerlore exists yet, so the first Recall() also shows that a missing
    // file is no error: it gives nullopt and, by the last check, logs nothing.
    const headless::TemporaryFolder home;
    const fs::path folder = home.Path() / "config/wickerlore";
    headless::RecordingOutput log;
    EXPECT_EQ(RememberedWindow(folder, log).Recall(), std::nullopt);

    // Each round replaces the shape of the round before, and the third sets both flags, so neither
    // may be dropped in favour of the other.
    for (const WindowShape& shape :
         {WindowShape{.size = {700, 900}, .isFullScreen = true},
          WindowShape{.size = {700, 900}, .isMaximised = true},
          WindowShape{.size = {640, 960}, .isMaximised = true, .isFullScreen = true}}) {
        RememberedWindow(folder, log).Keep(shape);
        EXPECT_EQ(RememberedWindow(folder, log).Recall(), shape);
    }
    // A window manager that ignores the smallest size leaves no size that the next start would call broken.
    RememberedWindow(folder, log).Keep({.size = {90, 9000}});
    // Each side is brought into range on its own: the width 90 rises to 160 and the height 9000
    // falls to 8192.
    EXPECT_EQ(RememberedWindow(folder, log).Recall(), (WindowShape{.size = {160, 8192}}));
    EXPECT_EQ(log.text, "");
}

TEST(RememberedWindow, ReadsAFileKeptBeforeItRememberedBeingMaximised) {
    const headless::TemporaryFolder folder;
    // Has no "maximised" key, which must read as false; the other three keys are required, as the
    // next test shows. The temporary stream closes at the end of the statement, so the text is on
    // disk before Recall().
    std::ofstream(folder.Path() / "window.json") << R"({"fullScreen":true,"height":900,"width":700})";
    headless::RecordingOutput log;
    EXPECT_EQ(RememberedWindow(folder.Path(), log).Recall(),
              (WindowShape{.size = {700, 900}, .isFullScreen = true}));
    EXPECT_EQ(log.text, "");
}

TEST(RememberedWindow, TellsInOneLineOfAFileThatIsBrokenOrNotOurs) {
    const headless::TemporaryFolder folder;
    const fs::path file = folder.Path() / "window.json";
    // The last height is 2^32 + 900: cut to 32 bits it would pass as a believable 900, so the
    // range has to be checked before narrowing.
    for (const std::string text : {
             "",
             "width=700",
             R"({"width":700,"height":900,"fullScreen":false)",
             R"([700,900,false])",
             R"({"theme":"dark","volume":3})",
             R"({"width":700,"height":900})",
             R"({"width":"700","height":900,"fullScreen":false})",
             R"({"width":700,"height":900,"fullScreen":"no"})",
             R"({"width":700,"height":900,"fullScreen":false,"maximised":1})",
             R"({"width":700.5,"height":900,"fullScreen":false})",
             R"({"width":100,"height":900,"fullScreen":false})",
             R"({"width":700,"height":4294968196,"fullScreen":false})",
         }) {
        std::ofstream(file) << text;
        headless::RecordingOutput log;
        EXPECT_EQ(RememberedWindow(folder.Path(), log).Recall(), std::nullopt) << text;
        EXPECT_EQ(std::ranges::count(log.text, '\n'), 1) << text;
        EXPECT_THAT(log.text, HasSubstr(file.string())) << text;
    }
}

TEST(RememberedWindow, TellsInOneLineWhenTheShapeCannotBeKept) {
    const headless::TemporaryFolder folder;
    // Leaves an empty file named config, so that config/wickerlore cannot be made below it.
    std::ofstream(folder.Path() / "config");
    headless::RecordingOutput log;
    // A file stands where the folder would be made.
    RememberedWindow(folder.Path() / "config/wickerlore", log).Keep({.size = {700, 900}});
    EXPECT_EQ(std::ranges::count(log.text, '\n'), 1);
    EXPECT_THAT(log.text, HasSubstr("config/wickerlore/window.json"));
}

} // namespace
} // namespace platform::desktop
