// Copies of the program adding aircraft to one file at the same moment, each from its own load of
// the file, as when a user opened the program twice: every add action that says it succeeded is in
// the file, each number is used once and the backups are whole generations.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "aircraft_loader/core/add_aircraft.h"
#include "traffic_files/aircraft_text_file.h"
#include "tests/support/processes_at_once.h"
#include "tests/support/temp_files_left.h"
#include "tests/support/temp_folder.h"
#include "shell/core/text_file.h"
#include "traffic_files/text_file_backup.h"

namespace orvelle {
namespace {

using testing::TempFolder;

constexpr int kCopies = 4;
constexpr int kAddsEach = 12;
const DateStamp kStamp{"Wednesday", "December", 17, 2025, 14, 3, 22};

std::string LargeFile() {
  std::string bytes = ";my traffic\r\n";
  for (int i = 1; i <= 3000; ++i)
    bytes += "AC#" + std::to_string(i) + ",450,\"Old Paint" + std::to_string(i) + "\"\r\n";
  return bytes;
}

TEST(TwoCopiesAddingAircraft, NeverLoseAnEntryNorUseANumberTwice) {
  TempFolder dir;
  const std::string path = dir.Write("aircraft_mine.txt", LargeFile());
  const std::vector<int> statuses = testing::RunAtOnce(kCopies, [&](int copy) {
    for (int add = 0; add < kAddsEach; ++add) {
      std::string errMsg;
      // Each add action numbers from the load before it, as the page does; another copy may append between.
      const ExistingAircraft loaded = ReadAircraftTextFile(path, errMsg);
      const std::string title = "Copy" + std::to_string(copy) + " Add" + std::to_string(add);
      AddAircraftEntries({title + " 250", title + " Twin 300"}, path, loaded.Number, kStamp, errMsg,
                         [&](std::string_view content) { DoBackupOfContent(path, content, errMsg); });
    }
  });
  for (const int status : statuses) EXPECT_EQ(status, 0);

  std::string errMsg;
  const ExistingAircraft after = ReadAircraftTextFile(path, errMsg);
  EXPECT_EQ(after.AircraftCount, 3000 + kCopies * kAddsEach * 2);
  std::set<std::string> titles;
  std::set<int> numbers;
  for (const std::string& line : after.lines) {
    titles.emplace(ExistingTitle(line));
    numbers.insert(EntryNumber(line));
  }
  EXPECT_EQ(titles.size(), static_cast<std::size_t>(after.AircraftCount)) << "a title went in twice";
  EXPECT_EQ(numbers.size(), static_cast<std::size_t>(after.AircraftCount)) << "a number was used twice";
  EXPECT_EQ(*numbers.rbegin(), after.AircraftCount);
  // B1 is the file before the last add action: all of it but the last header and its two entries.
  const std::string file = TempFolder::Read(path);
  const std::string b1 = TempFolder::Read(BackupPath(path, 1));
  EXPECT_EQ(file.substr(0, b1.size()), b1);
  EXPECT_EQ(SplitLines(file.substr(b1.size())).size(), 3u);
  EXPECT_TRUE(testing::TempFilesBeside(path).empty());
}

// The copy that was slower to lock finds the titles the other one added: they go in once.
TEST(TwoCopiesAddingAircraft, TheSameTicksFromTwoCopiesGoInOnce) {
  TempFolder dir;
  const std::string path = dir.Write("aircraft_mine.txt", "AC#1,250,\"Alpha\"\r\n");
  std::string errMsg;
  const ExistingAircraft loaded = ReadAircraftTextFile(path, errMsg);
  const std::vector<int> statuses = testing::RunAtOnce(kCopies, [&](int) {
    std::string childErrMsg;
    AddAircraftEntries({"Beta 90", "Gamma 120"}, path, loaded.Number, kStamp, childErrMsg);
  });
  for (const int status : statuses) EXPECT_EQ(status, 0);
  const std::string header = AddedHeaderLine(kStamp) + "\r\n";
  EXPECT_EQ(TempFolder::Read(path), "AC#1,250,\"Alpha\"\r\n" + header + "AC#2,90,\"Beta\"\r\nAC#3,120,\"Gamma\"\r\n");
}

}  // namespace
}  // namespace orvelle
