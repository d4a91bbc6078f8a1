// Paths that name no regular file: a named pipe, a device, a link to one. Reading one
// would wait for a writer or never end; each is reported like a file that cannot be read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "app_error.h"
#include "error_number.h"
#include "file_line_reader.h"
#include "settings_file.h"
#include "temp_folder_test.h"
#include "text_file.h"

namespace orvelle {
namespace {

using OddFilesTest = TempFolderTest;

TEST_F(OddFilesTest, ArePathFileAccessErrorsAndNeverWaitedOn) {
  const std::string pipe = PathOf("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string linkToZero = PathOf("zero");
  std::filesystem::create_symlink("/dev/zero", linkToZero);
  const struct {
    const char* name;
    std::function<void(const std::string& path)> use;
  } uses[] = {
      {"read whole", [](const std::string& path) { ReadFileBytes(path); }},
      {"read line by line", [](const std::string& path) { FileLineReader(path).AtEnd(); }},
      {"the settings file", [](const std::string& path) { ReadSettingsFile(path); }},
      {"its length", [](const std::string& path) { LengthCreatingFile(path); }},
      {"appended to", [](const std::string& path) { AppendLines(path, {"x"}); }},
      {"copied", [this](const std::string& path) { CopyFileReplacing(path, PathOf("copy")); }},
  };
  for (const std::string& path : {pipe, linkToZero, std::string("/dev/null")}) {
    for (const auto& use : uses) {
      EXPECT_EQ(ErrorNumberOf([&] { use.use(path); }), err::kPathFileAccessError) << path << ": " << use.name;
    }
  }
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

}  // namespace
}  // namespace orvelle
