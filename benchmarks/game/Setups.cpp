#include "game/Setups.h"

#include "core/App.h"
#include "core/display/ScreenSizer.h"

namespace bench {
namespace {

constexpr double fullIncome = 1000;
constexpr double clearOfTheBottomRow = 120;

} // namespace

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
    return {160, wickerlore::App::Metrics().maxHeight - clearOfTheBottomRow};
}

} // namespace bench
