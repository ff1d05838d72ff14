/*
 * Keeps a window's size and its maximised and full-screen flags as one JSON object in a folder.
 * Recall gives a shape only when Parse accepts all of its entries. Keep writes the same keys, with
 * the sides clamped to the range that Side accepts, so reader and writer must change together.
 */
#include "platform/desktop/window/RememberedWindow.h"

#include "platform/System.h"
#include "platform/desktop/LaunchOptions.h"
#include "platform/desktop/disk/DiskFiles.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* fileName = "window.json";

// Compared as 64 bits and narrowed only afterwards: 4294967936 cast straight to int would become
// 640 and could pass for a real side. A value written as 640.0 is no integer and is refused.
std::optional<int> Side(const nlohmann::json& json, const char* key) {
    const auto side = json.find(key);
    if (side == json.end() || !side->is_number_integer() || side->get<std::int64_t>() < smallestScreenSide ||
        side->get<std::int64_t>() > largestScreenSide) {
        return std::nullopt;
    }
    return side->get<int>();
}

/// Empty when the key is missing and `fallback` has no value, or when it holds no boolean.
std::optional<bool> Switch(const nlohmann::json& json, const char* key, std::optional<bool> fallback) {
    const auto value = json.find(key);
    if (value == json.end()) {
        return fallback;
    }
    // A value of another type does not take the fallback: "maximised": 1 gives none, and Parse
    // then refuses the whole file.
    return value->is_boolean() ? std::optional(value->get<bool>()) : std::nullopt;
}

std::optional<WindowShape> Parse(const std::string& text) {
    // With exceptions off, broken text gives a discarded value, which is no object, so the next
    // check catches it too.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    const std::optional<int> width = Side(json, "width");
    const std::optional<int> height = Side(json, "height");
    const std::optional<bool> isFullScreen = Switch(json, "fullScreen", std::nullopt);
    // Files kept before the window remembered being maximised have no word of it.
    const std::optional<bool> isMaximised = Switch(json, "maximised", false);
    if (!width || !height || !isFullScreen || !isMaximised) {
        return std::nullopt;
    }
    return WindowShape{.size = {*width, *height}, .isMaximised = *isMaximised, .isFullScreen = *isFullScreen};
}

/// The settings folder, to read from and to write to.
DiskFiles SettingsFiles(const fs::path& folder) {
    return DiskFiles({.application = folder, .data = folder});
}

} // namespace

RememberedWindow::RememberedWindow(fs::path folder, DebugOutput& log)
    : _folder(std::move(folder)), _log(log) {}

std::optional<WindowShape> RememberedWindow::Recall() const {
    std::error_code error;
    // Only a file known to be absent is passed over in silence. If the check itself fails, the
    // read still goes ahead, so that the trouble can reach the log.
    if (_folder.empty() || (!fs::exists(File(), error) && !error)) {
        return std::nullopt;
    }
    const std::optional<WindowShape> shape = Parse(SettingsFiles(_folder).Read(fileName).value_or(""));
    if (!shape) {
        _log.WriteLine(
            fmt::format("{} holds no window size of this game's: the window opens at its default size.",
                        File().string()));
    }
    return shape;
}

void RememberedWindow::Keep(const WindowShape& shape) const {
    if (_folder.empty()) {
        return;
    }
    // A window manager that ignores the smallest size may leave one that no start could be given.
    const auto side = [](int pixels) { return std::clamp(pixels, smallestScreenSide, largestScreenSide); };
    const nlohmann::json json{{"width", side(shape.size.width)},
                              {"height", side(shape.size.height)},
                              {"maximised", shape.isMaximised},
                              {"fullScreen", shape.isFullScreen}};
    if (!SettingsFiles(_folder).Write(WritableFolder::Data, fileName, json.dump() + "\n")) {
        _log.WriteLine(fmt::format("The window's size cannot be kept in {}.", File().string()));
    }
}

// An empty folder would make this a bare name in the working directory; Recall and Keep both test
// for that first.
fs::path RememberedWindow::File() const {
    return _folder / fileName;
}

} // namespace platform::desktop
