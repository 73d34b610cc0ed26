// Shows the boats' pieces that the voyage does not use yet, one button each, and says on a label
// what each did: the boat sailing into an area that hears it, the finish's sticker chest, the touch
// dispatcher taking the mouse as a finger of its own, and the frame rate in the corner.
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/physics/Physics.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/props/FPSDisplayq.h"
#include "games/boats/touch/TouchTargetDispatcher.h"
#include "games/boats/voyage/StickerChest.h"

namespace Boats {

class BoatsParts : public Component {
 public:
  void Say(std::string text);
  // The boat becomes the voyage's and sails out; from then on the area hears it.
  void SetSail();
  void OpenChest();
  void SendSticker();
  // Between the fingers of the screen and the mouse, which is finger 1.
  void ToggleMouse();
  void ToggleFrameRate();

 private:
  void OnFrame() override;

  Ref<Text> _label;
  Ref<BoatDrag> _boat;
  Ref<SceneObject> _sailTo;
  Ref<StickerChest> _chest;
  Ref<SceneObject> _chestBox;
  Ref<TouchTargetDispatcher> _dispatcher;
  Ref<FPSDisplayq> _frameRate;
  bool _mouse = false;

  ENGINE_COMPONENT(BoatsParts, Component,
                   Fields(_label, _boat, _sailTo, _chest, _chestBox, _dispatcher, _frameRate),
                   Operations(Say, SetSail, OpenChest, SendSticker, ToggleMouse, ToggleFrameRate));
};

// A target of the touch dispatcher that tells which finger touched it and how.
class TouchReport : public Component, public ITouchTarget {
 public:
  bool TouchBegan(Vec2 position, int fingerId) override;
  void TouchMoved(Vec2 position, int fingerId) override { ++_moves; }
  void TouchEnded(Vec2 position, int fingerId) override;
  void TouchCanceled(Vec2 position, int fingerId) override;
  void TouchClick(Vec2 position, int fingerId) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<BoatsParts> _parts;
  int _priority = -1;
  int _moves = 0;

  ENGINE_COMPONENT(TouchReport, Component, Fields(_parts, _priority));
};

}  // namespace Boats
