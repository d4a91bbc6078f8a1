// The reports written out: the text lines editors jump from, the JSON other programs read, and
// the findings a least severity and ignored codes leave.
#include "traffic_check/core/check_report.h"

#include <gtest/gtest.h>

#include "shell/core/text_file.h"
#include "tests/traffic_check/whole_reports.h"

namespace orvelle {
namespace {

using testing::ChosenFindings;
using testing::JsonReport;
using testing::JsonReports;
using testing::TextReport;

using K = FindingKind;

const std::vector<Finding> kFindings = {
    {K::CruiseSpeed, "Aircraft_X.txt", 3, "Cruise speed differs", "\"Caf\xe9 \x96 Jet\": 410 here, 400 installed in B"},
    {K::AircraftNumberUse, "Aircraft_X.txt", 5, "AC# not used", "AC#4"},
    {K::Schedule, "FlightPlans_X.txt", 2, "Plan at 0%", "0%", 11},
};

TEST(CheckReport, TextLinesStartWithFileAndLineAndEndWithSeverityAndCode) {
  const std::vector<std::string> lines = TextReport("FlightPlans_X", kFindings);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Traffic set FlightPlans_X: 3 findings");
  EXPECT_EQ(lines[2], "Aircraft_X.txt(5): AC# not defined or not used: AC# not used: AC#4 [note ac-not-used]");
  EXPECT_EQ(lines[3], "FlightPlans_X.txt(2): Schedule: Plan at 0%: 0% [warning zero-percent]");
}

TEST(CheckReport, JsonHasItsVersionCodesSeveritiesColumnsAndUnicodeText) {
  const std::string json = JsonReports({JsonReport("FlightPlans_X", kFindings)});
  EXPECT_TRUE(json.starts_with("{\"version\": 1, \"sets\": [\n{\n  \"set\": \"FlightPlans_X\",")) << json;
  EXPECT_NE(json.find("{\"code\": \"speed-differs\", \"severity\": \"warning\", \"kind\": \"Cruise speed difference\", "
                      "\"file\": \"Aircraft_X.txt\", \"line\": 3, \"column\": 0, \"what\": \"Cruise speed differs\", "
                      "\"details\": \"\\\"Caf\\u00e9 \\u2013 Jet\\\": 410 here, 400 installed in B\"}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"line\": 2, \"column\": 11"), std::string::npos) << json;
  EXPECT_TRUE(json.ends_with("\n]}\n"));
}

TEST(CheckReport, TheLeastSeverityAndIgnoredCodesChooseTheFindings) {
  struct Case {
    FindingChoice choice;
    std::vector<std::string> whats;
  };
  const Case cases[] = {
      {{}, {"Cruise speed differs", "AC# not used", "Plan at 0%"}},
      {{Severity::Warning, {}}, {"Cruise speed differs", "Plan at 0%"}},
      {{Severity::Error, {}}, {}},
      {{Severity::Note, {"speed-differs", "zero-percent"}}, {"AC# not used"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> whats;
    for (const Finding& finding : ChosenFindings(kFindings, c.choice)) whats.emplace_back(finding.what);
    EXPECT_EQ(whats, c.whats);
  }
}

// The command line writes each report as the findings come, with a choice: its title and counts
// are those of the chosen findings, told before their lines, as a report of them alone gives.
TEST(CheckReport, ReportsWrittenAsTheFindingsComeShowAndCountOnlyTheChosen) {
  const FindingChoice choices[] = {
      {}, {Severity::Warning, {}}, {Severity::Error, {}}, {Severity::Note, {"ac-not-used"}}};
  for (const FindingChoice& choice : choices) {
    const std::vector<Finding> chosen = ChosenFindings(kFindings, choice);
    std::vector<std::string> lines;
    TextReportWriter text("FlightPlans_X", choice, [&](std::string_view line) { lines.emplace_back(line); });
    HandOn(kFindings, text);
    EXPECT_EQ(lines, TextReport("FlightPlans_X", chosen));
    EXPECT_EQ(text.chosen(), chosen.size());
    EXPECT_EQ(text.lines(), lines.size());
    std::string json;
    JsonReportWriter writer("FlightPlans_X", choice, [&](std::string_view piece) { json += piece; });
    HandOn(kFindings, writer);
    EXPECT_EQ(json, JsonReport("FlightPlans_X", chosen));
    EXPECT_EQ(writer.chosen(), chosen.size());
  }
}

TEST(CheckReport, TheReportLiesBesideTheSetEvenWithoutItsFlightPlans) {
  const std::string folder = JoinPath("TTools", "");
  EXPECT_EQ(ReportPath({"X", folder + "FlightPlans_X.txt", folder + "Airports_X.txt", folder + "Aircraft_X.txt", {}}),
            folder + "TrafficCheck_X.txt");
  EXPECT_EQ(ReportPath({"X", "", "", folder + "Aircraft_X.txt", {"FlightPlans_X.txt", "Airports_X.txt"}}),
            folder + "TrafficCheck_X.txt");
}

// The help page tells every code the check can give, and the JSON version it describes.
TEST(CheckReport, TheFindingsPageDescribesEveryCodeAndTheJsonVersion) {
  const std::string page = ReadFileBytes(JoinPath(ORVELLE_TEST_DATA, "../../Docs/TrafficCheck.htm"));
  for (const FindingRule& rule : FindingRules()) {
    const std::string row = "<tr><td><code>" + std::string(rule.code) + "</code></td><td>" +
                            std::string(SeverityName(rule.severity)) + "</td>";
    EXPECT_NE(page.find(row), std::string::npos) << rule.code;
  }
  EXPECT_NE(page.find("{\"version\": " + std::to_string(kJsonReportVersion) + ", \"sets\": ["), std::string::npos);
}

}  // namespace
}  // namespace orvelle
