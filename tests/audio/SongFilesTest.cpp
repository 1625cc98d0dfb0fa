// The 21 songs the build writes into the program folder: each one a valid
// Standard MIDI File of about the length its play list counts on, a real piece
// (several voices, instruments, drums where it has them), no two alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <algorithm>
#include <unistd.h>

#include <SDL_mixer.h>

#include "audio/Midi.h"
#include "common/RuntimeParts.h"
#include "program/Music.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Resolves the link to the running binary, so the songs are looked up beside the test program
// whatever the working directory is.
fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// A small reader of Standard MIDI Files: enough to check the structure, the
// tempo map, the notes and the length in seconds.
struct SmfInfo {
  std::string error;  // empty when the file is well formed
  int format = -1;
  int tracks = 0;
  int division = 0;
  double seconds = 0;
  int notes = 0;
  std::set<int> channelsWithNotes;
  // Filled in file order, so a later program change on the same channel leaves the entry alone.
  std::map<int, int> programs;  // channel -> first program
  int hangingNotes = 0;         // note-ons never switched off
  // Holds at most 64 pitches in file order: the first track's notes come before the second's, even
  // where they sound together.
  std::vector<int> firstPitches;
  std::vector<double> tempos;
};

// Walks the header and then each track chunk, and turns ticks into seconds only at the end,
// because any track may carry tempo events. A fault returns at once with error set and the other
// fields only partly filled, so callers check error first. A file that cannot be opened reads as
// empty and gives "no header".
SmfInfo ReadSmf(const fs::path& path) {
  SmfInfo info;
  std::ifstream f(path, std::ios::binary);
  const std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::size_t i = 0;
  auto fail = [&](const std::string& e) {
    info.error = e;
    return info;
  };
  // Big-endian, with no bounds check of its own: callers test the size first.
  auto u32 = [&](std::size_t at) {
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) | b[at + 3];
  };
  auto u16 = [&](std::size_t at) { return (int(b[at]) << 8) | b[at + 1]; };
  if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || u32(4) != 6) return fail("no header");
  info.format = u16(8);
  info.tracks = u16(10);
  info.division = u16(12);
  // A set top bit would mean time-code units instead of ticks per quarter note. Zero must go too,
  // since the division is a divisor below.
  if (info.division <= 0 || info.division >= 0x8000) return fail("bad division");
  i = 14;
  std::vector<std::pair<std::uint64_t, std::uint32_t>> tempoMap;  // tick, microseconds per quarter
  std::uint64_t lastTick = 0;
  for (int t = 0; t < info.tracks; ++t) {
    if (i + 8 > b.size() || std::string(b.begin() + static_cast<long>(i), b.begin() + static_cast<long>(i) + 4) != "MTrk")
      return fail("track " + std::to_string(t) + " missing");
    // Once end is known to lie inside the file, the event checks need to compare against end
    // alone.
    const std::size_t end = i + 8 + u32(i + 4);
    if (end > b.size()) return fail("track " + std::to_string(t) + " runs past the end");
    std::size_t j = i + 8;
    std::uint64_t tick = 0;
    std::uint8_t running = 0;
    bool ended = false;
    std::map<int, int> on;  // channel*128+pitch -> count
    // Reads a variable-length number at j and moves j past it: seven bits per byte, high bit set
    // while more follow. Bytes 0x81 0x48 give (1 << 7) | 72 = 200. Fails at the end of the track
    // or when a fourth byte still asks for more.
    auto vlq = [&](std::uint32_t& v) {
      v = 0;
      for (int k = 0; k < 4; ++k) {
        if (j >= end) return false;
        const std::uint8_t c = b[j++];
        v = (v << 7) | (c & 0x7F);
        if (!(c & 0x80)) return true;
      }
      return false;
    };
    while (j < end) {
      // Tested before each further event, so the end-of-track event has to be the last thing in
      // its chunk.
      if (ended) return fail("events after the end of track");
      std::uint32_t delta;
      if (!vlq(delta)) return fail("bad delta");
      tick += delta;
      if (j >= end) return fail("truncated event");
      std::uint8_t st = b[j];
      if (st == 0xFF) {
        if (j + 2 > end) return fail("truncated meta");
        const std::uint8_t type = b[j + 1];
        j += 2;
        std::uint32_t len;
        if (!vlq(len) || j + len > end) return fail("bad meta length");
        // Three big-endian bytes: 07 A1 20 is 500000 microseconds per quarter note.
        if (type == 0x51 && len == 3) tempoMap.push_back({tick, (std::uint32_t(b[j]) << 16) | (b[j + 1] << 8) | b[j + 2]});
        if (type == 0x2F) ended = true;
        j += len;
        continue;
      }
      if (st == 0xF0 || st == 0xF7) {
        ++j;
        std::uint32_t len;
        if (!vlq(len) || j + len > end) return fail("bad sysex");
        j += len;
        continue;
      }
      // A byte with the high bit set is a new status and is consumed. Otherwise it is already the
      // first data byte, so j stays put and the previous status applies again.
      if (st & 0x80) {
        running = st;
        ++j;
      } else if (!running) {
        return fail("data byte without status");
      }
      st = running;
      const int hi = st & 0xF0, ch = st & 0x0F;
      // Program change and channel pressure carry one data byte, the other channel messages two.
      const int n = (hi == 0xC0 || hi == 0xD0) ? 1 : 2;
      if (j + static_cast<std::size_t>(n) > end) return fail("truncated channel event");
      const int d1 = b[j], d2 = n == 2 ? b[j + 1] : 0;
      if (d1 > 127 || d2 > 127) return fail("data byte above 127");
      j += static_cast<std::size_t>(n);
      // A note-on with velocity 0 counts as a note-off, handled in the next branch.
      if (hi == 0x90 && d2 > 0) {
        ++info.notes;
        info.channelsWithNotes.insert(ch);
        ++on[ch * 128 + d1];
        if (info.firstPitches.size() < 64) info.firstPitches.push_back(d1);
      } else if (hi == 0x80 || (hi == 0x90 && d2 == 0)) {
        // An off without a sounding note is ignored, so a count never drops below zero and cannot
        // hide a hanging note elsewhere.
        if (on[ch * 128 + d1] > 0) --on[ch * 128 + d1];
      } else if (hi == 0xC0 && !info.programs.count(ch)) {
        info.programs[ch] = d1;
      }
    }
    if (!ended) return fail("track " + std::to_string(t) + " has no end");
    // The counts are kept per track, so a note must be switched off in the track that started it.
    for (auto& [k, c] : on) info.hangingNotes += c;
    // Tracks run side by side from tick 0, so the longest one sets the length.
    lastTick = std::max(lastTick, tick);
    i = end;
  }
  if (i != b.size()) return fail("bytes after the last track");
  // Tempo events from several tracks are merged into tick order; without it the unsigned tk - at
  // below could wrap.
  std::sort(tempoMap.begin(), tempoMap.end());
  std::uint64_t at = 0;
  // The MIDI default of 120 beats per minute holds until the first tempo event.
  double us = 500000;
  for (auto [tk, tempo] : tempoMap) {
    // Each stretch is timed with the tempo in force before this event: 960 ticks at division 480
    // and 500000 microseconds last 1 second.
    info.seconds += double(tk - at) / info.division * us / 1e6;
    at = tk;
    us = tempo;
    info.tempos.push_back(60e6 / tempo);
  }
  // The stretch from the last tempo change to the end, or the whole song when there is none.
  info.seconds += double(lastTick - at) / info.division * us / 1e6;
  return info;
}

// The lengths the play lists count on.
const std::map<std::string, int>& Lengths() {
  static const std::map<std::string, int> m = {
      {"Kalvsuite.mid", 303}, {"Futury.mid", 200},  {"Discoer.mid", 88},   {"Kreswack.mid", 184},
      {"Metaly.mid", 84},     {"Psycho.mid", 218},  {"Bbfunk.mid", 103},   {"Octavio.mid", 272},
      {"Guit.mid", 154},      {"Ksonger.mid", 140}, {"5chorder.mid", 190}, {"Depresso.mid", 201},
      {"Unicopy.mid", 244},   {"Hiway.mid", 148},   {"Kresman.mid", 184},  {"16song.mid", 192},
      {"Mystery.mid", 230},   {"Grock.mid", 152},   {"Kweirder.mid", 120}, {"Metweird.mid", 84},
      {"Newbb.mid", 173}};
  return m;
}

TEST(SongFiles, EverySongIsAValidMidiFileOfItsLength) {
  ASSERT_EQ(SongFileNames().size(), 21u);
  for (const auto& name : SongFileNames()) {
    SCOPED_TRACE(name);
    const fs::path p = ProgramFolder() / name;  // the exact name, case as the game copies it
    ASSERT_TRUE(fs::is_regular_file(p));
    const SmfInfo s = ReadSmf(p);
    // Stops the test here, as the figures of a malformed file are incomplete.
    ASSERT_EQ(s.error, "");
    EXPECT_EQ(s.format, 1);
    EXPECT_GE(s.tracks, 5);
    const int n = Lengths().at(name);
    // Over before the list closes it (n + 0.5 s), and not much shorter.
    EXPECT_LE(s.seconds, n + 0.5);
    // For Discoer.mid, listed at 88, the accepted range is 82.0 to 88.5 seconds.
    EXPECT_GE(s.seconds, n - 6.0);
    EXPECT_EQ(s.hangingNotes, 0);
  }
}

TEST(SongFiles, EverySongIsAPieceForSeveralInstruments) {
  for (const auto& name : SongFileNames()) {
    SCOPED_TRACE(name);
    const SmfInfo s = ReadSmf(ProgramFolder() / name);
    ASSERT_EQ(s.error, "");
    const double perSecond = s.notes / s.seconds;
    EXPECT_GE(perSecond, 2.0);
    EXPECT_LE(perSecond, 40.0);
    // Melody, counter melody, harmony and bass at least, each with its instrument.
    int melodic = 0;
    // Channel 9, counted from zero, is General MIDI's percussion channel, so it needs no program
    // and does not count as melodic.
    for (int ch : s.channelsWithNotes)
      if (ch != 9) {
        ++melodic;
        EXPECT_TRUE(s.programs.count(ch)) << "channel " << ch << " has no instrument";
      }
    EXPECT_GE(melodic, 4);
  }
}

// Compares two fingerprints per song: its opening pitches, and its channel programs together with
// the starting tempo.
TEST(SongFiles, NoTwoSongsAreAlike) {
  std::map<std::vector<int>, std::string> tunes;
  std::map<std::vector<int>, std::string> bands;
  for (const auto& name : SongFileNames()) {
    const SmfInfo s = ReadSmf(ProgramFolder() / name);
    ASSERT_EQ(s.error, "") << name;
    // When the key is already there, emplace keeps the old entry, so t->second names the earlier
    // song in the message.
    const auto [t, fresh] = tunes.emplace(s.firstPitches, name);
    EXPECT_TRUE(fresh) << name << " begins like " << t->second;
    std::vector<int> band;
    for (auto [ch, prog] : s.programs) band.push_back(ch * 128 + prog);
    // The tempo is cut to whole beats, so 120.2 and 120.9 count as equal; 120 stands in when the
    // song sets none, matching the reader's default.
    band.push_back(static_cast<int>(s.tempos.empty() ? 120 : s.tempos[0]));
    const auto [b, freshBand] = bands.emplace(band, name);
    EXPECT_TRUE(freshBand) << name << " has the instruments and tempo of " << b->second;
  }
}

TEST(SongFiles, TheReaderRejectsDamagedFiles) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("kvsmf-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ifstream in(ProgramFolder() / "Discoer.mid", std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"no header", "MThx" + good.substr(4)},
      {"trailing bytes", good + "xx"},
  };
  for (const auto& c : cases) {
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // ReadSmf opens it.
    std::ofstream(dir / "bad.mid", std::ios::binary) << c.bytes;
    EXPECT_NE(ReadSmf(dir / "bad.mid").error, "") << c.what;
  }
  // The control case: the same bytes undamaged must pass, so the rejections above come from the
  // damage and not from the copying.
  std::ofstream(dir / "good.mid", std::ios::binary) << good;
  EXPECT_EQ(ReadSmf(dir / "good.mid").error, "");
  fs::remove_all(dir);
}

// --- the real player, on the dummy sound driver ---------------------------------------

TEST(MidiPlayer, WithoutTheSoundFontItIsSilentAndSaysWhy) {
  audio::MidiPlayer player("/nonexistent/none.sf2");
  EXPECT_FALSE(player.Open((ProgramFolder() / "Guit.mid").string()));
  EXPECT_NE(player.SilentReason().find("sound font"), std::string::npos);
  player.Play();  // harmless
  player.Close();
}

TEST(MidiPlayer, PlaysASongWithTheGeneralMidiSoundFont) {
  const std::string font = audio::FindSoundFont();
  if (font.empty()) KV_RUNTIME_PART_MISSING("no General MIDI sound font installed");
  audio::MidiPlayer player(font);
  if (!player.SilentReason().empty()) KV_RUNTIME_PART_MISSING(player.SilentReason());
  EXPECT_TRUE(player.Open((ProgramFolder() / "Metweird.mid").string()));
  player.Play();
  // Asks SDL_mixer directly instead of relying on the player's own account.
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  player.Close();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_FALSE(player.Open((ProgramFolder() / "no-such-song.mid").string()));
  EXPECT_EQ(player.SilentReason(), "") << "one missing song is no reason to go silent";
  player.Close();
  // Unsigned subtraction stays right if the millisecond counter wraps: from 4294967290 to 4 is 10.
  const std::uint32_t a = player.NowMs();
  EXPECT_LE(static_cast<std::uint32_t>(player.NowMs() - a), 1000u);
}

}  // namespace
}  // namespace kv
