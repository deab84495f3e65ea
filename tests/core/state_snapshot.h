#pragma once

#include <charconv>
#include <ostream>
#include <string_view>
#include <utility>

#include "zorvane.h"

namespace zuk {

// The thirteen variables of the motion state, by name, to check what a
// handler changed and what it left alone.
struct MotionState {
  TaggedValue k, l, m, mm, n, m1, mm1, n1, nm, yyy, hl, v1, v2;

  // Equal when every variable holds the same kind and the same number.
  bool operator==(const MotionState& other) const;
};

// Every variable with its name, for comparing and printing one by one.
inline constexpr std::pair<const char*, TaggedValue MotionState::*> kMotionVariables[] = {
    {"k", &MotionState::k},   {"l", &MotionState::l},     {"m", &MotionState::m},     {"mm", &MotionState::mm},
    {"n", &MotionState::n},   {"m1", &MotionState::m1},   {"mm1", &MotionState::mm1}, {"n1", &MotionState::n1},
    {"nm", &MotionState::nm}, {"yyy", &MotionState::yyy}, {"hl", &MotionState::hl},   {"v1", &MotionState::v1},
    {"v2", &MotionState::v2},
};

inline bool MotionState::operator==(const MotionState& other) const {
  for (const auto& [name, variable] : kMotionVariables) {
    if (!(this->*variable).sameAs(other.*variable)) {
      return false;
    }
  }
  return true;
}

inline MotionState motionState(const zorvane& w) {
  return {w.k, w.l, w.m, w.mm, w.n, w.m1, w.mm1, w.n1, w.nm, w.yyy, w.hl, w.v1, w.v2};
}

// A tagged value as its kind and number: "empty", "int16 7", "single 2.5".
inline void PrintTo(const TaggedValue& value, std::ostream* out) {
  switch (value.kind()) {
    case TaggedValue::Kind::Empty: *out << "empty"; return;
    case TaggedValue::Kind::Int16: *out << "int16 " << value.integer(); return;
    case TaggedValue::Kind::Int32: *out << "int32 " << value.integer(); return;
    case TaggedValue::Kind::Single: {
      // The shortest digits that give back this very single.
      char digits[32];
      const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<float>(value.exact())).ptr;
      *out << "single " << std::string_view(digits, static_cast<std::size_t>(end - digits));
      return;
    }
  }
}

// The state as "k: int32 1000000, l: int16 4, ...", every variable named, so
// a failed comparison shows which one differs.
inline void PrintTo(const MotionState& state, std::ostream* out) {
  const char* separator = "";
  for (const auto& [name, variable] : kMotionVariables) {
    *out << separator << name << ": ";
    PrintTo(state.*variable, out);
    separator = ", ";
  }
}

}  // namespace zuk
