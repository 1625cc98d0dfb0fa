#include "program/Music.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <system_error>

#include "player/Interaction.h"
#include "state/Text.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

struct SongOfList {
  const char* file;
  Int16 seconds;
};

// The four play lists, each beginning with the suite.
const std::vector<std::vector<SongOfList>>& ListTable() {
  static const std::vector<std::vector<SongOfList>> table = {
      {{"Kalvsuite.mid", 303}, {"Futury.mid", 200}, {"Discoer.mid", 88}, {"Kreswack.mid", 184},
       {"Metaly.mid", 84}, {"Psycho.mid", 218}, {"Bbfunk.mid", 103}},
      {{"Kalvsuite.mid", 303}, {"Octavio.mid", 272}, {"Guit.mid", 154}, {"Ksonger.mid", 140},
       {"5chorder.mid", 190}, {"Depresso.mid", 201}},
      {{"Kalvsuite.mid", 303}, {"Unicopy.mid", 244}, {"Hiway.mid", 148}, {"Kresman.mid", 184},
       {"16song.mid", 192}},
      {{"Kalvsuite.mid", 303}, {"Mystery.mid", 230}, {"Grock.mid", 152}, {"Kweirder.mid", 120},
       {"Metweird.mid", 84}, {"Newbb.mid", 173}},
  };
  return table;
}

constexpr const char* kDirPrefix = "kvTmpMIDI-";

bool IsSongName(const std::string& file) {
  for (const auto& n : SongFileNames())
    if (AsciiLower(n) == file) return true;
  return false;
}

// Directories that earlier runs left behind when they were killed: a run's
// directory is named after its process, and once that process is gone and the
// directory is ours, its songs are deleted and then the directory, as the run
// would have done itself. Anything else in it stays, and so does the directory.
void SweepLeftovers(const fs::path& base) {
  std::error_code ec;
  for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(kDirPrefix, 0) != 0) continue;
    const std::string rest = name.substr(std::char_traits<char>::length(kDirPrefix));
    const auto dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos) continue;
    long pid = 0;
    try {
      pid = std::stol(rest.substr(0, dash));
    } catch (...) {
      continue;
    }
    if (pid <= 0 || pid == static_cast<long>(::getpid())) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) continue;  // still running
    struct stat st {};
    if (::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) continue;
    for (fs::directory_iterator f(it->path(), ec), fend; !ec && f != fend; f.increment(ec))
      if (IsSongName(f->path().filename().string()) && fs::is_regular_file(f->symlink_status(ec)))
        fs::remove(f->path(), ec);
    ec.clear();
    fs::remove(it->path(), ec);  // only when nothing else is left in it
    ec.clear();
  }
}

// A new directory under the system's temporary folder, readable by us alone.
fs::path MakePrivateDirectory() {
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  if (ec) return {};
  SweepLeftovers(base);
  std::random_device rd;
  for (int attempt = 0; attempt < 50; ++attempt) {
    const fs::path dir = base / (kDirPrefix + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    if (fs::create_directory(dir, ec) && !ec) {
      fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
      return dir;
    }
  }
  return {};
}

// The clean-up of the temporary songs (also run when the game goes away
// without its end path).
void DeleteCopiedSongs(MusicState& m) {
  if (m.TempDir.empty()) return;
  std::error_code ec;
  std::vector<fs::path> present;
  for (const auto& p : m.CopiedSongs)
    if (fs::is_regular_file(fs::symlink_status(p, ec))) present.push_back(p);
  if (present.empty()) return;  // nothing of ours there: the directory stays
  for (const auto& p : present) fs::remove(p, ec);
  m.CopiedSongs.clear();
  if (fs::remove(m.TempDir, ec) && !ec) m.TempDir.clear();  // only when empty
}

// Closes the device when the game goes away; deletes what it copied.
struct MusicOwner {
  void operator()(MusicState* m) const {
    if (!m) return;
    if (m->device) m->device->Close();
    DeleteCopiedSongs(*m);
    delete m;
  }
};

void NoteSilence(MusicState& m) {
  if (!m.SilentNotice.empty() || !m.device) return;
  m.SilentNotice = m.device->SilentReason();
}

}  // namespace

std::uint32_t SilentMusicDevice::NowMs() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

MusicState& Music(Game& g) {
  if (!g.music) g.music = std::shared_ptr<MusicState>(new MusicState, MusicOwner{});
  return *g.music;
}

void SetMusicDevice(Game& g, std::shared_ptr<MusicDevice> device) {
  MusicState& m = Music(g);
  if (m.device) m.device->Close();
  m.device = device ? std::move(device) : std::make_shared<SilentMusicDevice>();
  m.SilentNotice.clear();
}

PlayList& PlayListNumber(Game& g, int n) {
  MusicState& m = Music(g);
  const int i = n < 1 ? 0 : (n > 4 ? 3 : n - 1);
  if (!m.lists[i]) m.lists[i] = std::make_unique<PlayList>();
  return *m.lists[i];
}

// --- PlayList ---------------------------------------------------------------

void PlayList::AddSong(const std::string& fName, Int16 n) {
  if (Songs == 255) return;
  ++Songs;
  entries_.resize(static_cast<std::size_t>(Songs) + 1);  // keeps the spare entry
  entries_[Songs - 1] = SongEntry{fName, n};
}

void PlayList::PlayTheList(Game& g) {
  if (!IsTrue(g.MusicOn)) return;
  if (!IsTrue(ListStarted)) {
    SongDone = kTrue;
    CurSong = -1;
    ListStarted = kTrue;
  }
  MusicState& m = Music(g);
  MusicDevice& dev = *m.device;
  if (IsTrue(SongDone)) {
    if (Songs == 0) return;  // nothing to play
    if (CurSong + 1 >= Songs || CurSong < -1) CurSong = -1;
    ++CurSong;
    dev.Close();
    m.CurSongFile = entries_[static_cast<std::size_t>(CurSong)].fName;
    // A song that cannot be opened leaves silence for its length.
    if (dev.Open(m.CurSongFile))
      dev.Play();
    else
      NoteSilence(m);
    StartTimer(g);
    SongDone = kFalse;
  } else {
    if (CurSong < 0 || CurSong >= Songs) {
      SongDone = kTrue;  // a current song set out of range: move on
      return;
    }
    if (ElapsedSeconds(g) >= entries_[static_cast<std::size_t>(CurSong)].n + 0.5) {
      dev.Close();
      SongDone = kTrue;
    }
  }
}

void PlayList::PauseTheList(Game& g) {
  Music(g).device->Close();
  CurSong = static_cast<Int16>(CurSong - 1 < 0 ? 0 : CurSong - 1);
  SongDone = kTrue;
}

void PlayList::ResetList(Game& g) {
  Music(g).device->Close();
  CurSong = 0;
  SongDone = kTrue;
}

// --- start-up -----------------------------------------------------------------

const std::vector<std::string>& SongFileNames() {
  static const std::vector<std::string> names = {
      "Futury.mid",  "Discoer.mid",  "Kreswack.mid", "Metaly.mid",    "Psycho.mid",  "Bbfunk.mid",
      "Octavio.mid", "Guit.mid",     "Ksonger.mid",  "5chorder.mid",  "Depresso.mid", "Unicopy.mid",
      "Hiway.mid",   "Kresman.mid",  "16song.mid",   "Kalvsuite.mid", "Mystery.mid",  "Grock.mid",
      "Kweirder.mid", "Metweird.mid", "Newbb.mid"};
  return names;
}

void CopyMusicFiles(Game& g) {
  MusicState& m = Music(g);
  std::error_code ec;
  for (const auto& name : SongFileNames()) {
    const fs::path src = g.GamePath(name);
    if (!fs::is_regular_file(src, ec)) continue;
    // The directory is made once there is a song to put into it.
    if (m.TempDir.empty() || !fs::is_directory(m.TempDir, ec)) m.TempDir = MakePrivateDirectory();
    if (m.TempDir.empty()) return;  // no temporary folder: the songs are played where they are
    const fs::path dst = m.TempDir / AsciiLower(name);
    if (!fs::copy_file(src, dst, fs::copy_options::overwrite_existing, ec) || ec) continue;
    bool known = false;
    for (const auto& p : m.CopiedSongs) known = known || p == dst;
    if (!known) m.CopiedSongs.push_back(dst);
  }
}

void BuildPlayLists(Game& g) {
  MusicState& m = Music(g);
  if (m.ListsBuilt) return;
  m.ListsBuilt = true;
  const auto& table = ListTable();
  for (std::size_t l = 0; l < table.size(); ++l) {
    PlayList& list = PlayListNumber(g, static_cast<int>(l) + 1);
    for (const auto& s : table[l]) {
      const fs::path p = m.TempDir.empty() ? g.GamePath(s.file) : m.TempDir / AsciiLower(s.file);
      list.AddSong(p.string(), s.seconds);
    }
  }
}

void ChoosePlayList(Game& g) {
  if (g.CurrentPlayList != 0) return;
  g.rng.ReseedFromClock();
  g.CurrentPlayList = static_cast<Int16>(static_cast<int>(IntFloor(4 * g.rng.Rnd())) + 1);
}

void PrepareMusic(Game& g) {
  if (Music(g).ListsBuilt) return;
  CopyMusicFiles(g);
  BuildPlayLists(g);
}

void StartMusic(Game& g) {
  PrepareMusic(g);
  ChoosePlayList(g);
  g.MusicOn = kTrue;
  PlayListNumber(g, g.CurrentPlayList).PlayTheList(g);
}

// --- stopwatch ----------------------------------------------------------------

void StartTimer(Game& g) {
  MusicState& m = Music(g);
  m.TimerStartMs = m.device->NowMs();
}

double ElapsedSeconds(Game& g) {
  MusicState& m = Music(g);
  // Unsigned difference: right across the clock's wrap at 2^32 milliseconds.
  const std::uint32_t ms = static_cast<std::uint32_t>(m.device->NowMs() - m.TimerStartMs);
  return static_cast<double>(ms) / 1000.0;
}

// --- the end ------------------------------------------------------------------

void DeleteMusicCache(Game& g) { DeleteCopiedSongs(Music(g)); }

void ResetAllPlayLists(Game& g) {
  for (int n = 1; n <= 4; ++n) PlayListNumber(g, n).ResetList(g);
}

void MusicTick(Game& g) {
  MusicState& m = Music(g);
  if (m.InTick) return;
  m.InTick = true;
  struct Leave {
    MusicState& m;
    ~Leave() { m.InTick = false; }
  } leave{m};
  if (g.CurrentPlayList >= 1 && g.CurrentPlayList <= 4 && IsTrue(g.MusicOn)) {
    PrepareMusic(g);
    PlayListNumber(g, g.CurrentPlayList).PlayTheList(g);
  }
  if (!m.SilentNotice.empty() && !m.NoticeShown && IsTrue(g.MusicOn) && !g.TurnRunning && !g.Ending) {
    m.NoticeShown = true;
    try {
      ShowMessage(g, 0, m.SilentNotice);
    } catch (const GameEnded&) {
    }
  }
}

void ApplyMusicSetting(Game& g) {
  if (!IsTrue(g.MusicOn)) {
    ResetAllPlayLists(g);
  } else if (g.CurrentPlayList >= 1 && g.CurrentPlayList <= 4) {
    PrepareMusic(g);
    PlayListNumber(g, g.CurrentPlayList).PlayTheList(g);
  }
}

void SetMusicOption(Game& g, bool ticked) {
  if (ticked) {
    if (IsTrue(g.MusicOn)) ApplyMusicSetting(g);  // the list's tick; while off it would do nothing
    g.MusicOn = kTrue;
  } else {
    g.MusicOn = kFalse;
    ApplyMusicSetting(g);
  }
}

void EndMusic(Game& g) {
  ResetAllPlayLists(g);
  DeleteMusicCache(g);
}

bool MusicIsSilent(Game& g) { return !MusicSilentReason(g).empty(); }

std::string MusicSilentReason(Game& g) {
  MusicState& m = Music(g);
  if (!m.SilentNotice.empty()) return m.SilentNotice;
  return m.device->SilentReason();
}

}  // namespace kv
