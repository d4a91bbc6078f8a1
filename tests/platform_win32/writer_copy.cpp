// One copy of the program writing a file, started several times at once by the writers' tests, as
// a user opens the program twice. Every copy waits at the gate until all are ready, then writes:
//   writer_copy GATE append FILE COPY ROUNDS   each round, under the file's lock, appends the line
//                                              "copy COPY round R"
//   writer_copy GATE count FILE COPY ROUNDS    each round, under the lock, reads the number the file
//                                              holds and rewrites it one higher
//   writer_copy GATE watch FILE COPY ROUNDS    a hundred times ROUNDS, without the lock, reads the number the
//                                              file holds: it must be there, whole, and never lower
//   writer_copy GATE beside FILE COPY ROUNDS   each round appends "round R" to FILE.besideCOPY, a file
//                                              of its own beside the other copies' (no lock needed)
//   writer_copy GATE create FILE COPY ROUNDS   each round makes FILE.R as a new file, a copy of
//                                              FILE.byCOPY ("made by COPY"); the rounds it made
//                                              go to FILE.madeCOPY
// Ends with 0; with the error number when a write raised one; with 2 for bad usage or no gate;
// with 3 when it held the lock while another copy said it held it too; with 4 when a read found the
// file cut short or its number lower than before.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/core/app_error.h"
#include "shell/core/file_lock.h"
#include "shell/core/text_file.h"

namespace {

using namespace orvelle;

constexpr int kNoGate = 2;
constexpr int kTwoHolders = 3;
constexpr int kNotWhole = 4;

// The gate: a semaphore each copy raises once ready, and an event the test sets when all are.
bool WaitAtGate(const std::string& gate) {
  const HANDLE ready = OpenSemaphoreA(SEMAPHORE_MODIFY_STATE, FALSE, (gate + "-ready").c_str());
  const HANDLE go = OpenEventA(SYNCHRONIZE, FALSE, (gate + "-go").c_str());
  const bool passed =
      ready && go && ReleaseSemaphore(ready, 1, nullptr) && WaitForSingleObject(go, 60000) == WAIT_OBJECT_0;
  if (ready) CloseHandle(ready);
  if (go) CloseHandle(go);
  return passed;
}

// Runs step under the file's lock; false when another copy held the lock at the same time, as a
// marker file that only one copy at a time can make shows.
bool UnderTheLock(const std::string& file, void (*step)(const std::string&, const std::string&),
                  const std::string& text) {
  const FileLock lock(file, WhenMissing::Create);
  const HANDLE holder = CreateFileA((file + ".holder").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (holder == INVALID_HANDLE_VALUE) return false;
  step(file, text);
  CloseHandle(holder);
  return true;
}

void AppendLine(const std::string& file, const std::string& line) {
  AppendLines(file, {line});
}

void CountOneUp(const std::string& file, const std::string&) {
  const std::vector<std::string> lines = ReadLines(file);
  const int count = lines.empty() ? 0 : std::atoi(lines.front().c_str());
  ReplaceWithLines(file, {std::to_string(count + 1)});
}

// Each round's new file, made from the copy's own content: the rounds this copy made.
std::string MakeNewFiles(const std::string& file, const std::string& source, int rounds) {
  std::string made;
  for (int round = 0; round < rounds; ++round) {
    try {
      CopyFileAsNew(source, file + "." + std::to_string(round));
      made += std::to_string(round) + "\r\n";
    } catch (const AppError& error) {
      if (error.number() != err::kFileAlreadyExists) throw;
    }
  }
  return made;
}

// Whole is one number and a line end, never lower than the one read before.
bool WatchCount(const std::string& file, int rounds) {
  constexpr int kReadsPerRound = 100;
  unsigned long before = 0;
  for (int read = 0; read < rounds * kReadsPerRound; ++read) {
    const std::string bytes = ReadFileBytes(file);
    if (bytes.size() < 3 || !bytes.ends_with("\r\n") || bytes.find_first_not_of("0123456789") != bytes.size() - 2) {
      return false;
    }
    const unsigned long count = std::stoul(bytes);
    if (count < before) return false;
    before = count;
  }
  return true;
}

int Run(const std::string& gate, const std::string& role, const std::string& file, const std::string& copy,
        int rounds) {
  const std::string source = file + ".by" + copy;
  if (role == "create") ReplaceWithBytes(source, "made by " + copy);
  if (!WaitAtGate(gate)) return kNoGate;
  if (role == "create") {
    ReplaceWithBytes(file + ".made" + copy, MakeNewFiles(file, source, rounds));
    return 0;
  }
  if (role == "watch") return WatchCount(file, rounds) ? 0 : kNotWhole;
  for (int round = 0; round < rounds; ++round) {
    if (role == "beside") {
      AppendLines(file + ".beside" + copy, {"round " + std::to_string(round)});
    } else if (!UnderTheLock(file, role == "append" ? AppendLine : CountOneUp,
                             "copy " + copy + " round " + std::to_string(round))) {
      return kTwoHolders;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) return kNoGate;
  const std::string role = argv[2];
  if (role != "append" && role != "count" && role != "watch" && role != "beside" && role != "create") return kNoGate;
  try {
    return Run(argv[1], role, argv[3], argv[4], std::atoi(argv[5]));
  } catch (const AppError& error) {
    std::fprintf(stderr, "copy %s: %s\n", argv[4], ErrorLine(error).c_str());
    return error.number();
  }
}
