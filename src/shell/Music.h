// Background music: the four play lists of MIDI songs, the temporary music
// directory and the stopwatch.
#pragma once

#include "state/Game.h"

namespace kv {

// LoadSettings' music step: stops every list when music is off, ticks the
// current list when it is on.
void ApplyMusicSetting(Game& g);
// The end of the program: every list reset, then the temporary songs deleted.
void EndMusic(Game& g);

}  // namespace kv
