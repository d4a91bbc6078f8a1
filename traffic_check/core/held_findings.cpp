#include "traffic_check/core/held_findings.h"

#include "traffic_check/core/traffic_check.h"

namespace orvelle {

void HeldFindings::Begin(std::span<const std::size_t> perRule) {
  Clear();
  const auto rules = FindingRules();
  for (std::size_t i = 0; i < rules.size() && i < perRule.size(); ++i) {
    perKind_[static_cast<std::size_t>(rules[i].kind)] += perRule[i];
  }
}

void HeldFindings::Take(const Finding& finding) {
  ++counted_;
  if (held_.size() < most_) held_.push_back(finding);
  // One finding per airport: as many as the airports used, however many lines use them.
  if (IsAddableAirport(finding)) addableAirports_.push_back(finding.details.substr(0, finding.details.find(',')));
}

void HeldFindings::Clear() {
  held_.clear();
  held_.shrink_to_fit();
  counted_ = 0;
  perKind_ = {};
  addableAirports_.clear();
}

}  // namespace orvelle
