/*
 * Names the slot directories and keeps the table of slot names, a run of fixed-width, space-padded
 * fields, one per slot. Reading always yields a full set of names, with free ones standing in for
 * what the file does not hold, and tells separately whether the file had a valid size. Writing
 * goes through a temporary file and a rename. Deleting a slot marks it free in the table, then
 * removes its files and its spare directory.
 */
#include "shell/SaveSlots.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "shell/Interaction.h"

namespace kv {

namespace fs = std::filesystem;

std::string SlotDirName(int slot) { return "save" + std::to_string(slot + 1); }

fs::path SlotDir(const Game& g, int slot) { return g.programFolder / SlotDirName(slot); }

fs::path SlotSpareDir(const Game& g, int slot) { return g.programFolder / (SlotDirName(slot) + ".old"); }

fs::path SlotTablePath(const Game& g) { return g.GamePath(kSlotTableFile); }

// Cuts a long name and pads a short one with spaces, so each field has the same width and a
// field's offset is simply its index times that width.
std::string SlotNameField(std::string_view typed) {
  std::string s(typed.substr(0, kSlotNameLength));
  s.resize(kSlotNameLength, ' ');
  return s;
}

bool IsFreeSlotName(std::string_view name) { return Trim(std::string(name)) == Marker::EmptySlot; }

bool IsStorableSlotName(std::string_view name) {
  for (char ch : name) {
    // Compared as unsigned, since with a signed char the Latin-1 letters above 127 would be
    // negative and fall under the control characters.
    const auto u = static_cast<unsigned char>(ch);
    if (u < 32 || u == 127) return false;
  }
  return true;
}

void MakeSaveDirs(const Game& g) {
  for (int s = 0; s < kSlotCount; ++s) {
    std::error_code ec;
    const fs::path dir = SlotDir(g, s);
    // The entry itself is looked at, so a link that leads nowhere still counts as present and is
    // left alone.
    if (fs::exists(fs::symlink_status(dir, ec))) continue;
    fs::create_directory(dir, ec);
  }
}

std::string EncodeSlotTable(const SavedGameNames& names) {
  std::string bytes;
  bytes.reserve(kSlotTableBytes);
  for (const auto& n : names) bytes += SlotNameField(n);
  return bytes;
}

bool DecodeSlotTable(std::string_view bytes, SavedGameNames& names) {
  for (int s = 0; s < kSlotCount; ++s) {
    const std::size_t at = static_cast<std::size_t>(s) * kSlotNameLength;
    // A field cut off by the end of the file counts as free; no partial name is taken over.
    names[s] = at + kSlotNameLength <= bytes.size() ? std::string(bytes.substr(at, kSlotNameLength))
                                                   : SlotNameField(Marker::EmptySlot);
  }
  return bytes.size() >= kSlotTableBytes && bytes.size() <= kSlotTableRecordLength;
}

bool ReadSlotTable(const Game& g, SavedGameNames& names) {
  std::string bytes;
  bool ok = false;
  std::ifstream in(SlotTablePath(g), std::ios::binary);
  if (in) {
    // One byte more than the longest valid table is asked for, so that a file that is too long
    // shows up in the size check of DecodeSlotTable.
    bytes.resize(kSlotTableRecordLength + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    ok = true;
  }
  return DecodeSlotTable(bytes, names) && ok;
}

bool WriteSlotTable(const Game& g, const SavedGameNames& names, std::string* error) {
  const fs::path file = SlotTablePath(g);
  fs::path tmp = file;
  tmp += ".new";
  const std::string bytes = EncodeSlotTable(names);
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    std::error_code ec;
    fs::remove(tmp, ec);
    return false;
  };
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return fail("savedgames.rec cannot be written");
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only then is still caught by the test
    // below, before the old table is replaced.
    out.close();
    if (!out) return fail("savedgames.rec cannot be written");
  }
  std::error_code ec;
  fs::rename(tmp, file, ec);
  if (ec) return fail("savedgames.rec cannot be replaced: " + ec.message());
  return true;
}

bool CreateFileTable(Game& g) {
  SavedGameNames names;
  names.fill(SlotNameField(Marker::EmptySlot));
  if (WriteSlotTable(g, names)) return true;
  ShowMessage(g, 0, kFileTableErrorText, "picNada");
  return false;
}

void DeleteSlotFiles(const fs::path& slotDir) {
  std::error_code ec;
  for (fs::directory_iterator it(slotDir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Names starting with a dot stay, and so do directories.
    if (name.empty() || name.front() == '.') continue;
    std::error_code sec;
    if (!it->is_regular_file(sec)) continue;
    fs::remove(it->path(), sec);
  }
}

void DeleteSlot(Game& g, int slot) {
  if (slot < 0 || slot >= kSlotCount) return;
  SavedGameNames names;
  ReadSlotTable(g, names);
  names[slot] = SlotNameField(Marker::EmptySlot);
  WriteSlotTable(g, names);
  DeleteSlotFiles(SlotDir(g, slot));
  std::error_code ec;
  fs::remove_all(SlotSpareDir(g, slot), ec);
}

}  // namespace kv
