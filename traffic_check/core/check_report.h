#pragma once
// The findings written out: a plain text report (the window's "Save Report" and the command
// line's default) and JSON for other programs.
#include <string>
#include <vector>

#include "finding.h"
#include "traffic_sets.h"

namespace orvelle {

// A title line, one line per finding ("file(line): kind: what: details") and the count per kind.
std::vector<std::string> TextReport(const std::string& setName, const std::vector<Finding>& findings);

// "Missing aircraft: 1", one line per kind in kind order.
std::vector<std::string> CountsPerKindText(const std::vector<Finding>& findings);

// Where the window saves a set's report: TrafficCheck_X.txt beside its flight plans file
// (TrafficCheck.txt for the unsuffixed trio), a name that is no set file's.
std::string ReportPath(const TrafficSet& set);

// {"set": ..., "findings": [{"kind", "file", "line", "what", "details"}...], "counts": {kind: n}}.
// File text is not UTF-8: bytes above 127 are written as the characters of the same number.
std::string JsonReport(const std::string& setName, const std::vector<Finding>& findings);

}  // namespace orvelle
