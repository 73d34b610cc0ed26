/*
 * Starts a program found on the PATH, waits for it and returns its trimmed output. Standard output
 * and errors go to one temporary file, which also supplies the text of the exception on failure.
 */
#include "tools/media/sounds/RunProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Strings.h"
#include "engine/base/io/Files.h"

namespace tools {

using namespace engine;

std::string RunProgram(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  // The argument list must end with a null pointer.
  arguments.push_back(nullptr);

  TemporaryFolder folder;
  Path printed = folder / "printed";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, printed.c_str(), O_WRONLY | O_CREAT,
                                   0600);
  // Has to follow the redirection of standard output, whose new target it copies.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child;
  int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error) throw std::runtime_error("cannot run " + command[0] + "; is it installed?");

  // Stays nonzero if waiting itself fails, so that counts as a failure, like a nonzero exit code
  // or a signal.
  int status = -1;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  std::string output(Trim(ReadTextFile(printed)));
  if (status != 0) throw std::runtime_error(command[0] + " failed: " + output);
  return output;
}

}  // namespace tools
