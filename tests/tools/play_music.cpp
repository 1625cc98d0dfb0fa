// kv_play: the music's play lists on a virtual clock. The songs are opened on a
// recording device that plays nothing; time passes only through "music wait".
#include <memory>

#include "PlayCommands.h"
#include "program/Music.h"
#include "state/Text.h"

namespace kv::play {
namespace {

class ScriptDevice : public MusicDevice {
 public:
  std::ostream* out = nullptr;
  std::uint32_t now = 0;
  std::uint32_t since = 0;  // when the script's music started
  bool Open(const std::string& path) override {
    const std::string name = AsciiLower(std::filesystem::path(path).filename().string());
    if (out) *out << "music: plays " << name << " at " << (now - since) / 1000.0 << " s\n";
    return true;
  }
  void Play() override {}
  void Close() override {}
  std::uint32_t NowMs() override { return now; }
};

ScriptDevice& Device(Script& s) {
  static std::shared_ptr<ScriptDevice> dev;
  if (!dev) {
    dev = std::make_shared<ScriptDevice>();
    SetMusicDevice(s.g, dev);
  }
  dev->out = &s.out;
  return *dev;
}

void PrintList(Script& s) {
  if (s.g.CurrentPlayList < 1 || s.g.CurrentPlayList > 4) {
    s.out << "music: no list\n";
    return;
  }
  const PlayList& l = PlayListNumber(s.g, s.g.CurrentPlayList);
  s.out << "music: list " << s.g.CurrentPlayList << ", " << int(l.Songs) << " songs, CurSong " << l.CurSong
        << ", SongDone " << l.SongDone << ", MusicOn " << s.g.MusicOn << "\n";
}

KV_PLAY_COMMAND("music", [](Script& s, const std::string& a) {
  ScriptDevice& dev = Device(s);
  const auto w = Words(a);
  const std::string what = w.empty() ? "state" : w[0];
  if (what == "start") {
    dev.since = dev.now;
    StartMusic(s.g);
    PrintList(s);
  } else if (what == "wait") {
    double seconds = 0;
    try {
      seconds = w.size() > 1 ? std::stod(w[1]) : 1.5;
    } catch (...) {
      s.Error("music wait needs seconds");
      return;
    }
    // One tick of the backdrop's timer every 1.5 seconds.
    for (double t = 1.5; t <= seconds + 1e-9; t += 1.5) {
      dev.now += 1500;
      MusicTick(s.g);
    }
  } else if (what == "off" || what == "on") {
    SetMusicOption(s.g, what == "on");  // the Options window's Save Setup
    PrintList(s);
  } else if (what == "end") {
    EndMusic(s.g);
    s.out << "music: ended\n";
  } else if (what == "state") {
    PrintList(s);
  } else {
    s.Error("music start | wait SECONDS | off | on | end | state");
  }
  s.Flush();
});

}  // namespace

// The one virtual clock of a run: every stopwatch the music starts, at start-up
// or later, reads the script's time.
void UseScriptMusicClock(Script& s) { Device(s); }

}  // namespace kv::play
