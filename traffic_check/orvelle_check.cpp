// orvelle-check: the traffic set check on the command line, for authors of traffic packages
// who check a set before a release or in their own builds.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/program_frame.h"
#include "shell/core/app_error.h"
#include "traffic_check/core/check_report.h"
#include "traffic_check/standard_error_terminal.h"
#include "traffic_check/core/traffic_check.h"

namespace {

using namespace orvelle;

constexpr int kNothingFound = 0;
constexpr int kSomethingFound = 1;
constexpr int kCannotCheck = 2;

constexpr const char* kUsage =
    "Usage: orvelle-check [--aircraft-folder DIR] [--master-list FILE] [--format text|json]\n"
    "                     [--min-severity note|warning|error] [--ignore CODE]... [--progress]\n"
    "                     TTOOLS_FOLDER [SUFFIX]\n"
    "\n"
    "Checks the traffic set FlightPlans_SUFFIX.txt, Airports_SUFFIX.txt and Aircraft_SUFFIX.txt\n"
    "in TTOOLS_FOLDER (an empty SUFFIX names the set without one), or every set there when no\n"
    "SUFFIX is given.\n"
    "\n"
    "  --aircraft-folder DIR  compare the aircraft file with the aircraft installed in DIR\n"
    "  --master-list FILE     mark missing airports that FILE (HolliskML.OCX) can add\n"
    "  --format text|json     how the findings are printed (text unless told)\n"
    "  --min-severity LEVEL   show and count only findings of LEVEL or worse (note unless told)\n"
    "  --ignore CODE          neither show nor count findings of CODE (speed-differs, ...); repeatable\n"
    "  --progress             show a progress bar on standard error when it is a terminal\n"
    "  --help                 show this text\n"
    "  --version              show the version\n"
    "\n"
    "Every set of the folder is read for registrations the checked sets reuse. A set that lacks\n"
    "one of its three files is reported as a finding (set-file-missing).\n"
    "\n"
    "Exit status: 0 nothing shown, 1 something shown, 2 bad usage or a file that cannot be read.\n";

struct Options {
  CheckSources sources;
  FindingChoice choice;
  bool json = false;
  bool progress = false;
  bool help = false;
  bool version = false;
  std::string tToolsFolder;
  bool haveSuffix = false;
  std::string suffix;
};

// The options, or an error text for bad usage.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
  std::vector<std::string> operands;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const auto value = [&](std::string& into) { return TakeOptionValue(argc, argv, i, into, error); };
    if (argument == "--help") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == "--progress") {
      options.progress = true;
    } else if (argument == "--aircraft-folder") {
      if (!value(options.sources.aircraftFolder)) return false;
    } else if (argument == "--master-list") {
      if (!value(options.sources.masterList)) return false;
    } else if (argument == "--format") {
      std::string format;
      if (!value(format)) return false;
      if (format != "text" && format != "json") {
        error = "--format takes text or json";
        return false;
      }
      options.json = format == "json";
    } else if (argument == "--min-severity") {
      std::string level;
      if (!value(level)) return false;
      if (!SeverityOfName(level, options.choice.least)) {
        error = "--min-severity takes note, warning or error";
        return false;
      }
    } else if (argument == "--ignore") {
      std::string code;
      if (!value(code)) return false;
      const auto rules = FindingRules();
      if (std::none_of(rules.begin(), rules.end(), [&](const FindingRule& rule) { return rule.code == code; })) {
        error = "--ignore: no finding has the code " + code;
        return false;
      }
      options.choice.ignored.push_back(code);
    } else if (argument.starts_with("--")) {
      error = "unknown option " + argument;
      return false;
    } else {
      operands.push_back(argument);
    }
  }
  if (options.help || options.version) return true;
  if (operands.empty() || operands.size() > 2) {
    error = operands.empty() ? "no TTools folder given" : "too many arguments";
    return false;
  }
  options.tToolsFolder = operands[0];
  options.haveSuffix = operands.size() == 2;
  if (options.haveSuffix) options.suffix = operands[1];
  return true;
}

class ProgressBar {
 public:
  explicit ProgressBar(bool shown) : shown_(shown) {}
  void Show(int done, int total) {
    if (!shown_ || total <= 0) return;
    constexpr int kWidth = 40;
    const int filled = done * kWidth / total;
    std::fprintf(stderr, "\r[%s%s] %3d%%", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(kWidth - filled), ' ').c_str(), done * 100 / total);
    std::fflush(stderr);
  }
  void Close() {
    if (shown_) std::fputc('\n', stderr);
  }

 private:
  bool shown_;
};

int Run(const Options& options) {
  std::string errMsg = "List " + options.tToolsFolder;
  try {
    const std::vector<TrafficSet> everySet = FindTrafficSets(options.tToolsFolder);
    std::string none;
    const std::vector<TrafficSet> sets =
        SetsNamed(everySet, options.haveSuffix ? &options.suffix : nullptr, options.tToolsFolder, none);
    if (sets.empty()) {
      std::fprintf(stderr, "orvelle-check: %s\n", none.c_str());
      return kCannotCheck;
    }
    // Each finding is printed as the check hands it on; none is kept.
    const auto print = [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); };
    const auto printLine = [&](std::string_view line) {
      print(line);
      print("\n");
    };
    bool found = false;
    for (std::size_t i = 0; i < sets.size(); ++i) {
      const TrafficSet& set = sets[i];
      ProgressBar bar(options.progress && StandardErrorIsTerminal());
      CheckSources sources = options.sources;
      AddOtherSets(sources, everySet, set);
      const auto check = [&](FindingSink& sink) {
        CheckTrafficSet(
            set, sources, [&](int done, int total) { bar.Show(done, total); }, sink, errMsg);
        bar.Close();
      };
      if (options.json) {
        // The sets' list is opened once the first set is checked: an error before prints nothing.
        std::string opening = (i == 0 ? JsonReportsHead() : "") + std::string(JsonReportsBeforeSet(i));
        JsonReportWriter writer(SetName(set), options.choice, [&](std::string_view piece) {
          print(opening);
          opening.clear();
          print(piece);
        });
        check(writer);
        found = found || writer.chosen() > 0;
      } else {
        TextReportWriter writer(SetName(set), options.choice, printLine);
        check(writer);
        found = found || writer.chosen() > 0;
      }
    }
    if (options.json) print(JsonReportsTail());
    return found ? kSomethingFound : kNothingFound;
  } catch (const AppError& error) {
    std::fprintf(stderr, "orvelle-check: %s: %s\n", errMsg.c_str(), ErrorLine(error).c_str());
    return kCannotCheck;
  }
}

}  // namespace

int main(int argc, char** argv) {
  return RunProgramFrame<Options>({"orvelle-check", kUsage, ORVELLE_VERSION_TEXT, kCannotCheck, kNothingFound}, argc,
                                  argv, ParseOptions, Run);
}
