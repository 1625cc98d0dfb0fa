// The program's start: the command-line switch, the music's preparation, the
// reminders file with the welcome reminder, and the settings. The start-up
// window runs these steps around its own (showing itself, the slide timer).
#pragma once

#include <string>

#include "state/Game.h"

namespace kv {

// WSwitch: 1 when the whole command line is exactly "/w", else 0.
Int16 CommandLineSwitch(const std::string& wholeCommandLine);

// Slides shown before the intro story: the publisher's logo, the maker's logo
// and the title picture, and with /w a second publisher's logo after the first.
inline int StartupSlideCount(const Game& g) { return g.WSwitch == 1 ? 4 : 3; }

// The music's preparation: the songs copied into the temporary music
// directory, the four play lists filled, and (when none is chosen yet) one
// list drawn at random from a clock-seeded generator.
void PrepareStartupMusic(Game& g);

// The start-up up to the slides: the music prepared, the reminders file created
// when missing, and the welcome reminder shown unless the player turned it off
// (it returns when the reminder has been closed).
void StartupBeforeSlides(Game& g);

// The start-up's music and settings: the default button style, music on and the
// suite started, then the settings file read (which stops the music again when
// it is off there).
void StartupSettings(Game& g);

}  // namespace kv
