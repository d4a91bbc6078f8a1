#pragma once
// Whether a set's flight plans fly as written: times in order and within the period, leg times
// against the great-circle distance at the aircraft's cruise speed, levels, registrations.
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "traffic_files/aircraft_entries.h"
#include "traffic_files/airport_code.h"
#include "traffic_files/airport_position.h"
#include "traffic_check/core/finding.h"
#include "traffic_files/flight_plans_file.h"
#include "traffic_files/plan_registrations.h"

namespace orvelle {

// The public AI-planning manuals: an aircraft made to arrive ("@") more than about 37 minutes
// after the time its cruise speed needs over the distance does not fly the leg; it is shown
// parked at the destination instead.
inline constexpr double kLateArrivalMinutes = 37;
// Faster than this share of its cruise speed no AI aircraft keeps a schedule.
inline constexpr double kFastestShareOfCruise = 1.25;
// TTools takes up to 200 legs a flight plan line.
inline constexpr std::size_t kMostLegs = 200;
// Longer than any scheduled airline leg: a leg "longer" arrives before it leaves.
inline constexpr long kLongestLegMinutes = 20 * 60;
// No airliner cruises above FL600.
inline constexpr int kHighestFlightLevel = 600;

using AirportPositions = std::unordered_map<AirportKey, AirportPosition>;
// Where an airport that positions lacks is, when another list knows it; asked side by side, at
// most once an airport for each range of plans checked on its own.
using PositionElsewhere = std::function<std::optional<AirportPosition>(AirportKey airport)>;

// The schedule findings of one set's flight plans file (fileName, a text that outlives them), in no order.
void CheckSchedules(const FlightPlans& plans, const AircraftEntries& aircraft, const AirportPositions& positions,
                    std::string_view fileName, std::vector<Finding>& findings, const PositionElsewhere& elsewhere = {});

// A registration on a line of this set's plans that another set's plans file (otherName) flies too.
void CheckRegistrationsAgainst(const FlightPlans& plans, std::string_view fileName, const PlanRegistrations& other,
                               const std::string& otherName, std::vector<Finding>& findings);

}  // namespace orvelle
