#pragma once
// The findings written out: a plain text report (the window's "Save Report" and the command
// line's default) and JSON for other programs, each written as the check hands its findings on,
// holding none of them.
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "traffic_check/core/finding.h"
#include "traffic_check/core/finding_sink.h"
#include "traffic_files/traffic_sets.h"

namespace orvelle {

// The findings shown and counted: those of at least a severity whose code is not ignored.
struct FindingChoice {
  Severity least = Severity::Note;
  std::vector<std::string> ignored;  // codes

  bool Takes(const FindingRule& rule) const;
};

// The chosen findings of each kind, of the counts a sink is told before the findings.
KindCounts ChosenPerKind(std::span<const std::size_t> perRule, const FindingChoice& choice);

// "file(line): kind: what: details [severity code]": one finding as the report and a copy give it.
std::string FindingLine(const Finding& finding);

// Where a report's text goes, piece by piece.
using ReportOut = std::function<void(std::string_view)>;

// A title line ("Traffic set X: 3 findings"), one line per chosen finding and the count per
// kind, each handed to out without its line end as soon as it is known.
class TextReportWriter : public FindingSink {
 public:
  TextReportWriter(std::string setName, FindingChoice choice, ReportOut out);
  void Begin(std::span<const std::size_t> perRule) override;
  void Take(const Finding& finding) override;
  void End() override;

  std::size_t lines() const { return lines_; }
  std::size_t chosen() const { return chosen_; }

 private:
  void Line(std::string_view line);

  std::string setName_;
  FindingChoice choice_;
  ReportOut out_;
  KindCounts counts_{};
  std::size_t chosen_ = 0;
  std::size_t lines_ = 0;
};

// "Missing aircraft: 1", one line per kind in kind order.
std::vector<std::string> CountsPerKindText(const KindCounts& counts);

// Where the window saves a set's report: TrafficCheck_X.txt beside its flight plans file
// (TrafficCheck.txt for the unsuffixed trio), a name that is no set file's.
std::string ReportPath(const TrafficSet& set);

// The JSON report's shape, told by its "version" field.
inline constexpr int kJsonReportVersion = 1;

// One set: {"set": ..., "findings": [{"code", "severity", "kind", "file", "line", "column",
// "what", "details"}...], "counts": {kind: n}}, of the chosen findings. File text is read as the
// ANSI code page (Windows-1252) and written as the Unicode characters it stands for.
class JsonReportWriter : public FindingSink {
 public:
  JsonReportWriter(const std::string& setName, FindingChoice choice, ReportOut out);
  void Begin(std::span<const std::size_t> perRule) override;
  void Take(const Finding& finding) override;
  void End() override;

  std::size_t chosen() const { return chosen_; }

 private:
  std::string setName_;
  FindingChoice choice_;
  ReportOut out_;
  KindCounts counts_{};
  std::size_t chosen_ = 0;
};

// {"version": 1, "sets": [the sets' reports]}: its head, what comes before the set report of an
// index, and its tail, for a writer that writes each set's report as it comes.
std::string JsonReportsHead();
std::string_view JsonReportsBeforeSet(std::size_t index);
std::string_view JsonReportsTail();

}  // namespace orvelle
