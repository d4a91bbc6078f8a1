// What a write does with the links and modes around its file on Linux: links followed or replaced as
// each kind of file needs, a link planted at a name the writer might use never followed, and the
// file's mode kept from the first byte.
#include "shell/core/pending_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "shell/core/app_error.h"
#include "tests/support/error_number.h"
#include "shell/core/own_temp_files.h"
#include "tests/support/temp_files_left.h"
#include "tests/shell/pending_file_test.h"
#include "shell/core/text_file.h"
#include "traffic_files/text_file_backup.h"

namespace orvelle {
namespace {

namespace fs = std::filesystem;

struct stat StatOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status;
}

TEST_F(PendingFileTest, ALinkToTheFileIsWrittenThroughAndStaysALink) {
  const struct {
    const char* name;
    std::function<std::string(const std::string& shared)> link;  // makes the link, returns its path
  } cases[] = {
      {"an absolute link",
       [this](const std::string& shared) {
         fs::create_symlink(shared, PathOf("mine/absolute.txt"));
         return PathOf("mine/absolute.txt");
       }},
      {"a relative link",
       [this](const std::string&) {
         fs::create_symlink("../shared/aircraft.txt", PathOf("mine/relative.txt"));
         return PathOf("mine/relative.txt");
       }},
      {"a link to a link",
       [this](const std::string& shared) {
         fs::create_symlink(shared, PathOf("mine/first.txt"));
         fs::create_symlink("first.txt", PathOf("mine/second.txt"));
         return PathOf("mine/second.txt");
       }},
  };
  MakeFolder("mine");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string shared = Write("shared/aircraft.txt", kOneEntry);
    const std::string link = c.link(shared);
    AppendSecondEntry(link);
    EXPECT_EQ(Read(shared), kTwoEntries);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(testing::TempFilesBeside(shared).empty());
    EXPECT_TRUE(testing::TempFilesBeside(link).empty());
  }
}

TEST_F(PendingFileTest, ALinkLoopIsAnAccessError) {
  fs::create_symlink("b.txt", PathOf("a.txt"));
  fs::create_symlink("a.txt", PathOf("b.txt"));
  EXPECT_EQ(ErrorNumberOf([&] { AppendSecondEntry(PathOf("a.txt")); }), err::kPathFileAccessError);
}

// The temporary file has the file's mode before the first byte goes in: a private file is never
// readable by others, not even half made.
TEST_F(PendingFileTest, TheTemporaryFileHasTheFilesModeFromTheStart) {
  for (const mode_t mode : {0600u, 0640u, 0664u, 0444u}) {
    SCOPED_TRACE(mode);
    const std::string file = Write("aircraft.txt", kOneEntry);
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    if (mode == 0444u) {
      // Root may write a read-only file; an ordinary user gets 75 before a temporary file is made.
      if (geteuid() != 0) continue;
    }
    PendingFile pending(file);
    const std::vector<std::string> temps = testing::TempFilesBeside(file);
    ASSERT_EQ(temps.size(), 1u);
    EXPECT_EQ(StatOf(PathOf(temps[0])).st_mode & 07777, mode);
    pending.Write("new\r\n");
    pending.Replace();
    EXPECT_EQ(StatOf(file).st_mode & 07777, mode);
    EXPECT_EQ(Read(file), "new\r\n");
  }
}

// A kept copy left by a write in place that never ended holds the last whole content: the next
// write in place changes nothing, its backups included, and names the copy until the user removes it.
// A file that is renamed over is written as ever.
TEST_F(PendingFileTest, AKeptCopyLeftByAnUnendedWriteStopsTheNextWriteInPlace) {
  for (const bool secondName : {true, false}) {
    SCOPED_TRACE(secondName ? "a file with a second name" : "a file with one name");
    const std::string file = Write("traffic/aircraft.txt", kOneEntry);
    const std::string other = PathOf("traffic/second name.txt");
    fs::remove(other);
    if (secondName) fs::create_hard_link(file, other);
    const std::string kept = Write("traffic/aircraft.txt.orvelle-backup", "AC#1,250,\"the last whole\"\r\n");
    bool backedUp = false;
    const auto append = [&] { ReplaceWithBytes(file, kTwoEntries, [&] { backedUp = true; }); };
    if (!secondName) {
      append();
      EXPECT_EQ(Read(file), kTwoEntries);
      continue;
    }
    try {
      append();
      ADD_FAILURE() << "written over a file whose kept copy is still there";
    } catch (const AppError& error) {
      EXPECT_EQ(error.number(), err::kFileAlreadyExists);
      EXPECT_EQ(error.description(), "File already exists: " + kept);
    }
    EXPECT_FALSE(backedUp);
    EXPECT_EQ(Read(file), kOneEntry);
    EXPECT_EQ(Read(kept), "AC#1,250,\"the last whole\"\r\n");
    EXPECT_TRUE(testing::TempFilesBeside(file).empty());
    fs::remove(kept);
    append();
    EXPECT_EQ(Read(file), kTwoEntries);
    EXPECT_EQ(Read(other), kTwoEntries);
    EXPECT_FALSE(Exists(kept));
  }
}

// Links planted at every name the writer uses beside the file: the backups, the kept old content
// and a temporary file's name. Each is replaced or passed over, and what it points at is untouched.
TEST_F(PendingFileTest, APlantedLinkIsNeverFollowed) {
  const std::string victim = Write("elsewhere/victim.txt", "the victim's own\r\n");
  const std::string file = Write("traffic/aircraft.txt", kOneEntry);
  const auto plant = [&](const std::string& at) {
    fs::remove(at);
    fs::create_symlink(victim, at);
  };
  const auto victimIntact = [&] { EXPECT_EQ(Read(victim), "the victim's own\r\n"); };

  plant(BackupPath(file, 1));
  plant(BackupPath(file, 2));
  std::string errMsg;
  DoBackup(file, errMsg);  // a link at B1 is no backup: what it leads to is not copied to B2
  EXPECT_TRUE(fs::is_symlink(BackupPath(file, 2)));
  victimIntact();
  EXPECT_FALSE(fs::is_symlink(BackupPath(file, 1)));
  EXPECT_EQ(Read(BackupPath(file, 1)), kOneEntry);
  DoBackup(file, errMsg);  // now B1 moves to B2, where a link stands
  victimIntact();
  EXPECT_FALSE(fs::is_symlink(BackupPath(file, 2)));
  EXPECT_EQ(Read(BackupPath(file, 2)), kOneEntry);

  // The old content kept during a write in place.
  fs::create_hard_link(file, PathOf("traffic/second name.txt"));
  plant(file + ".orvelle-backup");
  AppendSecondEntry(file);
  victimIntact();
  EXPECT_EQ(Read(file), kTwoEntries);

  // A temporary file's name: taken by a link, it is given up, never opened through; a dangling one
  // is not made to lead anywhere.
  const std::string gone = PathOf("elsewhere/made through a link.txt");
  const std::string temp = TempFileBeside(file);
  fs::create_symlink(gone, temp);
  write_calls::TempFile made;
  EXPECT_FALSE(write_calls::CreateTemp(temp, file, made));
  fs::remove(temp);
  fs::create_symlink(victim, temp);
  EXPECT_FALSE(write_calls::CreateTemp(temp, file, made));
  AppendSecondEntry(file);  // cleaning the folder passes over a link of the program's naming
  EXPECT_FALSE(Exists(gone));
  victimIntact();
  EXPECT_TRUE(fs::is_symlink(temp));
}

}  // namespace
}  // namespace orvelle
