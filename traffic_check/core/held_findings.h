#pragma once
// What the check window keeps of a check, whatever its size: the first findings, for its table,
// and of all of them the count per kind and the missing airports "Add Missing Airports" names.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "traffic_check/core/finding_sink.h"

namespace orvelle {

class HeldFindings : public FindingSink {
 public:
  explicit HeldFindings(std::size_t most) : most_(most) {}

  void Begin(std::span<const std::size_t> perRule) override;
  void Take(const Finding& finding) override;
  void End() override {}
  // Holds nothing, as before a check.
  void Clear();

  // How many findings it holds at most.
  std::size_t most() const { return most_; }
  // The first findings in report order, at most the number given.
  const std::vector<Finding>& held() const { return held_; }
  // Every finding handed on, held or not.
  std::size_t counted() const { return counted_; }
  bool HoldsAll() const { return held_.size() == counted_; }
  const KindCounts& perKind() const { return perKind_; }
  // The codes of the missing airports the master list holds, in report order.
  const std::vector<std::string>& addableAirports() const { return addableAirports_; }

 private:
  std::size_t most_;
  std::vector<Finding> held_;
  std::size_t counted_ = 0;
  KindCounts perKind_{};
  std::vector<std::string> addableAirports_;
};

}  // namespace orvelle
