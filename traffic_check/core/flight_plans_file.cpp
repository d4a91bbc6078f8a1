#include "flight_plans_file.h"

#include <algorithm>
#include <string>

#include "airport_code.h"
#include "field_text.h"
#include "numbered_lines.h"

namespace orvelle {
namespace {

constexpr std::size_t kHeaderFields = 5;
constexpr std::size_t kLegFields = 6;
constexpr int kHighestAircraftNumber = 32767;

// hh:mm or hh:mm:ss, hours 0-23 in one or two digits.
bool IsClockTime(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view hours = text.substr(0, colon);
  std::string_view rest = text.substr(colon + 1);
  std::string_view seconds;
  if (const std::size_t second = rest.find(':'); second != std::string_view::npos) {
    seconds = rest.substr(second + 1);
    rest = rest.substr(0, second);
    if (!AllDigits(seconds, 2, 2) || DigitsValue(seconds) > 59) return false;
  }
  return AllDigits(hours, 1, 2) && DigitsValue(hours) <= 23 && AllDigits(rest, 2, 2) && DigitsValue(rest) <= 59;
}

// The line before its "//". Times hold single slashes, several a leg: a plain loop passes them
// sooner than a search that stops at each.
std::string_view WithoutComment(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '/' && text[i + 1] == '/') return text.substr(0, i);
  }
  return text;
}

// "WEEK" or a number of hours: "24Hr".
bool IsPeriod(std::string_view text) {
  if (EqualsIgnoringCase(text, "week")) return true;
  return text.size() > 2 && EqualsIgnoringCase(text.substr(text.size() - 2), "hr") &&
         AllDigits(text.substr(0, text.size() - 2), 1, 3);
}

// The fields of a line one at a time, so a line of millions of commas is never split whole.
class Fields {
 public:
  explicit Fields(std::string_view text) : rest_(text) {}
  bool AtEnd() const { return done_; }
  // Fields are a few characters long: a plain loop finds the comma sooner than a library search.
  std::string_view Next() {
    std::size_t comma = 0;
    while (comma < rest_.size() && rest_[comma] != ',') ++comma;
    const std::string_view field = rest_.substr(0, comma);
    if (comma == rest_.size()) {
      done_ = true;
    } else {
      rest_.remove_prefix(comma + 1);
    }
    return Trimmed(field);
  }
  // Commas still to come: how many legs the rest can hold.
  std::size_t CommasLeft() const { return static_cast<std::size_t>(std::count(rest_.begin(), rest_.end(), ',')); }

 private:
  std::string_view rest_;
  bool done_ = false;
};

class LineReading {
 public:
  LineReading(FlightPlans& read, std::size_t line) : read_(read), line_(line) {}

  // Reads the plan's fields; false after reporting the line's first fault.
  bool Header(std::string_view text, Fields& fields, FlightPlan& plan) {
    std::string_view header[kHeaderFields];
    for (std::size_t i = 0; i < kHeaderFields; ++i) {
      if (fields.AtEnd()) return Fault("Flight plan line with too few fields", text);
      header[i] = fields.Next();
    }
    const std::string_view number = header[0];
    if (!EqualsIgnoringCase(number.substr(0, 3), "ac#") || !AllDigits(number.substr(3), 1, 5) ||
        DigitsValue(number.substr(3)) > kHighestAircraftNumber) {
      return Fault("AC# is not a number", number);
    }
    plan.aircraftNumber = DigitsValue(number.substr(3));
    plan.registration = header[1];
    plan.percent = header[2];
    plan.period = header[3];
    plan.flightRules = header[4];
    read_.plans.push_back(plan);
    if (plan.registration.empty()) return Fault("Registration is empty", text);
    const std::string_view percent = plan.percent;
    if (percent.size() < 2 || percent.back() != '%' || !AllDigits(percent.substr(0, percent.size() - 1), 1, 9)) {
      return Fault("Percent is not a number and %", percent);
    }
    if (DigitsValue(percent.substr(0, percent.size() - 1)) > 100) return Fault("Percent outside 0-100", percent);
    if (!IsPeriod(plan.period)) return Fault("Period is not WEEK or hours", plan.period);
    if (!EqualsIgnoringCase(plan.flightRules, "ifr") && !EqualsIgnoringCase(plan.flightRules, "vfr")) {
      return Fault("Not IFR or VFR", plan.flightRules);
    }
    return true;
  }

  // Reads legs into the plan just added until the line ends or a leg is at fault.
  void Legs(Fields& fields) {
    FlightPlan& plan = read_.plans.back();
    if (fields.AtEnd()) {
      Fault("Flight plan without legs", plan.text);
      return;
    }
    plan.legs.reserve((fields.CommasLeft() + 1) / kLegFields);
    while (!fields.AtEnd()) {
      // Named only for a fault: building the text for every good leg would cost more than reading it.
      const auto leg = [&] { return "leg " + std::to_string(plan.legs.size() + 1) + ": "; };
      std::string_view parts[kLegFields];
      std::size_t got = 0;
      while (got < kLegFields && !fields.AtEnd()) parts[got++] = fields.Next();
      if (got < kLegFields) {
        Fault("Leg with too few fields", leg() + std::to_string(got) + " of 6");
        return;
      }
      const FlightPlanLeg read{parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
      if (!IsFlightPlanTime(read.departure)) return Fault("Departure time is not a time", leg(), read.departure);
      if (!IsArrivalTime(read.arrival)) return Fault("Arrival time is not a time", leg(), read.arrival);
      if (!AllDigits(read.flightLevel, 2, 3)) return Fault("Flight level is not 2-3 digits", leg(), read.flightLevel);
      if (read.flightRule != "F" && read.flightRule != "R") return Fault("Not F or R", leg(), read.flightRule);
      if (!AllDigits(read.flightNumber, 1, 4)) return Fault("Flight number is not 1-4 digits", leg(), read.flightNumber);
      if (!IsAirportCode(read.destination)) {
        return Fault("ICAO is not 3-4 letters or digits", leg(), read.destination);
      }
      plan.legs.push_back(read);
    }
  }

 private:
  bool Fault(const char* what, std::string_view details) {
    read_.problems.push_back({line_, what, ShownText(details)});
    return false;
  }
  void Fault(const char* what, const std::string& leg, std::string_view field) { Fault(what, leg + ShownText(field)); }

  FlightPlans& read_;
  std::size_t line_;
};

}  // namespace

bool IsFlightPlanTime(std::string_view text) {
  // Up to two day fields before the clock time: "d/" or "w/d/".
  for (int prefixes = 0; prefixes < 2; ++prefixes) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) break;
    if (!AllDigits(text.substr(0, slash), 1, 2)) return false;
    text.remove_prefix(slash + 1);
  }
  return IsClockTime(text);
}

bool IsArrivalTime(std::string_view text) {
  if (text.starts_with('@')) {
    text.remove_prefix(1);
  } else if (text.starts_with("TNG")) {
    text.remove_prefix(3);
  }
  return IsFlightPlanTime(text);
}

FlightPlans ReadFlightPlans(std::string_view bytes) {
  FlightPlans read;
  ForEachNumberedLine(bytes, [&](std::size_t lineNumber, std::string_view text) {
    text = Trimmed(WithoutComment(text));
    // A comma closing the line ends the last leg; it opens no new one.
    if (text.ends_with(',')) text = Trimmed(text.substr(0, text.size() - 1));
    if (text.empty()) return;
    FlightPlan plan;
    plan.line = lineNumber;
    plan.text = text;
    Fields fields(text);
    LineReading reading(read, lineNumber);
    if (reading.Header(text, fields, plan)) reading.Legs(fields);
  });
  return read;
}

}  // namespace orvelle
