#include "tagged_value.h"

#include <cstdint>
#include <limits>
#include <string>

namespace zuk {

namespace {

using Kind = TaggedValue::Kind;

// The kind of the result of an operation on `a` and `b`: the wider integer
// kind of the two, empty counting as 16-bit.
Kind resultKind(const TaggedValue& a, const TaggedValue& b, const char* operation) {
  if (!a.isInteger() || !b.isInteger()) {
    throw ArithmeticError(std::string("single-precision operand in ") + operation);
  }
  return a.kind() == Kind::Int32 || b.kind() == Kind::Int32 ? Kind::Int32 : Kind::Int16;
}

// Stores `result`, worked out in 64 bits, as a value of kind `kind`.
TaggedValue store(std::int64_t result, Kind kind, const char* operation) {
  if (kind == Kind::Int32) {
    if (result < std::numeric_limits<std::int32_t>::min() || result > std::numeric_limits<std::int32_t>::max()) {
      throw ArithmeticError(std::string("32-bit overflow in ") + operation);
    }
    return TaggedValue::int32(static_cast<std::int32_t>(result));
  }
  if (result < std::numeric_limits<std::int16_t>::min() || result > std::numeric_limits<std::int16_t>::max()) {
    throw ArithmeticError(std::string("16-bit overflow in ") + operation);
  }
  return TaggedValue::int16(static_cast<std::int16_t>(result));
}

}  // namespace

std::int32_t TaggedValue::toInt32() const {
  if (!isInteger()) {
    throw ArithmeticError("single-precision value in integer conversion");
  }
  return integer_;
}

TaggedValue operator+(const TaggedValue& a, const TaggedValue& b) {
  const Kind kind = resultKind(a, b, "sum");
  return store(std::int64_t{a.integer()} + b.integer(), kind, "sum");
}

TaggedValue operator-(const TaggedValue& a, const TaggedValue& b) {
  const Kind kind = resultKind(a, b, "difference");
  return store(std::int64_t{a.integer()} - b.integer(), kind, "difference");
}

TaggedValue operator*(const TaggedValue& a, const TaggedValue& b) {
  const Kind kind = resultKind(a, b, "product");
  return store(std::int64_t{a.integer()} * b.integer(), kind, "product");
}

TaggedValue operator%(const TaggedValue& a, const TaggedValue& b) {
  const Kind kind = resultKind(a, b, "remainder");
  if (b.integer() == 0) {
    throw ArithmeticError("division by zero in remainder");
  }
  // The remainder of the integer division keeps the sign of the dividend.
  return store(std::int64_t{a.integer()} % b.integer(), kind, "remainder");
}

}  // namespace zuk
