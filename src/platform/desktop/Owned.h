#pragma once

#include <memory>

namespace platform::desktop {

template <auto release>
struct Releaser {
    template <typename T>
    void operator()(T* handle) const {
        release(handle);
    }
};

/// A C library's handle together with the function that releases it.
template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

} // namespace platform::desktop
