#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace wickerlore {

/// The milestone titles that a hero has reached, by index: 1 "Millionaire", 2 "Billionaire" and so on. Each
/// title follows from its index, so the titles are held as ranges of indices: a hero one title short of
/// Infinitillion holds a single range, where a list of names would hold a million of them.
class ReachedTitles {
public:
    /// The indices from `first` to `last`, both included.
    struct Range {
        double first = 0;
        double last = 0;

        bool operator==(const Range&) const = default;
    };

    /// Every index from here up names the one title "Infinitillionaire", which resets the titles.
    static constexpr double infinitillionaire = 1'000'000;
    /// The highest index that a hero can keep.
    static constexpr double lastKept = infinitillionaire - 1;

    ReachedTitles() = default;

    /// The titles that play can give, from the ranges as a record held them, in any order, overlapping or
    /// not: each index from 1 to `lastKept` that they hold, once.
    [[nodiscard]] static ReachedTitles Restore(std::span<const Range> ranges);

    /// Whether `Restore` keeps every index that the ranges hold, each as often as they hold it: only their
    /// order and their form may change.
    [[nodiscard]] static bool IsSound(std::span<const Range> ranges);

    /// The first ranges, "1-3, 0, 5": a broken record may hold very many.
    [[nodiscard]] static std::string Describe(std::span<const Range> ranges);

    /// An index with a fraction, from an offset that no overflow reached, names the title of its whole part.
    [[nodiscard]] bool Contains(double index) const;
    /// False when the title was held already.
    bool Insert(double index);
    /// The number of titles.
    [[nodiscard]] std::size_t Count() const;
    void Clear() { _ranges.clear(); }

    /// Sorted, apart and not touching.
    [[nodiscard]] const std::vector<Range>& Ranges() const { return _ranges; }

    bool operator==(const ReachedTitles&) const = default;

private:
    std::vector<Range> _ranges;
};

} // namespace wickerlore
