// One tick of the backdrop's music timer, on a device that plays nothing: the
// tick runs every 1.5 seconds beside the turns and must cost next to nothing.
#include <benchmark/benchmark.h>

#include "common/ScriptedPlayer.h"
#include "program/Music.h"

namespace {

class ClockDevice : public kv::MusicDevice {
 public:
  std::uint32_t now = 0;
  bool Open(const std::string&) override { return true; }
  void Play() override {}
  void Close() override {}
  std::uint32_t NowMs() override { return now; }
};

void BM_MusicTick(benchmark::State& state) {
  kv::test::TestGame tg;
  auto dev = std::make_shared<ClockDevice>();
  kv::SetMusicDevice(tg.g, dev);
  tg.g.CurrentPlayList = 1;
  kv::StartMusic(tg.g);
  for (auto _ : state) {
    dev->now += 1500;  // songs end and start along the way
    kv::MusicTick(tg.g);
  }
}
BENCHMARK(BM_MusicTick);

}  // namespace
