/*
 * Deals out indices from a queue: GetIndex moves the front one to the back and stores the queue,
 * so a restart goes on with the next one. Initialize loads the queue and SetMax fills it when it
 * is too short, which is why they run in that order.
 */
#include "games/coloring/sounds/SequenceRandomizerFromPrefs.h"

#include <algorithm>
#include <vector>

#include "core/extensions/Extensions.h"

namespace Coloring {

void SequenceRandomizerFromPrefs::Initialize() {
  _objectsIndex.clear();
  if (!_autoPrefs) return;
  for (int index : _autoPrefs->GetPrefData<std::vector<int>>(_prefsName)) {
    _objectsIndex.push_back(index);
  }
}

void SequenceRandomizerFromPrefs::SetMax(int max) {
  if (max <= 0) return;
  _max = max;
  // A longer stored order is kept whole, and GetIndex skips what is too high.
  if (std::ssize(_objectsIndex) >= max) return;
  std::vector<int> order(max);
  for (int i = 0; i < max; ++i) order[i] = i;
  VelmoCore::Utils::Extensions::Shuffle(order);
  _objectsIndex.assign(order.begin(), order.end());
  Store();
}

int SequenceRandomizerFromPrefs::GetIndex() {
  if (_objectsIndex.empty()) throw std::logic_error("The order is empty: SetMax comes first");
  // A whole turn finds one below the maximum, when there is one.
  for (size_t turns = 0; turns < _objectsIndex.size(); ++turns) {
    // With a maximum of 3, the order 3, 0, 4, 1, 2 sends 3 to the back, returns 0 and leaves 4, 1,
    // 2, 3, 0.
    int index = _objectsIndex.front();
    _objectsIndex.pop_front();
    _objectsIndex.push_back(index);
    if (_max <= 0 || index < _max) {
      Store();
      return index;
    }
  }
  Store();
  return _objectsIndex.back();
}

void SequenceRandomizerFromPrefs::Store() const {
  if (!_autoPrefs) return;
  _autoPrefs->SavePrefData(_prefsName,
                           std::vector<int>(_objectsIndex.begin(), _objectsIndex.end()));
}

}  // namespace Coloring
