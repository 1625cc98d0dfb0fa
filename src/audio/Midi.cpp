/*
 * Opens and plays one MIDI song at a time through SDL_mixer. Open first passes the one-time check
 * in Ready, which settles whether this player can sound or stays silent with a reason. The open
 * song is shared by all players through g_song, so opening one frees the one before.
 */
#include "audio/Midi.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "audio/Audio.h"

namespace kv::audio {

namespace {
Mix_Music* g_song = nullptr;  // the one open song, whichever player opened it

bool IsFile(const std::string& p) {
  std::error_code ec;
  return !p.empty() && std::filesystem::is_regular_file(p, ec);
}
}  // namespace

std::string FindSoundFont() {
  // When the variable is set but names no regular file, the result is empty and the packaged fonts
  // are not tried.
  if (const char* env = std::getenv("KV_SOUNDFONT")) return IsFile(env) ? std::string(env) : std::string();
  // The sound font of the timgm6mb-soundfont package, then the system's default.
  for (const char* p : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/soundfonts/TimGM6mb.sf2",
                        "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/soundfonts/default.sf2"})
    if (IsFile(p)) return p;
  return {};
}

// Shutdown calls this before it closes the device; the pointer is cleared so that a later Close or
// destructor does not free the song twice.
void ReleaseMidi() {
  if (!g_song) return;
  Mix_HaltMusic();
  Mix_FreeMusic(g_song);
  g_song = nullptr;
}

MidiPlayer::MidiPlayer(std::string soundFont) : soundFont_(std::move(soundFont)) {}

MidiPlayer::~MidiPlayer() { Close(); }

bool MidiPlayer::Ready() {
  if (state_ != 0) return state_ > 0;
  // Set first, so each early return below leaves the player silent for good.
  state_ = -1;
  // Songs go through FluidSynth only: the other MIDI players of the library
  // would look for instruments of their own elsewhere.
  SDL_SetHint("SDL_MIXER_DISABLE_TIMIDITY", "1");
  SDL_SetHint("SDL_MIXER_DISABLE_NATIVEMIDI", "1");
  if (!IsFile(soundFont_)) {
    reason_ = "The General MIDI sound font is missing, so the game plays without music.";
    return false;
  }
  if (!Init()) {
    reason_ = "No sound device was found, so the game plays without music.";
    return false;
  }
  Mix_Init(MIX_INIT_MID);
  if (!Mix_HasMusicDecoder("FLUIDSYNTH")) {
    reason_ = "MIDI playback is not available, so the game plays without music.";
    return false;
  }
  Mix_SetSoundFonts(soundFont_.c_str());
  state_ = 1;
  return true;
}

bool MidiPlayer::Open(const std::string& path) {
  if (!Ready()) return false;
  ReleaseMidi();
  g_song = Mix_LoadMUS(path.c_str());
  return g_song != nullptr;
}

void MidiPlayer::Play() {
  if (state_ > 0 && g_song && Available()) Mix_PlayMusic(g_song, 1);
}

void MidiPlayer::Close() {
  if (state_ > 0 && Available()) ReleaseMidi();
}

// Wraps after about 49.7 days, so only unsigned differences between two readings mean anything.
std::uint32_t MidiPlayer::NowMs() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::string MidiPlayer::SilentReason() {
  Ready();
  return reason_;
}

}  // namespace kv::audio
