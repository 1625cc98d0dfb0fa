/*
 * Converts the player's settings to a fixed byte record and back, and moves them between that
 * record and the Game. Loading decodes the file's bytes, falls back to a default record when that
 * fails, and filters the style name before the game sees it. Saving filters the name and
 * normalises the flags before encoding them.
 */
#include "program/Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include "program/Music.h"
#include "state/FileKit.h"
#include "state/Text.h"

namespace kv {

namespace {
bool IsFlag(Int16 v) { return v == kTrue || v == kFalse; }

}  // namespace

std::array<unsigned char, SettingsRecord::kSize> SettingsRecord::Encode() const {
  std::array<unsigned char, kSize> b{};
  PutI16At(&b[0], SoundEffects);
  PutI16At(&b[2], Music);
  std::fill(b.begin() + 4, b.begin() + 4 + kStyleLength, static_cast<unsigned char>(' '));
  // A name is cut at 20 characters, and a shorter one keeps spaces behind it: the 14-character
  // default fills bytes 4 to 17 and leaves 18 to 23 blank.
  const std::size_t n = std::min(ButtonStyle.size(), kStyleLength);
  std::copy_n(ButtonStyle.begin(), n, b.begin() + 4);
  return b;  // the filler stays zero
}

bool SettingsRecord::Decode(const unsigned char* bytes, std::size_t size, SettingsRecord& out) {
  // 24 bytes are enough, because the filler is not read. Size and flags are checked before the
  // first assignment, so a refused record leaves out untouched.
  if (size < 4 + kStyleLength) return false;
  const Int16 sound = GetI16At(bytes);
  const Int16 music = GetI16At(bytes + 2);
  if (!IsFlag(sound) || !IsFlag(music)) return false;
  out.SoundEffects = sound;
  out.Music = music;
  // The padding blanks are kept here; CheckedButtonStyle trims them before it compares.
  out.ButtonStyle.assign(reinterpret_cast<const char*>(bytes + 4), kStyleLength);
  return true;
}

std::string CheckedButtonStyle(const std::string& name) {
  const std::string n = AsciiLower(Trim(name));
  if (n == AsciiLower(std::string(kSimpleButtonStyle))) return std::string(kSimpleButtonStyle);
  return std::string(kDefaultButtonStyle);
}

bool LoadSettings(Game& g) {
  SettingsRecord rec;
  bool ok = false;
  {
    // Only a regular file is read: a pipe or a link in its place counts as no file.
    std::string bytes;
    if (ReadRegularFile(g.GamePath(kSettingsFile), 1 << 16, bytes) == ReadResult::Ok)
      ok = SettingsRecord::Decode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                  std::min<std::size_t>(bytes.size(), SettingsRecord::kSize), rec);
  }
  if (!ok) rec = SettingsRecord{};
  g.SoundEffectsOn = rec.SoundEffects;
  g.MusicOn = rec.Music;
  g.ButtonStyleFile = CheckedButtonStyle(rec.ButtonStyle);
  ApplyMusicSetting(g);
  return ok;
}

bool SaveSettings(const Game& g) {
  SettingsRecord rec;
  rec.SoundEffects = NormalFlag(g.SoundEffectsOn);
  rec.Music = NormalFlag(g.MusicOn);
  rec.ButtonStyle = CheckedButtonStyle(g.ButtonStyleFile);
  const auto bytes = rec.Encode();
  return ReplaceFile(g.GamePath(kSettingsFile),
                     std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace kv
