// A shuffled order of indices that comes round again and again, kept in the auto-prefs store so
// that it goes on where it was after a restart. The colouring games' sound players draw from it.
#pragma once

#include <deque>
#include <string>

#include "core/storage/AutoPrefs.h"
#include "engine/Engine.h"
#include "kit/utils/Randomizers.h"

namespace Coloring {

class SequenceRandomizerFromPrefs : public Component, public VezodOdod::CoreFramework::IRandomizer {
 public:
  // Reads the stored order, if there is one. Call it before the others.
  void Initialize();
  // Shuffles 0 to max - 1 into a new order, unless the stored one already holds as many.
  void SetMax(int max) override;
  // The next index of the order. An index that a smaller maximum since has left out is passed
  // over, and kept for when the maximum grows again. Throws while the order is empty.
  int GetIndex() override;

 private:
  void OnCreate() override { _autoPrefs = AutoPrefsProxy::Instance; }
  void Store() const;

  std::string _prefsName;
  Ref<AutoPrefsProxy> _autoPrefs;
  std::deque<int> _objectsIndex;
  int _max = 0;

  ENGINE_COMPONENT(SequenceRandomizerFromPrefs, Component, Fields(_prefsName),
                   Operations(Initialize, SetMax));
};

}  // namespace Coloring
