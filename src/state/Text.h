// Small text helpers over the game's Latin-1 byte strings.
#pragma once

#include <string>

namespace kv {

// `s` with A-Z turned to a-z; every other byte as it is (file names and the
// game's own words compare without regard to case this way, in any locale).
inline std::string AsciiLower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace kv
