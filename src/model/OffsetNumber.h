#pragma once

#include "utils/WordNumbers.h"

namespace wickerlore {

/// The big number: `Value()` times ten to the power `Offset()`. It has no arithmetic of its own. Compute on
/// the value, in units of the current offset, and hand the result to `SetValue`.
class OffsetNumber {
public:
    struct Fields {
        double baseValue = 0;
        double offset = 0;
        bool offsetIncreased = false;
        bool maximumOffsetReached = false;

        bool operator==(const Fields&) const = default;
    };

    OffsetNumber() = default;
    explicit OffsetNumber(double value) { SetValue(value); }

    /// A saved number, exactly as it was saved: no value rule runs.
    [[nodiscard]] static OffsetNumber Restore(const Fields& fields);

    [[nodiscard]] double Value() const { return _fields.baseValue; }

    /// Never below 0, nor below 1 once there is an offset. From 1e306 up the offset rises one step and the
    /// value starts again at 1; at the top offset it stays 1 for good. NaN changes nothing.
    void SetValue(double value);

    [[nodiscard]] double Offset() const { return _fields.offset; }
    /// For the developer tools; in play only an overflow moves the offset.
    void SetOffset(double offset) { _fields.offset = offset; }

    /// Set by an overflow below the top offset, and left set until the caller clears it.
    [[nodiscard]] bool OffsetIncreased() const { return _fields.offsetIncreased; }
    void SetOffsetIncreased(bool increased) { _fields.offsetIncreased = increased; }

    /// Set by every overflow that ends at the top offset, and left set until the caller clears it.
    [[nodiscard]] bool MaximumOffsetReached() const { return _fields.maximumOffsetReached; }
    void SetMaximumOffsetReached(bool reached) { _fields.maximumOffsetReached = reached; }

    [[nodiscard]] const Fields& SavedFields() const { return _fields; }

    bool operator==(const OffsetNumber&) const = default;

private:
    void Overflow();
    [[nodiscard]] bool IsAtMaximumOffset() const;

    Fields _fields;
};

namespace WordNumbers {

[[nodiscard]] std::string getWordNumbers(const OffsetNumber& number, int decimalPlacesForLowNumbers = 0);
[[nodiscard]] double getPowerOf(const OffsetNumber& number);
[[nodiscard]] std::optional<std::string> getXAire(const OffsetNumber& number);

} // namespace WordNumbers
} // namespace wickerlore
