#pragma once
// A file another program holds open without sharing it enough (a reader, a virus scanner, the
// replacing rename of another copy of this program, which holds the new file alone for a moment)
// is let go again within moments as a rule: a step that the system refuses for sharing is tried again.
#include <windows.h>

namespace orvelle {

// How long a step is tried again: a reader gives up soon (a scan meets files that programs hold for
// good), a write, which would otherwise fail and have to be made again, waits out a reader of a large file.
enum class SharingWait { Reading = 250, Writing = 2000 };

// Runs step (true when it succeeded) until it succeeds, fails for a reason other than sharing, or
// the wait has passed. The last error is then step's own.
template <typename Step>
bool TriedWhileShared(SharingWait wait, Step step) {
  constexpr int kPauseMilliseconds = 10;
  const int mostTries = static_cast<int>(wait) / kPauseMilliseconds;
  for (int tried = 1;; ++tried) {
    if (step()) return true;
    const DWORD error = GetLastError();
    const bool refusedForSharing =
        error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_UNABLE_TO_REMOVE_REPLACED;
    if (!refusedForSharing || tried >= mostTries) return false;
    Sleep(kPauseMilliseconds);
  }
}

}  // namespace orvelle
