#pragma once
// Where a variation's panel.cfg lies, and the alias line that hands the panel over to
// another aircraft's panel folder.
#include <optional>
#include <string>

namespace orvelle {

// variationFolder's "Panel.<value>" folder (value with blanks trimmed), or its "Panel" folder
// when the value is empty, and panel.cfg in it. Names are matched without case.
std::string PanelCfgPath(const std::string& variationFolder, const std::string& panelValue);

// The value of the first line starting "alias=" (case ignored), unchanged; none when no line
// does. errMsg names the step under way.
std::optional<std::string> FindPanelAlias(const std::string& panelCfg, std::string& errMsg);

// The panel.cfg of an alias: a folder below the aircraft folder, written with backslashes.
std::string AliasedPanelPath(const std::string& aircraftFolder, const std::string& alias);

// The aircraft folder that holds an aircraft.cfg's sub-folder: its folder's folder.
std::string AircraftFolderOf(const std::string& cfgPath);

// The part of path below aircraftFolder: "B747\Panel\panel.cfg".
std::string PathBelow(const std::string& path, const std::string& aircraftFolder);

}  // namespace orvelle
