#pragma once
// Mutexes named after a path, which every copy of the program running for this user finds: for
// steps on one file or folder that copies of the program must take in turns.
#include <windows.h>

#include <string>
#include <string_view>

namespace orvelle {

// Waits until no other copy holds the mutex of this kind for path's full path (without case, as the
// file system compares names); one whose holder was killed is handed on. 75 when it cannot be had.
HANDLE TakePathMutex(std::string_view kind, const std::string& path);

void GiveBackPathMutex(HANDLE mutex);

}  // namespace orvelle
