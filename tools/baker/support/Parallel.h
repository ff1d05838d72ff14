#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace baker {

/// Calls `work` with every index below `count`, on all cores, and waits. `work` must not throw.
template <typename Work>
void ParallelFor(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next = 0;
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::jthread> workers(std::min(count, cores));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
}

} // namespace baker
