#include "shell/core/file_line_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shell/core/file_line_reader.h"
#include "shell/core/text_file.h"
#include "tests/support/error_number.h"
#include "tests/support/temp_folder_test.h"

namespace orvelle {
namespace {

using FileLineIndexTest = TempFolderTest;
namespace fs = std::filesystem;

// Every line as the whole file split gives it, with marks on every line, every other line and
// the usual spacing: the lines after a mark are read from it, whatever their line ends.
TEST_F(FileLineIndexTest, GivesEachLineAsTheWholeFileSplitGivesIt) {
  const std::string inputs[] = {
      "a\r\nb\r\nc",
      "a\nb\nc\n",
      "a\rb\rc\r",
      "\xEF\xBB\xBF"
      "first\r\nsecond",
      "a\r\n\r\nc\r\n\r\n",
      "\r\r\n\n",
      "",
      std::string("ti\0tle\r\n\0\rx", 11),
  };
  for (const std::string& bytes : inputs) {
    const std::string path = Write("lines.txt", bytes);
    const std::vector<std::string> lines = SplitLines(bytes);
    for (const std::size_t linesPerMark : {std::size_t{1}, std::size_t{2}, FileLineIndex::kLinesPerMark}) {
      SCOPED_TRACE(::testing::PrintToString(bytes) + " marked every " + std::to_string(linesPerMark));
      const FileLineIndex index(path, linesPerMark);
      EXPECT_EQ(index.Line(0), std::nullopt);
      for (std::size_t number = 1; number <= lines.size(); ++number) {
        EXPECT_EQ(index.Line(number), std::optional<std::string>(lines[number - 1])) << number;
      }
      EXPECT_EQ(index.Line(lines.size() + 1), std::nullopt);
    }
  }
}

TEST_F(FileLineIndexTest, AManyMarkedFileIsReadFromTheMarkBeforeTheLine) {
  std::string bytes;
  for (int line = 1; line <= 5000; ++line) bytes += "AC#" + std::to_string(line) + ",N" + std::to_string(line) + "\r\n";
  const FileLineIndex index(Write("plans.txt", bytes));
  for (const std::size_t number : {1, 1024, 1025, 2049, 4999, 5000}) {
    EXPECT_EQ(index.Line(number), "AC#" + std::to_string(number) + ",N" + std::to_string(number)) << number;
  }
  EXPECT_EQ(index.Line(5001), std::nullopt);
}

// What cannot be shown is nothing, never a wrong line or a stop: a line too long to hold ends the
// marks there, and a file gone or cut short since the pass has no lines.
TEST_F(FileLineIndexTest, WhatCannotBeShownIsNothing) {
  const std::string path = Write("odd.txt", "ok\n" + std::string(kLongestLineRead + 1, 'x') + "\nafter\n");
  const FileLineIndex cut(path);
  EXPECT_EQ(cut.Line(1), "ok");
  EXPECT_EQ(cut.Line(2), std::nullopt);
  EXPECT_EQ(cut.Line(3), std::nullopt);

  const std::string changing = Write("changing.txt", "one\r\ntwo\r\nthree\r\n");
  const FileLineIndex index(changing, 2);
  Write("changing.txt", "one\r\n");
  EXPECT_EQ(index.Line(3), std::nullopt);
  fs::remove(changing);
  EXPECT_EQ(index.Line(1), std::nullopt);

  EXPECT_EQ(ErrorNumberOf([&] { FileLineIndex(PathOf("missing.txt")); }), 53);
}

}  // namespace
}  // namespace orvelle
