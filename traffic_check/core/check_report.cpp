#include "check_report.h"

#include <cstdio>

#include "traffic_check.h"

namespace orvelle {
namespace {

std::string Where(const Finding& finding) {
  return finding.line == 0 ? finding.file : finding.file + "(" + std::to_string(finding.line) + ")";
}

std::string FindingsCount(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " finding" : " findings");
}

std::string JsonText(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte > 0x7e) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

std::vector<std::string> TextReport(const std::string& setName, const std::vector<Finding>& findings) {
  std::vector<std::string> lines{"Traffic set " + setName + ": " + FindingsCount(findings.size())};
  for (const Finding& finding : findings) {
    lines.push_back(Where(finding) + ": " + std::string(KindName(finding.kind)) + ": " + finding.what + ": " +
                    finding.details);
  }
  for (std::string& count : CountsPerKindText(findings)) lines.push_back(std::move(count));
  return lines;
}

std::vector<std::string> CountsPerKindText(const std::vector<Finding>& findings) {
  std::vector<std::string> lines;
  const auto counts = CountsPerKind(findings);
  for (std::size_t kind = 0; kind < kFindingKinds; ++kind) {
    lines.push_back(std::string(KindName(static_cast<FindingKind>(kind))) + ": " + std::to_string(counts[kind]));
  }
  return lines;
}

std::string ReportPath(const TrafficSet& set) {
  const std::string folder = set.flightPlans.substr(0, set.flightPlans.size() - FileNameOf(set.flightPlans).size());
  return folder + (set.suffix.empty() ? "TrafficCheck.txt" : "TrafficCheck_" + set.suffix + ".txt");
}

std::string JsonReport(const std::string& setName, const std::vector<Finding>& findings) {
  std::string json = "{\n  \"set\": " + JsonText(setName) + ",\n  \"findings\": [";
  for (std::size_t i = 0; i < findings.size(); ++i) {
    const Finding& finding = findings[i];
    json += std::string(i == 0 ? "\n" : ",\n") + "    {\"kind\": " + JsonText(KindName(finding.kind)) +
            ", \"file\": " + JsonText(finding.file) + ", \"line\": " + std::to_string(finding.line) +
            ", \"what\": " + JsonText(finding.what) + ", \"details\": " + JsonText(finding.details) + "}";
  }
  json += findings.empty() ? "],\n  \"counts\": {" : "\n  ],\n  \"counts\": {";
  const auto counts = CountsPerKind(findings);
  for (std::size_t kind = 0; kind < kFindingKinds; ++kind) {
    json += std::string(kind == 0 ? "" : ", ") + JsonText(KindName(static_cast<FindingKind>(kind))) + ": " +
            std::to_string(counts[kind]);
  }
  return json + "}\n}\n";
}

}  // namespace orvelle
