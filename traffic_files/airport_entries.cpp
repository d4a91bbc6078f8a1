#include "traffic_files/airport_entries.h"

#include "traffic_files/airport_code.h"
#include "traffic_files/field_text.h"
#include "traffic_files/numbered_lines.h"

namespace orvelle {
namespace {

constexpr std::size_t kAirportFields = 4;

std::size_t FieldCount(std::string_view text) {
  std::size_t commas = 0;
  for (const char c : text) commas += c == ',' ? 1 : 0;
  return commas + 1;
}

std::string_view CodeField(std::string_view line) {
  const std::string_view fields = line.substr(0, line.find("//"));
  return Trimmed(fields.substr(0, fields.find(',')));
}

}  // namespace

std::string_view AirportNamedBy(std::string_view line) {
  constexpr std::size_t kLoaderCodeLength = 4;
  const std::string_view code = CodeField(line);
  if (IsAirportCode(code)) return code;
  const std::string_view firstFour = line.substr(0, kLoaderCodeLength);
  return IsAirportCode(firstFour) && firstFour.size() == kLoaderCodeLength ? firstFour : std::string_view();
}

AirportEntries ReadAirportEntries(std::string_view bytes) {
  AirportEntries read;
  ForEachNumberedLine(bytes, [&](std::size_t line, std::string_view raw) {
    const std::string_view text = Trimmed(raw);
    if (text.empty() || text.starts_with("//")) return;
    const std::string_view fields = text.substr(0, text.find("//"));
    const std::size_t comma = fields.find(',');
    const std::string_view code = CodeField(text);
    AirportPosition position;
    const char* what = nullptr;
    std::string_view field;
    if (!IsAirportCode(code)) {
      read.problems.push_back({line, "ICAO is not 3-4 letters or digits", ShownText(text)});
    } else if (FieldCount(fields) < kAirportFields) {
      read.problems.push_back({line, "Airport line with too few fields", ShownText(text)});
    } else if (!ReadAirportPosition(fields.substr(comma + 1), position, what, field)) {
      const auto column = static_cast<std::size_t>(field.data() - raw.data()) + 1;
      read.problems.push_back({line, what, ShownText(Trimmed(field)), column});
    } else {
      read.entries.push_back({line, code, position});
      return;
    }
    const std::string_view named = AirportNamedBy(text);
    if (!named.empty()) read.malformedCodes.push_back(named);
  });
  return read;
}

}  // namespace orvelle
