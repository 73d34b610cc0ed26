#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/pointers/PointerEvent.h"
#include "engine/render/Sprite.h"

namespace engine {

// Base of the controls. It tints a graphic, by default the one beside it, while it is pressed or
// not interactable. It is touched through the graphics at and below its object.
class Selectable : public UiComponent,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  enum class State { Normal, Pressed, Disabled };

  // Its own switch, and that of every canvas group above it.
  bool IsInteractable() const;
  void SetInteractable(bool interactable);
  State GetState() const;

  Ref<Graphic> TargetGraphic() const { return _target ? _target : GetComponent<Graphic>(); }

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override { NoteInside(event, true); }
  void OnPointerExit(PointerEvent& event) override { NoteInside(event, false); }
  void OnGroupChanged() override { Refresh(); }
  void OnFieldsChanged() override { Refresh(); }

 protected:
  Selectable() = default;

  void OnEnable() override;
  void OnDisable() override;
  bool Responds() const { return IsActiveAndEnabled() && IsInteractable(); }
  virtual void ShowState(State state, float seconds);

 private:
  void NoteInside(const PointerEvent& event, bool inside);
  void Refresh();

  bool _interactable = true;
  Ref<Graphic> _target;
  Color _pressedTint{0.8f, 0.8f, 0.8f, 1}, _disabledTint{0.85f, 0.85f, 0.85f, 0.5f};
  // For a target that is an image. Optional.
  std::shared_ptr<Sprite> _pressedSprite, _disabledSprite;
  float _fadeSeconds = 0.08f;

  // The finger that holds it down, and whether that is still over it.
  std::optional<int> _finger;
  bool _isInside = false;
  State _shown = State::Normal;

  ENGINE_COMPONENT(Selectable, UiComponent,
                   Fields(_interactable, _target, _pressedTint, _disabledTint, _pressedSprite,
                          _disabledSprite, (_fadeSeconds, AtLeast(0))),
                   Operations(SetInteractable));
};

}  // namespace engine
