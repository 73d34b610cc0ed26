/*
 * Runs the built app as a process of its own and steers it through a socket: one line of text per
 * command, one line of JSON per answer. Launch must come first, since the other calls need the
 * open line and the running process. Outputs that the app reports are gathered here until a test
 * takes them, and its log goes to a file that is printed when a test fails.
 */
#include "support/Journey.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/EngineTest.h"

// Quits before printing, so that the log also holds what the app writes while it shuts down.
Journey::~Journey() {
  if (_app) Quit();
  if (HasFailure()) fmt::print("--- The app's log ---\n{}", LogText());
}

void Journey::LaunchInLanguage(const std::string& language, std::vector<std::string> options) {
  const char* current = std::getenv("LANG");
  // Copied, because setenv may make the pointer invalid.
  std::string before = current ? current : "";
  setenv("LANG", language.c_str(), 1);
  Launch(std::move(options));
  // The app has taken over its environment by now, so the test gets its own back. An empty LANG
  // counts as unset.
  before.empty() ? unsetenv("LANG") : setenv("LANG", before.c_str(), 1);
}

void Journey::Launch(std::vector<std::string> options) {
  if (_app) Quit();
  int ends[2];
  // Close-on-exec keeps these descriptors from leaking into started programs; the script gets its
  // end as descriptor 3.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    throw IoError("No socket pair");
  _line = FileDescriptor(ends[0]);

  // The shell only connects the app's standard streams, and then becomes the app.
  std::vector<std::string> arguments = {"-c",
                                        R"(exec "$@" <&3 >&3 2>>"$0" 3>&-)",
                                        _folder / "log",
                                        BuildFolder() / "zolt",
                                        "--headless",
                                        "--drive",
                                        "--data-dir",
                                        DataFolder()};
  // A fixed seed makes journeys repeatable, unless the test names its own.
  if (std::ranges::count(options, "--seed") == 0) options.insert(options.end(), {"--seed", "1"});
  arguments.insert(arguments.end(), options.begin(), options.end());
  // The first argument after the script becomes its $0, here the log, and the rest become "$@",
  // the app with its options. The log is appended to, so it covers every launch of a journey.
  _app.emplace("/bin/sh", arguments, FileDescriptor(ends[1]));
}

void Journey::Quit() {
  // Closing only the sending side gives the app the end of its input, on which it should exit with
  // status 0.
  shutdown(_line.Get(), SHUT_WR);
  EXPECT_EQ(WaitForExit(), 0) << "The app did not quit cleanly";
}

// SIGKILL cannot be handled, so the app has no chance to save or tidy up. The status is ignored
// because it cannot be a clean one.
void Journey::Kill() {
  kill(_app->Id(), SIGKILL);
  WaitForExit();
}

void Journey::KillDuring(const std::string& command, int milliseconds) {
  std::string line = command + "\n";
  // The answer is not awaited, so that the kill can strike while the command is being carried out.
  // MSG_NOSIGNAL keeps a closed line from ending the test program with SIGPIPE.
  send(_line.Get(), line.data(), line.size(), MSG_NOSIGNAL);
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  Kill();
}

int Journey::WaitForExit() {
  siginfo_t ignored;
  // Blocks until the app has ended, but WNOWAIT leaves its status uncollected, so that ExitStatus
  // can still fetch it.
  waitid(P_PID, _app->Id(), &ignored, WEXITED | WNOWAIT);
  int status = _app->ExitStatus().value();
  _app.reset();
  return status;
}

// Returns refusals too, for tests that expect one; it throws only when the line ends before a full
// answer.
Json Journey::Try(const std::string& command) {
  std::string line = command + "\n", answer;
  send(_line.Get(), line.data(), line.size(), MSG_NOSIGNAL);
  // A long answer can arrive in several pieces, and only the line break marks its end.
  while (!answer.ends_with('\n')) {
    char buffer[16384];
    ssize_t count = read(_line.Get(), buffer, sizeof buffer);
    if (count <= 0) throw std::runtime_error(fmt::format("The app ended at '{}'", command));
    answer.append(buffer, count);
  }
  return Json::Parse(answer);
}

Json Journey::Do(const std::string& command) {
  Json answer = Try(command);
  if (answer["ok"].AsBool()) return answer;
  throw std::runtime_error(fmt::format("'{}': {}", command, answer["error"].AsText()));
}

void Journey::Play(std::initializer_list<std::string> commands) {
  for (const std::string& command : commands) Do(command);
}

Json Journey::Seen(std::string_view target) {
  Json look = Do("look");
  for (const Json& object : look["objects"].Items()) {
    const std::string& path = object["path"].AsText();
    // "Tab" matches the path "Tab" or one that ends in "/Tab", but not "/BigTab". The first match
    // wins, and without one the result is null.
    if (path == target || path.ends_with(fmt::format("/{}", target))) return object;
  }
  return {};
}

Rect Journey::RectOf(std::string_view target) {
  Json seen = Seen(target);
  if (seen.IsNull()) throw std::runtime_error(fmt::format("'{}' is not visible", target));
  return FromJson<Rect>(seen["rect"]);
}

// Adds the new items to those gathered before, so that asking for one list does not lose the
// others. What is playing is a momentary state and is therefore not gathered.
Json Journey::CollectOutputs() {
  Json outputs = Do("outputs");
  for (const char* name : {"sounds", "sound_keys", "opened", "errors"}) {
    for (const Json& item : outputs[name].Items()) _outputs[name].push_back(item.AsText());
  }
  return outputs;
}

std::vector<std::string> Journey::TakeOutputs(const std::string& list) {
  CollectOutputs();
  return std::exchange(_outputs[list], {});
}

std::vector<std::string> Journey::Playing() {
  std::vector<std::string> keys;
  Json outputs = CollectOutputs();
  for (const Json& key : outputs["playing"].Items()) keys.push_back(key.AsText());
  return keys;
}

Bytes Journey::Screenshot() {
  // Do returns only after the app has answered, so the picture is read after the command is done.
  Do(fmt::format("shot {}", (_folder / "shot.png").string()));
  return ReadFile(_folder / "shot.png");
}

std::string Journey::LogText() const {
  // Before the first launch there is no log file, which counts as an empty log.
  return exists(_folder / "log") ? ReadTextFile(_folder / "log") : "";
}
