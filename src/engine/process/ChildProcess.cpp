/*
 * Starts a program by fork and exec, reports how it ended and stops it with its object. What
 * allocates is done before the fork; the child then only runs `BecomeProgram`. `Reap` collects the
 * child and keeps its status, after which the id is neither waited for nor signalled again, since
 * the system may reuse it.
 */
#include "engine/process/ChildProcess.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/base/Errors.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr auto GraceTime = 250ms;
// A failure after the fork cannot throw to the caller and shows only as this status, the shell's
// for a command not found.
constexpr int CannotRunStatus = 127;
constexpr int SignalStatusBase = 128;

// Runs between fork and exec, where only async-signal-safe calls are allowed.
[[noreturn]] void BecomeProgram(char* const* command, int passed, pid_t parent) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // If the parent died before the `prctl`, its death signal would never come; a changed parent id
  // gives that away.
  if (getppid() != parent) _exit(CannotRunStatus);

  // Ignored signals would stay ignored through exec. This must precede the unblocking below, or a
  // pending signal could run a handler of ours.
  for (int number = 1; number < NSIG; ++number) signal(number, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);

  int firstUnused = ChildProcess::PassedDescriptor;
  if (passed >= 0) {
    dup2(passed, firstUnused);
    // Needed when the two numbers are the same, since dup2 then does nothing.
    fcntl(firstUnused++, F_SETFD, 0);
  }
  dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
  dup2(STDERR_FILENO, STDOUT_FILENO);
  // Closes from 4 up with a passed descriptor, else from 3. Last, since the originals are copied
  // above.
  closefrom(firstUnused);

  execv(command[0], command);
  // Reached only when exec fails. Unlike `exit`, it runs no exit handlers and flushes no buffers
  // copied from the parent.
  _exit(CannotRunStatus);
}

[[noreturn]] void FailToStart(const Path& program, int error) {
  throw IoError(
      fmt::format("Cannot start {}: {}", program.string(), std::generic_category().message(error)));
}

}  // namespace

ChildProcess::ChildProcess(const Path& program, std::vector<std::string> arguments,
                           FileDescriptor passed) {
  if (access(program.c_str(), X_OK) != 0) FailToStart(program, errno);
  arguments.insert(arguments.begin(), program);
  std::vector<char*> command;
  // The pointers lead into `arguments`, which must not change from here on.
  for (std::string& argument : arguments) command.push_back(argument.data());
  command.push_back(nullptr);

  // A signal that came early would otherwise run our handler in the child, and be lost.
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  pid_t parent = getpid();
  _id = fork();
  if (_id == 0) BecomeProgram(command.data(), passed.Get(), parent);
  int error = errno;
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  if (_id < 0) FailToStart(program, error);
}

ChildProcess::~ChildProcess() {
  if (ExitStatus()) return;
  kill(_id, SIGTERM);
  auto deadline = std::chrono::steady_clock::now() + GraceTime;
  while (std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
    if (ExitStatus()) return;
  }
  kill(_id, SIGKILL);
  // Waits without a time limit, so that no zombie is left.
  Reap(0);
}

std::optional<int> ChildProcess::ExitStatus() {
  if (!_exitStatus) Reap(WNOHANG);
  return _exitStatus;
}

void ChildProcess::Reap(int waitOptions) {
  int status = 0;
  // Zero means that the child still runs, which only `WNOHANG` can give.
  if (TEMP_FAILURE_RETRY(waitpid(_id, &status, waitOptions)) == 0) return;
  // An exit with 3 gives 3, an end by SIGTERM (15) gives 143.
  _exitStatus = WIFSIGNALED(status) ? SignalStatusBase + WTERMSIG(status) : WEXITSTATUS(status);
}

}  // namespace engine
