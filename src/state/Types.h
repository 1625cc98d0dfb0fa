// Basic value types of the game state: 16-bit integers and booleans (-1 true,
// 0 false), 32-bit counters, the fixed-point currency, the tagged hand-off
// value, and the number conversions every rule uses.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

namespace kv {

using Int16 = std::int16_t;
using Int32 = std::int32_t;
using Bool16 = std::int16_t;  // -1 true, 0 false

inline constexpr Bool16 kTrue = -1;
inline constexpr Bool16 kFalse = 0;

inline constexpr Bool16 ToBool16(bool b) { return b ? kTrue : kFalse; }

// The one reading of a flag: any value but 0 is true. What the game stores is
// always -1 or 0 (NormaliseFlags brings loaded and edited values back to that),
// so a test against -1 and a test against 0 never disagree.
inline constexpr bool IsTrue(Bool16 flag) { return flag != 0; }
inline constexpr Bool16 NormalFlag(Bool16 flag) { return ToBool16(IsTrue(flag)); }

// Saturating store into a 16-bit field: values that only grow stop at the limit
// instead of wrapping.
inline constexpr Int16 Sat16(long long v) {
  if (v > std::numeric_limits<Int16>::max()) return std::numeric_limits<Int16>::max();
  if (v < std::numeric_limits<Int16>::min()) return std::numeric_limits<Int16>::min();
  return static_cast<Int16>(v);
}
inline constexpr Int32 Sat32(long long v) {
  if (v > std::numeric_limits<Int32>::max()) return std::numeric_limits<Int32>::max();
  if (v < std::numeric_limits<Int32>::min()) return std::numeric_limits<Int32>::min();
  return static_cast<Int32>(v);
}

// Int(x): the largest whole number not above x (Int(-7.07) = -8).
inline double IntFloor(double x) { return std::floor(x); }

// A real value stored into an integer: nearest whole number, a half to the even
// neighbour (2.5 -> 2, 3.5 -> 4).
inline double RoundEven(double x) { return std::nearbyint(x); }  // default FE_TONEAREST
inline Int16 ToInt16(double x) { return Sat16(static_cast<long long>(RoundEven(x))); }
inline Int32 ToInt32(double x) { return Sat32(static_cast<long long>(RoundEven(x))); }

// 64-bit fixed-point amount with four decimal places.
struct Currency {
  std::int64_t raw = 0;  // value * 10000
  static Currency FromDouble(double v) {
    return Currency{static_cast<std::int64_t>(std::nearbyint(v * 10000.0))};
  }
  double ToDouble() const { return static_cast<double>(raw) / 10000.0; }
  friend bool operator==(const Currency&, const Currency&) = default;
};

// A value that holds a number, a text or a boolean, and is empty until set.
struct Tagged {
  std::variant<std::monostate, double, std::string, bool> v;
  bool IsEmpty() const { return std::holds_alternative<std::monostate>(v); }
  bool IsText(const std::string& s) const {
    auto* p = std::get_if<std::string>(&v);
    return p && *p == s;
  }
  std::string Text() const {
    if (auto* p = std::get_if<std::string>(&v)) return *p;
    return {};
  }
  double Number() const {
    if (auto* p = std::get_if<double>(&v)) return *p;
    if (auto* b = std::get_if<bool>(&v)) return *b ? -1.0 : 0.0;
    return 0.0;
  }
  bool Truth() const {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* p = std::get_if<double>(&v)) return *p != 0.0;
    return false;
  }
  void Clear() { v = std::monostate{}; }
  Tagged& operator=(const std::string& s) { v = s; return *this; }
  Tagged& operator=(const char* s) { v = std::string(s); return *this; }
  Tagged& operator=(double d) { v = d; return *this; }
  Tagged& operator=(int d) { v = static_cast<double>(d); return *this; }
  Tagged& operator=(bool b) { v = b; return *this; }
};

// Texts of the game are held as 8-bit (Latin-1) strings, the encoding of the
// saved-game files.
using Text = std::string;

// Trim leading and trailing blanks.
std::string Trim(const std::string& s);

}  // namespace kv
