/*
 * Replaces each braced expression in a text with its value. Interpolate finds the braces, Evaluate
 * runs an Evaluator over what stands between them, and Call serves the functions met there. Values
 * pass between these as text and become numbers or colours only where an operator or function
 * needs them, so words and colours take the same path as numbers. The parsing levels share one
 * view of the unread text, which they shorten as they read, so the order of the calls is the order
 * of reading.
 */
#include "baker/pictures/Expression.h"

#include "baker/pictures/Colour.h"
#include "baker/support/Problems.h"
#include "baker/support/Words.h"

#include <cmath>
#include <numbers>

namespace baker {

namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;
constexpr double defaultShade = 0.25;
constexpr double defaultHighlight = 0.35;

class Arguments {
public:
    void Add(std::string value) { _values.push_back(std::move(value)); }

    // Number and Paint read through here too, so a function given too few arguments fails with a
    // message instead of reading past the end.
    [[nodiscard]] const std::string& Text(std::size_t index) const {
        if (index >= _values.size()) {
            Fail("too few arguments");
        }
        return _values[index];
    }
    [[nodiscard]] double Number(std::size_t index) const { return ToNumber(Text(index)); }
    [[nodiscard]] double NumberOr(std::size_t index, double fallback) const {
        return index < _values.size() ? Number(index) : fallback;
    }
    [[nodiscard]] Colour Paint(std::size_t index) const { return Colour::Parse(Text(index)); }
    [[nodiscard]] std::size_t Count() const { return _values.size(); }

private:
    std::vector<std::string> _values;
};

/// Operations that round at every step would drift, so results keep all their digits.
std::string Exact(double number) {
    if (!std::isfinite(number)) {
        Fail("the result is not a number");
    }
    // Adding 0.0 turns -0 into 0, which would otherwise be written "-0" and differ from "0" when
    // compared as text.
    return fmt::format("{}", number + 0.0);
}

/// The SplitMix64 finaliser, from 0 up to 1.
double Scatter(double seed) {
    // Seeds are told apart to a thousandth: 1.2341 and 1.2342 both become 1234 and give the same
    // result.
    auto bits = static_cast<std::uint64_t>(std::llround(seed * 1000)) + 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    // The shift by 11 leaves 53 bits, which a double holds exactly, so the result cannot round up
    // to 1.
    return std::ldexp(static_cast<double>((bits ^ (bits >> 31U)) >> 11U), -53);
}

// In pick(4, 'a', 'b', 'c') there are 3 choices, 4 % 3 is 1, and Text(2) gives b. The max keeps
// the divisor at 1 or more; when no choice is given, Text then fails.
std::string Pick(const Arguments& in) {
    const std::size_t choices = std::max<std::size_t>(in.Count(), 2) - 1;
    return in.Text(1 + static_cast<std::size_t>(std::abs(in.Number(0))) % choices);
}

std::string Call(std::string_view name, const Arguments& arguments) {
    using In = const Arguments&;
    static const std::map<std::string_view, std::string (*)(In)> functions{
        {"sin", [](In in) { return Exact(std::sin(in.Number(0) * radiansPerDegree)); }},
        {"cos", [](In in) { return Exact(std::cos(in.Number(0) * radiansPerDegree)); }},
        {"abs", [](In in) { return Exact(std::abs(in.Number(0))); }},
        {"floor", [](In in) { return Exact(std::floor(in.Number(0))); }},
        {"sqrt", [](In in) { return Exact(std::sqrt(in.Number(0))); }},
        {"pow", [](In in) { return Exact(std::pow(in.Number(0), in.Number(1))); }},
        {"min", [](In in) { return Exact(std::min(in.Number(0), in.Number(1))); }},
        {"max", [](In in) { return Exact(std::max(in.Number(0), in.Number(1))); }},
        {"rand", [](In in) { return Exact(Scatter(in.Number(0))); }},
        {"pick", Pick},
        {"dark", [](In in) { return in.Paint(0).Darker(in.NumberOr(1, defaultShade)).ToText(); }},
        {"light", [](In in) { return in.Paint(0).Lighter(in.NumberOr(1, defaultHighlight)).ToText(); }},
        {"mix", [](In in) { return in.Paint(0).Mixed(in.Paint(1), in.Number(2)).ToText(); }},
    };
    const auto found = functions.find(name);
    if (found == functions.end()) {
        Fail("there is no function \"{}\"", name);
    }
    return found->second(arguments);
}

/// Evaluates by recursive descent, one function for each level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view text, const Parameters& parameters) : _rest(text), _parameters(parameters) {}

    std::string Whole() {
        std::string value = Comparison();
        // Text left over is an error, which also rules out chains: "1 < 2 < 3" stops before the
        // second "<".
        if (!Trim(_rest).empty()) {
            Fail("unexpected \"{}\"", _rest);
        }
        return value;
    }

private:
    // Equality compares texts, so it works for words and colours too. A literal 1.0 equals 1
    // because Word rewrites it as "1", while a parameter is compared just as its text stands.
    std::string Comparison() {
        const auto truth = [](bool holds) { return holds ? "1" : "0"; };
        std::string left = Sum();
        if (Accept("==")) {
            return truth(left == Sum());
        }
        if (Accept("!=")) {
            return truth(left != Sum());
        }
        if (Accept("<")) {
            return truth(ToNumber(left) < ToNumber(Sum()));
        }
        return Accept(">") ? truth(ToNumber(left) > ToNumber(Sum())) : left;
    }

    std::string Sum() {
        std::string value = Product();
        // Looping keeps operators of equal rank left to right: 10 - 3 - 2 is 7 - 2, which is 5.
        while (true) {
            if (Accept("+")) {
                value = Exact(ToNumber(value) + ToNumber(Product()));
            } else if (Accept("-")) {
                value = Exact(ToNumber(value) - ToNumber(Product()));
            } else {
                return value;
            }
        }
    }

    std::string Product() {
        std::string value = Term();
        while (true) {
            if (Accept("*")) {
                value = Exact(ToNumber(value) * ToNumber(Term()));
            } else if (Accept("/")) {
                // A divisor of zero gives an infinity or a NaN, which Exact refuses.
                value = Exact(ToNumber(value) / ToNumber(Term()));
            } else if (Accept("%")) {
                // fmod takes the sign of the left side, so -5 % 3 is -2.
                value = Exact(std::fmod(ToNumber(value), ToNumber(Term())));
            } else {
                return value;
            }
        }
    }

    std::string Term() {
        if (Accept("-")) {
            return Exact(-ToNumber(Term()));
        }
        if (Accept("(")) {
            std::string value = Comparison();
            Expect(")");
            return value;
        }
        // Blanks within the quotes are kept. There is no escape, so the text cannot hold a quote
        // itself.
        if (Accept("'")) {
            std::string text = TakeWhile([](unsigned char letter) { return letter != '\''; });
            Expect("'");
            return text;
        }
        return Word();
    }

    // The Accept calls in Term have already dropped leading blanks, so the word starts at once.
    // The order of the tests decides the meaning: a colour, then a number, then a call if a
    // bracket follows, and only then a parameter, which may therefore share its name with a
    // function.
    std::string Word() {
        std::string word = TakeWhile([](unsigned char letter) {
            return std::isalnum(letter) != 0 || letter == '.' || letter == '_' || letter == '#';
        });
        if (word.starts_with('#')) {
            return word;
        }
        if (const std::optional<double> number = TryNumber(word)) {
            return Exact(*number);
        }
        if (Accept("(")) {
            Arguments arguments;
            do {
                arguments.Add(Comparison());
            } while (Accept(","));
            Expect(")");
            return Call(word, arguments);
        }
        const auto found = _parameters.find(word);
        if (found == _parameters.end()) {
            Fail("there is no parameter \"{}\"", word);
        }
        return found->second;
    }

    // Taking unsigned char keeps std::isalnum defined for bytes above 127.
    std::string TakeWhile(bool (*belongs)(unsigned char)) {
        std::string taken(_rest.begin(), std::find_if_not(_rest.begin(), _rest.end(), belongs));
        _rest.remove_prefix(taken.size());
        return taken;
    }

    // Drops leading spaces and newlines even when the token does not follow. If nothing but blanks
    // is left, the search returns npos, which min turns into the full length.
    bool Accept(std::string_view token) {
        _rest.remove_prefix(std::min(_rest.find_first_not_of(" \n"), _rest.size()));
        const bool found = _rest.starts_with(token);
        _rest.remove_prefix(found ? token.size() : 0);
        return found;
    }

    void Expect(std::string_view token) {
        if (!Accept(token)) {
            Fail("\"{}\" is missing", token);
        }
    }

    // Only a view of the caller's text, so an Evaluator must not outlive its arguments.
    std::string_view _rest;
    const Parameters& _parameters;
};

std::string Evaluate(std::string_view expression, const Parameters& parameters) try {
    const std::string value = Evaluator(expression, parameters).Whole();
    const std::optional<double> number = TryNumber(value);
    // The steps in between keep all digits; only a final number with a fraction or exponent goes
    // through ToText. Both tests are needed: "red" has an e but is no number, and 12 stays as it
    // is.
    const bool hasFraction = value.find_first_of(".e") != std::string::npos;
    return number && hasFraction ? ToText(*number) : value;
} catch (const std::exception& failure) {
    Fail("in {{{}}}: {}", expression, failure.what());
}

} // namespace

// Results are not scanned again, so a brace within a value stays. In "x{1+2}y" the braces are at 1
// and 5, "1+2" becomes 3, and "y" remains for the next round.
std::string Interpolate(std::string_view text, const Parameters& parameters) {
    std::string result;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        // The first closing brace ends the expression, even if it stands within quotes.
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            Fail("the brace in \"{}\" is not closed", text);
        }
        result += text.substr(0, open);
        result += Evaluate(text.substr(open + 1, close - open - 1), parameters);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

} // namespace baker
