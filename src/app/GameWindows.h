// The wiring of every window of the game: the one list of windows by id with
// what opens each.
#pragma once

namespace kv::ui {

// Puts every window of the game with its openers in the registry's place.
void RegisterGameWindows();

}  // namespace kv::ui
