// The add action killed at random moments, for real: a child process checks, backs up
// and appends to a large AI aircraft text file over and over until it is killed with
// SIGKILL. Afterwards the file and both backups must each be a whole generation, the
// backups no more than one and two add actions behind the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "aircraft_loader/core/add_aircraft.h"
#include "traffic_files/aircraft_text_file.h"
#include "shell/core/app_error.h"
#include "tests/support/error_number.h"
#include "tests/support/killed_at_random.h"
#include "tests/support/temp_files_left.h"
#include "tests/support/temp_folder.h"
#include "shell/core/text_file.h"
#include "traffic_files/text_file_backup.h"

namespace orvelle {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

constexpr int kKills = 60;
constexpr int kGenerationsBeforeAFreshStart = 30;
const DateStamp kStamp{"Wednesday", "December", 17, 2025, 14, 3, 22};

// Long titles, so one add action is a large write.
std::vector<std::string> Ticked() {
  std::vector<std::string> ticked;
  for (int i = 0; i < 100; ++i)
    ticked.push_back("Boeing 737-800 " + std::string(400, static_cast<char>('a' + i % 26)) + " 450");
  return ticked;
}

std::string FirstGeneration() {
  std::string bytes = ";my traffic\r\n";
  for (int i = 1; i <= 4000; ++i)
    bytes += "AC#" + std::to_string(i) + ",450,\"Boeing 737-800 Paint" + std::to_string(i) + std::string(200, 'p') +
             "\"\r\n";
  return bytes;
}

void OneAddAction(const std::string& path, const std::vector<std::string>& ticked) {
  std::string errMsg;
  const ExistingAircraft read = ReadAircraftTextFile(path, errMsg);
  CheckCanAddAircraft(path, errMsg);
  AddAircraftEntries(ticked, path, read.Number, kStamp, errMsg,
                     [&](std::string_view content) { DoBackupOfContent(path, content, errMsg); });
}

// Each generation of the file by size and hash: what it holds after 0, 1, 2 ... add actions.
class Generations {
 public:
  Generations(const std::string& scratch, const std::vector<std::string>& ticked) : scratch_(scratch), ticked_(ticked) {
    Add();
  }
  // The generation the file holds; -1 for a missing file, -2 for anything else.
  int Of(const std::string& path) {
    if (!fs::exists(path)) return -1;
    const std::string bytes = TempFolder::Read(path);
    while (sizes_.back() < bytes.size()) {
      OneAddAction(scratch_, ticked_);
      Add();
    }
    for (std::size_t k = 0; k < sizes_.size(); ++k) {
      if (sizes_[k] == bytes.size() && hashes_[k] == std::hash<std::string>{}(bytes)) return static_cast<int>(k);
    }
    return -2;
  }

 private:
  void Add() {
    const std::string bytes = TempFolder::Read(scratch_);
    sizes_.push_back(bytes.size());
    hashes_.push_back(std::hash<std::string>{}(bytes));
  }
  std::string scratch_;
  std::vector<std::string> ticked_;
  std::vector<std::size_t> sizes_;
  std::vector<std::size_t> hashes_;
};

// With a second name the file is written in place, its old content kept whole beside it first: a
// kill then leaves the file old, new, or cut short with the old content whole in the kept copy.
TEST(KilledAddAction, LeavesTheFileAndBothBackupsEachAWholeGeneration) {
  for (const bool secondName : {false, true}) {
    SCOPED_TRACE(secondName ? "a file with a second name" : "a file with one name");
    TempFolder dir;
    const std::vector<std::string> ticked = Ticked();
    const std::string first = FirstGeneration();
    Generations generations(dir.Write("scratch/aircraft_mine.txt", first), ticked);
    const std::string path = dir.File("aircraft_mine.txt");
    const std::string other = dir.File("second name.txt");
    const std::string kept = path + ".orvelle-backup";
    const std::string b1 = BackupPath(path, 1);
    const std::string b2 = BackupPath(path, 2);
    const auto startAfresh = [&] {
      for (const std::string& file : {b1, b2, other, kept}) fs::remove(file);
      fs::remove(path);
      dir.Write("aircraft_mine.txt", first);
      if (secondName) fs::create_hard_link(path, other);
    };
    startAfresh();

    const std::string timed = dir.Write("timed/aircraft_mine.txt", first);
    if (secondName) fs::create_hard_link(timed, dir.File("timed/second name.txt"));
    testing::KilledAtRandom kills([&] { OneAddAction(timed, ticked); }, 2, 20251217);
    int killedDuringAWrite = 0;
    for (int round = 0; round < kKills; ++round) {
      SCOPED_TRACE("kill " + std::to_string(round));
      ASSERT_TRUE(kills.RunUntilKilled([&] { OneAddAction(path, ticked); })) << "the add action failed by itself";
      killedDuringAWrite += testing::TempFilesBeside(path).empty() ? 0 : 1;

      int text = generations.Of(path);
      if (secondName && text < 0) {
        // Killed while the file was rewritten in place: the user puts the kept copy back.
        const int keptGeneration = generations.Of(kept);
        ASSERT_GE(keptGeneration, 0) << "the file is cut short and its old content is not kept whole";
        const std::string whole = TempFolder::Read(kept);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << whole;
        text = keptGeneration;
      }
      // Until the user has compared a kept copy with the file and removed it, no write goes in place.
      if (secondName && fs::exists(kept)) {
        ASSERT_EQ(ErrorNumberOf([&] { OneAddAction(path, ticked); }), err::kFileAlreadyExists);
        fs::remove(kept);
      }
      const int backup1 = generations.Of(b1);
      const int backup2 = generations.Of(b2);
      ASSERT_GE(text, 0) << "the text file is cut short";
      ASSERT_GE(backup1, text == 0 ? -1 : 0) << "B1 is cut short or missing";
      ASSERT_GE(backup2, backup1 <= 0 ? -1 : 0) << "B2 is cut short or missing";
      // Never changed without its backup, and B2 the B1 before.
      EXPECT_TRUE(text == backup1 || text == backup1 + 1) << text << " " << backup1;
      EXPECT_TRUE(backup2 == backup1 || backup2 == backup1 - 1) << backup1 << " " << backup2;
      if (secondName) {
        EXPECT_EQ(TempFolder::Read(other), TempFolder::Read(path)) << "the second name was cut off";
      }
      if (text >= kGenerationsBeforeAFreshStart) startAfresh();
    }
    // A test whose kills all fell between writes would prove nothing.
    EXPECT_GT(killedDuringAWrite, 0);
  }
}

}  // namespace
}  // namespace orvelle
