// Sound output through SDL2_mixer: wave effects (several may overlap) and one
// MIDI song at a time. Every call is a silent no-op when no sound device could
// be opened; the game keeps running.
#pragma once

#include <string>

namespace kv::audio {

// Opens the device once; false (and silence from then on) when there is none.
bool Init();
void Shutdown();
bool Available();
// Plays a wave file asynchronously; a missing file stays silent.
void PlayWave(const std::string& path);

}  // namespace kv::audio
