// Saving and loading a full slot: 50 colonies and 200 vessels, each file of
// the slot written to disk and read back; between two saves a turn's worth of
// the game changes.
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "colony/Founding.h"
#include "common/ScriptedPlayer.h"
#include "game/FirstWorld.h"
#include "save/SaveSlots.h"
#include "save/SavedGame.h"
#include "save/SlotArchive.h"

namespace {

// A big game: 50 colonies of the player and 200 vessels of every kind (or
// `colonies` colonies and ten times `vessels` / 10 vessels).
void BuildBigGame(kv::Game& g, int colonies = 50, int vessels = 200) {
  using namespace kv;
  InitGameState(g);
  BuildFirstWorld(g);
  while (g.ColonyUpper < colonies) {
    GenerateColonyGround(g);
    const int c = g.ColonyUpper - 1;
    InitColonyResources(g, c);
    g.Colonies[c].Name = "Colony " + std::to_string(c);
    g.Colonies[c].Planet = "Crete";
    g.Colonies[c].Products[14] = "Stealth Fighter";
  }
  Fleet& f = g.PlayerFleet;
  auto fill = [](auto& arr, Int16& upper, int n) {
    arr.assign(static_cast<std::size_t>(n) + 1, {});
    upper = static_cast<Int16>(n);
    for (int i = 0; i < n; ++i) {
      auto& v = arr[static_cast<std::size_t>(i)];
      v.Exists = kTrue;
      v.Moving = kTrue;
      v.Colony = "None";
      v.Planet = "None";
      v.Dest.Colony = "Colony 12";
      v.Dest.Planet = "Crete";
      v.Dest.DistanceLeft = static_cast<Int16>(300 + i);
    }
  };
  const int tenth = vessels / 10;  // 200 vessels: 40 transports, 30 carriers, ...
  fill(f.Transports, f.TransportUpper, 2 * tenth);
  fill(f.Carriers, f.CarrierUpper, 3 * tenth / 2);
  fill(f.Probes, f.ProbeUpper, 2 * tenth);
  fill(f.Escorts, f.EscortUpper, 3 * tenth / 2);
  fill(f.StealthFighters, f.StealthFighterUpper, 3 * tenth / 2);
  fill(f.Dreadnoughts, f.DreadnoughtUpper, 3 * tenth / 2);
  for (int i = 0; i < 60; ++i) g.Events.AddEvent(static_cast<Int16>(i), "Something happened in the colonies.");
  MakeSaveDirs(g);
  CreateFileTable(g);
}

// What a turn changes between two saves: every vessel one step on (unless
// the fleet stays docked), the colonies' stocks, the turn counter and a line
// of the event log.
enum class Vessels { Move, StayDocked };
void PlayOn(kv::Game& g, Vessels vessels = Vessels::Move) {
  using namespace kv;
  ++g.TurnNumber;
  auto step = [vessels](auto& arr) {
    for (auto& v : arr)
      if (v.Exists == kTrue && vessels == Vessels::Move) --v.Dest.DistanceLeft;
  };
  Fleet& f = g.PlayerFleet;
  step(f.Transports);
  step(f.Carriers);
  step(f.Probes);
  step(f.Escorts);
  step(f.StealthFighters);
  step(f.Dreadnoughts);
  for (int c = 0; c < g.ColonyUpper; ++c) g.Colonies[static_cast<std::size_t>(c)].Ore += 3;
  g.Events.AddEvent(g.TurnNumber, "The colonies grew.");
}

// Saves into a slot used before, again and again: from the third save on,
// the slot's spare holds the game of two saves ago and only what changed is
// written.
void SaveAgainAndAgain(benchmark::State& state, int colonies, int vessels, Vessels turn = Vessels::Move) {
  kv::test::TestGame tg;
  BuildBigGame(tg.g, colonies, vessels);
  for (int i = 0; i < 2; ++i) {
    PlayOn(tg.g, turn);
    if (!kv::SaveGame(tg.g, 0, "Benchmark")) state.SkipWithError("the save failed");
  }
  for (auto _ : state) {
    state.PauseTiming();
    PlayOn(tg.g, turn);
    state.ResumeTiming();
    bool ok = kv::SaveGame(tg.g, 0, "Benchmark");
    benchmark::DoNotOptimize(ok);
    if (!ok) state.SkipWithError("the save failed");
  }
}

// Loads the same slot again and again.
void LoadAgainAndAgain(benchmark::State& state, int colonies, int vessels) {
  kv::test::TestGame tg;
  BuildBigGame(tg.g, colonies, vessels);
  if (!kv::SaveGame(tg.g, 0, "Benchmark")) state.SkipWithError("the save failed");
  for (auto _ : state) {
    bool ok = kv::LoadGame(tg.g, 0);
    benchmark::DoNotOptimize(ok);
    if (!ok) state.SkipWithError("the load failed");
  }
}

void BM_SaveSlot(benchmark::State& state) { SaveAgainAndAgain(state, 50, 200); }
BENCHMARK(BM_SaveSlot)->Unit(benchmark::kMillisecond);

// The first save into a slot: every file written.
void BM_SaveSlotFirstTime(benchmark::State& state) {
  kv::test::TestGame tg;
  BuildBigGame(tg.g);
  for (auto _ : state) {
    state.PauseTiming();
    std::error_code ec;
    std::filesystem::remove_all(kv::SlotDir(tg.g, 1), ec);
    std::filesystem::remove_all(kv::SlotSpareDir(tg.g, 1), ec);
    kv::MakeSaveDirs(tg.g);
    state.ResumeTiming();
    bool ok = kv::SaveGame(tg.g, 1, "Benchmark");
    benchmark::DoNotOptimize(ok);
    if (!ok) state.SkipWithError("the save failed");
  }
}
BENCHMARK(BM_SaveSlotFirstTime)->Unit(benchmark::kMillisecond);

void BM_LoadSlot(benchmark::State& state) { LoadAgainAndAgain(state, 50, 200); }
BENCHMARK(BM_LoadSlot)->Unit(benchmark::kMillisecond);

// A large game: 200 colonies and 2,000 vessels, about 21,000 files.
void BM_SaveSlotLarge(benchmark::State& state) { SaveAgainAndAgain(state, 200, 2000); }
BENCHMARK(BM_SaveSlotLarge)->Unit(benchmark::kMillisecond);

void BM_LoadSlotLarge(benchmark::State& state) { LoadAgainAndAgain(state, 200, 2000); }
BENCHMARK(BM_LoadSlotLarge)->Unit(benchmark::kMillisecond);

// The large game on turns when its fleet stays docked: about 200 files
// change between two saves instead of 2,200.
void BM_SaveSlotLargeDocked(benchmark::State& state) { SaveAgainAndAgain(state, 200, 2000, Vessels::StayDocked); }
BENCHMARK(BM_SaveSlotLargeDocked)->Unit(benchmark::kMillisecond);

// ---- the floors of the large save and load: the bare system calls of the same work ------------

// The bytes of `name` in the directory `dir` ("" when it cannot be read).
std::string Slurp(int dir, const char* name) {
  std::string bytes;
  const int fd = ::openat(dir, name, O_RDONLY | O_NOFOLLOW);
  if (fd < 0) return bytes;
  struct stat st {};
  if (::fstat(fd, &st) == 0) {
    bytes.resize(static_cast<std::size_t>(st.st_size));
    if (::pread(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) bytes.clear();
  }
  ::close(fd);
  return bytes;
}

// What BM_SaveSlotLarge cannot do with less: the files a turn changed
// written over in the spare with open/pwrite/close, by as many threads as
// the save writes with, the one syncfs, the exchange of slot and spare, and
// the folder's fsync. Which files changed is found outside the timing, by
// reading the spare.
void FloorRewriteChanged(benchmark::State& state, Vessels turn) {
  kv::test::TestGame tg;
  BuildBigGame(tg.g, 200, 2000);
  for (int i = 0; i < 2; ++i) {
    PlayOn(tg.g, turn);
    if (!kv::SaveGame(tg.g, 0, "Benchmark")) state.SkipWithError("the save failed");
  }
  const std::string slot = kv::SlotDir(tg.g, 0).string(), spare = kv::SlotSpareDir(tg.g, 0).string();
  std::size_t changed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PlayOn(tg.g, turn);
    kv::SlotImage image;
    kv::SlotError error;
    if (!kv::EncodeSlot(tg.g, image, error)) state.SkipWithError("the game could not be encoded");
    const int dir = ::open(spare.c_str(), O_RDONLY | O_DIRECTORY);
    std::vector<std::pair<const kv::SlotFile*, bool>> writes;  // a file and whether its size changes
    for (const kv::SlotFile& f : image) {
      const std::string was = Slurp(dir, f.name.c_str());
      if (was != f.bytes) writes.emplace_back(&f, was.size() != f.bytes.size());
    }
    changed = writes.size();
    state.ResumeTiming();
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
      for (std::size_t i; (i = next++) < writes.size();) {
        const auto& [f, resized] = writes[i];
        const int fd = ::openat(dir, f->name.c_str(), O_WRONLY | O_NOFOLLOW | (resized ? O_TRUNC : 0));
        if (fd < 0 || ::pwrite(fd, f->bytes.data(), f->bytes.size(), 0) != static_cast<ssize_t>(f->bytes.size()))
          failed = true;
        ::close(fd);
      }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < kv::SlotThreads(); ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    if (failed) state.SkipWithError("a file could not be written");
    ::syncfs(dir);
    if (::renameat2(AT_FDCWD, spare.c_str(), AT_FDCWD, slot.c_str(), RENAME_EXCHANGE) != 0)
      state.SkipWithError("the exchange failed");
    const int folder = ::open(tg.g.programFolder.c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(folder);
    ::close(folder);
    ::close(dir);
  }
  state.counters["files"] = static_cast<double>(changed);
}
void BM_FloorRewriteChanged(benchmark::State& state) { FloorRewriteChanged(state, Vessels::Move); }
BENCHMARK(BM_FloorRewriteChanged)->Unit(benchmark::kMillisecond);
void BM_FloorRewriteChangedDocked(benchmark::State& state) { FloorRewriteChanged(state, Vessels::StayDocked); }
BENCHMARK(BM_FloorRewriteChangedDocked)->Unit(benchmark::kMillisecond);

// What BM_LoadSlotLarge cannot do with less: every file of the slot opened,
// read whole and closed, by as many threads as the load reads with. The
// names are listed outside the timing.
void BM_FloorReadAll(benchmark::State& state) {
  kv::test::TestGame tg;
  BuildBigGame(tg.g, 200, 2000);
  if (!kv::SaveGame(tg.g, 0, "Benchmark")) state.SkipWithError("the save failed");
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(kv::SlotDir(tg.g, 0)))
    names.push_back(e.path().filename().string());
  const unsigned threads = kv::SlotThreads();
  for (auto _ : state) {
    const int dir = ::open(kv::SlotDir(tg.g, 0).c_str(), O_RDONLY | O_DIRECTORY);
    std::atomic<std::size_t> next{0}, bytes{0};
    auto work = [&] {
      std::string buffer;
      for (std::size_t i; (i = next++) < names.size();) {
        buffer = Slurp(dir, names[i].c_str());
        bytes += buffer.size();
      }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    ::close(dir);
    benchmark::DoNotOptimize(bytes.load());
  }
  state.counters["files"] = static_cast<double>(names.size());
}
BENCHMARK(BM_FloorReadAll)->Unit(benchmark::kMillisecond);

}  // namespace
