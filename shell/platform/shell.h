#pragma once
// The desktop shell: documents opened with their default program, other programs' windows.
#include <cstdint>
#include <string>

namespace orvelle::platform {

class Shell {
 public:
  virtual ~Shell() = default;

  // Performs the file's default action (or the given verb), shown normally. False when the
  // system has nothing that could open it (no launcher, no program for its kind).
  virtual bool OpenDocument(const std::string& target, const std::string& verb = "") = 0;

  // A top-level window whose caption is exactly caption; 0 when there is none.
  virtual std::uintptr_t FindWindowByCaption(const std::string& caption) = 0;

  // Shows the window (restoring it when minimized), brings it to the top and to the foreground.
  virtual void ActivateWindow(std::uintptr_t window) = 0;
};

}  // namespace orvelle::platform
