#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "bench/outside_read.h"

namespace orvelle::bench {

bool CatFiles(const std::vector<std::string>& files) {
  std::vector<char*> arguments;
  arguments.push_back(const_cast<char*>("cat"));
  for (const std::string& file : files) arguments.push_back(const_cast<char*>(file.c_str()));
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int started = posix_spawnp(&child, "cat", &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return false;
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace orvelle::bench
