#pragma once

#include "engine/audio/Audio.h"
#include "support/EngineTest.h"

// Has the app's content at hand, and notes the sounds that start.
class ShellTest : public EngineTest {
 protected:
  using Names = std::vector<std::string>;

  ShellTest() { Prepare(); }

  // Needed again after a restart.
  void Prepare() {
    UseBuiltContent();
    Audio::Started().RemoveAllOf(this);
    Audio::Started().Add(this, [this](const AudioClip& clip) { _heard.push_back(clip.Key()); });
  }

  // The last `parts` parts of their keys: "pop", or "en/hello".
  Names TakeHeard(int parts = 1) {
    for (std::string& key : _heard) {
      size_t start = key.size();
      for (int i = 0; i < parts; ++i) start = key.rfind('/', start - 1);
      key.erase(0, start + 1);
    }
    return std::exchange(_heard, {});
  }

 private:
  Names _heard;
};
