// Components that suit their objects to the device's screen or language.
#include "core/extensions/Extensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/localization/Localization.h"
#include "engine/render/view/Camera.h"
#include "ui/widgets/LanguageCode.h"

// Anchors its panels to the part of the screen that no notch covers.
class UISafeAreaResizer : public Component {
  void OnFrame() override {
    Rect area = Screen::SafeArea();
    Vec2 screen = Screen::Size();
    Vec2 low = area.Min() / screen, high = area.Max() / screen;
    if (std::exchange(_lastAnchors, Vec4(low, high)) == Vec4(low, high)) return;
    for (const Ref<RectTransform>& panel : panels) panel->SetAnchors(low, high);
  }

  std::vector<Ref<RectTransform>> panels;
  Vec4 _lastAnchors;

  ENGINE_COMPONENT(UISafeAreaResizer, Component, Fields(panels));
};

// A strip that starts at the left edge, and is longer the narrower the main camera's view is.
class ResolutionRelatedRect : public Component {
  static constexpr float WidestAspect = 21 / 9.f;
  static constexpr Vec2 MiddleLeft{0, 0.5f};

  void OnCreate() override {
    RectTransform& rect = RectTransform::Of(Object());
    rect.SetAnchoredPosition({});
    rect.SetAnchors(MiddleLeft, MiddleLeft);
    rect.SetPivot(MiddleLeft);
    Ref<Camera> camera = Camera::Main();
    float aspect = camera ? camera->Aspect() : Screen::Aspect();
    rect.SetSizeDelta({(WidestAspect - aspect) * _widthOffset + _minWidth, 0});
  }

  float _minWidth = 8900, _widthOffset = 800;

  ENGINE_COMPONENT(ResolutionRelatedRect, Component, Fields(_minWidth, _widthOffset));
};

// Only holds its lists; `AspectDependedObjects` is the one that switches objects.
class ResolutionDependedEnableDisable : public Component {
  std::vector<Ref<SceneObject>> enableObjects, disableObjects;

  ENGINE_COMPONENT(ResolutionDependedEnableDisable, Component,
                   Fields(enableObjects, disableObjects));
};

struct TargetApect {
  enum class AspectRatio { AspectOthers, Aspect_4by3 };

  AspectRatio ratio = AspectRatio::AspectOthers;
  std::vector<Ref<SceneObject>> dependentObjects;

  ENGINE_RECORD(TargetApect, Fields(ratio, dependentObjects));
};

// Leaves active only the objects that are meant for this screen.
class AspectDependedObjects : public Component {
  static constexpr float FourToThree = 1.33f, Tolerance = 0.01f;

  void OnCreate() override {
    using enum TargetApect::AspectRatio;
    for (const TargetApect& target : targetApects) SetActive(target, false);
    float ratio = std::max(Screen::Aspect(), 1 / Screen::Aspect());
    bool is4by3 = VelmoCore::Utils::Extensions::IsNearlyEqual(ratio, FourToThree, Tolerance);
    auto fitting =
        std::ranges::find(targetApects, is4by3 ? Aspect_4by3 : AspectOthers, &TargetApect::ratio);
    if (fitting != targetApects.end()) SetActive(*fitting, true);
  }

  static void SetActive(const TargetApect& target, bool active) {
    for (const Ref<SceneObject>& object : target.dependentObjects) object->SetActive(active);
  }

  std::vector<TargetApect> targetApects;

  ENGINE_COMPONENT(AspectDependedObjects, Component, Fields(targetApects));
};

namespace UI {

struct LanguageSettingPositionConfiguration {
  Vec2 _position;
  LanguageCode _languageCode = LanguageCode::English;

  ENGINE_RECORD(LanguageSettingPositionConfiguration, Fields(_position, _languageCode));
};

// Moves a rectangle to its place for the current language, if it has one.
class RectPositionChangerByLanguage : public Component {
  void OnEnable() override {
    Localization::LanguageChanged().Add(this, &RectPositionChangerByLanguage::ChangedLanguage);
    ChangedLanguage();
  }
  void OnDisable() override { Localization::LanguageChanged().RemoveAllOf(this); }

  void ChangedLanguage() {
    for (const auto& [position, language] : _configurations) {
      if (EnumName(language) != Localization::CurrentLanguage()) continue;
      return _content->SetAnchoredPosition(position);
    }
  }

  std::vector<LanguageSettingPositionConfiguration> _configurations;
  Ref<RectTransform> _content;

  ENGINE_COMPONENT(RectPositionChangerByLanguage, Component, Fields(_configurations, _content));
};

}  // namespace UI
