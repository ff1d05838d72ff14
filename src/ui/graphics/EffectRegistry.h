/*
 * Keeps running effects in a list of rows, and counts, disposes and describes them through one
 * match test. A disposed effect stops matching at once, so counts are right without the effect
 * reporting its end. Its row, and with it the registry's share in owning it, stays until the next
 * `Add` or `RemoveAll` sweeps the list.
 */
#pragma once

#include "engine/display/DisplayObject.h"
#include "ui/graphics/EffectLocation.h"
#include "utils/EnumText.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace wickerlore {

/// "Blur:1, Glow:3", of the types for which `count` gives more than none.
template <EnumWithTexts Type, typename Counter>
[[nodiscard]] std::string DescribeCounts(Counter count) {
    // Follows the order of `AllOf`, not of starting. Counts of 0, 2 and 1 give entries for the
    // second and third type only.
    std::vector<std::string> entries;
    for (const Type type : AllOf<Type>()) {
        if (const auto number = count(type); number > 0) {
            entries.push_back(fmt::format("{}:{}", ToText(type), number));
        }
    }
    return fmt::format("{}", fmt::join(entries, ", "));
}

/// The running effects of one family, oldest first. An effect ends by being disposed, whoever does it.
template <EnumWithTexts Type>
class EffectRegistry {
public:
    void Add(engine::DisplayObjectPtr effect, Type type, EffectLocation location) {
        DropEnded();
        _rows.push_back({std::move(effect), type, location});
    }

    [[nodiscard]] std::size_t Count(std::optional<Type> type = {}) const {
        return static_cast<std::size_t>(
            std::ranges::count_if(_rows, [&](const Row& row) { return row.Matches(type, {}); }));
    }

    void RemoveOldest(Type type) {
        // Rows are appended, so the first match is the oldest. Ended rows never match, so a second
        // call takes the next oldest even before a sweep.
        const auto oldest =
            std::ranges::find_if(_rows, [&](const Row& row) { return row.Matches(type, {}); });
        if (oldest != _rows.end()) {
            oldest->effect->Dispose();
        }
    }

    void RemoveAll(std::optional<Type> type, std::optional<EffectLocation> location) {
        // Walks a copy, so that a disposal which reaches back into the registry cannot invalidate
        // the loop. The copy also keeps each effect alive until the loop is done.
        for (const Row& row : std::vector(_rows)) {
            if (row.Matches(type, location)) {
                row.effect->Dispose();
            }
        }
        DropEnded();
    }

    [[nodiscard]] std::string Describe() const {
        return DescribeCounts<Type>([this](Type type) { return Count(type); });
    }

private:
    struct Row {
        engine::DisplayObjectPtr effect;
        Type type;
        EffectLocation location;

        [[nodiscard]] bool Matches(std::optional<Type> wanted, std::optional<EffectLocation> at) const {
            // A wish left out falls back to the row's own value and so equals it.
            return !effect->IsDisposed() && wanted.value_or(type) == type &&
                   at.value_or(location) == location;
        }
    };

    void DropEnded() {
        std::erase_if(_rows, [](const Row& row) { return row.effect->IsDisposed(); });
    }

    std::vector<Row> _rows;
};

} // namespace wickerlore
