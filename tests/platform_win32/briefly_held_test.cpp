// A file another program holds for a moment without sharing it enough, as a reader that does not
// share its deletion (the C library's way of opening), a virus scanner, or another copy's replacing
// rename (which holds the new file alone) do: a write or a read waits for it to let go rather than
// fail. One held for good is still an access error (the unreadable-file cases elsewhere).
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "shell/core/file_lock.h"
#include "shell/core/text_file.h"
#include "tests/platform_win32/writes_of_a_file.h"
#include "tests/support/error_number.h"
#include "tests/support/temp_files_left.h"
#include "tests/support/temp_folder_test.h"

namespace orvelle {
namespace {

using BrieflyHeldTest = TempFolderTest;

using win32_test::kOneEntry;

// Holds path open with this sharing until milliseconds have passed; then lets go.
class HeldFor {
 public:
  HeldFor(const std::string& path, DWORD sharing, DWORD milliseconds)
      : file_(CreateFileA(path.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)),
        letGo_([this, milliseconds] {
          Sleep(milliseconds);
          CloseHandle(file_);
        }) {}
  ~HeldFor() { letGo_.join(); }
  bool held() const { return file_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE file_;
  std::thread letGo_;
};

TEST_F(BrieflyHeldTest, AWriteWaitsForAReaderToLetGo) {
  for (const auto& write : win32_test::kWrites) {
    SCOPED_TRACE(write.name);
    const std::string file = Write("aircraft_mine.txt", kOneEntry);
    {
      const HeldFor reader(file, FILE_SHARE_READ | FILE_SHARE_WRITE, 300);
      ASSERT_TRUE(reader.held());
      EXPECT_EQ(ErrorNumberOf([&] { write.write(file); }), 0);
    }
    EXPECT_EQ(Read(file), write.written);
    EXPECT_TRUE(testing::TempFilesBeside(file).empty());
  }
}

TEST_F(BrieflyHeldTest, AReadAndTheLockWaitForAFileHeldAloneAMoment) {
  const std::string file = Write("aircraft_mine.txt", kOneEntry);
  const struct {
    const char* name;
    std::function<void()> use;
  } uses[] = {
      {"read whole", [&] { EXPECT_EQ(ReadFileBytes(file), kOneEntry); }},
      {"locked", [&] { const FileLock lock(file, WhenMissing::Raise); }},
  };
  for (const auto& use : uses) {
    SCOPED_TRACE(use.name);
    const HeldFor alone(file, 0, 20);
    ASSERT_TRUE(alone.held());
    EXPECT_EQ(ErrorNumberOf(use.use), 0);
  }
}

}  // namespace
}  // namespace orvelle
