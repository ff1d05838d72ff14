/*
 * Keeps the reached titles as a sorted list of whole-number ranges that neither overlap nor touch,
 * and every change preserves that form. Restore builds it from ranges in any state, and Insert
 * extends it by one title. The binary search in Contains and Insert and the sum in Count give
 * right answers only while it holds. Text caches the JSON form, which Insert and Clear drop before
 * the ranges can differ from it.
 */
#include "model/save/ReachedTitles.h"

#include "utils/Maths.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>

namespace wickerlore {
namespace {

using Range = ReachedTitles::Range;

// Maps an index to the one that stands for its title: 3.7 gives 3, and 2,500,000 gives 1,000,000.
double TitleOf(double index) {
    return std::min(std::floor(index), ReachedTitles::infinitillionaire);
}

} // namespace

ReachedTitles ReachedTitles::Restore(std::span<const Range> ranges) {
    std::vector<Range> within;
    within.reserve(ranges.size());
    for (const Range& range : ranges) {
        // Not a number fails every comparison, and so leaves the range out.
        const Range clipped{.first = std::max(std::ceil(range.first), 1.0),
                            .last = std::min(std::floor(range.last), lastKept)};
        if (clipped.first <= clipped.last) {
            within.push_back(clipped);
        }
    }
    // With the starts ascending, one pass is enough, as a range can only join the last one kept.
    // From [5,7], [1,3], [4,4] the pass makes [1,7].
    std::ranges::sort(within, {}, &Range::first);
    ReachedTitles titles;
    for (const Range& range : within) {
        if (!titles._ranges.empty() && range.first <= titles._ranges.back().last + 1) {
            // The larger end wins, because a range may lie wholly inside the one before it: [1,9]
            // then [2,3] stays [1,9].
            titles._ranges.back().last = std::max(titles._ranges.back().last, range.last);
        } else {
            titles._ranges.push_back(range);
        }
    }
    return titles;
}

bool ReachedTitles::IsSound(std::span<const Range> ranges) {
    const auto isWhole = [](double index) { return index == std::floor(index); };
    std::vector<Range> sorted(ranges.begin(), ranges.end());
    for (const Range& range : sorted) {
        // Written as a negated conjunction so that not a number, which fails every comparison, is
        // rejected too.
        if (!(range.first >= 1 && range.first <= range.last && range.last <= lastKept &&
              isWhole(range.first) && isWhole(range.last))) {
            return false;
        }
    }
    std::ranges::sort(sorted, {}, &Range::first);
    // Touching ranges pass, since Restore merges them without losing an index: [1,3] and [4,5] are
    // sound, while [1,3] and [3,5] hold 3 twice. Neighbours are enough to compare once sorted by
    // start.
    const auto overlaps = [](const Range& one, const Range& next) { return next.first <= one.last; };
    return std::ranges::adjacent_find(sorted, overlaps) == sorted.end();
}

std::string ReachedTitles::Describe(std::span<const Range> ranges) {
    constexpr std::size_t shown = 8;
    if (ranges.empty()) {
        return "none";
    }
    std::string text;
    for (std::size_t index = 0; index < std::min(ranges.size(), shown); ++index) {
        const auto& [first, last] = ranges[index];
        text += (index == 0 ? "" : ", ") + Maths::NumberText(first);
        if (first != last) {
            text += "-" + Maths::NumberText(last);
        }
    }
    return ranges.size() > shown ? text + ", ..." : text;
}

bool ReachedTitles::Contains(double index) const {
    const double title = TitleOf(index);
    // Finds the first range that ends at or after the title, the only one that can hold it. In
    // [1,3], [5,5], title 4 finds [5,5], which starts too late.
    const auto range = std::ranges::lower_bound(_ranges, title, {}, &Range::last);
    return range != _ranges.end() && range->first <= title;
}

bool ReachedTitles::Insert(double index) {
    const double title = TitleOf(index);
    _text.reset();
    const auto next = std::ranges::lower_bound(_ranges, title, {}, &Range::last);
    if (next != _ranges.end() && next->first <= title) {
        return false;
    }
    const bool joinsPrevious = next != _ranges.begin() && std::prev(next)->last + 1 == title;
    const bool joinsNext = next != _ranges.end() && next->first - 1 == title;
    // The title fills a gap of exactly one, so two ranges become one: 4 put into [1,3], [5,5]
    // leaves [1,5]. Keeping both would leave them touching.
    if (joinsPrevious && joinsNext) {
        std::prev(next)->last = next->last;
        _ranges.erase(next);
    } else if (joinsPrevious) {
        std::prev(next)->last = title;
    } else if (joinsNext) {
        next->first = title;
    } else {
        // Placed before the first range that ends later, which keeps the order.
        _ranges.insert(next, {.first = title, .last = title});
    }
    return true;
}

void ReachedTitles::Clear() {
    _ranges.clear();
    _text.reset();
}

const std::vector<std::uint8_t>& ReachedTitles::Text() const {
    if (!_text) {
        // Room for "[999999,999999],": two numbers of six digits and four signs.
        constexpr std::size_t widestRange = 16;
        std::vector<std::uint8_t> text;
        text.reserve(2 + _ranges.size() * widestRange);
        const auto append = [&text](double index) {
            // Every index is whole and below a million.
            constexpr std::size_t digits = 24;
            std::array<char, digits> buffer{};
            char* end =
                std::to_chars(buffer.data(), buffer.data() + digits, static_cast<std::int64_t>(index)).ptr;
            text.insert(text.end(), buffer.data(), end);
        };
        text.push_back('[');
        for (const Range& range : _ranges) {
            // Beyond the opening bracket, something has been written, so a comma is due.
            if (text.size() > 1) {
                text.push_back(',');
            }
            text.push_back('[');
            append(range.first);
            text.push_back(',');
            append(range.last);
            text.push_back(']');
        }
        text.push_back(']');
        // The shared text is const, so a copy that changes lets go of its own pointer and leaves
        // the others' text intact.
        _text = std::make_shared<const std::vector<std::uint8_t>>(std::move(text));
    }
    return *_text;
}

std::size_t ReachedTitles::Count() const {
    double count = 0;
    for (const Range& range : _ranges) {
        count += range.last - range.first + 1;
    }
    return Maths::ToIndex(count);
}

} // namespace wickerlore
