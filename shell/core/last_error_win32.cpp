#include "shell/core/last_error_win32.h"

#include <windows.h>

#include "shell/core/app_error.h"

namespace orvelle {

void RaiseForLastError() {
  switch (GetLastError()) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      Raise(err::kDiskFull);
    case ERROR_FILE_NOT_FOUND:
      Raise(err::kFileNotFound);
    case ERROR_PATH_NOT_FOUND:
      Raise(err::kPathNotFound);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      Raise(err::kFileAlreadyExists);
    default:
      Raise(err::kPathFileAccessError);
  }
}

}  // namespace orvelle
