#pragma once
// The findings written out: a plain text report (the window's "Save Report" and the command
// line's default) and JSON for other programs.
#include <string>
#include <vector>

#include "finding.h"

namespace orvelle {

// A title line, one line per finding ("file(line): kind: what: details") and the count per kind.
std::vector<std::string> TextReport(const std::string& setName, const std::vector<Finding>& findings);

// {"set": ..., "findings": [{"kind", "file", "line", "what", "details"}...], "counts": {kind: n}}.
// File text is not UTF-8: bytes above 127 are written as the characters of the same number.
std::string JsonReport(const std::string& setName, const std::vector<Finding>& findings);

}  // namespace orvelle
