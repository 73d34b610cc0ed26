#pragma once

#include "bookplayer/components/Roles.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "engine/text/WorldText.h"

namespace BookPlayer {

class ScrollButtonComponent;

// The words of a `UITextComponent`, drawn only inside its box. Where more words lie beyond an edge
// of the box, they fade out towards it.
class BoxedText : public WorldText {
 public:
  void Draw(Batcher& batcher) override;
  // In the space of the object above it.
  Rect box;

 private:
  ENGINE_COMPONENT(BoxedText, WorldText);
};

// The kind "ui_text": a page's text box, on a rounded card when the book asks for one. A text
// taller than its box is dragged up and down by the finger, glides on when let go, and springs back
// from either end. It has a second, expanded layout of its own place, size and sizes of type, which
// it fades over to; its child nodes with "ui_text_expanded" show in one layout only.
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

  bool IsExpanded() const { return isExpanded; }
  // Fades out over half of "expand_speed", changes layout, and fades in again. Ignored while the
  // text is inactive, as during that fade.
  void SetExpanded(bool value);
  void Collapse() override { SetExpanded(false); }

  // How steeply the words fade at the left, bottom, right and top of the box: `NoFade` where no
  // word lies beyond that edge.
  Vec4 ClipFade() const { return clipFadeCurrent; }
  static constexpr float NoFade = 1000, EdgeFade = 15;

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
  void OnEnable() override;
  void OnDestroy() override;

 private:
  // What differs between the usual and the expanded layout.
  struct Layout {
    int fontSize, fontSizeMin, fontSizeMax, fontSizeStep;
    bool hasBackground;
    // In design units, and the centre of the box in the node's world units.
    Vec2 size, extents, deltaPosition, centre;
  };
  Layout Current() const;
  void Build();
  void BuildBackground(const Layout& layout);
  void ShowLayoutChildren();
  void UpdateClipping();
  void UpdateClippingFade();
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
  int expandFontSize = AppFontSize, expandFontSizeMin = 0, expandFontSizeMax = 50,
      expandFontSizeStep = 2;
  bool hasBackground = false, hasExpandBackground = false, roundedCorners = false,
       hasShadow = false, isExpanded = false;
  float expandSpeed = 0;
  Color32 backgroundColor{255, 255, 255, 255};
  Vec2 size{0}, extents{0}, deltaPosition{0};
  Vec2 expandPosition{0}, expandSize{0}, expandExtents{0}, expandDeltaPosition{0};
  Vec4 padding{0}, expandPadding{0};
  Vec4 clipFadeTarget{NoFade}, clipFadeCurrent{NoFade};
  Vec3 savedPosition{0}, savedScale{0};
  Ref<BoxedText> words;

  float progress = 0, minValue = 0, maxValue = 10;
  bool scrolling = false;
  Vec3 pressPosition{0};
  float pressProgress = 0, prevProgress = 0, speed = 0;

  ENGINE_COMPONENT(UITextComponent, MeshComponent);
};

}  // namespace BookPlayer
