// Fits the colour-by-number screens to the shape of the device: the screen is sorted into one of
// three classes, and tables set per class give the picture frame's size and the paints' insets.
#pragma once

#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/canvas/RectTransform.h"
#include "engine/delivery/Delivery.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "kit/Config.h"

namespace Coloring {

enum class RatioType { VGA, HD, HD_PLUS };

// The class of the screen when the component was made; the newest one answers for the scene.
class ScreenRatio : public Component {
 public:
  static constexpr float HDRatio = 1.7f, HDPlusRatio = 2.1f;

  static Ref<ScreenRatio> Instance() { return _instance; }
  RatioType Type() const { return _type; }
  static RatioType ClassOf(Vec2 screen);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  inline static Ref<ScreenRatio> _instance;
  RatioType _type = RatioType::VGA;

  ENGINE_COMPONENT(ScreenRatio, Component);
};

// A value for one class of screen. Each table of them holds an entry for every class.
template <class T>
struct AspectRatioData {
  RatioType _ratioType = RatioType::VGA;
  T _value{};

  RatioType GetRatioType() const { return _ratioType; }
  const T& Value() const { return _value; }
};

struct AspectRatioAssetReference : AspectRatioData<AssetKey<Sprite>> {
  ENGINE_RECORD(AspectRatioAssetReference, Fields(_ratioType, _value));
};
struct AspectRatioSize : AspectRatioData<float> {
  ENGINE_RECORD(AspectRatioSize, Fields(_ratioType, _value));
};
struct AspectRatioVector : AspectRatioData<Vec2> {
  ENGINE_RECORD(AspectRatioVector, Fields(_ratioType, _value));
};

// The first entry of the screen's class, or null.
template <class Entry>
const Entry* ForThisScreen(const std::vector<Entry>& table) {
  Ref<ScreenRatio> ratio = ScreenRatio::Instance();
  if (!ratio) return nullptr;
  for (const Entry& entry : table)
    if (entry.GetRatioType() == ratio->Type()) return &entry;
  return nullptr;
}

// Gives a renderer the background drawn for the screen's class, once it is loaded.
class AspectRatioBackground : public Component {
 private:
  void OnCreate() override;
  void OnDestroy() override { _load.Release(); }
  Task<> Show(AssetKey<Sprite> key);

  Ref<SpriteRenderer> _renderer;
  std::vector<AspectRatioAssetReference> _backgrounds;
  Delivery::AssetHandle<Sprite> _load;

  ENGINE_COMPONENT(AspectRatioBackground, Component, Fields(_renderer, _backgrounds));
};

// The first entry of a table that is for this class of screen, if any.
template <class Entry>
std::optional<Entry> FirstOfClass(const std::vector<Entry>& table, RatioType ratioType) {
  for (const Entry& entry : table)
    if (entry.GetRatioType() == ratioType) return entry;
  return std::nullopt;
}

struct UIObjectPositionData {
  RatioType _ratioType = RatioType::VGA;
  // Kept free on each side of the paints' panel.
  float _widthPaintButton = 0;
  Vec3 _frameSize{1, 1, 1};

  RatioType GetRatioType() const { return _ratioType; }
  float WidthPaintButton() const { return _widthPaintButton; }
  Vec3 FrameSize() const { return _frameSize; }

  ENGINE_RECORD(UIObjectPositionData, Fields(_ratioType, _widthPaintButton, _frameSize));
};

class UiObjectsData : public ConfigAsset {
 public:
  std::optional<UIObjectPositionData> GetUIObjectPositionData(RatioType ratioType) const;

 private:
  std::vector<UIObjectPositionData> _uiObjectPositionData;

  ENGINE_TYPE(UiObjectsData, ConfigAsset, Fields(_uiObjectPositionData));
};

// Sizes the picture frame and insets the paints' panel for the screen's class.
class UIColoringConfigure : public Component {
 public:
  void Configure();

 private:
  kit::Config<UiObjectsData> _uiObjectsData;
  Ref<SceneObject> _frame;
  Ref<RectTransform> _rectPaintButtons;
  RatioType _ratioType = RatioType::VGA;

  ENGINE_COMPONENT(UIColoringConfigure, Component,
                   Fields(_uiObjectsData, _frame, _rectPaintButtons), Operations(Configure));
};

}  // namespace Coloring
