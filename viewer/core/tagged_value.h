#pragma once

#include <cstdint>
#include <stdexcept>

namespace zuk {

// An arithmetic failure in the motion state: a result beyond its integer
// kind, a remainder by zero, or a kind the arithmetic does not take. None
// occurs in a state the viewer can reach; should one occur anyway, it becomes
// the run-time error that ends the program.
class ArithmeticError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The value of every variable of the motion state: a kind tag with its
// number. Empty counts as the 16-bit 0 in every operation.
class TaggedValue {
 public:
  enum class Kind : std::uint8_t { Empty, Int16, Int32, Single };

  constexpr TaggedValue() = default;

  static constexpr TaggedValue int16(std::int16_t value) { return {Kind::Int16, value, 0.0F}; }
  static constexpr TaggedValue int32(std::int32_t value) { return {Kind::Int32, value, 0.0F}; }
  static constexpr TaggedValue single(float value) { return {Kind::Single, 0, value}; }

  constexpr Kind kind() const { return kind_; }
  constexpr bool isEmpty() const { return kind_ == Kind::Empty; }
  constexpr bool isInteger() const { return kind_ != Kind::Single; }

  // The integer held (0 when empty); only for the integer kinds.
  constexpr std::int32_t integer() const { return integer_; }

  // The exact numeric value; every kind fits a double without rounding.
  constexpr double exact() const { return kind_ == Kind::Single ? double{single_} : static_cast<double>(integer_); }

  // The value as a plain 32-bit integer; only the integer kinds convert.
  std::int32_t toInt32() const;

  // Same kind and same number: the copy of a variable equals its source.
  constexpr bool sameAs(const TaggedValue& other) const {
    return kind_ == other.kind_ && integer_ == other.integer_ && single_ == other.single_;
  }

 private:
  constexpr TaggedValue(Kind kind, std::int32_t integer, float single)
      : kind_(kind), integer_(integer), single_(single) {}

  Kind kind_ = Kind::Empty;
  std::int32_t integer_ = 0;
  float single_ = 0.0F;
};

// Sum, difference, product and remainder of integer kinds. The result takes
// the wider kind of the two (empty counting as 16-bit); a result that does
// not fit that kind, a remainder by zero or a single-precision operand throws
// ArithmeticError.
TaggedValue operator+(const TaggedValue& a, const TaggedValue& b);
TaggedValue operator-(const TaggedValue& a, const TaggedValue& b);
TaggedValue operator*(const TaggedValue& a, const TaggedValue& b);
TaggedValue operator%(const TaggedValue& a, const TaggedValue& b);

// Comparisons by exact numeric value, fraction included; empty equals 0.
constexpr bool operator==(const TaggedValue& a, const TaggedValue& b) { return a.exact() == b.exact(); }
constexpr bool operator>(const TaggedValue& a, const TaggedValue& b) { return a.exact() > b.exact(); }
constexpr bool operator>=(const TaggedValue& a, const TaggedValue& b) { return a.exact() >= b.exact(); }

}  // namespace zuk
