#pragma once

#include "platform/System.h"

namespace platform::desktop {

class SystemClock final : public Clock {
public:
    [[nodiscard]] double UnixTimeMs() const override;
    [[nodiscard]] double MonotonicSeconds() const override;
};

class SystemRandom final : public SecureRandom {
public:
    [[nodiscard]] std::uint32_t Below(std::uint32_t bound) override;
};

/// The C library keeps what a large picture leaves behind for the process, so it is handed back on request.
class LibraryMemory final : public Memory {
public:
    void ReleaseUnused() override;
};

class StandardErrorOutput final : public DebugOutput {
public:
    void WriteLine(std::string_view line) override;
};

/// Opens web and mail links in the user's own programs.
class SystemBrowser final : public Browser {
public:
    /// Other schemes, the phone stores' among them, are refused so that callers fall back on a web page.
    [[nodiscard]] static bool Accepts(std::string_view url);

    [[nodiscard]] bool Open(const std::string& url) override;
};

[[nodiscard]] DeviceFacts DescribeDevice();
[[nodiscard]] AppDescriptor DescribeApplication();

/// Empty when the variable is not set.
[[nodiscard]] std::string EnvironmentVariable(const char* name);

} // namespace platform::desktop
