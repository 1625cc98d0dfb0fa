// The player's settings: sound effects, music and the look of the animated
// buttons, kept in kv.ini in the program folder as one 30-byte record.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/Game.h"

namespace kv {

// The two button-style files a setting may name; any other name reads back as
// the first, so the settings file can never point the buttons elsewhere.
inline constexpr std::string_view kDefaultButtonStyle = "\\anibtn3D1.ccb";
inline constexpr std::string_view kSimpleButtonStyle = "\\simpbtn.ccb";
inline constexpr const char* kSettingsFile = "\\kv.ini";

// One record of kv.ini: SoundEffects (2 bytes, -1/0), Music (2 bytes, -1/0),
// ButtonStyle (20 characters, space-padded), 6 bytes of filler.
struct SettingsRecord {
  static constexpr std::size_t kSize = 30;
  static constexpr std::size_t kStyleLength = 20;
  Int16 SoundEffects = kTrue;
  Int16 Music = kTrue;
  std::string ButtonStyle = std::string(kDefaultButtonStyle);

  std::array<unsigned char, kSize> Encode() const;
  // False when the bytes are too short or a flag is neither -1 nor 0.
  static bool Decode(const unsigned char* bytes, std::size_t size, SettingsRecord& out);
};

// The style name as the game uses it: one of the two names (matched without
// regard to blanks or letter case), otherwise the default.
std::string CheckedButtonStyle(const std::string& name);

// Reads kv.ini into SoundEffectsOn, MusicOn and ButtonStyleFile, then starts or
// stops the music. A missing, empty, short or damaged file gives the defaults
// (sound and music on, "\anibtn3D1.ccb"). Returns false when the defaults had
// to be taken.
bool LoadSettings(Game& g);
// Writes the three settings as record 1 of kv.ini (a new file is written
// beside it first and swapped in). Returns false when it cannot be written.
bool SaveSettings(const Game& g);

}  // namespace kv
