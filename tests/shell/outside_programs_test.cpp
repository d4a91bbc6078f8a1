#include "outside_programs.h"

#include <gtest/gtest.h>

#include "fake_platform.h"
#include "temp_folder.h"

namespace orvelle {
namespace {

using platform::MessageIcon;
using platform::WindowStyle;
using testing::TempFolder;

TEST(WaitDeadline, ATimeOutPastMidnightEndsOnlyAfterMidnight) {
  const WaitDeadline deadline = DeadlineOf(86390, 20);
  EXPECT_EQ(deadline.end, 10);
  EXPECT_TRUE(deadline.crossesMidnight);
  EXPECT_FALSE(DeadlinePassed(deadline, 86390, 86399));  // still before midnight
  EXPECT_FALSE(DeadlinePassed(deadline, 86390, 10));
  EXPECT_TRUE(DeadlinePassed(deadline, 86390, 11));
  EXPECT_FALSE(DeadlinePassed(DeadlineOf(100, 20), 100, 120));
  EXPECT_TRUE(DeadlinePassed(DeadlineOf(100, 20), 100, 121));
}

TEST(SplitCommandLine, APathWithBlanksStaysOneArgument) {
  TempFolder dir;
  const std::string tools = dir.Write("Program Files/TTools/TTools.exe", "MZ");
  const struct {
    std::string line;
    std::vector<std::string> parts;
  } cases[] = {
      {"NOTEPAD.EXE C:\\My Files\\aircraft_mine.txt", {"NOTEPAD.EXE", "C:\\My Files\\aircraft_mine.txt"}},
      {"NOTEPAD.EXE", {"NOTEPAD.EXE"}},
      {"\"C:\\Program Files\\x.exe\" a b", {"C:\\Program Files\\x.exe", "a b"}},
      {tools, {tools}},
      {"  ", {}},
      {"NOTEPAD.EXE /home/pilot/aircraft mine.txt ", {"NOTEPAD.EXE", "/home/pilot/aircraft mine.txt "}},
      {"NOTEPAD.EXE   ", {"NOTEPAD.EXE"}},
      {tools + " ", {tools}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.parts) << c.line;
}

TEST(Shellandwait, WaitsUntilTheProgramEndsWhileTheWindowWorks) {
  platform::fake::FakePlatform fake;
  auto services = fake.platform();
  fake.processes.activePolls = 5;
  fake.processes.exitCode = 3;
  int pumped = 0;
  EXPECT_TRUE(Shellandwait(services, "NOTEPAD.EXE C:\\My Files\\a.txt", 0, WindowStyle::NormalFocus,
                           [&] { ++pumped; }));
  EXPECT_EQ(pumped, 5);
  ASSERT_EQ(fake.processes.started.size(), 1u);
  EXPECT_EQ(fake.processes.started[0].programAndArguments,
            (std::vector<std::string>{"NOTEPAD.EXE", "C:\\My Files\\a.txt"}));
  EXPECT_EQ(fake.processes.started[0].style, WindowStyle::NormalFocus);
}

TEST(Shellandwait, ATimeOutEndsTheWaitAcrossMidnight) {
  platform::fake::FakePlatform fake;
  auto services = fake.platform();
  fake.system.now = {2026, 12, 17, 4, 23, 59, 50};  // 86390
  fake.system.secondsPerReading = 1;
  fake.processes.activePolls = 1000;
  int pumped = 0;
  EXPECT_TRUE(Shellandwait(services, "TTools.exe", 20, WindowStyle::NormalFocus, [&] { ++pumped; }));
  // Each round reads the clock once: from 86391 on, past midnight, to 11 seconds after it.
  EXPECT_EQ(pumped, 21);
}

TEST(Shellandwait, AProgramThatCannotStartIsReported) {
  platform::fake::FakePlatform fake;
  auto services = fake.platform();
  fake.processes.unstartable = {"TTools.exe"};
  EXPECT_FALSE(Shellandwait(services, "TTools.exe", 0, WindowStyle::NormalFocus, [] {}));
  ASSERT_EQ(fake.dialogs.shown.size(), 1u);
  EXPECT_EQ(fake.dialogs.shown[0].text, "Error Handled. See log.");
  EXPECT_EQ(fake.dialogs.shown[0].title, "ShellandWait Error");
  EXPECT_EQ(fake.dialogs.shown[0].icon, MessageIcon::Critical);
}

}  // namespace
}  // namespace orvelle
