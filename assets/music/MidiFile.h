// A Standard MIDI File (format 1) built in memory, event by event, and written
// in one piece.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace kvmusic {

// Ticks per quarter note of every song.
constexpr int kPpq = 480;

struct Event {
  std::uint32_t tick;
  int order;  // at one tick: controllers first, then note-offs, then note-ons
  std::vector<std::uint8_t> bytes;
};

struct Track {
  std::string name;
  int channel = 0;
  std::vector<Event> events;
};

class MidiFile {
 public:
  int AddTrack(const std::string& name, int channel) {
    tracks_.push_back(Track{name, channel, {}});
    return static_cast<int>(tracks_.size()) - 1;
  }
  void Meta(int tr, std::uint32_t t, std::uint8_t type, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> b{0xFF, type};
    Vlq(b, static_cast<std::uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    tracks_[tr].events.push_back({t, 0, b});
  }
  void Tempo(std::uint32_t t, double bpm) {
    const auto us = static_cast<std::uint32_t>(std::lround(60000000.0 / bpm));
    Meta(0, t, 0x51, {static_cast<std::uint8_t>(us >> 16), static_cast<std::uint8_t>(us >> 8),
                      static_cast<std::uint8_t>(us)});
  }
  void Control(int tr, std::uint32_t t, int cc, int v) {
    const int ch = tracks_[tr].channel;
    tracks_[tr].events.push_back(
        {t, 1, {static_cast<std::uint8_t>(0xB0 | ch), static_cast<std::uint8_t>(cc), Clamp7(v)}});
  }
  void Program(int tr, std::uint32_t t, int program) {
    const int ch = tracks_[tr].channel;
    tracks_[tr].events.push_back({t, 1, {static_cast<std::uint8_t>(0xC0 | ch), Clamp7(program)}});
  }
  void Note(int tr, std::uint32_t t, std::uint32_t dur, int pitch, int vel) {
    if (dur < 1 || pitch < 0 || pitch > 127) return;
    const auto ch = static_cast<std::uint8_t>(tracks_[tr].channel);
    tracks_[tr].events.push_back({t, 3, {static_cast<std::uint8_t>(0x90 | ch), Clamp7(pitch), Clamp7(std::max(1, vel))}});
    tracks_[tr].events.push_back({t + dur, 2, {static_cast<std::uint8_t>(0x80 | ch), Clamp7(pitch), 64}});
  }
  // Sorts every track and writes the file, every track ending at `endTick`
  // (nothing starts after it). False when the file cannot be written whole.
  bool Write(const std::string& path, std::uint32_t endTick);

 private:
  static std::uint8_t Clamp7(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 127)); }
  static void Vlq(std::vector<std::uint8_t>& b, std::uint32_t v) {
    std::uint8_t tmp[5];
    int n = 0;
    tmp[n++] = static_cast<std::uint8_t>(v & 0x7F);
    while (v >>= 7) tmp[n++] = static_cast<std::uint8_t>(0x80 | (v & 0x7F));
    while (n) b.push_back(tmp[--n]);
  }
  std::vector<Track> tracks_;
};

}  // namespace kvmusic
