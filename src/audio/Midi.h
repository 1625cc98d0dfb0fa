// MIDI songs through SDL2_mixer's FluidSynth playback with the installed
// General MIDI sound font. With no sound device, no sound font or no MIDI
// playback the player stays silent and says why (SilentReason), once checked.
#pragma once

#include <string>

#include "program/Music.h"

namespace kv::audio {

// The General MIDI sound font the songs are played with ("" when none is
// installed). KV_SOUNDFONT in the environment names another one.
std::string FindSoundFont();

class MidiPlayer : public MusicDevice {
 public:
  explicit MidiPlayer(std::string soundFont = FindSoundFont());
  ~MidiPlayer() override;

  bool Open(const std::string& path) override;
  void Play() override;
  void Close() override;
  std::uint32_t NowMs() override;
  std::string SilentReason() override;

 private:
  bool Ready();  // the device, the sound font and the MIDI playback, checked once
  std::string soundFont_;
  int state_ = 0;  // 0 not checked, 1 ready, -1 silent
  std::string reason_;
};

// Frees the song that is open (the sound device is about to close).
void ReleaseMidi();

}  // namespace kv::audio
