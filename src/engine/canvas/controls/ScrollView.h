#pragma once

#include <array>

#include "engine/canvas/controls/Slider.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

// Lets a finger move `content` within a view: `viewport`, or else its own rectangle. It needs a
// graphic to be touched through, and a mask to hide what lies outside.
//
//   ScrollView: {content: Content, horizontal: false, verticalScrollbar: Bar}
class ScrollView : public UiComponent,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  Ref<RectTransform> Content() const { return _content; }
  void SetContent(Ref<RectTransform> content) { _content = content; }
  RectTransform& ViewRect() const { return _viewport ? RectTransform::Of(*_viewport) : GetRect(); }

  virtual bool ScrollsAlong(int axis) const { return axis == 0 ? _horizontal : _vertical; }
  void SetScrollsAlong(int axis, bool scrolls) { (axis == 0 ? _horizontal : _vertical) = scrolls; }
  MovementType GetMovementType() const { return _movementType; }
  void SetMovementType(MovementType type) { _movementType = type; }
  // Seconds that the return from beyond an end takes, roughly.
  float Elasticity() const { return _elasticity; }
  void SetElasticity(float seconds) { _elasticity = seconds; }
  bool HasInertia() const { return _inertia; }
  void SetInertia(bool inertia) { _inertia = inertia; }
  // The share of the velocity that is left after a second.
  float DecelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float rate) { _decelerationRate = rate; }
  float ScrollSensitivity() const { return _scrollSensitivity; }
  void SetScrollSensitivity(float factor) { _scrollSensitivity = factor; }
  Ref<Scrollbar> GetScrollbar(int axis) const {
    return axis == 0 ? _horizontalScrollbar : _verticalScrollbar;
  }
  void SetScrollbar(int axis, Ref<Scrollbar> bar);

  // Canvas units a second, in real time.
  Vec2 Velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity) { _velocity = velocity; }
  virtual void StopMovement() { _velocity = {}; }
  bool IsDragging() const { return _finger.has_value(); }

  // (0, 0) while the content's bottom left corner is in view, (1, 1) for its top right one.
  Vec2 NormalizedPosition();
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedAlong(0, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedAlong(1, position); }

  // A turn of the wheel in canvas units, x to the right and y away from the user, which brings
  // what lies above into view. A view with one axis takes the larger of the two amounts.
  virtual void OnScroll(Vec2 wheel);
  // A notch moves the content by about a row of a list.
  void OnPointerScroll(PointerEvent& event) override { OnScroll(event.scrollDelta * NotchUnits); }
  void OnInitializePotentialDrag(PointerEvent&) override { _velocity = {}; }
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  // With the normalised position, late in each frame in which content or view has changed; the
  // two others carry one axis of it.
  Event<Vec2> ValueChanged;
  Event<float> HorizontalValueChanged, VerticalValueChanged;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // The work of a frame, while there is a content: coasting, springing back, and telling of it.
  virtual void Advance();
  // The move that would bring the content to rest. By default, the way back from beyond an end.
  virtual Vec2 RestOffset() { return CalculateOffset({}); }
  // Leaves the axes that do not scroll as they are.
  virtual void SetContentAnchoredPosition(Vec2 position);
  virtual void UpdateBounds();

  // In the view's own space, as of `UpdateBounds`. The content's are never the smaller.
  const Rect& ViewBounds() const { return _viewBounds; }
  const Rect& ContentBounds() const { return _contentBounds; }
  // What would bring the content back within its ends, were it moved by `delta`.
  Vec2 CalculateOffset(Vec2 delta) const;
  void UpdateScrollbars(Vec2 offset);

 private:
  static constexpr float NotchUnits = 60;

  void OnLateFrame() final;
  void Coast(Vec2 offset, float seconds);
  void SetNormalizedAlong(int axis, float position);
  void ListenToScrollbars(bool listen);

  Ref<RectTransform> _content;
  Ref<SceneObject> _viewport;
  bool _horizontal = true, _vertical = true;
  MovementType _movementType = MovementType::Elastic;
  float _elasticity = 0.1f;
  bool _inertia = true;
  float _decelerationRate = 0.135f;
  float _scrollSensitivity = 1;
  Ref<Scrollbar> _horizontalScrollbar, _verticalScrollbar;

  Rect _viewBounds, _contentBounds;
  Vec2 _velocity;
  // The finger that drags, and where it and the content were when it began.
  std::optional<int> _finger;
  Vec2 _fingerStart, _contentStart;

  struct Snapshot {
    Vec2 position;
    Rect view, content;

    bool operator==(const Snapshot&) const = default;
  };
  // As of the last frame; none before the first since it was enabled.
  std::optional<Snapshot> _last;

  ENGINE_COMPONENT(ScrollView, UiComponent,
                   Fields(_content, _viewport, _horizontal, _vertical, _movementType, _elasticity,
                          _inertia, _decelerationRate, _scrollSensitivity, _horizontalScrollbar,
                          _verticalScrollbar, ValueChanged, HorizontalValueChanged,
                          VerticalValueChanged),
                   Operations(StopMovement, SetNormalizedPosition, SetHorizontalNormalizedPosition,
                              SetVerticalNormalizedPosition));
};

}  // namespace engine
