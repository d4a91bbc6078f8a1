#include "traffic_check/core/finding_sink.h"

namespace orvelle {

void HandOn(const std::vector<Finding>& findings, FindingSink& sink) {
  std::vector<std::size_t> perRule(FindingRules().size());
  for (const Finding& finding : findings) ++perRule[RuleIndexOf(finding)];
  sink.Begin(perRule);
  for (const Finding& finding : findings) sink.Take(finding);
  sink.End();
}

}  // namespace orvelle
