#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    [[nodiscard]] virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

/// Hands links to the system's browser, mail program or store.
class Browser {
public:
    virtual ~Browser() = default;

    /// False when the system refuses the link.
    [[nodiscard]] virtual bool Open(const std::string& url) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;

    /// The device's date and time, in milliseconds of Unix time. The player can set it to anything.
    [[nodiscard]] virtual double UnixTimeMs() const = 0;

    /// Seconds from an arbitrary start. It never goes back, and runs on while the game is stopped.
    [[nodiscard]] virtual double MonotonicSeconds() const = 0;
};

/// The system's source of unguessable numbers, for secrets. Play draws on a seeded source instead.
class SecureRandom {
public:
    virtual ~SecureRandom() = default;

    /// Uniform from 0 to `bound` - 1; 0 for a bound of 0.
    [[nodiscard]] virtual std::uint32_t Below(std::uint32_t bound) = 0;
};

/// The allocator of the process.
class Memory {
public:
    virtual ~Memory() = default;

    /// Gives memory that has been freed, and is still held, back to the system. Meant for after pictures
    /// have been let go of, not for every frame.
    virtual void ReleaseUnused() = 0;
};

class DebugOutput {
public:
    virtual ~DebugOutput() = default;

    virtual void WriteLine(std::string_view line) = 0;
};

/// What the device says of itself.
struct DeviceFacts {
    /// Begins with the platform's code, "IOS", "AND", "MAC", "WIN" or "LNX", followed by a version.
    std::string runtimeVersion;
    /// On Apple devices it holds the model identifier, such as "iPhone10,3".
    std::string operatingSystem;
    /// "x86" for the whole family, "ARM", or the machine's own name.
    std::string cpuArchitecture;
};

/// What the application's package says of it.
struct AppDescriptor {
    std::string id;
    std::string name;
    std::string versionNumber;
    std::string versionLabel;
    std::string runtimeName;
    std::string runtimeVersion;
};

} // namespace platform
