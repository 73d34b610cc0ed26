// Layers inside the row of vehicles that slide at their own rates as the row moves, so that the
// row has depth. The shell's `ContentPositionSaver` reads and restores their places through
// `IContentScroller` when the child comes back from a game.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "shell/services/layout/ContentPositionSaver.h"

namespace Vehicles::SelectionScene {

struct ContentData {
  Ref<SceneObject> _content;
  float _lerpCoefficient = 0;

  Ref<SceneObject> Content() const { return _content; }
  float LeftCoefficient() const { return _lerpCoefficient; }

  ENGINE_RECORD(ContentData, Fields(_content, _lerpCoefficient));
};

class ContentScroller : public Component, public Common::IContentScroller {
 public:
  int ContentLength() const override { return static_cast<int>(contentDatas.size()); }
  float GetPositionXById(int id) const override;
  void SetContentPosition(int id, float xPosition, float changedDistance) override;
  // Slides every entry by how far the row has gone since it was first seen.
  void Move();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnMove();

  std::vector<ContentData> contentDatas;
  float leftCoefficientClamper = 1.65f;
  float _initPositionX = 0;
  bool _isInitial = false;

  ENGINE_COMPONENT(ContentScroller, Component, Fields(contentDatas, leftCoefficientClamper),
                   Operations(Move));
};

}  // namespace Vehicles::SelectionScene
