// Outside programs get the path exactly as the file system holds it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <thread>

#include "os_services.h"
#include "temp_folder.h"

namespace orvelle::platform {
namespace {

using orvelle::testing::TempFolder;

TEST(LinuxProcesses, StartedProgramsGetTheExactBytesOfTheirArguments) {
  int argc = 0;
  QCoreApplication app(argc, nullptr);
  TempFolder dir;
  // Bytes that are no UTF-8 (a Latin-1 name) and a trailing blank.
  const std::string name = "a\xE9roport mine.txt ";
  const std::string record = "printf %s \"$1\" > \"$2\"";
  LinuxProcesses processes;

  const std::string waited = dir.File("waited");
  auto process = processes.Start({"/bin/sh", "-c", record, "sh", name, waited}, WindowStyle::NormalFocus);
  ASSERT_TRUE(process);
  while (process->StillActive()) process->WaitFor(50);
  EXPECT_EQ(TempFolder::Read(waited), name);

  const std::string detached = dir.File("detached");
  ASSERT_TRUE(processes.StartDetached({"/bin/sh", "-c", record + "; mv \"$2\" \"$2.done\"", "sh", name, detached},
                                      WindowStyle::NormalFocus));
  for (int i = 0; i < 200 && !std::filesystem::exists(detached + ".done"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(TempFolder::Read(detached + ".done"), name);

  EXPECT_FALSE(processes.Start({dir.File("no such program")}, WindowStyle::NormalFocus));
}

}  // namespace
}  // namespace orvelle::platform
