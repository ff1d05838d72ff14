#include "core/RunLocal.h"

#include <stdexcept>

namespace wickerlore {
namespace {

Run* currentRun = nullptr;

} // namespace

Run::Run() {
    if (currentRun != nullptr) {
        throw std::logic_error("The game is already running in this process.");
    }
    currentRun = this;
}

Run::~Run() {
    // A destructor may use, and so make, another run-local object; that one is destroyed in its turn.
    while (!_destroyers.empty()) {
        const Destroyer destroy = _destroyers.back();
        _destroyers.pop_back();
        destroy();
    }
    currentRun = nullptr;
}

void Run::AtEnd(Destroyer destroy) {
    if (currentRun == nullptr) {
        throw std::logic_error("The game is not running.");
    }
    currentRun->_destroyers.push_back(destroy);
}

} // namespace wickerlore
