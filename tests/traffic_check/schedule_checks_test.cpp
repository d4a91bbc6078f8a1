// The schedule rules: a fixture line that breaks each once, and realistic plans that break none.
#include "traffic_check/core/schedule_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "traffic_files/airport_entries.h"
#include "traffic_check/core/finding_texts.h"

namespace orvelle {
namespace {

constexpr const char* kAirports =
    "KJFK,N40* 38.43',W73* 46.73',13\r\n"
    "EGLL,N51* 28.65',W0* 27.68',83\r\n"
    "KBOS,N42* 21.81',W71* 0.38',19\r\n"
    "KLAX,N33* 56.55',W118* 24.48',125\r\n";
constexpr const char* kAircraft =
    "AC#1,480,\"Long Haul Jet\"\r\n"
    "AC#2,300,\"Commuter Turboprop\"\r\n"
    "AC#3,110,\"Trainer\"\r\n";

std::vector<Finding> ScheduleFindings(const std::string& plansBytes) {
  const AirportEntries airports = ReadAirportEntries(kAirports);
  AirportPositions positions;
  for (const AirportEntry& entry : airports.entries) positions.emplace(KeyOfAirport(entry.code), entry.position);
  const FlightPlans plans = ReadFlightPlans(plansBytes);
  EXPECT_TRUE(plans.problems.empty()) << plans.problems.front().what;
  std::vector<Finding> findings;
  CheckSchedules(plans, ReadAircraftEntries(kAircraft), positions, "FlightPlans_X.txt", findings);
  return findings;
}

// JFK-BOS is 162 nm: 32 minutes at 300 kt. JFK-LHR 2,999 nm: 6:15 at 480 kt. LAX-JFK 2,145 nm: 4:28.
TEST(ScheduleChecks, RealisticPlansGiveNoFinding) {
  const std::string plans =
      "// long-haul, a week: an @ arrival 30 minutes over what the distance needs\r\n"
      "AC#1,N747A,100%,WEEK,IFR,0/22:00,@1/04:45,350,F,101,EGLL,1/09:00,1/16:30,370,F,102,KJFK\r\n"
      "// short-haul, a day, the last leg past midnight\r\n"
      "AC#2,N300B,50%,24Hr,IFR,06:00,07:10,120,F,201,KBOS,08:00,09:10,120,F,202,KJFK,"
      "22:30,23:40,120,F,203,KBOS,23:59,01:10,120,F,204,KJFK\r\n"
      "AC#2,N300C,100%,24Hr,IFR,10:00,@10:50,120,F,301,KBOS,12:00,@12:50,120,F,302,KJFK\r\n"
      "AC#3,N172D,25%,24Hr,VFR,14:00,TNG15:00,15,R,1,KJFK\r\n"
      "AC#2,N300E,100%,WEEK,IFR,1/07:00,1/08:10,140,F,501,KBOS,3/07:00,3/08:10,140,F,502,KJFK\r\n"
      "AC#1,N747F,100%,24Hr,IFR,15:00:00,20:15:00,390,F,601,KLAX,21:30,@02:30,390,F,602,KJFK\r\n"
      "AC#2,N300G,100%,12Hr,IFR,01:00,02:00,120,F,701,KBOS,03:00,04:00,120,F,702,KJFK\r\n";
  const std::vector<Finding> findings = ScheduleFindings(plans);
  EXPECT_EQ(findings, std::vector<Finding>{});
}

// 202 legs of JFK and BOS turns: 39 minutes each, 10 on the ground, all in one week.
std::string PlanOfLegs(std::size_t legs) {
  std::string line = "AC#2,N300L,100%,WEEK,IFR";
  for (std::size_t i = 0; i < legs; ++i) {
    const long departure = static_cast<long>(i) * 49;
    const long arrival = departure + 39;
    char leg[160];
    std::snprintf(leg, sizeof leg, ",%ld/%02ld:%02ld,%ld/%02ld:%02ld,120,F,%d,%s", departure / 1440,
                  departure % 1440 / 60, departure % 60, arrival / 1440, arrival % 1440 / 60, arrival % 60,
                  static_cast<int>(i + 1), i % 2 == 0 ? "KBOS" : "KJFK");
    line += leg;
  }
  return line;
}

struct RuleCase {
  const char* name;
  std::string plans;
  std::vector<std::string_view> whats;  // of the findings, in order
  std::size_t line;                     // of the last finding
};

void PrintTo(const RuleCase& c, std::ostream* out) {
  *out << c.name;
}

class ScheduleRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ScheduleRule, IsBrokenOnceByItsFixture) {
  const std::vector<Finding> findings = ScheduleFindings(GetParam().plans);
  std::vector<std::string_view> whats;
  for (const Finding& finding : findings) whats.emplace_back(finding.what);
  EXPECT_EQ(whats, GetParam().whats);
  if (!findings.empty()) {
    EXPECT_EQ(findings.back().line, GetParam().line);
    EXPECT_EQ(findings.back().file, "FlightPlans_X.txt");
    EXPECT_EQ(findings.back().kind, FindingKind::Schedule);
  }
}

const std::string kBos = "AC#2,N300C,100%,24Hr,IFR,";

INSTANTIATE_TEST_SUITE_P(
    Rules, ScheduleRule,
    ::testing::Values(
        RuleCase{
            "LateArrival", kBos + "10:00,@11:30,120,F,301,KBOS,12:00,@12:50,120,F,302,KJFK", {texts::kLateArrival}, 1},
        RuleCase{"EarlyArrival",
                 "AC#1,N747X,100%,24Hr,IFR,15:00,17:00,390,F,601,KLAX,21:30,@02:30,390,F,602,KJFK",
                 {texts::kEarlyArrival},
                 1},
        RuleCase{"ArrivalBeforeDeparture",
                 kBos + "10:00,09:30,120,F,301,KBOS,12:00,12:50,120,F,302,KJFK",
                 {texts::kArrivalBeforeDeparture},
                 1},
        RuleCase{"LeavesBeforeLanded",
                 kBos + "06:00,07:10,120,F,301,KBOS,07:00,08:10,120,F,302,KJFK",
                 {texts::kLeavesBeforeLanded},
                 1},
        RuleCase{"DayPlanLongerThanADay",
                 "AC#1,N747Y,100%,24Hr,IFR,06:00,@12:45,350,F,101,EGLL,14:00,07:00,370,F,102,KJFK",
                 {texts::kNeedsMoreThanPeriod},
                 1},
        RuleCase{"DayPrefixInADayPlan",
                 kBos + "3/08:00,08:50,120,F,301,KBOS,12:00,12:50,120,F,302,KJFK",
                 {texts::kDayPastPeriod},
                 1},
        RuleCase{"WeekPlanPastItsLastDay",
                 "AC#2,N300E,100%,WEEK,IFR,1/07:00,1/08:10,140,F,501,KBOS,7/07:00,7/08:10,140,F,502,KJFK",
                 {texts::kDayPastPeriod, texts::kDayPastPeriod},
                 1},
        RuleCase{"LegToTheAirportItLeaves",
                 kBos + "06:00,07:10,120,F,301,KBOS,08:00,08:30,120,F,302,KBOS,09:00,10:10,120,F,303,KJFK",
                 {texts::kSameAirport},
                 1},
        RuleCase{"RegistrationOnTwoLines",
                 kBos + "10:00,10:50,120,F,301,KBOS,12:00,12:50,120,F,302,KJFK\r\n"
                        "AC#2,N300C,100%,24Hr,IFR,14:00,14:50,120,F,303,KBOS,16:00,16:50,120,F,304,KJFK",
                 {texts::kRegistrationTwice},
                 2},
        RuleCase{"MoreLegsThanTToolsTakes", PlanOfLegs(202), {texts::kTooManyLegs}, 1},
        RuleCase{"FlightLevelZero",
                 kBos + "10:00,10:50,000,F,301,KBOS,12:00,12:50,120,F,302,KJFK",
                 {texts::kBadFlightLevel},
                 1},
        RuleCase{"FlightLevelNoAirlinerFlies",
                 kBos + "10:00,10:50,650,F,301,KBOS,12:00,12:50,120,F,302,KJFK",
                 {texts::kBadFlightLevel},
                 1},
        RuleCase{"PlanAtZeroPercent",
                 "AC#2,N300C,0%,24Hr,IFR,10:00,10:50,120,F,301,KBOS,12:00,12:50,120,F,302,KJFK",
                 {texts::kZeroPercent},
                 1},
        RuleCase{"FlightNumberReusedAtTheSameTime",
                 kBos + "10:00,10:50,120,F,301,KBOS,12:00,12:50,120,F,302,KJFK\r\n"
                        "AC#2,N300C,50%,24Hr,IFR,10:00,10:50,120,F,301,KBOS,16:00,16:50,120,F,304,KJFK",
                 {texts::kRegistrationTwice, texts::kFlightNumberReused},
                 2},
        RuleCase{"AirportWithoutPosition",
                 kBos + "10:00,10:50,120,F,301,KXYZ,12:00,12:50,120,F,302,KJFK",
                 {texts::kNoPosition},
                 1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ScheduleChecks, AFindingNamesTheFieldItIsAbout) {
  const std::vector<Finding> findings =
      ScheduleFindings("  " + kBos + "10:00,@11:30,120,F,301,KBOS,12:00,@12:50,120,F,302,KJFK\r\n");
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].details, "leg 1: KJFK to KBOS, 162 nm at 300 kt need 0:32, scheduled 1:30");
  EXPECT_EQ(findings[0].column, 34u);  // the "@11:30" after two blanks
}

}  // namespace
}  // namespace orvelle
