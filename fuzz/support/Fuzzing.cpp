/*
 * Passes libFuzzer's bytes to the target's TryInput, and turns a broken promise into an abort,
 * which libFuzzer reports as a crash.
 */
#include "support/Fuzzing.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>

void fuzz::Require(bool holds, std::string_view promise) {
    if (!holds) {
        std::cerr << "Broken promise: " << promise << '\n';
        std::abort();
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::TryInput({reinterpret_cast<const char*>(data), size});
    return 0;
}
