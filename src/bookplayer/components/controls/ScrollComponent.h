#pragma once

#include "bookplayer/components/drawing/MeshComponent.h"

namespace BookPlayer {

class ScrollButtonComponent;
class UITextComponent;

// The kind "scroll". A `Scroll` is a picture of words taller than its box, which its shader moves
// inside the box as the finger drags it; it glides on and springs back from its ends. A
// `ScrollPanel` is the track of a thumb, and a `ScrollButton` a plain picture.
class ScrollComponent : public MeshComponent {
 public:
  enum class Type { Scroll, ScrollPanel, ScrollButton };

  void Initialize(Hashtable data) override;
  void Reset() override;

  // 0 at the start and 1 at the end; beyond while pulled past one, where it shows half the pull.
  void SetProgress(float value);
  float Progress() const { return progress; }
  // Shows the thumb's track only when there is something to scroll.
  void UpdateScrollVisibility();

  Type type = Type::Scroll;
  Ref<ScrollButtonComponent> scrollButton;
  float width = 0, height = 0, heightScale = 1;
  // The shader's offsets at the start and the end.
  float minValue = 0, maxValue = 0;

 protected:
  std::string GetShaderName(Hashtable data) const override;
  void CreateMesh(Hashtable data) override;
  void CreateColliderMesh() override;
  void OnFrame() override;

 private:
  // Tells the shader where the box stands, which it needs to clip and move the words.
  void UpdatePlace();

  void BeginDrag(const PointerEvent& event);
  void Drag(const PointerEvent& event);
  void EndDrag(const PointerEvent& event);

  float progress = 0;
  bool scrolling = false;
  Vec3 pressPosition{0};
  float pressProgress = 0, prevProgress = 0, speed = 0;
  Vec4 _place{0};

  ENGINE_COMPONENT(ScrollComponent, MeshComponent);
};

// The kind "scroll_button": a thumb on a track that shows how far the scroll or text above it has
// gone, and scrolls it when dragged along the track.
class ScrollButtonComponent : public BaseComponent {
 public:
  void Reset() override;
  // Places the thumb on its track: 0 at the top, 1 at the bottom.
  void SetProgress(float value);

  Ref<ScrollComponent> scrollPanel, parentScroll;
  Ref<UITextComponent> textComponent;

 private:
  void BeginDrag(const PointerEvent& event);
  void Drag(const PointerEvent& event);
  void EndDrag(const PointerEvent& event);

  bool scrolling = false, listening = false;
  Vec3 pressPosition{0};
  float pressProgress = 0;

  ENGINE_COMPONENT(ScrollButtonComponent, BaseComponent);
};

}  // namespace BookPlayer
