/*
 * Starts the real service program as a child process and checks over HTTP how LocalService keeps
 * it running. Ports, process ends and restarts are real, but time is not: `now` moves only when a
 * test adds to it, so the length of a run is chosen exactly. A restart happens in `KeepRunning`,
 * which a test calls after it has waited for the process to end.
 */
#include "backend/local/LocalService.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/wait.h>

#include <csignal>
#include <filesystem>

namespace backend {
namespace {

class LocalServiceTest : public testing::Test {
 protected:
  using Clock = LocalService::Clock;

  // The default data folder has a space in its name, so the path must reach the program in one
  // piece.
  LocalService Start(const char* program = "./zolt-service",
                     const engine::Path& data = "service data") {
    return LocalService(program, folder / data, folder / "files", "site", now);
  }

  // Blocks until the process has ended, and leaves it for its owner to reap.
  static void WaitForEnd(pid_t process) {
    siginfo_t info;
    waitid(P_PID, process, &info, WEXITED | WNOWAIT);
  }

  void Kill(LocalService& service) {
    kill(*service.ProcessId(), SIGKILL);
    // Without this wait, `KeepRunning` could still find the process alive and start nothing.
    WaitForEnd(*service.ProcessId());
  }

  // A probe may write to a socket that has just closed.
  LocalServiceTest() { signal(SIGPIPE, SIG_IGN); }

  // The status, or 0 without an answer.
  static int Probe(const std::string& address) {
    httplib::Client client(address);
    // There is no second try: the connection must succeed right after the start, and only the
    // answer may take its time.
    client.set_read_timeout(std::chrono::minutes(2));
    httplib::Result reply = client.Get("/generate_204");
    return reply ? reply->status : 0;
  }

  engine::TemporaryFolder folder;
  Clock::time_point now;
};

TEST_F(LocalServiceTest, AnswersTheFirstProbeAndComesBackOnTheSamePort) {
  std::string address;
  {
    // Ends with the block, which must stop the program and free the port for the next start.
    LocalService service = Start();
    address = service.Address();
    EXPECT_EQ(Probe(address), 204);
  }
  EXPECT_EQ(Probe(address), 0);
  LocalService service = Start();
  EXPECT_EQ(service.Address(), address);
  EXPECT_EQ(Probe(address), 204);
}

TEST_F(LocalServiceTest, MovesWhenItsPortIsTaken) {
  LocalService first = Start();
  // A second service remembers the same port but keeps its own data.
  std::filesystem::create_directories(folder / "other data");
  // Copied while the first service holds the port, so the second one remembers a port that is
  // taken.
  std::filesystem::copy_file(folder / "service data" / "port", folder / "other data" / "port");
  LocalService second = Start("./zolt-service", "other data");
  EXPECT_NE(second.Address(), first.Address());
  EXPECT_EQ(Probe(second.Address()), 204);
}

TEST_F(LocalServiceTest, IsMerelyDownWhenTheProgramIsMissingOrFails) {
  // One program cannot be run at all, the other runs and fails at once.
  for (const char* program : {"./no-such-program", "/bin/false"}) {
    LocalService service = Start(program);
    int starts = 0;
    for (; service.ProcessId(); ++starts) {
      WaitForEnd(*service.ProcessId());
      // `now` stands still, so each run has lasted no time and counts as short. The loop ends when
      // the service gives up.
      service.KeepRunning(now);
    }
    EXPECT_LE(starts, LocalService::MostShortRuns) << program;
    EXPECT_EQ(Probe(service.Address()), 0) << program;
  }
}

TEST_F(LocalServiceTest, StartsAgainOnTheSamePortUntilItEndsSoonAfterStartingAFewTimes) {
  LocalService service = Start();
  ASSERT_EQ(Probe(service.Address()), 204);
  // A long run ends no matter how many short ones came before.
  for (int run = 0; run < 2 * LocalService::MostShortRuns; ++run) {
    pid_t before = *service.ProcessId();
    Kill(service);
    // Exactly the shortest run is already long enough, so even twice the limit of such runs uses
    // up no tries.
    service.KeepRunning(now += LocalService::ShortestRun);
    // `value_or(before)` makes a missing process fail this check too.
    ASSERT_NE(service.ProcessId().value_or(before), before);
    EXPECT_EQ(Probe(service.Address()), 204);
  }
  for (int run = 1; run <= LocalService::MostShortRuns; ++run) {
    Kill(service);
    service.KeepRunning(now += LocalService::ShortestRun / 2);
    // Half the shortest run is too short. With a limit of 3, runs 1 and 2 would be followed by a
    // new start and run 3 would not.
    EXPECT_EQ(service.ProcessId().has_value(), run < LocalService::MostShortRuns) << run;
  }
  EXPECT_EQ(Probe(service.Address()), 0);
}

}  // namespace
}  // namespace backend
