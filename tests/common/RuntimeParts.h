// A part of the game that it uses when it runs and that the set-up installs
// (MIDI playback, the General MIDI sound font, the fonts, the Wayland
// platform) is missing. scripts/test.sh sets KV_REQUIRE_RUNTIME=1, which turns
// that into a failure; on a developer's machine without it the test is skipped.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace kv::test {

inline bool RuntimePartsRequired() {
  const char* v = std::getenv("KV_REQUIRE_RUNTIME");
  return v && std::strcmp(v, "1") == 0;
}

}  // namespace kv::test

// Ends the test: fails it where the set-up should have installed the part,
// skips it elsewhere. `why` is streamed, as with GTEST_SKIP().
#define KV_RUNTIME_PART_MISSING(why)                                                    \
  do {                                                                                  \
    if (::kv::test::RuntimePartsRequired()) {                                           \
      GTEST_FAIL() << why << " (the set-up installs it; KV_REQUIRE_RUNTIME=1)";         \
    } else {                                                                            \
      GTEST_SKIP() << why;                                                              \
    }                                                                                   \
  } while (0)
