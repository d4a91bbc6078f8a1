#include "flight_schedule/plan_times.h"

#include <gtest/gtest.h>

namespace orvelle {
namespace {

TEST(PlanTimes, Periods) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"WEEK", kMinutesPerWeek}, {"week", kMinutesPerWeek}, {"24Hr", 1440},          {"12hr", 720},      {"1HR", 60},
      {"0Hr", std::nullopt},     {"Hr", std::nullopt},      {"3Days", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(PeriodMinutes(text), expected) << text;
}

TEST(PlanTimes, Times) {
  struct Case {
    const char* text;
    std::optional<int> minutes;
    bool hasDay;
  };
  const Case cases[] = {
      {"06:00", 360, false},
      {"0/06:00", 360, true},
      {"3/23:59", 3 * 1440 + 1439, true},
      {"1/2/00:00", 9 * 1440, true},  // week 1, day 2
      {"@12:30", 750, false},
      {"TNG1/01:00", 1500, true},
      {"12:30:45", 750, false},
      {"7:05", 425, false},
      {"24:00", std::nullopt, false},
      {"12:60", std::nullopt, false},
      {"1:5", std::nullopt, false},
      {"1/2/3/04:00", std::nullopt, false},
      {"x/04:00", std::nullopt, false},
      {"noon", std::nullopt, false},
      {"12:30:99", 750, false},  // seconds are dropped unread
      {"1/2:00", 1560, true},
      {"12:30:4", std::nullopt, false},
      {"12:30:", std::nullopt, false},
      {"12:30:45:00", std::nullopt, false},
      {"12:345", std::nullopt, false},
      {"123:00", std::nullopt, false},
      {"12:30x", std::nullopt, false},
      {"12:30/1", std::nullopt, false},
      {"@TNG12:00", std::nullopt, false},
      {"/12:00", std::nullopt, false},
      {"1//12:00", std::nullopt, false},
      {"123/12:00", std::nullopt, false},
      {"1/2/", std::nullopt, false},
      {"12", std::nullopt, false},
      {"", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<PlanTime> time = ReadPlanTime(c.text);
    ASSERT_EQ(time.has_value(), c.minutes.has_value());
    if (!time) continue;
    EXPECT_EQ(time->minutes, *c.minutes);
    EXPECT_EQ(time->hasDay, c.hasDay);
  }
}

TEST(PlanTimes, TimeAfterThePreviousOne) {
  struct Case {
    const char* name;
    PlanTime time;
    int previous;
    int expected;
  };
  const Case cases[] = {
      {"later the same day", {360, false}, 0, 360},   {"the same minute", {360, false}, 360, 360},
      {"past midnight", {60, false}, 1320, 1500},     {"on the second day, past midnight", {1320, false}, 1500, 2760},
      {"a written day stands", {60, true}, 1320, 60},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeAfter(c.time, c.previous), c.expected) << c.name;
}

}  // namespace
}  // namespace orvelle
