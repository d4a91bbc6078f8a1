#include <gtest/gtest.h>

#include "list_order_cases.h"
#include "os_services.h"
#include "temp_folder.h"

namespace orvelle::platform {
namespace {

// Whatever the user's locale (the tests run in the C locale), accents weigh after the letters.
TEST(LinuxSystem, ListTextsInTheOrderOfASortedListBox) {
  LinuxSystem system;
  orvelle::testing::ExpectListOrder([&system](std::string_view a, std::string_view b) {
    return system.CompareListTexts(a, b);
  });
}

// The program folder is the current one: its name reaches the settings file's path as it is.
TEST(LinuxSystem, TheCurrentFolderIsItsNamesBytes) {
  testing::TempFolder dir;
  LinuxSystem system;
  const std::string before = system.CurrentFolder();
  for (const std::string name : {"Trafic \xE9t\xE9", "Trafic \xC3\xA9t\xC3\xA9"}) {
    const std::string folder = dir.MakeFolder(name);
    ASSERT_TRUE(system.SetCurrentFolder(folder));
    EXPECT_EQ(system.CurrentFolder(), folder);
  }
  EXPECT_FALSE(system.SetCurrentFolder(dir.File("missing")));
  ASSERT_TRUE(system.SetCurrentFolder(before));
}

}  // namespace
}  // namespace orvelle::platform
