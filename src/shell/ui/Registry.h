// Windows are opened by name: each window file registers an opener with
// KV_REGISTER_WINDOW, so rules can ask for "Form5" without knowing widgets.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "state/Game.h"

namespace kv::ui {

using WindowOpener = std::function<void(Game&)>;

std::map<std::string, WindowOpener>& WindowOpeners();
bool OpenRegisteredWindow(Game& g, const std::string& name);

struct WindowRegistration {
  WindowRegistration(const char* name, WindowOpener fn) { WindowOpeners()[name] = std::move(fn); }
};

#define KV_REGISTER_WINDOW_CAT2(a, b) a##b
#define KV_REGISTER_WINDOW_CAT(a, b) KV_REGISTER_WINDOW_CAT2(a, b)
#define KV_REGISTER_WINDOW(name, fn) \
  static ::kv::ui::WindowRegistration KV_REGISTER_WINDOW_CAT(kvWindowReg_, __LINE__)(name, fn)

}  // namespace kv::ui
