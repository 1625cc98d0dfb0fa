/*
 * Looks up window openers by name in one shared map, built on first use so that static
 * registrations can fill it in whatever order they run.
 */
#include "shell/ui/Registry.h"

namespace kv::ui {

std::map<std::string, WindowOpener>& WindowOpeners() {
  static std::map<std::string, WindowOpener> openers;
  return openers;
}

bool OpenRegisteredWindow(Game& g, const std::string& name) {
  auto& m = WindowOpeners();
  auto it = m.find(name);
  if (it == m.end()) return false;
  it->second(g);
  return true;
}

}  // namespace kv::ui
