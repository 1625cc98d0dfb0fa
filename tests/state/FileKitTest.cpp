// The file toolkit's own promises: a file replaced in one step is on the disk
// before its new name is, and only a plain file of ours is written over.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/ScriptedPlayer.h"
#include "common/TestFiles.h"
#include "state/FileKit.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// The system calls of one replacement, in order: the data flushed after the
// last write and before the rename, the folder flushed after it.
TEST(FileKit, AReplacedFileIsFlushedBeforeItsRenameAndTheFolderAfter) {
  test::TestGame tg;
  const fs::path file = fs::path(tg.folder) / "savedgames.rec";
  test::WriteFile(file, "old");
  std::vector<std::string> calls;
  sys::SetFaultHook([&](const char* call) {
    calls.emplace_back(call);
    return 0;
  });
  const bool ok = ReplaceFile(file, std::string(10000, 'x'));
  sys::SetFaultHook({});
  ASSERT_TRUE(ok);
  EXPECT_EQ(test::ReadFile(file), std::string(10000, 'x'));
  auto at = [&](const char* name) {
    for (std::size_t i = 0; i < calls.size(); ++i)
      if (calls[i] == name) return static_cast<int>(i);
    return -1;
  };
  auto last = [&](const char* name) {
    int found = -1;
    for (std::size_t i = 0; i < calls.size(); ++i)
      if (calls[i] == name) found = static_cast<int>(i);
    return found;
  };
  ASSERT_GE(at("rename"), 0) << testing::PrintToString(calls);
  ASSERT_GE(at("fdatasync"), 0) << testing::PrintToString(calls);
  EXPECT_LT(last("write"), at("fdatasync")) << testing::PrintToString(calls);
  EXPECT_LT(at("fdatasync"), at("rename")) << testing::PrintToString(calls);
  EXPECT_LT(at("rename"), last("fsync")) << testing::PrintToString(calls);

  // A failed flush leaves the old file as it was and no file beside it.
  sys::SetFaultHook([](const char* call) { return std::string(call) == "fdatasync" ? EIO : 0; });
  std::string why;
  EXPECT_FALSE(ReplaceFile(file, "new", &why));
  sys::SetFaultHook({});
  EXPECT_NE(why.find("cannot be written"), std::string::npos) << why;
  EXPECT_EQ(test::ReadFile(file), std::string(10000, 'x'));
  EXPECT_FALSE(fs::exists(file.string() + ".new"));
}

// A file is the game's own only when it is a regular file of ours, with one
// name, readable and writable by us and with no permission bit beyond those a
// new file gets (0644): never set-user-id, set-group-id or sticky.
TEST(FileKit, OnlyAPlainFileOfOursWithTheNewFileBitsIsOurOwn) {
  struct Case { mode_t mode; nlink_t links; bool own; };
  const Case cases[] = {
      {S_IFREG | 0644, 1, true},   {S_IFREG | 0600, 1, true},   {S_IFREG | 0640, 1, true},
      {S_IFREG | 0604, 1, true},   {S_IFREG | 04644, 1, false}, {S_IFREG | 02644, 1, false},
      {S_IFREG | 01644, 1, false}, {S_IFREG | 04600, 1, false}, {S_IFREG | 0664, 1, false},
      {S_IFREG | 0646, 1, false},  {S_IFREG | 0744, 1, false},  {S_IFREG | 0444, 1, false},
      {S_IFREG | 0244, 1, false},  {S_IFREG | 0644, 2, false},  {S_IFDIR | 0644, 1, false},
      {S_IFIFO | 0644, 1, false},  {S_IFLNK | 0644, 1, false},
  };
  for (const Case& c : cases) {
    struct stat st {};
    st.st_mode = c.mode;
    st.st_nlink = c.links;
    st.st_uid = ::geteuid();
    EXPECT_EQ(IsOwnFile(st), c.own) << std::oct << c.mode << " links " << c.links;
  }
  struct stat other {};
  other.st_mode = S_IFREG | 0644;
  other.st_nlink = 1;
  other.st_uid = ::geteuid() + 1;
  EXPECT_FALSE(IsOwnFile(other));
}

// On the disk: a set-user-id file of ours is not written over in place.
TEST(FileKit, ASetUserIdFileIsNotWrittenOverInPlace) {
  test::TestGame tg;
  const fs::path file = fs::path(tg.folder) / "save1.tmp";
  test::WriteFile(file, "keep");
  ASSERT_EQ(::chmod(file.c_str(), 04644), 0);
  struct stat was {};
  ASSERT_EQ(::stat(file.c_str(), &was), 0);
  if ((was.st_mode & S_ISUID) == 0) GTEST_SKIP() << "the file system drops the set-user-id bit";
  int err = 0;
  EXPECT_FALSE(OverwriteFile(AT_FDCWD, file.c_str(), was, "changed", err));
  EXPECT_EQ(err, EINVAL);
  EXPECT_EQ(test::ReadFile(file), "keep");
  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  ASSERT_EQ(::stat(file.c_str(), &was), 0);
  EXPECT_TRUE(OverwriteFile(AT_FDCWD, file.c_str(), was, "changed", err)) << err;
  EXPECT_EQ(test::ReadFile(file), "changed");
}

}  // namespace
}  // namespace kv
