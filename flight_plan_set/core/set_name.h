#pragma once
// The name of a new flight plan set: the name of its flight plans file, which begins with
// "flightplans"; the airport and aircraft files put "Airports" and "Aircraft" in its place.
#include <string>

namespace orvelle {

// The naming rules: the name begins with "flightplans" in any case, holds no second ".", ends in
// ".txt" in lower case, and can be a file name in the TTools folder: no path separator, no character
// Windows refuses in file names (: * ? " < > |) and no control character. Blanks pass.
bool CheckForValidFileName(const std::string& name);

// What follows the leading "flightplans" of a valid name, in the case typed: "_Summer.txt".
std::string SetSuffix(const std::string& name);

struct SetFilePaths {
  std::string FullFltPlanName;
  std::string FullAirportName;
  std::string FullAircraftName;
};

// Airport and aircraft files of the derived names that were in the TTools folder when the name was
// accepted. The set takes such a file as its own: it is filled further, never emptied, replaced by a
// copy or deleted.
struct KeptSetFiles {
  bool airport = false;
  bool aircraft = false;
};

enum class SetNameVerdict {
  UnchangedOrShort,  // the default text, or shorter than it
  Invalid,           // breaks a naming rule
  InUse,             // its flight plans file is in the TTools folder already
  Accepted,
};

struct SetNameCheck {
  SetNameVerdict verdict = SetNameVerdict::UnchangedOrShort;
  std::string name;    // the text typed, with ".txt" added when it held none
  SetFilePaths paths;  // once the name keeps the rules (also when it is in use)
  KeptSetFiles kept;   // once the name is accepted
};

// The OK button's check of the typed set name; tToolsDir ends with its separator.
SetNameCheck CheckSetName(const std::string& typed, const std::string& defaultName, const std::string& tToolsDir);

}  // namespace orvelle
