#pragma once
// The Windows services the program uses, bundled for the windows that need them.
#include "dialogs.h"
#include "processes.h"
#include "registry.h"
#include "shell.h"
#include "system.h"

namespace orvelle::platform {

struct Platform {
  Registry& registry;
  Processes& processes;
  Shell& shell;
  System& system;
  Dialogs& dialogs;
};

}  // namespace orvelle::platform
