// What a rewrite and an append keep of the file they write: its attributes and its access rights
// (owner, group and access list), as the file had them before.
//
// Wine (8.0) keeps less than Windows, so each test first reads back what the system kept of what it
// set, and then asks the write to keep exactly that:
// - attributes: hidden and system are kept (in the extended attribute user.DOSATTRIB), archive is
//   always reported, not-content-indexed is dropped when set;
// - access rights: SetFileSecurity and SetNamedSecurityInfo succeed, but no descriptor is stored
//   (no extended attribute such as user.wine.sd): the access list read back is made from the Unix
//   mode bits (owner, group, everyone), so an entry for any other account, such as the guests' one
//   below, is dropped, and the owner cannot be changed. Taking away everyone's access is kept (as
//   mode bits): that is what the test sees kept under Wine; on Windows the guests' entry as well.
// - read-only: refused only to an ordinary user, as with any Unix mode; Wine run by root writes the
//   file. So this program runs through tests/support/run_unprivileged.
// The writer renames its temporary file over the file in one move, so it is the temporary file that
// must carry all of this from its making.
#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <sddl.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/core/app_error.h"
#include "shell/core/own_temp_files.h"
#include "shell/core/text_file.h"
#include "tests/platform_win32/writes_of_a_file.h"
#include "tests/support/error_number.h"
#include "tests/support/temp_files_left.h"
#include "tests/support/temp_folder_test.h"

namespace orvelle {
namespace {

using win32_test::kOneEntry;
using win32_test::kWrites;

class KeptOnWriteTest : public TempFolderTest {
 protected:
  // A file of one entry with these attributes; attributes become those the system kept.
  std::string FileWith(DWORD& attributes) {
    const std::string file = Write("aircraft_mine.txt", kOneEntry);
    EXPECT_TRUE(SetFileAttributesA(file.c_str(), attributes));
    attributes = GetFileAttributesA(file.c_str());
    return file;
  }
  // The file holds bytes and has these attributes, and no temporary file is left; then it is made
  // plain again, to be written anew for the next case.
  static void ExpectLeftWith(const std::string& file, const std::string& bytes, DWORD attributes) {
    EXPECT_EQ(Read(file), bytes);
    EXPECT_EQ(GetFileAttributesA(file.c_str()), attributes);
    EXPECT_TRUE(testing::TempFilesBeside(file).empty());
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
  }
};

constexpr SECURITY_INFORMATION kOwnerGroupAndAccess =
    OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;

// The file's owner, group and access list as text ("O:...G:...D:..."); empty when it cannot be read.
std::string SecurityText(const std::string& path) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoA(path.c_str(), SE_FILE_OBJECT, kOwnerGroupAndAccess, nullptr, nullptr, nullptr, nullptr,
                            &descriptor) != ERROR_SUCCESS) {
    return {};
  }
  LPSTR text = nullptr;
  std::string result;
  if (ConvertSecurityDescriptorToStringSecurityDescriptorA(descriptor, SDDL_REVISION_1, kOwnerGroupAndAccess, &text,
                                                           nullptr)) {
    result = text;
    LocalFree(text);
  }
  LocalFree(descriptor);
  return result;
}

std::string OwnerOf(const std::string& path) {
  const std::string text = SecurityText(path);
  const std::size_t start = text.find("O:");
  return start == std::string::npos ? "" : text.substr(start + 2, text.find("G:") - start - 2);
}

// The file's access list becomes this one alone (nothing inherited); false when the system refused it.
bool SetAccessList(const std::string& path, const std::string& accessText) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorA(accessText.c_str(), SDDL_REVISION_1, &descriptor,
                                                            nullptr)) {
    return false;
  }
  const bool set = SetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, descriptor) != 0;
  LocalFree(descriptor);
  return set;
}

TEST_F(KeptOnWriteTest, AttributesStay) {
  const DWORD attributeSets[] = {
      FILE_ATTRIBUTE_HIDDEN,
      FILE_ATTRIBUTE_SYSTEM,
      FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE,
      FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED,
  };
  for (const auto& write : kWrites) {
    for (const DWORD attributes : attributeSets) {
      SCOPED_TRACE(std::string(write.name) + ", attributes " + std::to_string(attributes));
      DWORD kept = attributes;
      const std::string file = FileWith(kept);
      constexpr DWORD kHiddenAndSystem = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
      ASSERT_EQ(kept & kHiddenAndSystem, attributes & kHiddenAndSystem);
      write.write(file);
      ExpectLeftWith(file, write.written, kept);
    }
  }
}

// A write of a hidden file killed midway leaves its temporary file hidden too: the next write removes it all the same.
TEST_F(KeptOnWriteTest, AHiddenLeftoverIsRemoved) {
  DWORD hidden = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  const std::string file = FileWith(hidden);
  const std::string leftover =
      Write(std::filesystem::path(TempFileBeside(file)).filename().string(), "a killed write's");
  ASSERT_TRUE(SetFileAttributesA(leftover.c_str(), hidden));
  kWrites[0].write(file);
  EXPECT_FALSE(Exists(leftover));
  ExpectLeftWith(file, kWrites[0].written, hidden);
}

TEST_F(KeptOnWriteTest, AReadOnlyFileIsRefusedAndStaysAsItWas) {
  for (const auto& write : kWrites) {
    SCOPED_TRACE(write.name);
    DWORD kept = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN;
    const std::string file = FileWith(kept);
    EXPECT_EQ(ErrorNumberOf([&] { write.write(file); }), err::kPathFileAccessError);
    ExpectLeftWith(file, kOneEntry, kept);
  }
}

TEST_F(KeptOnWriteTest, OwnerGroupAndAccessListStay) {
  for (const auto& write : kWrites) {
    SCOPED_TRACE(write.name);
    const std::string file = Write("aircraft_mine.txt", kOneEntry);
    const std::string fresh = SecurityText(Write("fresh.txt", ""));
    // Only the owner and the system, and the guests (an entry of its own) may read: nobody else.
    const std::string owner = OwnerOf(file);
    ASSERT_FALSE(owner.empty());
    ASSERT_TRUE(SetAccessList(file, "D:P(A;;FA;;;" + owner + ")(A;;FA;;;SY)(A;;FR;;;BG)"));
    const std::string kept = SecurityText(file);
    ASSERT_NE(kept, fresh) << "the system kept nothing of the access list set";
    write.write(file);
    EXPECT_EQ(Read(file), write.written);
    EXPECT_EQ(SecurityText(file), kept);
    EXPECT_TRUE(testing::TempFilesBeside(file).empty());
  }
}

}  // namespace
}  // namespace orvelle
