#include "flight_schedule/plan_times.h"

#include <algorithm>
#include <array>

#include "traffic_files/field_text.h"
#include "traffic_files/flight_plans_file.h"

namespace orvelle {

std::optional<int> PeriodMinutes(std::string_view period) {
  const int hours = PeriodHours(period);
  if (hours == 0) return std::nullopt;
  return hours * kMinutesPerHour;
}

std::optional<PlanTime> ReadPlanTime(std::string_view text) {
  // One pass over the bytes: the check reads two times for every leg of a set.
  PlanTime time;
  const char* at = text.data();
  const char* const end = at + text.size();
  if (at != end && *at == '@') {
    time.setArrival = true;
    ++at;
  } else if (text.starts_with("TNG")) {
    time.touchAndGo = true;
    at += 3;
  }
  // Two digits at at, or one where one will do, and no digit after them; passed over.
  const auto digits = [&](bool oneWillDo, int& value) {
    if (at == end || !IsDigit(*at)) return false;
    value = *at++ - '0';
    if (at != end && IsDigit(*at)) {
      value = value * 10 + (*at++ - '0');
    } else if (!oneWillDo) {
      return false;
    }
    return at == end || !IsDigit(*at);
  };
  // Up to two day fields before the clock: "d/" or "w/d/", then the hours.
  std::array<int, 3> numbers{};
  std::size_t count = 0;
  for (;;) {
    if (!digits(true, numbers[count++]) || at == end) return std::nullopt;
    if (*at == ':') break;
    if (*at != '/' || count == numbers.size()) return std::nullopt;
    ++at;
  }
  ++at;
  int minutes = 0;
  if (!digits(false, minutes)) return std::nullopt;
  if (at != end) {
    int seconds = 0;
    if (*at++ != ':' || !digits(false, seconds) || at != end) return std::nullopt;
  }
  const int hours = numbers[count - 1];
  if (hours > 23 || minutes > 59) return std::nullopt;
  const int day = count == 3 ? numbers[0] * 7 + numbers[1] : count == 2 ? numbers[0] : 0;
  time.minutes = day * kMinutesPerDay + hours * kMinutesPerHour + minutes;
  time.hasDay = count > 1;
  return time;
}

bool DayPastPeriod(const PlanTime& time, int periodMinutes) {
  const int periodDays = std::max(1, periodMinutes / kMinutesPerDay);
  return time.hasDay && time.minutes / kMinutesPerDay >= periodDays;
}

int TimeAfter(const PlanTime& time, int previous) {
  if (time.hasDay) return time.minutes;
  const int dayStart = previous - Wrapped(previous, kMinutesPerDay);
  const int sameDay = dayStart + time.minutes;
  return sameDay >= previous ? sameDay : sameDay + kMinutesPerDay;
}

}  // namespace orvelle
