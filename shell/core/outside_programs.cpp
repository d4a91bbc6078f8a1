#include "outside_programs.h"

#include "text_file.h"

namespace orvelle {

namespace {
constexpr long kSecondsPerDay = 86400;
constexpr int kPollMilliseconds = 50;

long SecondsSinceMidnight(platform::System& system) {
  const platform::LocalTime now = system.Now();
  return now.hour * 3600L + now.minute * 60L + now.second;
}
}  // namespace

WaitDeadline DeadlineOf(long start, long timeOutSeconds) {
  WaitDeadline deadline{start + timeOutSeconds, false};
  if (deadline.end >= kSecondsPerDay) {
    deadline.end -= kSecondsPerDay;
    deadline.crossesMidnight = true;
  }
  return deadline;
}

bool DeadlinePassed(const WaitDeadline& deadline, long start, long now) {
  if (now <= deadline.end) return false;
  return !deadline.crossesMidnight || now < start;
}

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
  const std::size_t first = commandLine.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const std::string line = commandLine.substr(first);
  std::string whole = line;
  while (whole.back() == ' ') whole.pop_back();
  if (IsFile(whole)) return {whole};

  std::string program;
  std::string rest;
  if (line.front() == '"') {
    const std::size_t close = line.find('"', 1);
    program = line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    rest = close == std::string::npos ? "" : line.substr(close + 1);
  } else {
    const std::size_t blank = line.find(' ');
    program = line.substr(0, blank);
    rest = blank == std::string::npos ? "" : line.substr(blank + 1);
  }
  // The argument keeps its trailing blanks: a file name may end in one.
  const std::size_t argument = rest.find_first_not_of(' ');
  if (argument == std::string::npos) return {program};
  return {program, rest.substr(argument)};
}

bool Shellandwait(platform::Platform& platform, const std::string& ExeFullPath, long TimeOutValue,
                  platform::WindowStyle WindowStyle, const std::function<void()>& pumpEvents) {
  const long start = SecondsSinceMidnight(platform.system);
  const WaitDeadline deadline = DeadlineOf(start, TimeOutValue);
  auto process = platform.processes.Start(SplitCommandLine(ExeFullPath), WindowStyle);
  if (!process) {
    platform.dialogs.ShowMessage(
        platform::Notice("Error Handled. See log.", "ShellandWait Error", platform::MessageIcon::Critical));
    return false;
  }
  // Each wait keeps its own start, deadline and process: a handler run by pumpEvents may start another.
  while (process->StillActive()) {
    pumpEvents();
    if (TimeOutValue > 0 && DeadlinePassed(deadline, start, SecondsSinceMidnight(platform.system))) break;
    process->WaitFor(kPollMilliseconds);
  }
  return true;
}

void OpenDocument(platform::Platform& platform, const std::string& target, const std::string& folder) {
  platform.system.SetCurrentFolder(folder);
  platform.shell.OpenDocument(target, "");
}

}  // namespace orvelle
