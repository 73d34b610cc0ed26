// The wand popup of the drawing room and the wand's finale: each wand button carries the wand's
// kind and the colours of the three guide lines drawn for it; after the third line the finale shows
// that kind's wand and background.
#pragma once

#include "core/signals/Signals.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "games/spellnook/scrollmenu/Elements.h"

namespace Spellnook {

// The colour of a guide line's stroke, and the tint of its dots.
struct ColorSet {
  Color _lineColor{1}, _dotsColor{1};

  Color LineColor() const { return _lineColor; }
  Color DotsColor() const { return _dotsColor; }

  ENGINE_RECORD(ColorSet, Fields(_lineColor, _dotsColor));
};

struct StartDrawingGameSignal : ASignal<std::vector<ColorSet>> {};
struct SetupMagicWandFinalAnimationSignal : ASignal<MagicWandType> {};
struct StartMagicWandFinalAnimationSignal : ASignal<> {};
struct StopMagicWandFinalAnimationSignal : ASignal<> {};

class WandButton : public Component {
 public:
  static constexpr float BlockedSeconds = 2;

  void StartDrawing();
  void DisableSelection();
  bool CanSelect() const { return _canSelectWand; }

  MagicWandType magicWandType = MagicWandType::RedWand;
  std::vector<ColorSet> lineColors;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  bool _canSelectWand = true;
  bool _subscribed = false;
  Tween _unblock;

  ENGINE_COMPONENT(WandButton, Component, Fields(magicWandType, lineColors),
                   Operations(StartDrawing));
};

struct MagicWandAnimationItem {
  MagicWandType magicWandType = MagicWandType::RedWand;
  Ref<SceneObject> _wand, _background;

  ENGINE_RECORD(MagicWandAnimationItem, Fields(magicWandType, _wand, _background));
};

class MagicWandFinalAnimation : public Component {
 public:
  void Setup(MagicWandType type);
  void StartAnimation();
  void StopAnimation();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<SceneObject> _animation;
  std::vector<MagicWandAnimationItem> _wands;

  ENGINE_COMPONENT(MagicWandFinalAnimation, Component, Fields(_animation, _wands));
};

// The finale's last moment calls this.
class MagicWandStopFinalAnimationIDispatcher : public Component {
 public:
  void Dispatch() { Signals::Get<StopMagicWandFinalAnimationSignal>().Dispatch(); }

  ENGINE_COMPONENT(MagicWandStopFinalAnimationIDispatcher, Component, Operations(Dispatch));
};

}  // namespace Spellnook
