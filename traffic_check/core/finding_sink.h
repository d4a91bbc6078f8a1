#pragma once
// How a check hands its findings on: one at a time, in report order, so that whoever takes them
// keeps only what it needs (a report writes each line and forgets it, the window keeps its
// table's rows and the counts).
#include <cstddef>
#include <span>
#include <vector>

#include "traffic_check/core/finding.h"

namespace orvelle {

class FindingSink {
 public:
  virtual ~FindingSink() = default;
  // Before the first finding: how many findings of each rule follow, indexed as FindingRules(),
  // so a report can tell its count before its lines.
  virtual void Begin(std::span<const std::size_t> perRule) = 0;
  // A finding's file and what stay valid after the call; its details are the caller's.
  virtual void Take(const Finding& finding) = 0;
  // After the last finding.
  virtual void End() = 0;
};

// Begin, each finding as it stands, End.
void HandOn(const std::vector<Finding>& findings, FindingSink& sink);

// Keeps every finding, for what compares whole checks.
class FindingCollector : public FindingSink {
 public:
  void Begin(std::span<const std::size_t>) override { findings.clear(); }
  void Take(const Finding& finding) override { findings.push_back(finding); }
  void End() override {}

  std::vector<Finding> findings;
};

}  // namespace orvelle
