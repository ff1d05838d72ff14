#include "model/save/ReachedTitles.h"

#include "utils/Maths.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace wickerlore {
namespace {

using Range = ReachedTitles::Range;

double TitleOf(double index) {
    return std::min(std::floor(index), ReachedTitles::infinitillionaire);
}

} // namespace

ReachedTitles ReachedTitles::Restore(std::vector<Range> ranges) {
    return ReachedTitles(std::move(ranges));
}

ReachedTitles ReachedTitles::Sound(double lowest, double highest) const {
    std::vector<Range> within;
    for (const Range& range : _ranges) {
        // Not a number fails every comparison, and so leaves the range out.
        const Range clipped{.first = std::max(std::ceil(range.first), lowest),
                            .last = std::min(std::floor(range.last), highest)};
        if (clipped.first <= clipped.last) {
            within.push_back(clipped);
        }
    }
    std::ranges::sort(within, {}, &Range::first);
    std::vector<Range> merged;
    for (const Range& range : within) {
        if (!merged.empty() && range.first <= merged.back().last + 1) {
            merged.back().last = std::max(merged.back().last, range.last);
        } else {
            merged.push_back(range);
        }
    }
    return ReachedTitles(std::move(merged));
}

double ReachedTitles::Held() const {
    double held = 0;
    for (const Range& range : _ranges) {
        held += range.last - range.first + 1;
    }
    return held;
}

bool ReachedTitles::Contains(double index) const {
    const double title = TitleOf(index);
    const auto range = std::ranges::lower_bound(_ranges, title, {}, &Range::last);
    return range != _ranges.end() && range->first <= title;
}

bool ReachedTitles::Insert(double index) {
    const double title = TitleOf(index);
    const auto next = std::ranges::lower_bound(_ranges, title, {}, &Range::last);
    if (next != _ranges.end() && next->first <= title) {
        return false;
    }
    const bool joinsPrevious = next != _ranges.begin() && std::prev(next)->last + 1 == title;
    const bool joinsNext = next != _ranges.end() && next->first - 1 == title;
    if (joinsPrevious && joinsNext) {
        std::prev(next)->last = next->last;
        _ranges.erase(next);
    } else if (joinsPrevious) {
        std::prev(next)->last = title;
    } else if (joinsNext) {
        next->first = title;
    } else {
        _ranges.insert(next, {.first = title, .last = title});
    }
    return true;
}

std::size_t ReachedTitles::Count() const {
    return Maths::ToIndex(Held());
}

} // namespace wickerlore
