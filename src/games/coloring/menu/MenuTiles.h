// The menu's row of picture tiles: each shows its picture coloured once it has been painted and
// white before. The row keeps where it was scrolled to across visits.
#pragma once

#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/delivery/Delivery.h"
#include "games/coloring/menu/Progress.h"

namespace Coloring {

class ColoringMenuItemVisualization : public Component {
 public:
  void SetState();
  Task<> SetDefaultSprite() { return SetSprite(false); }
  Task<> SetColoredSprite() { return SetSprite(true); }
  // Turns the tile further, by its own angle.
  void SetDefaultSpriteRotation() { SetSpriteRotation(_defaultSpriteRotation); }
  void SetColoredSpriteRotation() { SetSpriteRotation(_coloredSpriteRotation); }
  // The first filter on the tile or its active children.
  void SetPrefsFilter() { _prefsFilter = Object().GetComponentInChildren<PrefsFilter>(); }
  const AssetKey<Sprite>& DefaultSpriteReference() const { return _defaultSpriteReference; }
  const AssetKey<Sprite>& ColoredSpriteReference() const { return _coloredSpriteReference; }

 private:
  void OnDestroy() override;
  void SetSpriteRotation(float angle);
  Task<> SetSprite(bool colored);

  Ref<canvas::Image> _spriteRenderer;
  Ref<PrefsFilter> _prefsFilter;
  AssetKey<Sprite> _defaultSpriteReference, _coloredSpriteReference;
  float _defaultSpriteRotation = 0, _coloredSpriteRotation = 0;
  Delivery::AssetHandle<Sprite> _defaultSpriteLoadOperation, _coloredSpriteLoadOperation;

  ENGINE_COMPONENT(ColoringMenuItemVisualization, Component,
                   Fields(_spriteRenderer, _prefsFilter, _defaultSpriteReference,
                          _defaultSpriteRotation, _coloredSpriteReference, _coloredSpriteRotation),
                   Operations(SetState, SetDefaultSpriteRotation, SetColoredSpriteRotation,
                              SetPrefsFilter));
};

// Loads every tile's two pictures, then sets each tile.
class ColoringMenuItemsVisualizationContainer : public Component {
 public:
  void LoadAssets() { StartRoutine(LoadAndSet()); }

 private:
  void OnDestroy() override;
  Task<> LoadAndSet();

  std::vector<Ref<ColoringMenuItemVisualization>> _menuItems;
  Event<> _loadComplete;
  std::vector<Delivery::AssetHandle<Sprite>> _loadOperation;

  ENGINE_COMPONENT(ColoringMenuItemsVisualizationContainer, Component,
                   Fields(_menuItems, _loadComplete), Operations(LoadAssets));
};

class ScrollPositionHolder : public Component {
 public:
  void Setup();
  void SaveFloatNumber();

 private:
  PrefsKeySelector _prefsKey;
  Ref<ScrollView> _scrollRect;

  ENGINE_COMPONENT(ScrollPositionHolder, Component, Fields(_prefsKey, _scrollRect),
                   Operations(Setup, SaveFloatNumber));
};

class ScrollData : public ConfigAsset {
 public:
  float targetNormalizedPosition = 1, duration = 1, delay = 0;
  Ease easeType = Ease::InOutQuad;
  LoopType loopType = LoopType::Restart;
  int loopCount = 1;
  bool isRelative = false;

 private:
  ENGINE_TYPE(ScrollData, ConfigAsset,
              Fields(targetNormalizedPosition, (duration, AtLeast(0)), (delay, AtLeast(0)),
                     easeType, loopType, loopCount, isRelative));
};

// Glides the row, as a hint that there is more of it.
class TweenScrollRect : public Component {
 public:
  void Scroll();
  void Stop() { _scrollTween.Kill(); }

 private:
  kit::Config<ScrollData> _scrollData;
  Ref<ScrollView> _scrollRect;
  Tween _scrollTween;

  ENGINE_COMPONENT(TweenScrollRect, Component, Fields(_scrollData, _scrollRect),
                   Operations(Scroll, Stop));
};

}  // namespace Coloring
