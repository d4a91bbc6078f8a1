#include "text_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app_error.h"
#include "temp_folder.h"

namespace orvelle {
namespace {

using testing::TempFolder;

TEST(SplitLines, EveryLineEndFormEndsALine) {
  const struct {
    const char* bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"\xEF\xBB\xBFtitle=x\r\n", {"title=x"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitLines(c.bytes), c.lines) << c.bytes;
}

TEST(AppendLines, EndsAnUnterminatedLastLineFirst) {
  TempFolder dir;
  const std::string file = dir.Write("a.txt", "AC#1,300,\"A\"");
  AppendLines(file, {"//header", "AC#2,250,\"B\""});
  EXPECT_EQ(TempFolder::Read(file), "AC#1,300,\"A\"\r\n//header\r\nAC#2,250,\"B\"\r\n");
}

TEST(AppendLines, CreatesAMissingFile) {
  TempFolder dir;
  AppendLines(dir.File("new.txt"), {"x"});
  EXPECT_EQ(TempFolder::Read(dir.File("new.txt")), "x\r\n");
}

TEST(FileErrors, CarryTheClassicNumbers) {
  TempFolder dir;
  auto numberOf = [](auto action) {
    try {
      action();
    } catch (const AppError& error) {
      return error.number();
    }
    return 0;
  };
  EXPECT_EQ(numberOf([&] { ReadFileBytes(dir.File("missing.txt")); }), 53);
  EXPECT_EQ(numberOf([&] { ReadFileBytes(dir.File("no-folder/x.txt")); }), 76);
  EXPECT_EQ(numberOf([&] { ReadFileBytes(dir.path()); }), 75);
  EXPECT_EQ(numberOf([&] { DeleteFileOrRaise(dir.File("missing.txt")); }), 53);
  EXPECT_EQ(numberOf([&] { CopyFileReplacing(dir.File("missing.txt"), dir.File("b.txt")); }), 53);
}

TEST(ReplaceWithLines, AFailedWriteLeavesTheOldFile) {
  TempFolder dir;
  const std::string file = dir.Write("OrvelleE.ini", "old\r\n");
  // A folder where the temporary file would go makes the write fail.
  std::filesystem::create_directory(file + ".new");
  EXPECT_THROW(ReplaceWithLines(file, {"new"}), AppError);
  EXPECT_EQ(TempFolder::Read(file), "old\r\n");
}

TEST(ResolveNameIgnoringCase, FindsTheFileWhateverItsCase) {
  TempFolder dir;
  dir.Write("ttools.EXE", "x");
  // Where names already ignore case the exact spelling finds it too.
  const std::string resolved = ResolveNameIgnoringCase(dir.path(), "TTools.exe");
  EXPECT_TRUE(IsFile(resolved));
  EXPECT_EQ(ToLower(resolved), ToLower(dir.File("ttools.EXE")));
  EXPECT_EQ(ResolveNameIgnoringCase(dir.path(), "other.exe"), dir.File("other.exe"));
}

}  // namespace
}  // namespace orvelle
