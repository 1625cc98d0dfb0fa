// Writes the seed corpus of fuzz_slot_reader (tests/fuzz/corpus/fuzz_slot_reader):
// a few inputs in its own form, made by the game's writer from a game some
// turns on, so the fuzzer starts from files the reader takes whole. Run from
// the fuzz build: build-fuzz/bin/seed_slot_reader tests/fuzz/corpus/fuzz_slot_reader
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "fuzz/SoundSlot.h"

namespace {

// The index of a file in the fuzzed slot, or -1.
int IndexOf(const std::string& name) {
  const kv::SlotImage& image = kv::fuzz::SoundSlot();
  for (std::size_t i = 0; i < image.size(); ++i)
    if (image[i].name == name) return static_cast<int>(i);
  return -1;
}

const std::string* BytesOf(const kv::SlotImage& image, const std::string& name) {
  for (const kv::SlotFile& f : image)
    if (f.name == name) return &f.bytes;
  return nullptr;
}

bool Write(const std::string& dir, std::string seedName, int pick, int how, int at, const std::string& bytes) {
  for (char& c : seedName)
    if (c == ' ' || c == '.') c = '_';
  std::string input;
  input += static_cast<char>(pick);
  input += static_cast<char>(how);
  input += static_cast<char>(at & 0xFF);
  input += static_cast<char>((at >> 8) & 0xFF);
  input += bytes;
  std::ofstream out(dir + "/" + seedName, std::ios::binary | std::ios::trunc);
  out.write(input.data(), static_cast<std::streamsize>(input.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  kv::Game g;
  kv::fuzz::MakeSoundGame(g);
  g.TurnNumber = 41;
  g.Money = 12345;
  g.Events.AddEvent(17, "The colony at Ares lost its power plant.");
  g.Events.AddEvent(40, "A transport arrived at Plymouth.");
  kv::SlotImage later;
  kv::SlotError e;
  if (!kv::EncodeSlot(g, later, e)) {
    std::fprintf(stderr, "the game could not be written: %s\n", e.description.c_str());
    return 1;
  }
  bool ok = true;
  // Whole small files of the later game in place of the first world's.
  for (const char* name : {"ints.kva", "events.kva", "strings1.kva", "planets.kva", "vehicles1.kva", "trans int 0.kva",
                           "eship.kva", "science.kva", "col int 0.kva", "kvai ints.kva", "kvai aasacol ints 0.kva"}) {
    const std::string* bytes = BytesOf(later, name);
    if (!bytes || IndexOf(name) < 0) {
      std::fprintf(stderr, "no file %s in the slot\n", name);
      return 1;
    }
    ok = ok && Write(dir, std::string(name) + ".whole", IndexOf(name), 0, 0, *bytes);
  }
  // The heads of two large files written over the first world's: the event
  // log's first entries, a colony map's first rows.
  ok = ok && Write(dir, "equeue.kva.head", IndexOf("equeue.kva"), 1, 0, BytesOf(later, "equeue.kva")->substr(0, 400));
  ok = ok && Write(dir, "col map 0.kva.head", IndexOf("col map 0.kva"), 1, 0, BytesOf(later, "col map 0.kva")->substr(0, 400));
  // The turn number alone (ints.kva: record 14 of 42 bytes).
  ok = ok && Write(dir, "ints.kva.turn", IndexOf("ints.kva"), 1, 14 * 42, BytesOf(later, "ints.kva")->substr(14 * 42, 2));
  // A slot without its science file.
  ok = ok && Write(dir, "science.kva.missing", IndexOf("science.kva"), 255, 0, "");
  // Every file of the slot cut short: the reader's refusal of each file,
  // wherever it lies in the reading order.
  const kv::SlotImage& sound = kv::fuzz::SoundSlot();
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const std::string& bytes = sound[i].bytes;
    ok = ok && Write(dir, sound[i].name + ".short", static_cast<int>(i), 0, 0,
                     bytes.substr(0, std::min<std::size_t>(bytes.size() / 2, 1024)));
  }
  return ok ? 0 : 1;
}
