#pragma once

#include "bookplayer/components/MeshComponent.h"
#include "bookplayer/components/Roles.h"
#include "engine/text/WorldText.h"

namespace BookPlayer {

class ScrollButtonComponent;

// The words of a `UITextComponent`, drawn only inside its box.
class BoxedText : public WorldText {
 public:
  void Draw(Batcher& batcher) override;
  // In the space of the object above it.
  Rect box;

 private:
  ENGINE_COMPONENT(BoxedText, WorldText);
};

// The kind "ui_text": a page's text box. A text taller than its box is dragged up and down by the
// finger, glides on when let go, and springs back from either end.
class UITextComponent : public MeshComponent, public ICollapsible {
 public:
  // Sizes in book data are design units; the world has 0.041 units for each.
  static constexpr float WorldPerDesign = 0.041f;
  // The size of the app's own texts, which a box takes unless it names its own.
  static constexpr int AppFontSize = 24;

  void Initialize(Hashtable data) override;
  void Reset() override;

  // The name under which a locale's text stands in "content".
  static std::string ContentLocale(const std::string& locale);

  // 0 at the top, 1 at the end; beyond while pulled past an end. Ignored unless `force`, or the
  // text is active and the value is new.
  void SetProgress(float value, bool force = false);
  float Progress() const { return progress; }
  // How far the words can move, in world units: 0 when they fit the box.
  float ScrollRange() const { return maxValue - minValue; }
  // Where the words stand above their resting place, in world units.
  float ScrollPosition() const;

  void IncreaseTextSize();
  void DecreaseTextSize();
  int FontSize() const { return customFontSize; }
  const std::string& Text() const { return text; }

  void Collapse() override {}

  void SetRendererSortingOrder(int order) override;
  void UpdateVisibility(bool visible, float opacity) override;

  // Shows the tracks of its thumbs only when there is something to scroll.
  void UpdateScrollVisibility();

  // Once the layouts have swapped on an expand or a collapse, and once the text has faded back in.
  Event<> onCollapse, onExpand, onCompleteAnimation;

  bool isActive = false;
  // The thumbs of the usual and of the expanded layout, which find the text themselves.
  Ref<ScrollButtonComponent> scrollButton, expandedScrollButton;

 protected:
  void CreateMesh(Hashtable data) override;
  void CreateCollider() override;
  void OnFrame() override;

 private:
  void Build();
  void SetScrollPosition(float f);
  void ChangeSize(int step);
  std::optional<Vec3> PointerInParent(const PointerEvent& event) const;
  void BeginDrag(const PointerEvent& event);
  void Drag(const PointerEvent& event);
  void EndDrag(const PointerEvent& event);

  std::string text;
  TextAlignment textAnchor = TextAlignment::TopLeft;
  int customFontSize = -1, fontSize = AppFontSize, fontSizeMin = 0, fontSizeMax = 50,
      fontSizeStep = 2;
  Vec2 size{0}, extents{0}, deltaPosition{0};
  Vec4 padding{0};
  Ref<BoxedText> words;

  float progress = 0, minValue = 0, maxValue = 10;
  bool scrolling = false;
  Vec3 pressPosition{0};
  float pressProgress = 0, prevProgress = 0, speed = 0;

  ENGINE_COMPONENT(UITextComponent, MeshComponent);
};

}  // namespace BookPlayer
