// Placeholder until the play lists land.
#include "shell/Music.h"

namespace kv {
void ApplyMusicSetting(Game&) {}
void EndMusic(Game&) {}
}  // namespace kv
