#include "backend/local/LocalService.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>
#include <filesystem>

namespace backend {
namespace {

class LocalServiceTest : public testing::Test {
 protected:
  LocalService Start(const char* program = "./zolt-service",
                     const engine::Path& data = "service data") {
    return LocalService(program, folder / data, folder / "files", "site");
  }

  // A probe may write to a socket that has just closed.
  LocalServiceTest() { signal(SIGPIPE, SIG_IGN); }

  // The status, or 0 without an answer.
  static int Probe(const std::string& address) {
    httplib::Client client(address);
    client.set_read_timeout(std::chrono::minutes(2));
    httplib::Result reply = client.Get("/generate_204");
    return reply ? reply->status : 0;
  }

  engine::TemporaryFolder folder;
};

TEST_F(LocalServiceTest, AnswersTheFirstProbeAndComesBackOnTheSamePort) {
  std::string address;
  {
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
  std::filesystem::copy_file(folder / "service data" / "port", folder / "other data" / "port");
  LocalService second = Start("./zolt-service", "other data");
  EXPECT_NE(second.Address(), first.Address());
  EXPECT_EQ(Probe(second.Address()), 204);
}

TEST_F(LocalServiceTest, IsMerelyDownWhenTheProgramIsMissingOrFails) {
  for (const char* program : {"./no-such-program", "/bin/false"}) {
    EXPECT_EQ(Probe(Start(program).Address()), 0) << program;
  }
}

}  // namespace
}  // namespace backend
