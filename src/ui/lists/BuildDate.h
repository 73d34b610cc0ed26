#pragma once

#include "engine/Engine.h"
#include "engine/canvas/graphics/Text.h"

// A label that shows the "version.txt" beside the program, if there is one, and then a suffix.
class BuildDate : public Text {
 public:
  void SetSuffix(std::string suffix) {
    if (std::exchange(_suffix, suffix) != suffix) SetText(_version + _suffix);
  }

 private:
  void OnFirstFrame() override {
    try {
      _version = ReadTextFile(Application::Launch().installFolder / "version.txt");
      SetText(_version + _suffix);
    } catch (const IoError&) {
      // A build need not have the file.
    }
  }

  std::string _version, _suffix;

  ENGINE_COMPONENT(BuildDate, Text, Operations(SetSuffix));
};
