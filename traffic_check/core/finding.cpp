#include "traffic_check/core/finding.h"

#include <algorithm>
#include <tuple>

#include "traffic_check/core/finding_texts.h"

namespace orvelle {
namespace {

using K = FindingKind;
using S = Severity;

// In kind order; a kind's catch-all rule (empty what) comes last among its own.
constexpr FindingRule kRules[] = {
    {K::MissingAircraft, texts::kTitleNotInstalled, "title-not-installed", S::Error},
    {K::DuplicateTitle, texts::kTitleInstalledTwice, "title-installed-twice", S::Warning},
    {K::CruiseSpeed, texts::kSpeedDiffers, "speed-differs", S::Warning},
    {K::CruiseSpeed, texts::kNoInstalledSpeed, "no-installed-speed", S::Warning},
    {K::CruiseSpeed, texts::kBadInstalledSpeed, "bad-installed-speed", S::Warning},
    {K::AircraftNumberUse, texts::kAcNotDefined, "ac-not-defined", S::Error},
    {K::AircraftNumberUse, texts::kAcNotUsed, "ac-not-used", S::Note},
    {K::AirportUse, texts::kAirportMissing, "airport-missing", S::Error},
    {K::AirportUse, texts::kAirportNotUsed, "airport-not-used", S::Note},
    {K::DuplicateInFile, texts::kAcDefinedTwice, "ac-defined-twice", S::Error},
    {K::DuplicateInFile, texts::kAirportListedTwice, "airport-listed-twice", S::Warning},
    {K::DuplicateInFile, texts::kPlanLineTwice, "plan-line-twice", S::Warning},
    {K::MalformedLine, texts::kCfgNotReadable, "cfg-not-readable", S::Warning},
    {K::MalformedLine, texts::kMasterListLine, "master-list-line", S::Note},
    {K::MalformedLine, texts::kBadPeriod, "bad-period", S::Error},
    {K::MalformedLine, texts::kBadLatitude, "bad-position", S::Error},
    {K::MalformedLine, texts::kBadLongitude, "bad-position", S::Error},
    {K::MalformedLine, texts::kBadAltitude, "bad-position", S::Error},
    {K::MalformedLine, "", "malformed-line", S::Error},
    {K::Schedule, texts::kDayPastPeriod, "day-past-period", S::Error},
    {K::Schedule, texts::kArrivalBeforeDeparture, "arrival-before-departure", S::Error},
    {K::Schedule, texts::kLeavesBeforeLanded, "leaves-before-landed", S::Error},
    {K::Schedule, texts::kNeedsMoreThanPeriod, "longer-than-period", S::Error},
    {K::Schedule, texts::kTooManyLegs, "too-many-legs", S::Error},
    {K::Schedule, texts::kLateArrival, "late-arrival", S::Warning},
    {K::Schedule, texts::kEarlyArrival, "early-arrival", S::Warning},
    {K::Schedule, texts::kSameAirport, "same-airport", S::Warning},
    {K::Schedule, texts::kRegistrationTwice, "registration-twice", S::Warning},
    {K::Schedule, texts::kBadFlightLevel, "bad-flight-level", S::Warning},
    {K::Schedule, texts::kZeroPercent, "zero-percent", S::Warning},
    {K::Schedule, texts::kFlightNumberReused, "flight-number-reused", S::Warning},
    {K::Schedule, texts::kNoPosition, "no-position", S::Note},
    {K::MissingSetFile, texts::kSetFileMissing, "set-file-missing", S::Error},
};

}  // namespace

std::string_view KindName(FindingKind kind) {
  switch (kind) {
    case FindingKind::MissingAircraft:
      return "Missing aircraft";
    case FindingKind::DuplicateTitle:
      return "Duplicate title installed";
    case FindingKind::CruiseSpeed:
      return "Cruise speed difference";
    case FindingKind::AircraftNumberUse:
      return "AC# not defined or not used";
    case FindingKind::AirportUse:
      return "Airport missing or not used";
    case FindingKind::DuplicateInFile:
      return "Duplicate in file";
    case FindingKind::MalformedLine:
      return "Malformed line";
    case FindingKind::Schedule:
      return "Schedule";
    case FindingKind::MissingSetFile:
      return "Set file missing";
  }
  return "";
}

std::string_view SeverityName(Severity severity) {
  switch (severity) {
    case Severity::Note:
      return "note";
    case Severity::Warning:
      return "warning";
    case Severity::Error:
      return "error";
  }
  return "";
}

bool SeverityOfName(std::string_view name, Severity& severity) {
  for (const Severity each : {Severity::Note, Severity::Warning, Severity::Error}) {
    if (name == SeverityName(each)) {
      severity = each;
      return true;
    }
  }
  return false;
}

std::string FindingText(const Finding& finding) {
  return std::string(finding.file) + "(" + std::to_string(finding.line) + "," + std::to_string(finding.column) +
         "): " + std::string(KindName(finding.kind)) + ": " + std::string(finding.what) + ": " + finding.details;
}

std::span<const FindingRule> FindingRules() {
  return kRules;
}

const FindingRule& RuleOf(const Finding& finding) {
  return kRules[RuleIndexOf(finding)];
}

std::size_t RuleIndexOf(const Finding& finding) {
  std::size_t catchAll = 0;
  for (std::size_t i = 0; i < std::size(kRules); ++i) {
    const FindingRule& rule = kRules[i];
    if (rule.kind == K::MalformedLine && rule.what.empty()) catchAll = i;
    if (rule.kind == finding.kind && (rule.what.empty() || rule.what == finding.what)) return i;
  }
  // Every kind but the malformed lines names all its findings; those take the catch-all.
  return catchAll;
}

void SortFindings(std::vector<Finding>& findings) {
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    return std::tie(a.kind, a.file, a.line, a.what, a.details) < std::tie(b.kind, b.file, b.line, b.what, b.details);
  });
}

}  // namespace orvelle
