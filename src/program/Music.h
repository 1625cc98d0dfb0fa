// Background music: the four play lists of MIDI songs, the game's private
// temporary music directory and the stopwatch that tells when a song is over.
//
// The rules here never touch a sound library: they talk to a MusicDevice (open,
// play and close one song, and a millisecond clock). The program installs the
// real one (kv::audio::MidiPlayer); tests install a fake with a fake clock.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "state/Game.h"

namespace kv {

// The MIDI device and the clock the play lists run on. Only one song is open at
// any time, whichever list opened it.
class MusicDevice {
 public:
  virtual ~MusicDevice() = default;
  // Opens a song (closing none first); false when it cannot be opened.
  virtual bool Open(const std::string& path) = 0;
  // Plays the song last opened from its start.
  virtual void Play() = 0;
  // Stops and closes the open song; nothing when none is open.
  virtual void Close() = 0;
  // Milliseconds since some fixed moment; may wrap around at 2^32.
  virtual std::uint32_t NowMs() = 0;
  // Why the device plays nothing ("" while it can play): no sound device, the
  // sound font missing, no MIDI playback.
  virtual std::string SilentReason() { return {}; }
};

// A device that plays nothing and says nothing, on the steady clock: in force
// until the program installs the real one.
class SilentMusicDevice : public MusicDevice {
 public:
  bool Open(const std::string&) override { return false; }
  void Play() override {}
  void Close() override {}
  std::uint32_t NowMs() override;
};

struct SongEntry {
  std::string fName;  // the song's full path
  Int16 n = 0;        // its length in whole seconds
};

// One play list.
class PlayList {
 public:
  std::uint8_t Songs = 0;  // number of songs (0 to 255)
  Int16 CurSong = 0;       // index of the current song; -1 before the first
  Bool16 SongDone = 0;     // -1: the next tick starts the next song
  Bool16 ListStarted = 0;  // 0 until the list's first tick

  // Appends a song (a 256th song is not taken: Songs stays 8-bit).
  void AddSong(const std::string& fName, Int16 n);
  // The tick: starts the next song when the current one is over.
  void PlayTheList(Game& g);
  // Steps back one song (not below the first); the next tick plays it again.
  void PauseTheList(Game& g);
  // Stops the list; the next tick plays the song after the current one's index 0.
  void ResetList(Game& g);

  // Entries 0 to Songs - 1, and one spare entry at index Songs.
  const std::vector<SongEntry>& Entries() const { return entries_; }

 private:
  std::vector<SongEntry> entries_{1};
};

// Everything the music keeps for one run, owned by the Game.
struct MusicState {
  std::array<std::unique_ptr<PlayList>, 4> lists;  // PlayList1..PlayList4, created on first use
  std::string CurSongFile;                         // the path of the song last opened
  std::uint32_t TimerStartMs = 0;                  // the stopwatch's start
  std::filesystem::path TempDir;                   // private to this run; empty until created
  std::vector<std::filesystem::path> CopiedSongs;  // what CopyMusicFiles put there
  bool ListsBuilt = false;                         // BuildPlayLists has run
  std::shared_ptr<MusicDevice> device = std::make_shared<SilentMusicDevice>();
  // Set when the device turned out to be silent; shown once at most.
  std::string SilentNotice;
  bool NoticeShown = false;
  bool InTick = false;
};

// The music of the game (created on first use).
MusicState& Music(Game& g);
void SetMusicDevice(Game& g, std::shared_ptr<MusicDevice> device);
// PlayList1 .. PlayList4 (n 1 to 4), created on first use.
PlayList& PlayListNumber(Game& g, int n);

// The 21 song files in the program folder, in the order they are copied.
const std::vector<std::string>& SongFileNames();
// Creates the private temporary music directory (once per run, when there is a
// song to copy) and copies the songs into it under their names in lower case,
// the names the lists use. A missing song is skipped.
void CopyMusicFiles(Game& g);
// Fills PlayList1 to PlayList4, each beginning with the suite (once per run).
void BuildPlayLists(Game& g);
// CopyMusicFiles and BuildPlayLists unless they have run: the lists are ready
// before their first tick, whoever ticks first.
void PrepareMusic(Game& g);
// When CurrentPlayList is 0: a list drawn at random, 1 to 4.
void ChoosePlayList(Game& g);
// The start-up's music: copy, build, choose, MusicOn := -1, the suite starts.
void StartMusic(Game& g);

// The stopwatch shared by the four lists; it keeps counting right across a wrap
// of the millisecond clock.
void StartTimer(Game& g);
double ElapsedSeconds(Game& g);

// Deletes the songs CopyMusicFiles put into the temporary directory, then the
// directory. With none of them there the directory stays; a directory holding
// other files stays too. Errors are ignored.
void DeleteMusicCache(Game& g);
// ResetList on all four lists.
void ResetAllPlayLists(Game& g);

// One tick of the backdrop window's 1.5-second timer: PlayTheList on the list
// numbered CurrentPlayList, and once per run, when the music turned out to be
// silent, an advisor box saying why.
void MusicTick(Game& g);
// LoadSettings' music step: stops every list when music is off, ticks the
// current list when it is on.
void ApplyMusicSetting(Game& g);
// The Options window's "Sa&ve Setup" for the music box. Ticked: the current
// list's tick first (it does nothing while music is still off), then music on,
// so music that was off resumes at the next tick of the backdrop's timer with
// the list's next song. Not ticked: every list reset (the song stops), then
// music off.
void SetMusicOption(Game& g, bool ticked);
// The end of the program: every list reset, then the temporary songs deleted.
void EndMusic(Game& g);

// True once the device has said it cannot play; the reason for the player.
bool MusicIsSilent(Game& g);
std::string MusicSilentReason(Game& g);

}  // namespace kv
