// Copies of the program writing one file at the same moment, each a process of its own
// (writer_copy): under the file's lock no line is lost and no two copies hold it at once, files
// written side by side in one folder lose nothing, and of copies making the same new file exactly
// one says it made it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "shell/core/text_file.h"
#include "shell/platform/win32/win32_processes.h"
#include "tests/platform_win32/other_program.h"
#include "tests/support/temp_files_left.h"
#include "tests/support/temp_folder_test.h"

namespace orvelle {
namespace {

using platform::RunningProcess;
using platform::WindowStyle;
using WritersAtOnceTest = TempFolderTest;

constexpr int kCopies = 4;
constexpr int kRounds = 40;

// Starts a copy for each role, lets them all go at one moment once every one is ready, and returns
// their exit codes.
std::vector<int> RunCopies(const std::vector<std::string>& roles, const std::string& file) {
  const int copiesCount = static_cast<int>(roles.size());
  static int runs = 0;
  const std::string gate =
      "Local\\orvelle-writers-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++runs);
  const HANDLE ready = CreateSemaphoreA(nullptr, 0, copiesCount, (gate + "-ready").c_str());
  const HANDLE go = CreateEventA(nullptr, TRUE, FALSE, (gate + "-go").c_str());
  platform::Win32Processes processes;
  std::vector<std::unique_ptr<RunningProcess>> copies;
  for (int copy = 0; copy < copiesCount; ++copy) {
    copies.push_back(
        processes.Start({win32_test::BesideTestProgram("writer_copy.exe"), gate, roles[static_cast<std::size_t>(copy)],
                         file, std::to_string(copy), std::to_string(kRounds)},
                        WindowStyle::Hidden, ""));
  }
  int readyCopies = 0;
  while (readyCopies < copiesCount && WaitForSingleObject(ready, 60000) == WAIT_OBJECT_0) ++readyCopies;
  SetEvent(go);
  std::vector<int> codes;
  for (const auto& copy : copies) {
    codes.push_back(!copy ? -1 : !copy->WaitFor(240000) ? -2 : copy->ExitCode());
  }
  CloseHandle(go);
  CloseHandle(ready);
  return codes;
}

std::vector<int> RunCopies(const std::string& role, const std::string& file) {
  return RunCopies(std::vector<std::string>(kCopies, role), file);
}

TEST_F(WritersAtOnceTest, AppendsUnderTheLockLoseNoLine) {
  const std::string file = Write("aircraft_mine.txt", "AC#1,250,\"Alpha\"\r\n");
  EXPECT_EQ(RunCopies("append", file), std::vector<int>(kCopies, 0));
  const std::vector<std::string> lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 1u + kCopies * kRounds);
  EXPECT_EQ(lines.front(), "AC#1,250,\"Alpha\"");
  // Each copy's lines are all there, once each and in the order it appended them.
  std::vector<int> nextRound(kCopies, 0);
  for (std::size_t at = 1; at < lines.size(); ++at) {
    int copy = -1;
    int round = -1;
    ASSERT_EQ(std::sscanf(lines[at].c_str(), "copy %d round %d", &copy, &round), 2) << lines[at];
    ASSERT_TRUE(copy >= 0 && copy < kCopies) << lines[at];
    EXPECT_EQ(round, nextRound[copy]++) << lines[at];
  }
  EXPECT_EQ(nextRound, std::vector<int>(kCopies, kRounds));
  EXPECT_TRUE(testing::TempFilesBeside(file).empty());
}

TEST_F(WritersAtOnceTest, RewritesUnderTheLockLoseNoCount) {
  const std::string file = Write("count.txt", "0\r\n");
  EXPECT_EQ(RunCopies("count", file), std::vector<int>(kCopies, 0));
  EXPECT_EQ(Read(file), std::to_string(kCopies * kRounds) + "\r\n");
  EXPECT_TRUE(testing::TempFilesBeside(file).empty());
}

// Copies reading the file while others rewrite it always find it, whole: the new content takes the
// name in one move.
TEST_F(WritersAtOnceTest, ReadersMeanwhileAlwaysFindTheFileWhole) {
  const std::string file = Write("count.txt", "0\r\n");
  EXPECT_EQ(RunCopies({"count", "watch", "count", "watch"}, file), std::vector<int>(kCopies, 0));
  EXPECT_EQ(Read(file), std::to_string(kCopies / 2 * kRounds) + "\r\n");
  EXPECT_TRUE(testing::TempFilesBeside(file).empty());
}

// Each copy's temporary file, closed for its rename, must not be taken for a leftover by another.
TEST_F(WritersAtOnceTest, CopiesWritingFilesSideBySideLoseNoLine) {
  const std::string file = PathOf("aircraft.txt");
  EXPECT_EQ(RunCopies("beside", file), std::vector<int>(kCopies, 0));
  std::string expected;
  for (int round = 0; round < kRounds; ++round) expected += "round " + std::to_string(round) + "\r\n";
  for (int copy = 0; copy < kCopies; ++copy) EXPECT_EQ(Read(file + ".beside" + std::to_string(copy)), expected) << copy;
  EXPECT_TRUE(testing::TempFilesBeside(file).empty());
}

TEST_F(WritersAtOnceTest, ANewFileIsMadeByOneCopyAlone) {
  const std::string file = PathOf("airports_new.txt");
  EXPECT_EQ(RunCopies("create", file), std::vector<int>(kCopies, 0));
  std::vector<std::string> makers(kRounds);
  for (int copy = 0; copy < kCopies; ++copy) {
    for (const std::string& round : ReadLines(file + ".made" + std::to_string(copy))) {
      std::string& maker = makers.at(std::stoul(round));
      EXPECT_EQ(maker, "") << "round " << round << " made by copy " << maker << " and copy " << copy;
      maker = std::to_string(copy);
    }
  }
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    EXPECT_NE(makers[round], "");
    EXPECT_EQ(Read(file + "." + std::to_string(round)), "made by " + makers[round]);
  }
  EXPECT_TRUE(testing::TempFilesBeside(file).empty());
}

}  // namespace
}  // namespace orvelle
