// The whole add action, backups included, on a small file system filled to leave a little less room
// each time: wherever the room runs out, the failure is a full disk and the file and both backups
// are as they were; where it suffices, all three moved on by one generation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "aircraft_loader/core/add_aircraft.h"
#include "shell/core/app_error.h"
#include "tests/support/error_number.h"
#include "tests/support/full_disk_folder.h"
#include "tests/support/temp_files_left.h"
#include "tests/support/temp_folder.h"
#include "traffic_files/text_file_backup.h"

namespace orvelle {
namespace {

using testing::FullDiskFolder;
using testing::TempFolder;

const DateStamp kStamp{"Wednesday", "December", 17, 2025, 14, 3, 22};

std::string Entries(char paint, int count) {
  std::string bytes;
  for (int i = 1; i <= count; ++i) {
    bytes += "AC#" + std::to_string(i) + ",450,\"Paint " + std::string(60, paint) + std::to_string(i) + "\"\r\n";
  }
  return bytes;
}

TEST(AddActionOnAFullDisk, FailsAsAFullDiskLeavingAllThreeOrMovesAllThreeOn) {
  const std::string file = Entries('f', 300);  // about 24 KB
  const std::string b1 = Entries('1', 150);
  const std::string b2 = Entries('2', 50);
  std::vector<std::string> ticked;
  for (int i = 0; i < 40; ++i) ticked.push_back("New Paint " + std::string(60, 'n') + std::to_string(i) + " 250");
  int failed = 0;
  int succeeded = 0;
  for (long freeKilobytes = 0; freeKilobytes <= 96; freeKilobytes += 4) {
    SCOPED_TRACE(std::to_string(freeKilobytes) + " KB free");
    FullDiskFolder disk(512);
    ASSERT_TRUE(disk.available()) << "a small file system could not be mounted";
    const std::string path = disk.path() + "/aircraft_mine.txt";
    std::ofstream(path, std::ios::binary) << file;
    std::ofstream(BackupPath(path, 1), std::ios::binary) << b1;
    std::ofstream(BackupPath(path, 2), std::ios::binary) << b2;
    disk.FillLeaving(freeKilobytes * 1024);

    std::string errMsg;
    const int number = ErrorNumberOf([&] {
      AddAircraftEntries(ticked, path, 300, kStamp, errMsg,
                         [&](std::string_view content) { DoBackupOfContent(path, content, errMsg); });
    });
    if (number == err::kDiskFull) {
      ++failed;
      EXPECT_EQ(TempFolder::Read(path), file);
      EXPECT_EQ(TempFolder::Read(BackupPath(path, 1)), b1);
      EXPECT_EQ(TempFolder::Read(BackupPath(path, 2)), b2);
    } else {
      ASSERT_EQ(number, 0);
      ++succeeded;
      EXPECT_EQ(TempFolder::Read(path).substr(0, file.size()), file);
      EXPECT_GT(TempFolder::Read(path).size(), file.size());
      EXPECT_EQ(TempFolder::Read(BackupPath(path, 1)), file);
      EXPECT_EQ(TempFolder::Read(BackupPath(path, 2)), b1);
    }
    EXPECT_TRUE(testing::TempFilesBeside(path).empty());
  }
  // Room that ran out while the file was written, while a backup was, and room enough.
  EXPECT_GE(failed, 3);
  EXPECT_GE(succeeded, 1);
}

}  // namespace
}  // namespace orvelle
