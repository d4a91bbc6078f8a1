#pragma once
// The classic error number of a file step the system refused, from its last error: one mapping
// for opening, reading, writing, renaming and locking files on Windows.
namespace orvelle {

// 61 for a full disk, 53 for a missing file, 76 for a missing folder, 58 for a name taken, 75
// for anything else (a folder, a file held without sharing, no right to it).
[[noreturn]] void RaiseForLastError();

}  // namespace orvelle
