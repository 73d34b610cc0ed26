// A thought bubble over an island's hero or the crane island's cargo ship: a cloud with one of its
// pictures, a wish that changes each time it is chosen anew. It fades with the island and with
// whoever uses it.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Boats {

class Island;

class SpeechBubble : public Component {
 public:
  static constexpr float ChildrenFadeSeconds = 0.5f;

  void OnIslandOpen();
  void OnIslandClose();
  void SelectPicture();
  void FadeIn();
  void FadeInWithChildren(float duration);
  void FadeOut(Callback<> onComplete = {});
  void FadeOutWithChildren(float duration, Callback<> onComplete = {});

  Ref<SpriteRenderer> SelectedPicture() const { return _selectedPicture; }
  Ref<SpriteRenderer> Cloud() const { return _cloud; }

 private:
  void OnFirstFrame() override;
  void StopFades();
  void FadeBoth(float alpha, float duration, Callback<> onComplete);

  std::vector<Ref<SpriteRenderer>> _pictures;
  float _fadeDuration = 1;
  Ref<SpriteRenderer> _cloud;
  Ref<SpriteRenderer> _selectedPicture;
  Tween _cloudAlpha, _pictureAlpha, _childrenAlpha;
  Ref<Island> _island;

  ENGINE_COMPONENT(SpeechBubble, Component, Fields(_pictures, (_fadeDuration, AtLeast(0))),
                   Operations(OnIslandOpen, OnIslandClose, SelectPicture, FadeIn));
};

}  // namespace Boats
