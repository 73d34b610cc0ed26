#pragma once

#include "engine/Engine.h"

struct ContentData {
  Ref<SceneObject> content;
  float lerpCoefficient = 0;

  ENGINE_RECORD(ContentData, Fields(content, lerpCoefficient));
};

// Parallax: each `Move` shifts the layers by how far its own object has gone since its first frame.
class ContentScroller : public Component {
 public:
  void Move() {
    float travel = Object().Position().x - _initPositionX;
    for (const ContentData& layer : _contentDatas) {
      Vec3 position = layer.content->LocalPosition();
      position.x = (position.x + travel) * layer.lerpCoefficient;
      layer.content->SetLocalPosition(position);
    }
  }

 private:
  void OnFirstFrame() override { _initPositionX = Object().Position().x; }

  std::vector<ContentData> _contentDatas;
  float _initPositionX = 0;

  ENGINE_COMPONENT(ContentScroller, Component, Fields(_contentDatas), Operations(Move));
};
