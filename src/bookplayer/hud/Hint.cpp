/*
 * Sizes a text box against its parent, slides it in from the top or bottom edge and hides it after
 * a time. `SetOptions` must come before `Show`, since the slide's distance uses the height worked
 * out there. Tweens are started on the component itself, so one stop ends slide, fade and
 * countdown together.
 */
#include "bookplayer/hud/Hint.h"

#include "ui/tween/TweenUI.h"

namespace BookPlayer {
namespace {

constexpr float FontScale = 2.25f, WideShare = 16.f / 9, UsualHeight = 20;

}  // namespace

void Hint::SetOptions(int givenWidth, int givenHeight, Color32 color, const std::string& font,
                      int fontSize, bool hasBorder) {
  if (text) {
    text->SetColor(color.ToColor());
    text->SetFontSize(std::nearbyint(fontSize * FontScale));
    // The first font whose name matches, whatever its case, wins. With no match the present font
    // stays, or the list's first is taken if there is none.
    std::shared_ptr<Font> chosen;
    for (const auto& each : fonts) {
      if (each && !font.empty() && EqualsIgnoringCase(each->Name(), font)) chosen = each;
      if (chosen) break;
    }
    if (chosen) text->SetFont(chosen);
    if (!text->GetFont() && !fonts.empty()) text->SetFont(fonts.front());
  }
  if (border) border->SetActive(hasBorder);
  Ref<RectTransform> box = GetComponent<RectTransform>();
  Ref<SceneObject> above = Object().Parent();
  Ref<RectTransform> area = above ? above->GetComponent<RectTransform>() : nullptr;
  if (!box || !area) return;
  float h = area->Height();
  // Sizes are doubled into percent, height of the parent's height and width of a 16:9 area that
  // high. In a parent 900 high, 50 by 20 gives 1600 by 360 before the width is capped.
  float a = givenWidth < 1 ? 100 : 2 * std::min(givenWidth, 100);
  float b = givenHeight < 1 ? UsualHeight : 2 * std::min(givenHeight, 100);
  // Never wider than the screen, which may be narrower than 16:9.
  width = std::min(h * WideShare * a / 100, area->Width() - 2 * Margin);
  height = h * b / 100;
  box->SetSize({width, height});
}

void Hint::Show(Position where, const std::string& words, float time, Callback<> hidden) {
  // The former hint's callback is emptied before it runs, so it is called once, and before the new
  // one takes its place.
  if (onHide) std::exchange(onHide, {})();
  position = where;
  if (text) text->SetText(words);
  onHide = std::move(hidden);
  TweenUI::Stop(this);
  Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
  // A hint already on screen keeps its alpha and fades on from there.
  if (!Object().IsActiveSelf() && group) group->SetAlpha(0);
  Object().SetActive(true);

  Ref<RectTransform> box = GetComponent<RectTransform>();
  if (box) {
    bool top = where == Position::Top;
    box->SetAnchors({0.5f, top ? 1.f : 0.f}, {0.5f, top ? 1.f : 0.f});
    // The pivot puts the box just outside the parent's edge; moving by its height plus the margin
    // brings it wholly inside, with the margin left free.
    box->SetPivot({0.5f, top ? 0.f : 1.f});
    box->SetAnchoredPosition({0, 0});
    float rest = top ? -(height + Margin) : height + Margin;
    TweenUI::Value(SlideSeconds)
        ->To(rest)
        ->Ease(TweenUI::EaseType::easeOutQuart)
        ->OnUpdate(this,
                   [box](float y) {
                     if (box) box->SetAnchoredPosition({0, y});
                   })
        ->Start(this);
  }
  if (group) {
    TweenUI::Value(FadeSeconds)
        ->From(group->Alpha())
        ->To(1)
        ->OnUpdate(group.Get(), &CanvasGroup::SetAlpha)
        ->OnComplete(this,
                     [this, time] {
                       // The countdown begins when the fade ends. A time of zero or less leaves
                       // the hint up until `Hide` is called.
                       if (time > 0) TweenUI::Delay(time, this, [this] { Hide(); })->Start(this);
                     })
        ->Start(this);
  }
}

void Hint::Hide() {
  if (onHide) std::exchange(onHide, {})();
  TweenUI::Stop(this);
  if (Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) group->SetAlpha(0);
  Object().SetActive(false);
}

void Hint::Preview(Position where) {
  constexpr float Wait = 1, Shown = 30;
  constexpr int Width = 50, Height = 20, FontSize = 40;
  TweenUI::Delay(Wait, this, [this, where] {
    SetOptions(Width, Height, {0, 0, 255, 255}, "", FontSize, true);
    Show(where, "Text", Shown, {});
  })->Start(this);
}

}  // namespace BookPlayer
