/*
 * Builds the options, save and scene point that measures start from, and times a plain synced file
 * write that can serve as the floor for measures of real saves.
 */
#include "game/Setups.h"

#include "core/App.h"
#include "core/display/ScreenSizer.h"

#include <fcntl.h>
#include <unistd.h>

namespace bench {
namespace {

constexpr double fullIncome = 1000;
constexpr double clearOfTheBottomRow = 120;

} // namespace

void WriteAndSync(benchmark::State& state, const std::string& bytes, const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "wickerlore-bench-save";
    for (auto _ : state) {
        // Truncating the file makes each iteration write the same bytes from the start, so the
        // file does not grow with the iteration count.
        const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // A short write counts as a failure too, since write may take fewer bytes than it was
        // given.
        if (descriptor < 0 ||
            ::write(descriptor, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(descriptor) != 0) {
            state.SkipWithError("cannot write the file");
        }
        ::close(descriptor);
    }
    std::filesystem::remove(file);
}

wickerlore::play::DriverOptions ScreenOptions() {
    wickerlore::play::DriverOptions options;
    options.device.launch.size = platform::PixelSize{.width = 640, .height = 1136};
    return options;
}

wickerlore::UserStructure Busy(double chapter) {
    wickerlore::UserStructure save = wickerlore::play::UndisturbedPlayer(chapter);
    wickerlore::play::Hero(save).statistics.income = fullIncome;
    return save;
}

engine::Point ScenePoint() {
    // With a maxHeight of 568, for instance, the point is (160, 448).
    return {160, wickerlore::App::Metrics().maxHeight - clearOfTheBottomRow};
}

} // namespace bench
