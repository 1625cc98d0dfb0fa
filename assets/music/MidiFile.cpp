/*
 * Turns the collected events into file bytes. Each track is sorted by tick, its absolute ticks
 * become the gaps between events, and its body is finished before its chunk because the length is
 * written first. The disk is touched only once the whole buffer is ready.
 */
#include "MidiFile.h"

#include <algorithm>
#include <fstream>

namespace kvmusic {

bool MidiFile::Write(const std::string& path, std::uint32_t endTick) {
  std::vector<std::uint8_t> out;
  auto put32 = [&](std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
  };
  out.insert(out.end(), {'M', 'T', 'h', 'd'});
  put32(6);
  out.insert(out.end(), {0, 1, static_cast<std::uint8_t>(tracks_.size() >> 8),
                         static_cast<std::uint8_t>(tracks_.size()), kPpq >> 8, kPpq & 0xFF});
  for (auto& tr : tracks_) {
    // At one tick a note-off (2) precedes a note-on (3), so a repeated pitch is not cut by the end
    // of the note before it.
    std::stable_sort(tr.events.begin(), tr.events.end(), [](const Event& a, const Event& b) {
      return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    // The track's name first: at tick 0, meta event 3.
    std::vector<std::uint8_t> body{0, 0xFF, 0x03};
    Vlq(body, static_cast<std::uint32_t>(tr.name.size()));
    body.insert(body.end(), tr.name.begin(), tr.name.end());
    std::uint32_t now = 0;
    for (const auto& e : tr.events) {
      if (e.order == 3 && e.tick >= endTick) continue;  // nothing starts after the end
      // A note-off past the end is pulled back, so no note hangs: with endTick 1920, tick 2000
      // becomes 1920.
      const std::uint32_t t = std::min(e.tick, endTick);
      Vlq(body, t - now);
      now = t;
      body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    Vlq(body, endTick - now);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    put32(static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
  }
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  // Closing first flushes the stream, so a late write error still shows in fail().
  f.close();
  return !f.fail();
}

}  // namespace kvmusic
