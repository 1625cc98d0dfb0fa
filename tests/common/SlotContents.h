// What a slot directory holds, next to what a save of the running game
// writes there: every entry by name with its bytes, so that a test can ask
// that a slot hold exactly the game saved (no file missing, changed, added,
// shared with another name, or put there as a link or a pipe).
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include "common/TestFiles.h"
#include "save/SaveSlots.h"
#include "save/SlotArchive.h"
#include "state/Game.h"

namespace kv::test {

using SlotContents = std::map<std::string, std::string>;

// Every entry of `dir`: a regular file of one link by its bytes, anything
// else by what it is.
inline SlotContents ContentsOf(const std::filesystem::path& dir) {
  SlotContents m;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
    struct stat st {};
    std::string& v = m[e.path().filename().string()];
    if (::lstat(e.path().c_str(), &st) != 0) v = "<gone>";
    else if (!S_ISREG(st.st_mode)) v = "<not a file>";
    else if (st.st_nlink != 1) v = "<shared with another name>";
    else v = ReadFile(e.path());
  }
  return m;
}

// What a save of `g` under `name` makes a slot hold.
inline SlotContents SavedContents(const Game& g, const std::string& name) {
  SlotImage image;
  SlotError error;
  SlotContents m;
  if (!EncodeSlot(g, image, error)) return {{"<cannot be encoded>", error.description}};
  for (const SlotFile& f : image) m[f.name] = f.bytes;
  m[kSlotNameFile] = SlotNameField(name);
  return m;
}

}  // namespace kv::test
