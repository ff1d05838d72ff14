#pragma once

#include <memory>
#include <vector>

namespace wickerlore {

/// One run of the game, from start-up to exit. It owns every `RunLocal` object and destroys them, newest
/// first, when it ends, so a process can start the game again from a clean slate. One exists at a time.
class Run {
public:
    Run();
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

private:
    template <typename T>
    friend T& RunLocal();

    using Destroyer = void (*)();
    static void AtEnd(Destroyer destroy);

    std::vector<Destroyer> _destroyers;
};

/// The one `T` of the current run, made on first use. Like `thread_local`, but scoped to a `Run`.
template <typename T>
[[nodiscard]] T& RunLocal() {
    static T* instance = nullptr;
    if (instance == nullptr) [[unlikely]] {
        auto made = std::make_unique<T>();
        Run::AtEnd([] {
            delete instance;
            instance = nullptr;
        });
        instance = made.release();
    }
    return *instance;
}

} // namespace wickerlore
