/*
 * Reads and writes the settings as one fixed-size binary record: two 16-bit flags, then a
 * space-padded style name, then zero filler. Loading decodes the record, falls back to defaults if
 * that fails, copies the values into the Game and applies the music setting last. Saving runs the
 * other way and replaces the old file by rename.
 */
#include "shell/Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "shell/Music.h"
#include "state/Text.h"

namespace kv {

namespace {
// Low byte first whatever the host's byte order: 258 (0x0102) is stored as 02 01. Going through
// unsigned keeps the shift well defined for negatives.
void PutInt16(unsigned char* p, Int16 v) {
  const auto u = static_cast<std::uint16_t>(v);
  p[0] = static_cast<unsigned char>(u & 0xFF);
  p[1] = static_cast<unsigned char>(u >> 8);
}
Int16 GetInt16(const unsigned char* p) {
  return static_cast<Int16>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}
bool IsFlag(Int16 v) { return v == kTrue || v == kFalse; }

}  // namespace

std::array<unsigned char, SettingsRecord::kSize> SettingsRecord::Encode() const {
  std::array<unsigned char, kSize> b{};
  PutInt16(&b[0], SoundEffects);
  PutInt16(&b[2], Music);
  std::fill(b.begin() + 4, b.begin() + 4 + kStyleLength, static_cast<unsigned char>(' '));
  // Longer names are cut to the field width; shorter ones keep the spaces filled in above.
  const std::size_t n = std::min(ButtonStyle.size(), kStyleLength);
  std::copy_n(ButtonStyle.begin(), n, b.begin() + 4);
  return b;  // the filler stays zero
}

bool SettingsRecord::Decode(const unsigned char* bytes, std::size_t size, SettingsRecord& out) {
  // The filler is not required, so a record that ends right after the style name still decodes.
  if (size < 4 + kStyleLength) return false;
  const Int16 sound = GetInt16(bytes);
  const Int16 music = GetInt16(bytes + 2);
  // Checked before the first write to out, so a rejected record leaves it unchanged.
  if (!IsFlag(sound) || !IsFlag(music)) return false;
  out.SoundEffects = sound;
  out.Music = music;
  out.ButtonStyle.assign(reinterpret_cast<const char*>(bytes + 4), kStyleLength);
  return true;
}

// Any name but the simple style, including an empty one, becomes the default.
std::string CheckedButtonStyle(const std::string& name) {
  const std::string n = AsciiLower(Trim(name));
  if (n == AsciiLower(std::string(kSimpleButtonStyle))) return std::string(kSimpleButtonStyle);
  return std::string(kDefaultButtonStyle);
}

bool LoadSettings(Game& g) {
  SettingsRecord rec;
  bool ok = false;
  {
    std::ifstream in(g.GamePath(kSettingsFile), std::ios::binary);
    if (in) {
      std::array<unsigned char, SettingsRecord::kSize> buf{};
      in.read(reinterpret_cast<char*>(buf.data()), static_cast<std::streamsize>(buf.size()));
      // A short file puts the stream in a failed state, but gcount still reports the bytes read,
      // and Decode judges by that.
      ok = SettingsRecord::Decode(buf.data(), static_cast<std::size_t>(in.gcount()), rec);
    }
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
  const auto file = g.GamePath(kSettingsFile);
  auto tmp = file;
  tmp += ".new";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered bytes, so a late write error shows up in the check below.
    out.close();
    if (!out) {
      std::error_code ec;
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  // Until this succeeds, the previous settings file stays untouched.
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace kv
