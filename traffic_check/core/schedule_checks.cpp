#include "traffic_check/core/schedule_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <future>
#include <iterator>
#include <map>
#include <memory_resource>
#include <tuple>
#include <unordered_set>

#include "traffic_files/field_text.h"
#include "traffic_check/core/finding_texts.h"
#include "flight_schedule/great_circle.h"
#include "flight_schedule/plan_times.h"
#include "shell/core/side_by_side.h"

namespace orvelle {
namespace {

std::string LegName(std::size_t index) {
  return "leg " + std::to_string(index + 1);
}

std::string Clock(long minutes) {
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld", minutes / 60, minutes % 60);
  return text;
}

class PlanChecker {
 public:
  PlanChecker(const FlightPlan& plan, std::string_view fileName, std::vector<Finding>& findings)
      : plan_(plan), fileName_(fileName), findings_(findings) {}

  // at: the field the finding is about, a view into the plan's text.
  void Add(std::string_view what, std::string details, std::string_view at = {}) {
    const bool inLine = !at.empty() && at.data() >= plan_.text.data();
    const std::size_t column = inLine ? static_cast<std::size_t>(at.data() - plan_.text.data()) + plan_.textColumn : 0;
    findings_.push_back({FindingKind::Schedule, fileName_, plan_.line, what, std::move(details), column});
  }

 private:
  const FlightPlan& plan_;
  std::string_view fileName_;
  std::vector<Finding>& findings_;
};

struct LegTimes {
  PlanTime departure;
  PlanTime arrival;
  int duration = 0;  // minutes in the air, round the period
};

// Times in order: each leg lands after it leaves and before the next one leaves, and the
// whole loop fits its period once.
void CheckOrder(const FlightPlan& plan, const std::vector<LegTimes>& legs, int period, PlanChecker& add) {
  bool reported = false;
  int total = 0;
  for (std::size_t i = 0; i < legs.size(); ++i) {
    // In a shorter period every time is as near as the next round: no leg can be told backwards.
    if (period >= kMinutesPerDay && legs[i].duration >= kLongestLegMinutes) {
      add.Add(texts::kArrivalBeforeDeparture,
              LegName(i) + ": " + std::string(plan.legs[i].arrival) + " before " + std::string(plan.legs[i].departure),
              plan.legs[i].arrival);
      reported = true;
    }
    const std::size_t next = (i + 1) % legs.size();
    total += legs[i].duration + MinutesUntil(legs[i].arrival.minutes, legs[next].departure.minutes, period);
  }
  if (reported || total <= period) return;
  // Round the period more than once: a departure inside the previous leg's flight.
  for (std::size_t next = 0; next < legs.size(); ++next) {
    const std::size_t i = (next + legs.size() - 1) % legs.size();
    const int into = MinutesUntil(legs[i].departure.minutes, legs[next].departure.minutes, period);
    if (into >= legs[i].duration) continue;
    if (next == 0) {
      add.Add(texts::kNeedsMoreThanPeriod, "legs take " + Clock(total) + " of " + Clock(period) + ": " + LegName(i) +
                                               " lands at " + std::string(plan.legs[i].arrival) + ", after " +
                                               LegName(0) + " leaves at " + std::string(plan.legs[0].departure));
    } else {
      add.Add(texts::kLeavesBeforeLanded,
              LegName(next) + " leaves at " + std::string(plan.legs[next].departure) + ", " + LegName(i) +
                  " lands at " + std::string(plan.legs[i].arrival),
              plan.legs[next].departure);
    }
    return;
  }
  add.Add(texts::kNeedsMoreThanPeriod, "legs take " + Clock(total) + " of " + Clock(period));
}

// What a range of plans gives. An airport without position is told once, at its first plan:
// the ranges' candidates are sifted in plan order when all are done.
struct RangeFindings {
  std::vector<Finding> findings;
  std::vector<std::pair<AirportKey, Finding>> withoutPosition;
};

// Where each airport with a position is, turned once for all its legs.
using AirportPlaces = std::unordered_map<AirportKey, SpherePoint>;

// The places a range of plans flies between: the listed ones, and those found elsewhere as the
// range meets them (none found is kept too).
class RangePlaces {
 public:
  RangePlaces(const AirportPlaces& listed, const PositionElsewhere& elsewhere)
      : listed_(listed), elsewhere_(elsewhere) {}

  const SpherePoint* Find(AirportKey airport) {
    if (const auto listed = listed_.find(airport); listed != listed_.end()) return &listed->second;
    if (!elsewhere_) return nullptr;
    const auto [found, isNew] = found_.try_emplace(airport);
    if (isNew) {
      if (const std::optional<AirportPosition> position = elsewhere_(airport)) {
        found->second = SpherePointOf(GeoPoint{position->latitude, position->longitude});
      }
    }
    return found->second ? &*found->second : nullptr;
  }

 private:
  const AirportPlaces& listed_;
  const PositionElsewhere& elsewhere_;
  std::unordered_map<AirportKey, std::optional<SpherePoint>> found_;
};

// The times and distances of one plan: the rules each plan keeps on its own.
void CheckPlanTimes(const FlightPlan& plan, double speed, RangePlaces& places, std::string_view fileName,
                    std::vector<LegTimes>& times, RangeFindings& out) {
  PlanChecker add(plan, fileName, out.findings);
  const std::optional<int> periodMinutes = PeriodMinutes(plan.period);
  if (!periodMinutes || plan.legs.empty()) return;
  const int period = *periodMinutes;
  times.assign(plan.legs.size(), LegTimes{});
  bool timesGood = true;
  for (std::size_t i = 0; i < plan.legs.size(); ++i) {
    const FlightPlanLeg& leg = plan.legs[i];
    LegTimes& time = times[i];
    // The reader took both as times.
    time.departure = ReadPlanTime(leg.departure).value_or(PlanTime{});
    time.arrival = ReadPlanTime(leg.arrival).value_or(PlanTime{});
    for (const auto& [field, read] : {std::pair{leg.departure, time.departure}, std::pair{leg.arrival, time.arrival}}) {
      if (DayPastPeriod(read, period)) {
        add.Add(texts::kDayPastPeriod,
                LegName(i) + ": " + std::string(field) + " in a " + std::string(plan.period) + " plan", field);
        timesGood = false;
      }
    }
    time.departure.minutes %= period;
    time.arrival.minutes %= period;
    time.duration = MinutesUntil(time.departure.minutes, time.arrival.minutes, period);
    const int level = DigitsValue(leg.flightLevel);
    if (level == 0 || level > kHighestFlightLevel) {
      add.Add(texts::kBadFlightLevel, LegName(i) + ": " + std::string(leg.flightLevel), leg.flightLevel);
    }
  }
  // A line the reader stopped in has legs that are not all there: its times say nothing whole.
  if (!plan.complete) return;
  if (timesGood) CheckOrder(plan, times, period, add);

  for (std::size_t i = 0; i < plan.legs.size(); ++i) {
    const FlightPlanLeg& leg = plan.legs[i];
    const std::string_view from = plan.legs[(i + plan.legs.size() - 1) % plan.legs.size()].destination;
    const LegTimes& time = times[i];
    const AirportKey fromKey = KeyOfAirport(from);
    const AirportKey toKey = KeyOfAirport(leg.destination);
    if (fromKey == toKey) {
      if (!time.arrival.touchAndGo) {
        add.Add(texts::kSameAirport, LegName(i) + ": " + std::string(from) + " to " + std::string(leg.destination),
                leg.destination);
      }
      continue;
    }
    if (time.arrival.touchAndGo || !timesGood) continue;
    const SpherePoint* const fromPlace = places.Find(fromKey);
    const SpherePoint* const toPlace = places.Find(toKey);
    if (!fromPlace || !toPlace) {
      for (const std::string_view code : {from, leg.destination}) {
        if (places.Find(KeyOfAirport(code))) continue;
        std::vector<Finding> one;
        PlanChecker(plan, fileName, one)
            .Add(texts::kNoPosition, LegName(i) + ": " + std::string(code), leg.destination);
        out.withoutPosition.emplace_back(KeyOfAirport(code), std::move(one.front()));
      }
      continue;
    }
    if (speed <= 0) continue;
    const double miles = NauticalMilesBetween(*fromPlace, *toPlace);
    const double needed = miles / speed * 60;
    const auto scheduled = static_cast<double>(time.duration);
    // Made only for a finding: most legs have none.
    const auto measure = [&] {
      return LegName(i) + ": " + std::string(from) + " to " + std::string(leg.destination) + ", " +
             std::to_string(std::lround(miles)) + " nm at " + std::to_string(std::lround(speed)) + " kt need " +
             Clock(std::lround(needed)) + ", scheduled " + Clock(time.duration);
    };
    if (time.arrival.setArrival && scheduled > needed + kLateArrivalMinutes) {
      add.Add(texts::kLateArrival, measure(), leg.arrival);
    } else if (scheduled * kFastestShareOfCruise < needed) {
      add.Add(texts::kEarlyArrival, measure(), leg.arrival);
    }
  }
}

// The rules across lines: registrations and flight numbers, with the line-wide counts.
void CheckLines(const FlightPlans& plans, std::string_view fileName, std::vector<Finding>& findings) {
  // The maps' nodes from one arena: a node each line, freed at once.
  std::pmr::monotonic_buffer_resource arena;
  // The first line of each registration, and how many lines have it.
  std::pmr::unordered_map<std::string_view, std::pair<const FlightPlan*, std::size_t>> registrations(&arena);
  registrations.reserve(plans.plans.size());
  for (const FlightPlan& plan : plans.plans) {
    auto& [first, lines] = registrations.try_emplace(plan.registration, &plan, 0).first->second;
    ++lines;
  }
  // Only a registration of several lines can reuse a flight number at one time.
  std::pmr::map<std::tuple<std::string_view, std::string_view, long>, std::size_t> flights(&arena);
  std::pmr::unordered_set<std::string_view> repeatedTexts(&arena);  // of the lines whose registration other lines have
  for (const FlightPlan& plan : plans.plans) {
    PlanChecker add(plan, fileName, findings);
    const auto& [first, lineCount] = registrations.at(plan.registration);
    const bool repeated = lineCount > 1;
    // A line that repeats another one whole is reported as that already; its text holds its registration.
    const bool sameText = repeated && !repeatedTexts.insert(plan.text).second;
    if (first != &plan && !sameText) {
      add.Add(texts::kRegistrationTwice,
              std::string(plan.registration) + " also on line " + std::to_string(first->line), plan.registration);
    }
    // A plan keeps its line's header whatever its faults: only a percent that reads as one counts.
    const std::string_view percentDigits = plan.percent.substr(0, plan.percent.empty() ? 0 : plan.percent.size() - 1);
    if (plan.percent.ends_with('%') && AllDigits(percentDigits, 1, 9) && DigitsValue(percentDigits) == 0) {
      add.Add(texts::kZeroPercent, std::string(plan.percent), plan.percent);
    }
    const std::size_t legCount = plan.legs.size() + plan.destinationsAfterFault.size();
    if (legCount > kMostLegs) {
      add.Add(texts::kTooManyLegs, std::to_string(legCount) + " legs, " + std::to_string(kMostLegs) + " at most");
    }
    const int period = PeriodMinutes(plan.period).value_or(0);
    if (!repeated || sameText || period == 0) continue;
    for (std::size_t i = 0; i < plan.legs.size(); ++i) {
      const FlightPlanLeg& leg = plan.legs[i];
      const int minute = ReadPlanTime(leg.departure).value_or(PlanTime{}).minutes % period;
      const auto flight = flights.emplace(std::tuple{plan.registration, leg.flightNumber, minute}, plan.line);
      if (!flight.second && flight.first->second != plan.line) {
        add.Add(texts::kFlightNumberReused,
                LegName(i) + ": flight " + std::string(leg.flightNumber) + " of " + std::string(plan.registration) +
                    " at " + std::string(leg.departure) + " also on line " + std::to_string(flight.first->second),
                leg.flightNumber);
      }
    }
  }
}

}  // namespace

void CheckSchedules(const FlightPlans& plans, const AircraftEntries& aircraft, const AirportPositions& positions,
                    std::string_view fileName, std::vector<Finding>& findings, const PositionElsewhere& elsewhere) {
  std::unordered_map<int, double> speeds;
  for (const AircraftEntry& entry : aircraft.entries) speeds.emplace(entry.number, DigitsValue(entry.speed));
  AirportPlaces places;
  places.reserve(positions.size());
  for (const auto& [key, position] : positions) {
    places.emplace(key, SpherePointOf(GeoPoint{position.latitude, position.longitude}));
  }
  // Each plan's times on its own, in ranges side by side: a leg's distance takes its trigonometry.
  // More ranges than threads, so that no thread waits long for the last range of another.
  constexpr std::size_t kSmallestRange = 512;
  constexpr std::size_t kMostRanges = 64;
  const std::size_t count = plans.plans.size();
  const std::size_t ranges = std::clamp<std::size_t>(count / kSmallestRange, 1, kMostRanges);
  std::vector<RangeFindings> found(ranges);
  {
    auto lines = std::async(std::launch::async, [&] { CheckLines(plans, fileName, findings); });
    SideBySide(ranges, [&](std::size_t r) {
      std::vector<LegTimes> times;  // of the plan at hand, kept for the next
      RangePlaces rangePlaces(places, elsewhere);
      for (std::size_t p = r * count / ranges; p < (r + 1) * count / ranges; ++p) {
        const FlightPlan& plan = plans.plans[p];
        const auto speed = speeds.find(plan.aircraftNumber);
        CheckPlanTimes(plan, speed == speeds.end() ? 0 : speed->second, rangePlaces, fileName, times, found[r]);
      }
    });
    lines.get();
  }
  std::unordered_set<AirportKey> told;
  for (RangeFindings& range : found) {
    findings.insert(findings.end(), std::make_move_iterator(range.findings.begin()),
                    std::make_move_iterator(range.findings.end()));
    for (auto& [key, finding] : range.withoutPosition) {
      if (told.insert(key).second) findings.push_back(std::move(finding));
    }
  }
}

void CheckRegistrationsAgainst(const FlightPlans& plans, std::string_view fileName, const PlanRegistrations& other,
                               const std::string& otherName, std::vector<Finding>& findings) {
  for (const FlightPlan& plan : plans.plans) {
    const auto found = other.find(plan.registration);
    if (found == other.end()) continue;
    PlanChecker(plan, fileName, findings)
        .Add(texts::kRegistrationTwice,
             std::string(plan.registration) + " also in " + otherName + " line " + std::to_string(found->second),
             plan.registration);
  }
}

}  // namespace orvelle
