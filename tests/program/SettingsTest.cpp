// kv.ini: its 30-byte record, the round trip, and every damaged form falling
// back to the defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "common/ScriptedPlayer.h"
#include "common/TestNames.h"
#include "program/Settings.h"

namespace kv {
namespace {

using Bytes = std::vector<unsigned char>;

// Holds the settings file to its bytes: records built by hand are written and loaded, and a saved
// one is read back raw. Record lays out two 16-bit flags at 0 and 2, the style name padded with
// spaces to 20 bytes at 4, and zeros after it; a size under 30 gives a cut file. Damage has two
// levels: a short file or a bad flag makes LoadSettings return false and take the defaults
// throughout, while a bad style name is replaced alone.
Bytes Record(Int16 sound, Int16 music, const std::string& style, std::size_t size = 30) {
  Bytes b(size, 0);
  // The low byte goes first; kTrue is -1 and becomes FF FF. A value that does not fit whole is
  // left out, so a small size cannot lead to a write past the end.
  auto put = [&](std::size_t at, Int16 v) {
    if (at + 1 >= size) return;
    b[at] = static_cast<unsigned char>(static_cast<std::uint16_t>(v) & 0xFF);
    b[at + 1] = static_cast<unsigned char>(static_cast<std::uint16_t>(v) >> 8);
  };
  put(0, sound);
  put(2, music);
  for (std::size_t i = 0; i < 20 && 4 + i < size; ++i) b[4 + i] = i < style.size() ? style[i] : ' ';
  return b;
}

void WriteFile(const std::filesystem::path& p, const Bytes& b) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// A missing file gives an empty vector, since a stream that failed to open is at its end straight
// away.
Bytes ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST(Settings, SaveWritesTheRecordByteForByteAndLoadReadsItBack) {
  test::TestGame tg;
  tg.g.SoundEffectsOn = kFalse;
  tg.g.MusicOn = kTrue;
  tg.g.ButtonStyleFile = "\\simpbtn.ccb";
  ASSERT_TRUE(SaveSettings(tg.g));
  const auto file = tg.g.GamePath("\\kv.ini");
  const Bytes b = ReadFile(file);
  ASSERT_EQ(b.size(), 30u);
  EXPECT_EQ(b[0], 0x00);
  EXPECT_EQ(b[1], 0x00);
  EXPECT_EQ(b[2], 0xFF);
  EXPECT_EQ(b[3], 0xFF);
  // The name has 12 characters, and 8 spaces fill the field of 20.
  EXPECT_EQ(std::string(b.begin() + 4, b.begin() + 24), "\\simpbtn.ccb        ");
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));

  // The three settings are changed first, so the values checked below must have come from the
  // file.
  tg.g.SoundEffectsOn = kTrue;
  tg.g.MusicOn = kFalse;
  tg.g.ButtonStyleFile.clear();
  EXPECT_TRUE(LoadSettings(tg.g));
  EXPECT_EQ(tg.g.SoundEffectsOn, kFalse);
  EXPECT_EQ(tg.g.MusicOn, kTrue);
  EXPECT_EQ(tg.g.ButtonStyleFile, "\\simpbtn.ccb");
}

// `readable` can be true while `style` is the default: the record was accepted and its name was
// not.
struct FileCase {
  const char* what;
  std::optional<Bytes> contents;  // nullopt: no file at all
  bool readable;                  // LoadSettings' result
  Int16 sound, music;
  const char* style;
};

class SettingsFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(SettingsFile, GivesTheExpectedSettings) {
  const FileCase& c = GetParam();
  test::TestGame tg;
  tg.g.SoundEffectsOn = 7;  // anything: the file or the defaults must replace it
  tg.g.MusicOn = 7;
  tg.g.ButtonStyleFile = "junk";
  if (c.contents) WriteFile(tg.g.GamePath("\\kv.ini"), *c.contents);
  EXPECT_EQ(LoadSettings(tg.g), c.readable) << c.what;
  EXPECT_EQ(tg.g.SoundEffectsOn, c.sound) << c.what;
  EXPECT_EQ(tg.g.MusicOn, c.music) << c.what;
  EXPECT_EQ(tg.g.ButtonStyleFile, c.style) << c.what;
}

// kSimp is not the default, so a case that expects it proves the name came from the file; kDef is
// also what a bad name turns into.
const char* const kDef = "\\anibtn3D1.ccb";
const char* const kSimp = "\\simpbtn.ccb";

// The shortest record accepted is 2 + 2 + 20 = 24 bytes; 23 are refused. Spaces and letter case
// are evened out, so the setting ends up spelled as kSimp. The name with a zero byte is given its
// length, 12, because a string made from the literal alone would stop at the zero.
INSTANTIATE_TEST_SUITE_P(
    Forms, SettingsFile,
    ::testing::Values(
        FileCase{"missing", std::nullopt, false, kTrue, kTrue, kDef},
        FileCase{"empty", Bytes{}, false, kTrue, kTrue, kDef},
        FileCase{"short: flags only", Record(0, 0, "", 4), false, kTrue, kTrue, kDef},
        FileCase{"short: style cut", Record(0, 0, kSimp, 23), false, kTrue, kTrue, kDef},
        FileCase{"no filler (24 bytes) is enough", Record(0, kTrue, kSimp, 24), true, kFalse, kTrue, kSimp},
        FileCase{"both off", Record(0, 0, kDef), true, kFalse, kFalse, kDef},
        FileCase{"flag out of range", Record(1, 0, kSimp), false, kTrue, kTrue, kDef},
        FileCase{"garbage flags", Record(0x4141, 0x4141, kSimp), false, kTrue, kTrue, kDef},
        FileCase{"spaces round the name", Record(0, 0, "  \\simpbtn.ccb"), true, kFalse, kFalse, kSimp},
        FileCase{"other letter case", Record(kTrue, 0, "\\SIMPBTN.CCB"), true, kTrue, kFalse, kSimp},
        FileCase{"path outside the folder", Record(kTrue, 0, "\\..\\..\\etc\\passwd"), true, kTrue, kFalse, kDef},
        FileCase{"unknown style", Record(0, kTrue, "\\Anibtnve.ccb"), true, kFalse, kTrue, kDef},
        FileCase{"blank style", Record(0, kTrue, ""), true, kFalse, kTrue, kDef},
        FileCase{"zero bytes in the name", Record(0, 0, std::string("\\simp\0tn.ccb", 12)), true, kFalse, kFalse,
                 kDef},
        FileCase{"longer file: only record 1 counts", [] {
                   // The second record has the opposite flags and the other style, so reading the
                   // wrong one would change all three values.
                   Bytes b = Record(0, kTrue, kSimp);
                   Bytes more = Record(kTrue, 0, kDef);
                   b.insert(b.end(), more.begin(), more.end());
                   return b;
                 }(),
                 true, kFalse, kTrue, kSimp}),
    [](const auto& param) { return test::CaseName(param.param.what); });

TEST(Settings, SaveNeverWritesAForeignStyleName) {
  test::TestGame tg;
  tg.g.SoundEffectsOn = kTrue;
  tg.g.MusicOn = kTrue;
  tg.g.ButtonStyleFile = "\\..\\somewhere.ccb";
  ASSERT_TRUE(SaveSettings(tg.g));
  const Bytes b = ReadFile(tg.g.GamePath("\\kv.ini"));
  // The default name, 14 characters and 6 spaces, is written in place of the foreign path, so the
  // next start does not find that path in the file.
  EXPECT_EQ(std::string(b.begin() + 4, b.begin() + 24), "\\anibtn3D1.ccb      ");
}

TEST(Settings, SaveIntoAMissingFolderFailsAndLeavesTheGameAlone) {
  test::TestGame tg;
  tg.g.programFolder = std::filesystem::path(tg.folder) / "no" / "such" / "folder";
  // kFalse is the opposite of the default, so kTrue at the end shows that the failed load put the
  // defaults in.
  tg.g.SoundEffectsOn = kFalse;
  EXPECT_FALSE(SaveSettings(tg.g));
  EXPECT_FALSE(LoadSettings(tg.g));
  EXPECT_EQ(tg.g.SoundEffectsOn, kTrue);
}

}  // namespace
}  // namespace kv
