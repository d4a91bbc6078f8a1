#include "traffic_files/text_file_backup.h"

#include <gtest/gtest.h>

#include <optional>

#include "shell/core/app_error.h"
#include "tests/support/error_number.h"
#include "tests/support/temp_files_left.h"
#include "tests/support/temp_folder_test.h"

namespace orvelle {
namespace {

using Content = std::optional<std::string>;  // nullopt: no such file
using TextFileBackupTest = TempFolderTest;

TEST(BackupPath, AddsTheSuffixToTheWholeName) {
  EXPECT_EQ(BackupPath("aircraft_mine.txt", 1), "aircraft_mine.txt.Backup1");
  EXPECT_EQ(BackupPath("aircraft_mine.txt", 2), "aircraft_mine.txt.Backup2");
}

TEST_F(TextFileBackupTest, KeepsTwoGenerations) {
  const std::string now = "AC#2,250,\"Now\"\r\n";
  const std::string old = "AC#1,250,\"Old\"\r\n";
  const struct {
    const char* name;
    Content file, b1, b2;
    Content b1After, b2After;
  } cases[] = {
      {"first backup", now, std::nullopt, std::nullopt, now, std::nullopt},
      {"second backup moves B1 to B2", now, old, std::nullopt, now, old},
      {"an old B2 is replaced", now, old, std::string("older B2 content"), now, old},
      {"a B1 of 10 bytes does not count", now, std::string("0123456789"), std::string("B2 kept as it is"), now,
       std::string("B2 kept as it is")},
      {"a B1 of 11 bytes counts", now, std::string("0123456789A"), std::nullopt, now, std::string("0123456789A")},
      {"an empty B1 does not count", now, std::string(), std::nullopt, now, std::nullopt},
      {"an empty file is not backed up", std::string(), old, std::nullopt, old, std::nullopt},
      {"a missing file is not backed up", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  // The file read by the backup itself, or its content as the caller read it.
  for (const bool held : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (held ? ", content held" : ", file read"));
      const std::string path = PathOf("aircraft_mine.txt");
      for (const std::string& file : {path, BackupPath(path, 1), BackupPath(path, 2)}) std::filesystem::remove(file);
      if (c.file) Write("aircraft_mine.txt", *c.file);
      if (c.b1) Write("aircraft_mine.txt.Backup1", *c.b1);
      if (c.b2) Write("aircraft_mine.txt.Backup2", *c.b2);

      std::string errMsg;
      if (held) {
        DoBackupOfContent(path, c.file.value_or(""), errMsg);
      } else {
        DoBackup(path, errMsg);
      }

      const auto content = [](const std::string& file) { return Exists(file) ? Content(Read(file)) : std::nullopt; };
      EXPECT_EQ(content(path), c.file);
      EXPECT_EQ(content(BackupPath(path, 1)), c.b1After);
      EXPECT_EQ(content(BackupPath(path, 2)), c.b2After);
      EXPECT_TRUE(testing::TempFilesBeside(path).empty());
    }
  }
}

TEST_F(TextFileBackupTest, AHeldContentIsWhatTheFirstBackupHoldsWhateverTheFileHoldsNow) {
  // The add backs up the content its new file was made from, not a later edit made beside it.
  const std::string path = Write("aircraft_mine.txt", "AC#2,250,\"Edited since\"\r\n");
  Write("aircraft_mine.txt.Backup1", "AC#1,250,\"Old\"\r\n");
  std::string errMsg;
  DoBackupOfContent(path, "AC#1,250,\"Read\"\r\n", errMsg);
  EXPECT_EQ(Read(BackupPath(path, 1)), "AC#1,250,\"Read\"\r\n");
  EXPECT_EQ(Read(BackupPath(path, 2)), "AC#1,250,\"Old\"\r\n");
  EXPECT_EQ(Read(path), "AC#2,250,\"Edited since\"\r\n");
}

TEST_F(TextFileBackupTest, ABackupThatCannotBeWrittenIsReportedAndTheGenerationsStayWhole) {
  const std::string now = "AC#2,250,\"Now\"\r\n";
  const std::string old = "AC#1,250,\"Old\"\r\n";
  const struct {
    const char* name;
    const char* folderAt;  // a folder where a file of the backup belongs
    Content b1;
    const char* step;  // the step named by errMsg, after the text file's path
  } cases[] = {
      {"a folder where B1 belongs", ".Backup1", std::nullopt, ".Backup1"},
      {"a folder where B2 belongs", ".Backup2", old, ".Backup1"},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = "case" + std::to_string(index++) + "/";
    const std::string path = Write(folder + "aircraft_mine.txt", now);
    MakeFolder(folder + "aircraft_mine.txt" + c.folderAt);
    if (c.b1) Write(folder + "aircraft_mine.txt.Backup1", *c.b1);

    std::string errMsg;
    const int number = ErrorNumberOf([&] { DoBackup(path, errMsg); });
    EXPECT_EQ(number, err::kPathFileAccessError);
    EXPECT_EQ(errMsg, *c.step ? "Open " + path + c.step : std::string("File Copy Backup"));
    EXPECT_EQ(Read(path), now);
    if (c.b1) {
      EXPECT_EQ(Read(BackupPath(path, 1)), *c.b1);
    }
    EXPECT_TRUE(testing::TempFilesBeside(path).empty());
  }
}

}  // namespace
}  // namespace orvelle
