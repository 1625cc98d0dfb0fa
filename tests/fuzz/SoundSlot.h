// The slot the slot reader's fuzz target damages: a new game's first world
// with one event, as the game writes it. Its seed maker builds the same slot,
// so a seed's first byte picks the file it was made for.
#pragma once

#include <string_view>

#include "colony/Founding.h"
#include "game/FirstWorld.h"
#include "save/SavedGame.h"
#include "state/Game.h"

namespace kv::fuzz {

// Ends one edit of a fuzz input and starts the next, so one input can damage
// several files at once (a count in one file, the records in another).
inline constexpr std::string_view kEditMark{"\xfe\xffKV", 4};

inline void MakeSoundGame(Game& g) {
  g.rng.Seed(5);
  InitGameState(g);
  BuildFirstWorld(g);
  g.Events.AddEvent(3, "A probe was lost at Ares.");
}

inline const SlotImage& SoundSlot() {
  static const SlotImage image = [] {
    Game g;
    MakeSoundGame(g);
    SlotImage im;
    SlotError e;
    if (!EncodeSlot(g, im, e)) __builtin_trap();
    return im;
  }();
  return image;
}

}  // namespace kv::fuzz
