// A yard's sky, a gradient of two colours on the sprite's material: "_Color" at the bottom and
// "_Color2" at the top. It can glide to other colours, and leaves the material as it found it.
#pragma once

#include "engine/Engine.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace Vehicles {

class SkyView : public Component {
 public:
  static constexpr const char* BottomColor = "_Color";
  static constexpr const char* TopColor = "_Color2";

  // Over twice `time` seconds, from the colours it shows now.
  void ColorTo(Color toTopColor, Color toBottomColor, float time);

  Ref<SpriteRenderer> sprite;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  Material* SkyMaterial() const;

  Color startColor1, startColor2;
  bool _remembered = false;
  Tween _colorTween;

  ENGINE_COMPONENT(SkyView, Component, Fields(sprite));
};

}  // namespace Vehicles
