// Names of parameterised test cases. GoogleTest takes letters, digits and '_'
// only, and without a name of its own a case is known by its index (or by the
// raw bytes of its parameter), which changes when a case is added or from one
// build to the next: tests.NamesAreReadableAndStable guards that.
#pragma once

#include <csignal>
#include <string>
#include <string_view>

namespace kv::test {

// "short: style cut" -> "short_style_cut": each run of other characters
// becomes one '_'.
inline std::string CaseName(std::string_view text) {
  std::string n;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const bool word = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (word) n += ch;
    else if (!n.empty() && n.back() != '_') n += '_';
  }
  while (!n.empty() && n.back() == '_') n.pop_back();
  return n;
}

// SIGTERM -> "Term", the way the signal's own name reads.
inline std::string SignalName(int sig) {
  switch (sig) {
    case SIGTERM: return "Term";
    case SIGINT: return "Int";
    case SIGHUP: return "Hup";
    case SIGQUIT: return "Quit";
    default: return "Signal" + std::to_string(sig);
  }
}

}  // namespace kv::test
