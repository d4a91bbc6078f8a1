#include <gtest/gtest.h>

#include "os_services.h"
#include "temp_folder.h"

namespace orvelle::platform {
namespace {

using testing::TempFolder;

TEST(LinuxRegistry, KeepsTextAndNumbersApartAndSurvivesARestart) {
  TempFolder dir;
  const QString store = QString::fromStdString(dir.File("registry.ini"));
  {
    LinuxRegistry registry(store);
    ASSERT_TRUE(registry.CreateKey(Hive::CurrentUser, "SOFTWARE\\Kestrana\\Orvelle\\Path"));
    ASSERT_TRUE(registry.SetText(Hive::CurrentUser, "SOFTWARE\\Kestrana\\Orvelle\\Path", "Exe_Path", "5"));
    ASSERT_TRUE(registry.SetNumber(Hive::CurrentUser, "SOFTWARE\\Kestrana\\Orvelle\\Path", "Count", 5));
  }
  LinuxRegistry registry(store);
  const RegistryRead text = registry.Query(Hive::CurrentUser, "software\\kestrana\\orvelle\\path", "EXE_PATH");
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(std::get<std::string>(text.value), "5");
  const RegistryRead number = registry.Query(Hive::CurrentUser, "SOFTWARE\\Kestrana\\Orvelle\\Path", "Count");
  EXPECT_EQ(std::get<std::uint32_t>(number.value), 5u);
  // The other hive is another store.
  EXPECT_NE(registry.Query(Hive::LocalMachine, "SOFTWARE\\Kestrana\\Orvelle\\Path", "Exe_Path").status, 0);
}

TEST(LinuxRegistry, MissingKeysAndValuesReadAsNothing) {
  TempFolder dir;
  LinuxRegistry registry(QString::fromStdString(dir.File("registry.ini")));
  const RegistryRead missing = registry.Query(Hive::LocalMachine, "SOFTWARE\\Nothing", "EXE Path");
  EXPECT_NE(missing.status, 0);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(missing.value));
  // A value is written only into a key that exists.
  EXPECT_FALSE(registry.SetText(Hive::CurrentUser, "SOFTWARE\\Nothing", "Caption", "x"));
  ASSERT_TRUE(registry.CreateKey(Hive::CurrentUser, "SOFTWARE\\Empty"));
  EXPECT_NE(registry.Query(Hive::CurrentUser, "SOFTWARE\\Empty", "Caption").status, 0);
}

TEST(LinuxRegistry, AStoreThatCannotBeReadIsAnEmptyRegistry) {
  TempFolder dir;
  const std::string garbage = dir.Write("garbage.ini", std::string("\x00\xff[[[=\n\x01", 9));
  LinuxRegistry unreadable(QString::fromStdString(dir.path()));  // a folder where the file should be
  EXPECT_NE(unreadable.Query(Hive::CurrentUser, "SOFTWARE\\Kestrana\\Orvelle\\Path", "Exe_Path").status, 0);
  EXPECT_FALSE(unreadable.CreateKey(Hive::CurrentUser, "SOFTWARE\\Kestrana"));
  LinuxRegistry broken(QString::fromStdString(garbage));
  EXPECT_NE(broken.Query(Hive::LocalMachine, "SOFTWARE\\Nothing", "x").status, 0);
}

TEST(LinuxCommandFor, WindowsProgramNamesBecomeTheirStandIns) {
  qputenv("ORVELLE_EDITOR", "my-editor --wait");
  EXPECT_EQ(LinuxCommandFor({"NOTEPAD.EXE", "/tmp/with blank/aircraft.txt"}).command,
            (std::vector<std::string>{"my-editor", "--wait", "/tmp/with blank/aircraft.txt"}));
  EXPECT_EQ(LinuxCommandFor({"/bin/true"}).command, std::vector<std::string>{"/bin/true"});
  qunsetenv("ORVELLE_EDITOR");
}

}  // namespace
}  // namespace orvelle::platform
