#include "traffic_check/core/airport_use.h"

#include "shell/core/app_error.h"
#include "traffic_files/master_list.h"

namespace orvelle {

std::vector<MissingAirport> MissingAirports(const FlightPlans& plans, const AirportEntries& airports) {
  // Listed or reported already.
  AirportCodeSet known;
  for (const AirportEntry& entry : airports.entries) known.Insert(entry.code);
  for (const std::string_view code : airports.malformedCodes) known.Insert(code);
  std::vector<MissingAirport> missing;
  for (const FlightPlan& plan : plans.plans) {
    for (const FlightPlanLeg& leg : plan.legs) {
      if (known.Insert(leg.destination)) missing.push_back({leg.destination, plan.line});
    }
  }
  return missing;
}

MasterListIndex IndexMasterList(const std::vector<std::string>& masterLines,
                                const std::function<void(std::size_t line)>& badLine) {
  MasterListIndex index;
  index.reserve(masterLines.size());
  for (std::size_t i = 0; i < masterLines.size(); ++i) {
    try {
      const AirportRecord record = SplitMasterLine(masterLines[i]);
      if (IsAirportCode(record.strICAO)) index.emplace(KeyOfAirport(record.strICAO), i);
    } catch (const AppError&) {
      badLine(i + 1);
    }
  }
  return index;
}

AirportChoice ChoiceOfMasterLine(const std::string& masterLine) {
  const AirportRecord record = SplitMasterLine(masterLine);
  const std::size_t codeEnd =
      static_cast<std::size_t>(record.strICAO.data() - masterLine.data()) + record.strICAO.size();
  return {std::string(record.strICAO), masterLine.substr(0, codeEnd + 1)};
}

}  // namespace orvelle
