#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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
    void Clear();

    /// Sorted, apart and not touching.
    [[nodiscard]] const std::vector<Range>& Ranges() const { return _ranges; }

    /// The ranges as the JSON text of a list of [first, last] pairs, "[[1,3],[5,5]]". Kept until the titles
    /// change: a long game writes tens of thousands of ranges at every save, and gains a title now and then.
    [[nodiscard]] const std::vector<std::uint8_t>& Text() const;

    bool operator==(const ReachedTitles& other) const { return _ranges == other._ranges; }

private:
    std::vector<Range> _ranges;
    /// Shared by copies until one of them changes.
    mutable std::shared_ptr<const std::vector<std::uint8_t>> _text;
};

} // namespace wickerlore
