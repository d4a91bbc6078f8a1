#include "traffic_files/plan_registrations.h"

#include <algorithm>
#include <string_view>

#include "shell/core/file_for_reading.h"
#include "shell/core/line_reader.h"
#include "traffic_files/flight_plans_file.h"

namespace orvelle {
namespace {

// Where the whole lines of held end: after its last LF, else after its last CR that is not its
// last byte (a CR there may be half of CR LF); 0 when no line ends in it.
std::size_t WholeLinesEnd(std::string_view held) {
  const std::size_t lf = held.rfind('\n');
  if (lf != std::string_view::npos) return lf + 1;
  const std::size_t cr = held.size() < 2 ? std::string_view::npos : held.rfind('\r', held.size() - 2);
  return cr == std::string_view::npos ? 0 : cr + 1;
}

// The lines of a piece that ends at a line end.
std::size_t LinesOf(std::string_view piece) {
  std::size_t lines = 0;
  for (LineReader reader(piece); !reader.AtEnd(); reader.Next()) ++lines;
  return lines;
}

}  // namespace

PlanRegistrations ReadPlanRegistrations(const std::string& path, std::size_t pieceBytes) {
  FileForReading file(path);
  PlanRegistrations registrations;
  std::string held;
  std::string piece(pieceBytes, '\0');
  std::size_t linesBefore = 0;
  bool ended = false;
  while (!ended) {
    const std::size_t got = file.Read(piece.data(), piece.size());
    ended = got == 0;
    held.append(piece.data(), got);
    const std::size_t cut = ended ? held.size() : WholeLinesEnd(held);
    if (cut == 0) continue;  // a line longer than a piece: read on
    // A piece that starts with a byte-order mark's bytes is the middle of the file, where they are
    // part of the line: a blank before them keeps the reader from skipping them.
    const std::string_view lines(held.data(), cut);
    std::string marked;
    if (linesBefore > 0 && lines.starts_with(kByteOrderMark)) {
      marked.reserve(lines.size() + 1);
      marked.append(1, ' ').append(lines);
    }
    const FlightPlans plans = ReadFlightPlans(marked.empty() ? lines : std::string_view(marked));
    for (const FlightPlan& plan : plans.plans) {
      registrations.try_emplace(std::string(plan.registration), linesBefore + plan.line);
    }
    linesBefore += LinesOf(lines);
    held.erase(0, cut);
  }
  return registrations;
}

}  // namespace orvelle
