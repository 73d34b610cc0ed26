#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Hand.h"

namespace app {

// Runs the app under commands, one to a line, and answers each with a line of JSON. See
// docs/driving.md.
class Driver {
 public:
  explicit Driver(const Options& options);

  // Until "quit", the end of the input, or the app's own quitting.
  void Serve(std::istream& commands, std::ostream& answers);

 private:
  class Words;
  using Json = engine::Json;

  struct Recorder : engine::Owner {
    Recorder();
    Json::List sounds, soundKeys, opened, errors;
  };

  Json Obey(const std::string& line);

  Json Wait(Words& words);
  Json Until(Words& words);
  Json Tap(Words& words);
  Json Drag(Words& words);
  Json Touch(Words& words);
  Json Back(Words& words);
  Json Type(Words& words);
  Json Pause(Words& words);
  Json Resume(Words& words);
  Json Look(Words& words);
  Json Shot(Words& words);
  Json Outputs(Words& words);
  Json Stats(Words& words);
  Json Monkey(Words& words);
  Json Quit(Words& words);

  // Before the app, whose first frame may already make a sound.
  Recorder _outputs;
  App _app;
  Hand _hand;
};

}  // namespace app
