// Writes the game's 21 songs into the program folder as Standard MIDI Files
// (the MIDI file in MidiFile, the music in Composer, the songs in Songs). The
// result is the same on every build; a song that cannot be written fails the
// build.
#include <cstdio>
#include <string>

#include "Composer.h"
#include "Song.h"

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : ".";
  int failed = 0;
  for (const auto& def : kvmusic::Songs()) {
    const std::string path = dir + "/" + def.file;
    if (!kvmusic::ComposeSong(def, path)) {
      std::fprintf(stderr, "kv_gen_music: cannot write %s\n", path.c_str());
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}
