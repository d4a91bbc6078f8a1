#pragma once
// What a traffic set check reports: one finding per fault, tied to a file and a line, each with
// a stable code and a severity that other programs and the exit status go by.
#include <array>
#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "traffic_files/line_problem.h"

namespace orvelle {

enum class FindingKind {
  MissingAircraft,    // an entry's title is in no installed aircraft.cfg
  DuplicateTitle,     // an entry's title is installed in more than one variation
  CruiseSpeed,        // an entry's speed is not the installed variation's, or that has none
  AircraftNumberUse,  // an AC# used but not defined, or defined but not used
  AirportUse,         // an airport used but not in the airport file, or listed but not used
  DuplicateInFile,    // the same AC#, airport or flight plan line twice in one file
  MalformedLine,      // a line that is not what its file holds
  Schedule,           // times, distances, levels and registrations that will not fly as meant
  MissingSetFile,     // one of a set's three files is not there
};
inline constexpr std::size_t kFindingKinds = 9;

// The kind as the report and the window name it: "Missing aircraft".
std::string_view KindName(FindingKind kind);

// error: TTools or the simulator will not take it; warning: it flies, but not as meant.
enum class Severity { Note, Warning, Error };
std::string_view SeverityName(Severity severity);  // "note", "warning", "error"
// false when name is none of the three.
bool SeverityOfName(std::string_view name, Severity& severity);

// file and what are shared by many findings: views of texts that live as long as the program
// (literals, or KeptText), so a finding copies cheaply and holds little beyond its details.
struct Finding {
  FindingKind kind = FindingKind::MalformedLine;
  std::string_view file;   // the file's name in the TTools folder (an aircraft.cfg: its path below the aircraft folder)
  std::size_t line = 0;    // from 1; 0 when the fault belongs to no line
  std::string_view what;   // the fault in a few words
  std::string details;     // what it concerns: the title, the code, the other line
  std::size_t column = 0;  // from 1, of the field at fault; 0 for the whole line
  bool operator==(const Finding&) const = default;
};

// "file(line,column): what: details", for test failures and traces.
std::string FindingText(const Finding& finding);
inline void PrintTo(const Finding& finding, std::ostream* out) {
  *out << FindingText(finding);
}

// Every finding the check makes, told by its kind and what: its code and severity, and the
// example and advice the help pages give.
struct FindingRule {
  FindingKind kind;
  std::string_view what;  // empty: every other what of the kind
  std::string_view code;
  Severity severity;
};
std::span<const FindingRule> FindingRules();

const FindingRule& RuleOf(const Finding& finding);
// Where RuleOf(finding) stands in FindingRules().
std::size_t RuleIndexOf(const Finding& finding);
inline std::string_view CodeOf(const Finding& finding) {
  return RuleOf(finding).code;
}
inline Severity SeverityOf(const Finding& finding) {
  return RuleOf(finding).severity;
}

// The findings in report order: kind, file, line, what, details.
void SortFindings(std::vector<Finding>& findings);

// How many findings of each kind, indexed by the kind.
using KindCounts = std::array<std::size_t, kFindingKinds>;

}  // namespace orvelle
