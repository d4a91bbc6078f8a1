#include <gtest/gtest.h>

#include "list_order_cases.h"
#include "os_services.h"

namespace orvelle::platform {
namespace {

// Whatever the user's locale (the tests run in the C locale), accents weigh after the letters.
TEST(LinuxSystem, ListTextsInTheOrderOfASortedListBox) {
  LinuxSystem system;
  orvelle::testing::ExpectListOrder([&system](std::string_view a, std::string_view b) {
    return system.CompareListTexts(a, b);
  });
}

}  // namespace
}  // namespace orvelle::platform
