/*
 * Turns a count of seconds into text: spelled-out units, a clock form, or how long ago something
 * was. The first two cut their input to whole seconds of 0 or more before they split it into
 * units. The last takes the seconds as given and picks a single unit by size.
 */
#include "utils/Maths.h"
#include "utils/Strings.h"
#include "utils/WordNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace wickerlore::Strings {
namespace {

constexpr double minute = 60;
constexpr double hour = 60 * minute;
constexpr double day = 24 * hour;
constexpr double week = 7 * day;

struct Count {
    double amount = 0;
    std::string_view unit;
};

double WholeSeconds(double seconds) {
    return std::floor(std::max(0.0, Maths::ToFinite(seconds)));
}

// The number decides the plural and the text only shows it, so "01" still takes the singular. An
// amount of 0 takes the plural.
std::string WithUnit(std::string_view amountText, const Count& count) {
    return fmt::format("{} {}{}", amountText, count.unit, count.amount == 1 ? "" : "s");
}

std::string AmountText(double amount, TimeFormat format) {
    switch (format) {
    case TimeFormat::Countdown:
        return doubleDigitFormat(amount);
    case TimeFormat::StrictCountdown:
        return WordNumbers::getWordNumbers(amount);
    case TimeFormat::Fixed:
        break;
    }
    return Maths::NumberText(amount);
}

std::string Ago(const Count& count) {
    return WithUnit(Maths::NumberText(count.amount), count) + " ago";
}

} // namespace

std::string TimeString(double seconds, TimeFormat format) {
    const double total = WholeSeconds(seconds);
    const std::array counts{
        Count{std::floor(total / day), "Day"},
        Count{std::floor(std::fmod(total, day) / hour), "Hour"},
        Count{std::floor(std::fmod(total, hour) / minute), "Minute"},
        Count{std::fmod(total, minute), "Second"},
    };

    std::vector<std::string> parts;
    for (const Count& count : counts) {
        // A zero shows only after a larger unit has been written, or as the seconds, which come
        // last. For 3605 the counts are 0, 1, 0 and 5, and the countdown forms drop just the days.
        // In Fixed form 0 seconds gives an empty text. The address test needs the loop to run by
        // reference.
        const bool showsZero = format != TimeFormat::Fixed && (!parts.empty() || &count == &counts.back());
        if (count.amount != 0 || showsZero) {
            parts.push_back(WithUnit(AmountText(count.amount, format), count));
        }
    }
    return fmt::to_string(fmt::join(parts, ", "));
}

std::string convertToHHMMSS(double seconds) {
    const double total = WholeSeconds(seconds);
    if (total < minute) {
        return Maths::NumberText(total);
    }
    const std::string belowAnHour = doubleDigitFormat(std::fmod(total, hour) / minute) + ":" +
                                    doubleDigitFormat(std::fmod(total, minute));
    // Hours are not carried into days: 90000 seconds start with 25.
    return total < hour ? belowAnHour : doubleDigitFormat(total / hour) + ":" + belowAnHour;
}

std::string SecondsMinutesHoursAgo(double seconds) {
    // The bounds here are inclusive, so 60 still counts as seconds and 3600 as 60 minutes.
    if (seconds <= minute) {
        return Ago({seconds, "second"});
    }
    if (seconds <= hour) {
        return Ago({Maths::Round(seconds / minute), "minute"});
    }
    if (seconds <= day) {
        return Ago({Maths::Round(seconds / hour), "hour"});
    }
    if (seconds < week) {
        // Rounding to two decimals first lifts 172799 seconds, or 1.99999 days, to 2 before the
        // floor.
        return Ago({std::floor(toDecimals(seconds / day, 2)), "day"});
    }
    return "Over a week ago";
}

} // namespace wickerlore::Strings
