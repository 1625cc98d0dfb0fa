#include "audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "audio/Midi.h"

namespace kv::audio {

namespace {
int g_state = 0;  // 0 not tried, 1 open, -1 no device
std::map<std::string, Mix_Chunk*> g_chunks;
}  // namespace

bool Init() {
  if (g_state != 0) return g_state > 0;
  g_state = -1;
  // The program ends through its own path on SIGTERM, SIGINT and SIGHUP: SDL
  // must not take those signals for itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(16);
  g_state = 1;
  return true;
}

bool Available() { return g_state > 0; }

void Shutdown() {
  if (g_state <= 0) {
    g_state = 0;  // the next sound tries the device again
    return;
  }
  ReleaseMidi();
  Mix_HaltChannel(-1);
  for (auto& [k, c] : g_chunks)
    if (c) Mix_FreeChunk(c);
  g_chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_state = 0;
}

void PlayWave(const std::string& path) {
  if (!Init()) return;
  auto it = g_chunks.find(path);
  if (it == g_chunks.end()) it = g_chunks.emplace(path, Mix_LoadWAV(path.c_str())).first;
  if (!it->second) return;
  // Every channel busy (a heavy battle): the oldest sound makes way.
  if (Mix_PlayChannel(-1, it->second, 0) < 0) {
    const int oldest = Mix_GroupOldest(-1);
    if (oldest >= 0) Mix_PlayChannel(oldest, it->second, 0);
  }
}

}  // namespace kv::audio
