#include "traffic_check/core/check_report.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "shell/core/code_page_1252.h"
#include "traffic_check/core/traffic_check.h"

namespace orvelle {
namespace {

std::string Where(const Finding& finding) {
  std::string where(finding.file);
  return finding.line == 0 ? where : where + "(" + std::to_string(finding.line) + ")";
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
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(CodePage1252Character(byte)));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::size_t Total(const KindCounts& counts) {
  std::size_t total = 0;
  for (const std::size_t count : counts) total += count;
  return total;
}

}  // namespace

bool FindingChoice::Takes(const FindingRule& rule) const {
  return rule.severity >= least && std::find(ignored.begin(), ignored.end(), rule.code) == ignored.end();
}

KindCounts ChosenPerKind(std::span<const std::size_t> perRule, const FindingChoice& choice) {
  KindCounts counts{};
  const auto rules = FindingRules();
  for (std::size_t i = 0; i < rules.size() && i < perRule.size(); ++i) {
    if (choice.Takes(rules[i])) counts[static_cast<std::size_t>(rules[i].kind)] += perRule[i];
  }
  return counts;
}

std::string FindingLine(const Finding& finding) {
  const FindingRule& rule = RuleOf(finding);
  return Where(finding) + ": " + std::string(KindName(finding.kind)) + ": " + std::string(finding.what) + ": " +
         finding.details + " [" + std::string(SeverityName(rule.severity)) + " " + std::string(rule.code) + "]";
}

TextReportWriter::TextReportWriter(std::string setName, FindingChoice choice, ReportOut out)
    : setName_(std::move(setName)), choice_(std::move(choice)), out_(std::move(out)) {}

void TextReportWriter::Line(std::string_view line) {
  out_(line);
  ++lines_;
}

void TextReportWriter::Begin(std::span<const std::size_t> perRule) {
  counts_ = ChosenPerKind(perRule, choice_);
  Line("Traffic set " + setName_ + ": " + FindingsCount(Total(counts_)));
}

void TextReportWriter::Take(const Finding& finding) {
  if (!choice_.Takes(RuleOf(finding))) return;
  ++chosen_;
  Line(FindingLine(finding));
}

void TextReportWriter::End() {
  for (const std::string& count : CountsPerKindText(counts_)) Line(count);
}

std::vector<std::string> CountsPerKindText(const KindCounts& counts) {
  std::vector<std::string> lines;
  for (std::size_t kind = 0; kind < kFindingKinds; ++kind) {
    lines.push_back(std::string(KindName(static_cast<FindingKind>(kind))) + ": " + std::to_string(counts[kind]));
  }
  return lines;
}

std::string ReportPath(const TrafficSet& set) {
  // A set that lacks its flight plans file has another file there.
  const std::string& there = !set.flightPlans.empty() ? set.flightPlans
                             : !set.airports.empty()  ? set.airports
                                                      : set.aircraft;
  const std::string folder = there.substr(0, there.size() - FileNameOf(there).size());
  return folder + (set.suffix.empty() ? "TrafficCheck.txt" : "TrafficCheck_" + set.suffix + ".txt");
}

JsonReportWriter::JsonReportWriter(const std::string& setName, FindingChoice choice, ReportOut out)
    : setName_(setName), choice_(std::move(choice)), out_(std::move(out)) {}

void JsonReportWriter::Begin(std::span<const std::size_t> perRule) {
  counts_ = ChosenPerKind(perRule, choice_);
  out_("{\n  \"set\": " + JsonText(setName_) + ",\n  \"findings\": [");
}

void JsonReportWriter::Take(const Finding& finding) {
  const FindingRule& rule = RuleOf(finding);
  if (!choice_.Takes(rule)) return;
  out_(std::string(chosen_ == 0 ? "\n" : ",\n") + "    {\"code\": " + JsonText(rule.code) +
       ", \"severity\": " + JsonText(SeverityName(rule.severity)) + ", \"kind\": " + JsonText(KindName(finding.kind)) +
       ", \"file\": " + JsonText(finding.file) + ", \"line\": " + std::to_string(finding.line) +
       ", \"column\": " + std::to_string(finding.column) + ", \"what\": " + JsonText(finding.what) +
       ", \"details\": " + JsonText(finding.details) + "}");
  ++chosen_;
}

void JsonReportWriter::End() {
  std::string json = chosen_ == 0 ? "],\n  \"counts\": {" : "\n  ],\n  \"counts\": {";
  for (std::size_t kind = 0; kind < kFindingKinds; ++kind) {
    json += std::string(kind == 0 ? "" : ", ") + JsonText(KindName(static_cast<FindingKind>(kind))) + ": " +
            std::to_string(counts_[kind]);
  }
  out_(json + "}\n}");
}

std::string JsonReportsHead() {
  return "{\"version\": " + std::to_string(kJsonReportVersion) + ", \"sets\": [";
}

std::string_view JsonReportsBeforeSet(std::size_t index) {
  return index == 0 ? "\n" : ",\n";
}

std::string_view JsonReportsTail() {
  return "\n]}\n";
}

}  // namespace orvelle
