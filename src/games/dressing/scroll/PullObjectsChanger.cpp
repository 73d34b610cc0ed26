#include "engine/Engine.h"

namespace Dressing {

// Shows one of its objects at a time, for controls and animations to step through.
class PullObjectsChanger : public Component {
 public:
  void SetNextObject() {
    if (_pullObjects.empty()) return;
    _index = (_index + 1) % static_cast<int>(_pullObjects.size());
    EnableObject(_index);
  }
  void EnableObject(int index) {
    DisablePull();
    if (index >= 0 && index < static_cast<int>(_pullObjects.size()) && _pullObjects[index])
      _pullObjects[index]->SetActive(true);
  }
  void DisablePull() {
    for (const Ref<SceneObject>& object : _pullObjects)
      if (object) object->SetActive(false);
  }

 private:
  std::vector<Ref<SceneObject>> _pullObjects;
  int _index = 0;

  ENGINE_COMPONENT(PullObjectsChanger, Component, Fields(_pullObjects),
                   Operations(SetNextObject, EnableObject, DisablePull));
};

}  // namespace Dressing
