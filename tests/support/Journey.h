#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/process/ChildProcess.h"

// Base of tests that play the real `zolt`, headless and seeded, on a data folder of their own. The
// test fails unless the app, if it still runs at the end, quits with no caught error.
class Journey : public testing::Test {
 protected:
  ~Journey() override;

  // Quits the app first, if it runs.
  void Launch(std::vector<std::string> options = {});
  // As on a device set to that language ("de_DE.UTF-8"), which a first start takes.
  void LaunchInLanguage(const std::string& language, std::vector<std::string> options);
  void Quit();
  // As `kill -9` does.
  void Kill();
  // Sends the command, and kills the app that many real milliseconds later, whether or not the
  // command has been answered by then: a moment in the middle of its work.
  void KillDuring(const std::string& command, int milliseconds);
  // For an app that is quitting by itself.
  int WaitForExit();

  // Sends a command of docs/driving.md. `Do` throws unless the answer is ok.
  Json Try(const std::string& command);
  Json Do(const std::string& command);
  void Play(std::initializer_list<std::string> commands);

  // What `look` says of the object of that name or path; null when it is not visible.
  Json Seen(std::string_view target);
  bool Sees(std::string_view target) { return !Seen(target).IsNull(); }
  // In pixels from the top left.
  Rect RectOf(std::string_view target);
  std::string SceneName() { return Do("look")["scene"].AsText(); }
  // The "sounds", "opened" or "errors" since that list was last taken.
  std::vector<std::string> TakeOutputs(const std::string& list);
  // The keys of the sounds heard at this moment.
  std::vector<std::string> Playing();
  Bytes Screenshot();

  // Of the app and its service, over all launches.
  std::string LogText() const;
  Path DataFolder() const { return _folder / "data"; }
  // The running app's process.
  pid_t AppId() const { return _app ? _app->Id() : 0; }

 private:
  Json CollectOutputs();

  TemporaryFolder _folder;
  std::optional<ChildProcess> _app;
  FileDescriptor _line;
  std::map<std::string, std::vector<std::string>> _outputs;
};
