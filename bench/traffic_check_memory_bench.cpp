// What the traffic check holds at its most, per MB of flight plans: a generated set whose flight
// plans file has a finding on every line and one with none, checked by the core with its findings
// handed on one by one (what orvelle-check does) and by the window (its table capped). Peak
// resident memory above what was resident before each run, from the same process, one run each.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "bench/generated_install.h"
#include "bench/peak_memory.h"
#include "shell/platform/fake/fake_platform.h"
#include "tests/support/fake_page_door.h"
#include "traffic_check/core/check_report.h"
#include "traffic_check/core/traffic_check.h"
#include "traffic_check/traffic_check_window.h"

namespace fs = std::filesystem;
using namespace orvelle;

namespace {

constexpr int kAircraftEntries = 5000;
constexpr int kAirports = 2000;
// 100 MB unless ORVELLE_CHECK_MEMORY_MB names another size.
constexpr long long kDefaultMegabytes = 100;

// Two legs a line between airports a hundredth of a degree apart, times that fit them: a clean
// line. With faulty, every line names an AC# the aircraft file lacks: one finding a line.
void Generate(const fs::path& folder, const std::string& suffix, long long megabytes, bool faulty) {
  fs::create_directories(folder);
  std::string aircraft = "//AI aircraft\r\n";
  for (int n = 1; n <= kAircraftEntries; ++n)
    aircraft += "AC#" + std::to_string(n) + ",330,\"Maker K-" + std::to_string(n) + " Livery\"\r\n";
  std::string airports;
  for (int a = 0; a < kAirports; ++a) {
    airports += bench::AirportCode(a) + ",N" + std::to_string(a / 100) + "* " +
                std::to_string(a % 100 * 0.6).substr(0, 4) + "',W1* 0.00',100\r\n";
  }
  std::string plans = "// Flight plans\r\n";
  const std::size_t size = static_cast<std::size_t>(megabytes) << 20;
  plans.reserve(size + 256);
  for (int p = 0; plans.size() < size; ++p) {
    plans += "AC#" + std::to_string(p % kAircraftEntries + (faulty ? kAircraftEntries + 1 : 1)) + ",N" +
             std::to_string(p) + ",100%,WEEK,IFR";
    for (int leg = 0; leg < 2; ++leg) {
      for (const std::string& piece :
           {std::string(","), std::to_string(leg), std::string("/0"), std::to_string(leg), std::string(":15:00,"),
            std::to_string(leg), std::string("/0"), std::to_string(leg + 1), std::string(":40:00,330,F,"),
            std::to_string(1000 + leg), std::string(","), bench::AirportCode((p * 2 + leg) % kAirports)}) {
        plans += piece;
      }
    }
    plans += "\r\n";
  }
  bench::WriteFile((folder / ("Aircraft_" + suffix + ".txt")).string(), aircraft);
  bench::WriteFile((folder / ("Airports_" + suffix + ".txt")).string(), airports);
  bench::WriteFile((folder / ("FlightPlans_" + suffix + ".txt")).string(), plans);
}

double MegabytesOf(const fs::path& file) {
  return static_cast<double>(fs::file_size(file)) / (1 << 20);
}

// Runs work and prints its peak above what was resident before it, in all and per MB of file.
template <typename Work>
void Measure(const char* what, const fs::path& plans, Work work) {
  bench::ResetPeak();
  const long long before = bench::ResidentBytes();
  const std::size_t findings = work();
  const double peak = static_cast<double>(bench::PeakResidentBytes() - before) / (1 << 20);
  std::printf("%-34s %8.1f MB file %9zu findings  peak %8.1f MB  %5.2f MB per MB\n", what, MegabytesOf(plans), findings,
              peak, peak / MegabytesOf(plans));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const char* asked = std::getenv("ORVELLE_CHECK_MEMORY_MB");
  const long long megabytes = asked ? std::atoll(asked) : kDefaultMegabytes;
  const fs::path root = fs::temp_directory_path() / "orvelle_traffic_check_memory_bench";
  fs::remove_all(root);
  for (const bool faulty : {true, false}) {
    const std::string suffix = faulty ? "Faulty" : "Clean";
    const fs::path folder = root / suffix;
    Generate(folder, suffix, megabytes, faulty);
    const fs::path plans = folder / ("FlightPlans_" + suffix + ".txt");
    const TrafficSet set = FindTrafficSets(folder.string()).front();
    // The command line's text report, its lines written nowhere.
    Measure(("check and text report, " + suffix).c_str(), plans, [&] {
      std::size_t bytes = 0;
      TextReportWriter writer(SetName(set), {}, [&](std::string_view line) { bytes += line.size(); });
      std::string errMsg;
      CheckTrafficSet(set, {}, {}, writer, errMsg);
      return writer.chosen();
    });
    Measure(("window, " + suffix).c_str(), plans, [&] {
      platform::fake::FakePlatform fake;
      testing::FakePageDoor door(fake);
      door.state().strTToolsDir = folder.string() + "/";
      TrafficCheckWindow window(door, nullptr);
      return window.findingsCounted();
    });
    fs::remove_all(folder);
  }
  fs::remove_all(root);
  return 0;
}
