/*
 * Builds small folder trees under a temporary prefix and checks which is chosen as the application
 * folder: the program's own if it holds assets, else the installed one, and a StartupError if
 * neither does.
 */
#include "platform/desktop/disk/KnownFolders.h"

#include "platform/desktop/StartupError.h"
#include "support/platform/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

// Relative to the program's folder, so games and bin under one prefix lead to the same place.
constexpr const char* installedData = "../share/games/wickerlore";

TEST(ApplicationFolder, IsTheProgramsOwnWhenItHasAssetsAndElseTheInstalledDataFolder) {
    const headless::TemporaryFolder prefix;
    const fs::path program = prefix.Path() / "games";
    const fs::path data = prefix.Path() / "share/games/wickerlore";
    fs::create_directories(program);
    fs::create_directories(data / "assets");
    // The result has to come back without the "..", since paths are compared by their parts and
    // not by what they lead to.
    EXPECT_EQ(ApplicationFolder(program, installedData), data);

    // Now both places hold assets, and the program's own wins.
    fs::create_directory(program / "assets");
    EXPECT_EQ(ApplicationFolder(program, installedData), program);
}

TEST(ApplicationFolder, WithoutAssetsStopsTheStartAndNamesBothPlaces) {
    const headless::TemporaryFolder prefix;
    const fs::path program = prefix.Path() / "bin";
    fs::create_directories(program);
    try {
        (void)ApplicationFolder(program, installedData);
        FAIL() << "no assets, yet a folder";
    } catch (const StartupError& error) {
        EXPECT_THAT(error.what(),
                    AllOf(HasSubstr((program / "assets").string()),
                          HasSubstr((prefix.Path() / "share/games/wickerlore/assets").string())));
    }
}

} // namespace
} // namespace platform::desktop
