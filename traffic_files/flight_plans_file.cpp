#include "traffic_files/flight_plans_file.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "traffic_files/airport_code.h"
#include "traffic_files/field_text.h"
#include "shell/core/line_reader.h"
#include "shell/core/side_by_side.h"

namespace orvelle {
namespace {

constexpr std::size_t kHeaderFields = 5;
constexpr std::size_t kLegFields = 6;

// fewest to most digits at at, passed over; their value in value. More digits fail.
bool ReadDigits(const char*& at, const char* end, std::ptrdiff_t fewest, std::ptrdiff_t most, int& value) {
  // In locals, and bounded before the loop: the loop then tests each digit once.
  const char* p = at;
  const char* const limit = end - p > most ? p + most : end;
  int digits = 0;
  for (; p != limit && IsDigit(*p); ++p) digits = digits * 10 + (*p - '0');
  if (p - at < fewest || (p != end && IsDigit(*p))) return false;
  at = p;
  value = digits;
  return true;
}

// Two digits at at, or one where one will do, and no digit after them; passed over. A time's
// fields, two times a leg, are read by this rather than by the general loop.
bool ReadTwoDigits(const char*& at, const char* end, bool oneWillDo, int& value) {
  const char* p = at;
  if (p == end || !IsDigit(*p)) return false;
  int digits = *p++ - '0';
  if (p != end && IsDigit(*p)) {
    digits = digits * 10 + (*p++ - '0');
  } else if (!oneWillDo) {
    return false;
  }
  if (p != end && IsDigit(*p)) return false;
  at = p;
  value = digits;
  return true;
}

// A time at at, passed over: up to two day fields, "d/" or "w/d/", then hh:mm or hh:mm:ss.
bool ReadTime(const char*& at, const char* end) {
  const char* p = at;
  int value = 0;
  for (int days = 0;; ++days) {
    if (!ReadTwoDigits(p, end, true, value)) return false;
    if (days == 2 || p == end || *p != '/') break;
    ++p;
  }
  if (value > 23 || p == end || *p++ != ':') return false;
  if (!ReadTwoDigits(p, end, false, value) || value > 59) return false;
  if (p != end && *p == ':') {
    ++p;
    if (!ReadTwoDigits(p, end, false, value) || value > 59) return false;
  }
  at = p;
  return true;
}

// "@" (a set arrival time) or "TNG" (touch-and-go) at at, passed over.
void SkipArrivalMark(const char*& at, const char* end) {
  if (at != end && *at == '@') {
    ++at;
  } else if (end - at >= 3 && at[0] == 'T' && at[1] == 'N' && at[2] == 'G') {
    at += 3;
  }
}

const char* SkipBlanks(const char* at, const char* end) {
  while (at != end && (*at == ' ' || *at == '\t')) ++at;
  return at;
}

// The line before its "//". Times hold single slashes, a few a leg: the search skips the
// bytes between them.
std::string_view WithoutComment(std::string_view text) {
  for (std::size_t slash = text.find('/'); slash != std::string_view::npos && slash + 1 < text.size();
       slash = text.find('/', slash + 1)) {
    if (text[slash + 1] == '/') return text.substr(0, slash);
  }
  return text;
}

// Counted in blocks that fit a byte, so the compiler counts many bytes at a time.
std::size_t CommaCount(std::string_view bytes) {
  constexpr std::size_t kBlock = 255;
  std::size_t commas = 0;
  for (std::size_t from = 0; from < bytes.size(); from += kBlock) {
    unsigned char inBlock = 0;
    for (const char c : bytes.substr(from, kBlock)) inBlock = static_cast<unsigned char>(inBlock + (c == ',' ? 1 : 0));
    commas += inBlock;
  }
  return commas;
}

// The fields of a line one at a time, so a line of millions of commas is never split whole.
class Fields {
 public:
  explicit Fields(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}
  bool AtEnd() const { return done_; }
  // Fields are a few characters long: a plain loop finds the comma sooner than a library search.
  std::string_view Next() {
    const char* comma = at_;
    while (comma != end_ && *comma != ',') ++comma;
    const std::string_view field(at_, static_cast<std::size_t>(comma - at_));
    Pass(comma);
    return Trimmed(field);
  }

  // The next six fields in one pass over their bytes when they make a good leg; otherwise
  // false and nothing passed over, for Next to find the fault field by field.
  bool GoodLeg(FlightPlanLeg& leg) {
    const char* at = at_;
    const auto time = [&](const char*& p) { return ReadTime(p, end_); };
    const auto arrival = [&](const char*& p) {
      SkipArrivalMark(p, end_);
      return ReadTime(p, end_);
    };
    int value = 0;
    const auto flightLevel = [&](const char*& p) { return ReadDigits(p, end_, 2, 3, value); };
    const auto flightRule = [&](const char*& p) {
      if (p == end_ || (*p != 'F' && *p != 'R')) return false;
      ++p;
      return true;
    };
    const auto flightNumber = [&](const char*& p) { return ReadDigits(p, end_, 1, 4, value); };
    const auto code = [&](const char*& p) {
      const char* const start = p;
      while (p != end_ && IsAirportCodeCharacter(*p) && p - start < 4) ++p;
      return p - start >= 3 && (p == end_ || !IsAirportCodeCharacter(*p));
    };
    // Each field but the last ends in a comma.
    const auto comma = [&] {
      if (at == end_) return false;
      ++at;
      return true;
    };
    if (!Field(at, leg.departure, time) || !comma() || !Field(at, leg.arrival, arrival) || !comma() ||
        !Field(at, leg.flightLevel, flightLevel) || !comma() || !Field(at, leg.flightRule, flightRule) || !comma() ||
        !Field(at, leg.flightNumber, flightNumber) || !comma() || !Field(at, leg.destination, code)) {
      return false;
    }
    Pass(at);
    return true;
  }

 private:
  // Passes over the field that ends at comma (or the line's end).
  void Pass(const char* comma) {
    if (comma == end_) {
      done_ = true;
    } else {
      at_ = comma + 1;
    }
  }

  // A field at at that read takes whole, between blanks; at then at its comma or the line's end.
  template <typename Read>
  bool Field(const char*& at, std::string_view& field, const Read& read) const {
    const char* const start = SkipBlanks(at, end_);
    const char* stop = start;
    if (!read(stop)) return false;
    field = std::string_view(start, static_cast<std::size_t>(stop - start));
    at = SkipBlanks(stop, end_);
    return at == end_ || *at == ',';
  }

  const char* at_;
  const char* end_;
  bool done_ = false;
};

// A piece of the file read on its own: plans and problems by the piece's line numbers.
struct Piece {
  std::vector<FlightPlan> plans;       // legs not set yet: the legs may still move
  std::vector<std::size_t> legCounts;  // of each plan
  std::vector<LineProblem> problems;
  std::vector<FlightPlanLeg> legs;
  std::size_t lines = 0;
};

class LineReading {
 public:
  LineReading(Piece& read, std::size_t line, std::string_view raw) : read_(read), line_(line), raw_(raw) {}

  // Reads the plan's fields into a plan it adds; false after reporting the line's first fault.
  bool Header(std::string_view text, Fields& fields) {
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
    FlightPlan& plan = read_.plans.emplace_back();
    plan.line = line_;
    plan.text = text;
    plan.textColumn = static_cast<std::size_t>(text.data() - raw_.data()) + 1;
    plan.aircraftNumber = DigitsValue(number.substr(3));
    plan.registration = header[1];
    plan.percent = header[2];
    plan.period = header[3];
    plan.flightRules = header[4];
    if (plan.registration.empty()) return Fault("Registration is empty", text);
    const std::string_view percent = plan.percent;
    if (percent.size() < 2 || percent.back() != '%' || !AllDigits(percent.substr(0, percent.size() - 1), 1, 9)) {
      return Fault("Percent is not a number and %", percent);
    }
    if (DigitsValue(percent.substr(0, percent.size() - 1)) > 100) return Fault("Percent outside 0-100", percent);
    if (PeriodHours(plan.period) == 0) return Fault("Period is not WEEK or 1-24Hr", plan.period);
    if (!EqualsIgnoringCase(plan.flightRules, "ifr") && !EqualsIgnoringCase(plan.flightRules, "vfr")) {
      return Fault("Not IFR or VFR", plan.flightRules);
    }
    return true;
  }

  // Reads legs for the plan just added until the line ends or a leg is at fault; how many.
  std::size_t Legs(Fields& fields) {
    std::size_t count = 0;
    if (fields.AtEnd()) {
      Fault("Flight plan without legs", read_.plans.back().text);
      return count;
    }
    for (FlightPlanLeg read; !fields.AtEnd(); ++count) {
      if (!fields.GoodLeg(read) && !LegFieldByField(fields, count, read)) {
        DestinationsAfterFault(fields, read);
        return count;
      }
      read_.legs.push_back(read);
    }
    return count;
  }

 private:
  // The slow way that names the fault; false after reporting it.
  bool LegFieldByField(Fields& fields, std::size_t before, FlightPlanLeg& read) {
    // Named only for a fault: building the text for every good leg would cost more than reading it.
    const auto leg = [&] { return "leg " + std::to_string(before + 1) + ": "; };
    std::size_t got = 0;
    read = NextSixFields(fields, got);
    if (got < kLegFields) return Fault("Leg with too few fields", leg() + std::to_string(got) + " of 6", {});
    const LegFault fault = FaultOf(read);
    if (!fault.what) return true;
    return Fault(fault.what, leg() + ShownText(fault.field), fault.field);
  }

  // A leg at fault still tells where the aircraft goes, as do the whole legs after it.
  void DestinationsAfterFault(Fields& fields, const FlightPlanLeg& faulty) {
    FlightPlan& plan = read_.plans.back();
    plan.complete = false;
    if (IsAirportCode(faulty.destination)) plan.destinationsAfterFault.push_back(faulty.destination);
    for (FlightPlanLeg later; !fields.AtEnd();) {
      std::size_t got = 0;
      if (fields.GoodLeg(later) || ((later = NextSixFields(fields, got)), got == kLegFields && !FaultOf(later).what)) {
        plan.destinationsAfterFault.push_back(later.destination);
      }
    }
  }

  static FlightPlanLeg NextSixFields(Fields& fields, std::size_t& got) {
    std::string_view parts[kLegFields];
    while (got < kLegFields && !fields.AtEnd()) parts[got++] = fields.Next();
    return {parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
  }

  struct LegFault {
    const char* what = nullptr;
    std::string_view field;
  };
  static LegFault FaultOf(const FlightPlanLeg& read) {
    if (!IsFlightPlanTime(read.departure)) return {"Departure time is not a time", read.departure};
    if (!IsArrivalTime(read.arrival)) return {"Arrival time is not a time", read.arrival};
    if (!AllDigits(read.flightLevel, 2, 3)) return {"Flight level is not 2-3 digits", read.flightLevel};
    if (read.flightRule != "F" && read.flightRule != "R") return {"Not F or R", read.flightRule};
    if (!AllDigits(read.flightNumber, 1, 4)) return {"Flight number is not 1-4 digits", read.flightNumber};
    if (!IsAirportCode(read.destination)) return {"ICAO is not 3-4 letters or digits", read.destination};
    return {};
  }

  bool Fault(const char* what, std::string_view details) { return Fault(what, ShownText(details), details); }
  // at: the field at fault, a view into the line, for its column.
  bool Fault(const char* what, std::string details, std::string_view at) {
    const bool inLine = !at.empty() && at.data() >= raw_.data() && at.data() < raw_.data() + raw_.size();
    const std::size_t column = inLine ? static_cast<std::size_t>(at.data() - raw_.data()) + 1 : 0;
    read_.problems.push_back({line_, what, std::move(details), column});
    return false;
  }

  Piece& read_;
  std::size_t line_;
  std::string_view raw_;  // the whole line as read
};

void ReadPiece(std::string_view bytes, Piece& piece) {
  // A leg takes six commas, so the count bounds the legs: they are placed once.
  piece.legs.reserve(CommaCount(bytes) / kLegFields);
  for (LineReader lines(bytes); !lines.AtEnd();) {
    const std::string_view raw = lines.Next();
    ++piece.lines;
    std::string_view text = Trimmed(WithoutComment(raw));
    // A comma closing the line ends the last leg; it opens no new one.
    if (text.ends_with(',')) text = Trimmed(text.substr(0, text.size() - 1));
    if (text.empty()) continue;
    Fields fields(text);
    LineReading reading(piece, piece.lines, raw);
    const bool headerGood = reading.Header(text, fields);
    piece.legCounts.resize(piece.plans.size());  // a plan with a fault in its header has no legs
    if (headerGood) piece.legCounts.back() = reading.Legs(fields);
  }
}

}  // namespace

int PeriodHours(std::string_view period) {
  constexpr int kWeekHours = 7 * 24;
  constexpr int kLongestHours = 24;
  if (EqualsIgnoringCase(period, "week")) return kWeekHours;
  if (period.size() < 3 || !EqualsIgnoringCase(period.substr(period.size() - 2), "hr")) return 0;
  const std::string_view hours = period.substr(0, period.size() - 2);
  if (!AllDigits(hours, 1, 3)) return 0;
  const int value = DigitsValue(hours);
  return value >= 1 && value <= kLongestHours ? value : 0;
}

bool IsFlightPlanTime(std::string_view text) {
  const char* at = text.data();
  const char* const end = at + text.size();
  return ReadTime(at, end) && at == end;
}

bool IsArrivalTime(std::string_view text) {
  const char* at = text.data();
  const char* const end = at + text.size();
  SkipArrivalMark(at, end);
  return ReadTime(at, end) && at == end;
}

FlightPlans ReadFlightPlans(std::string_view bytes) {
  // Pieces of a large file that start after a line feed are read side by side: a line feed
  // always ends a line, so each piece's lines are the file's, counted from the piece's start.
  // More pieces than threads, so that no thread waits long for the last piece of another.
  constexpr std::size_t kSmallestPiece = std::size_t{1} << 17;
  constexpr std::size_t kMostPieces = 64;
  const std::size_t wanted = std::clamp<std::size_t>(bytes.size() / kSmallestPiece, 1, kMostPieces);
  std::vector<std::size_t> starts{0};
  for (std::size_t i = 1; i < wanted; ++i) {
    std::size_t start = std::max(i * bytes.size() / wanted, starts.back());
    // Past a line feed, and not at a byte-order mark, which only the file's start may skip.
    do {
      start = bytes.find('\n', start);
      if (start != std::string_view::npos) ++start;
    } while (start != std::string_view::npos && bytes.substr(start).starts_with(kByteOrderMark));
    if (start == std::string_view::npos || start >= bytes.size()) break;
    starts.push_back(start);
  }
  starts.push_back(bytes.size());

  std::vector<Piece> pieces(starts.size() - 1);
  SideBySide(pieces.size(),
             [&](std::size_t i) { ReadPiece(bytes.substr(starts[i], starts[i + 1] - starts[i]), pieces[i]); });

  FlightPlans read;
  std::size_t plans = 0;
  for (const Piece& piece : pieces) plans += piece.plans.size();
  read.plans.reserve(plans);
  std::size_t linesBefore = 0;
  for (Piece& piece : pieces) {
    const FlightPlanLeg* next = piece.legs.data();
    for (std::size_t i = 0; i < piece.plans.size(); ++i) {
      FlightPlan& plan = read.plans.emplace_back(std::move(piece.plans[i]));
      plan.line += linesBefore;
      plan.legs = {next, piece.legCounts[i]};
      next += piece.legCounts[i];
    }
    for (LineProblem& problem : piece.problems) {
      problem.line += linesBefore;
      read.problems.push_back(std::move(problem));
    }
    linesBefore += piece.lines;
    read.legs.push_back(std::move(piece.legs));
  }
  return read;
}

}  // namespace orvelle
