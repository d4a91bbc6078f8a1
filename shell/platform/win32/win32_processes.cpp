#include "win32_processes.h"

#include <windows.h>

#include "command_line.h"

namespace orvelle::platform {

namespace {

WORD ShowCommandOf(WindowStyle style) {
  switch (style) {
    case WindowStyle::Hidden:
      return SW_HIDE;
    case WindowStyle::NormalFocus:
      return SW_SHOWNORMAL;
    case WindowStyle::MinimizedFocus:
      return SW_SHOWMINIMIZED;
    case WindowStyle::MaximizedFocus:
      return SW_SHOWMAXIMIZED;
  }
  return SW_SHOWNORMAL;
}

class Win32RunningProcess : public RunningProcess {
 public:
  explicit Win32RunningProcess(HANDLE process) : process_(process) {}
  ~Win32RunningProcess() override { CloseHandle(process_); }
  Win32RunningProcess(const Win32RunningProcess&) = delete;
  Win32RunningProcess& operator=(const Win32RunningProcess&) = delete;

  // A program that ends with code 259 looks still active: the system offers no other test.
  bool StillActive() override { return ExitCode() == static_cast<int>(STILL_ACTIVE); }

  int ExitCode() override {
    DWORD code = 0;
    if (!GetExitCodeProcess(process_, &code)) return -1;
    return static_cast<int>(code);
  }

  bool WaitFor(int milliseconds) override {
    return WaitForSingleObject(process_, static_cast<DWORD>(milliseconds < 0 ? 0 : milliseconds)) == WAIT_OBJECT_0;
  }

 private:
  HANDLE process_;
};

// The program is looked for as the system does for a command line (so "NOTEPAD.EXE"
// is found in the system folders). False when it cannot be started.
bool Launch(const std::vector<std::string>& programAndArguments, WindowStyle style, PROCESS_INFORMATION& started) {
  if (programAndArguments.empty()) return false;
  std::string commandLine = BuildCommandLine(programAndArguments);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = ShowCommandOf(style);
  return CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started) != FALSE;
}

}  // namespace

std::unique_ptr<RunningProcess> Win32Processes::Start(const std::vector<std::string>& programAndArguments,
                                                      WindowStyle style) {
  PROCESS_INFORMATION started{};
  if (!Launch(programAndArguments, style, started)) return nullptr;
  CloseHandle(started.hThread);
  return std::make_unique<Win32RunningProcess>(started.hProcess);
}

bool Win32Processes::StartDetached(const std::vector<std::string>& programAndArguments, WindowStyle style) {
  PROCESS_INFORMATION started{};
  if (!Launch(programAndArguments, style, started)) return false;
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return true;
}

}  // namespace orvelle::platform
