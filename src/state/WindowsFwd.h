// The window ids by name only, for the headers of the rules: a rule's header
// that passes a WindowId or a WindowRequest along needs no list of windows, so
// a new window rebuilds only the files that name one (state/Windows.h).
#pragma once

#include <cstdint>

namespace kv {

enum class WindowId : std::uint8_t;
enum class WindowMode : std::uint8_t;
struct WindowRequest;

}  // namespace kv
