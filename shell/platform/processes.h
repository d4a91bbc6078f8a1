#pragma once
// Starting outside programs.
#include <memory>
#include <string>
#include <vector>

namespace orvelle::platform {

// Window state asked for the started program (1: normal window that takes the focus).
enum class WindowStyle { Hidden = 0, NormalFocus = 1, MinimizedFocus = 2, MaximizedFocus = 3 };

class RunningProcess {
 public:
  virtual ~RunningProcess() = default;
  virtual bool StillActive() = 0;
  virtual int ExitCode() = 0;
  // Waits up to milliseconds for the end; true when the process has ended.
  virtual bool WaitFor(int milliseconds) = 0;
  // The first line the program wrote to its error output (Wine's complaint about a program it
  // cannot start, say); empty when it wrote none or its output is not watched.
  virtual std::string FirstErrorLine() = 0;
};

class Processes {
 public:
  virtual ~Processes() = default;

  // Starts a program with its arguments (never through a shell); null when it cannot be started.
  virtual std::unique_ptr<RunningProcess> Start(const std::vector<std::string>& programAndArguments,
                                                WindowStyle style) = 0;

  // Starts a program and does not wait for it; false when it cannot be started.
  virtual bool StartDetached(const std::vector<std::string>& programAndArguments, WindowStyle style) = 0;

  // Why the last start failed, in the user's words: what was looked for and how to mend it.
  virtual std::string StartFailure() = 0;
};

}  // namespace orvelle::platform
