#pragma once
// Whole reports made at once from a list of findings, as the writers write them piece by piece:
// what the tests compare a check's output with.
#include <string>
#include <string_view>
#include <vector>

#include "traffic_check/core/check_report.h"
#include "traffic_check/core/finding_sink.h"

namespace orvelle::testing {

inline std::vector<Finding> ChosenFindings(const std::vector<Finding>& findings, const FindingChoice& choice) {
  std::vector<Finding> chosen;
  for (const Finding& finding : findings) {
    if (choice.Takes(RuleOf(finding))) chosen.push_back(finding);
  }
  return chosen;
}

// The text report of findings, every one chosen.
inline std::vector<std::string> TextReport(const std::string& setName, const std::vector<Finding>& findings) {
  std::vector<std::string> lines;
  TextReportWriter writer(setName, {}, [&](std::string_view line) { lines.emplace_back(line); });
  HandOn(findings, writer);
  return lines;
}

// The JSON report of one set's findings, every one chosen.
inline std::string JsonReport(const std::string& setName, const std::vector<Finding>& findings) {
  std::string json;
  JsonReportWriter writer(setName, {}, [&](std::string_view piece) { json += piece; });
  HandOn(findings, writer);
  return json;
}

// {"version": 1, "sets": [the sets' reports]}.
inline std::string JsonReports(const std::vector<std::string>& setReports) {
  std::string json = JsonReportsHead();
  for (std::size_t i = 0; i < setReports.size(); ++i) json.append(JsonReportsBeforeSet(i)).append(setReports[i]);
  return json.append(JsonReportsTail());
}

}  // namespace orvelle::testing
