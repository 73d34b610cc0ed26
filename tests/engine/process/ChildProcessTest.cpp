/*
 * Runs real shell scripts as child processes and checks how they start, end and are cleaned up.
 * The scripts answer through a pipe whose writing end they get as descriptor 3, and the tests wait
 * for those lines instead of sleeping.
 */
#include "engine/process/ChildProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/Errors.h"

namespace engine {
namespace {

struct Pipe {
  Pipe() {
    int ends[2];
    EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
    reader = FileDescriptor(ends[0]);
    writer = FileDescriptor(ends[1]);
  }

  // Waits for the next line, or until no writer is left.
  std::string ReadLine() {
    std::string line;
    for (char c; read(reader.Get(), &c, 1) == 1 && c != '\n';) line += c;
    return line;
  }

  FileDescriptor reader;
  FileDescriptor writer;
};

TEST(ChildProcessTest, GetsItsArgumentsUntouchedAndOnlyThePassedDescriptor) {
  Pipe pipe;
  // dup2 does not copy the close-on-exec flag, so descriptor 50 would reach the script, which then
  // exits with 1.
  FileDescriptor inheritable(dup2(pipe.reader.Get(), 50));
  const char* script = R"(echo "$0" >&3; test -e /proc/$$/fd/50 && exit 1; exit 7)";
  ChildProcess child("/bin/sh", {"-c", script, "a b; $HOME *"}, std::move(pipe.writer));
  EXPECT_EQ(pipe.ReadLine(), "a b; $HOME *");
  siginfo_t ended;
  // WNOWAIT waits for the end but leaves the status for ExitStatus to collect.
  waitid(P_PID, child.Id(), &ended, WEXITED | WNOWAIT);
  EXPECT_EQ(child.ExitStatus(), 7);
}

TEST(ChildProcessTest, EndsEvenAChildThatIgnoresTheRequest) {
  Pipe pipe;
  pid_t id;
  {
    ChildProcess child("/bin/sh", {"-c", "trap '' TERM; echo ready >&3; exec sleep 1000"},
                       std::move(pipe.writer));
    id = child.Id();
    // By now the trap is set; an ignored signal stays ignored across exec.
    ASSERT_EQ(pipe.ReadLine(), "ready");
    EXPECT_FALSE(child.ExitStatus());
  }
  EXPECT_EQ(kill(id, 0), -1);
}

TEST(ChildProcessTest, DoesNotOutliveAKilledParent) {
  Pipe pipe;
  pid_t parent = fork();
  if (parent == 0) {
    ChildProcess child("/bin/sh", {"-c", "echo ready >&3; exec sleep 1000"},
                       std::move(pipe.writer));
    pause();
  }
  // While this process held a writer, the last ReadLine would never see the pipe close.
  pipe.writer = FileDescriptor();
  EXPECT_EQ(pipe.ReadLine(), "ready");
  kill(parent, SIGKILL);
  waitpid(parent, nullptr, 0);
  EXPECT_EQ(pipe.ReadLine(), "") << "The pipe closes when the child ends";
}

TEST(ChildProcessTest, ReportsAMissingProgram) {
  EXPECT_THROW(ChildProcess("/no/such/program", {}), IoError);
}

}  // namespace
}  // namespace engine
