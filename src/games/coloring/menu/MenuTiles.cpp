/*
 * Dresses the menu's tiles by their painted marks and keeps and glides the row's scroll position.
 * The container first loads both pictures of each tile and only then calls SetState, where the
 * tile's filter chooses picture and angle. Tiles and container keep their own load handles and
 * release them when destroyed. The filter needs its name before SetState, or the tile counts as
 * unpainted.
 */
#include "games/coloring/menu/MenuTiles.h"

#include <algorithm>

#include "core/storage/AutoPrefs.h"

namespace Coloring {

void ColoringMenuItemVisualization::SetState() {
  if (_prefsFilter && _prefsFilter->IsPermitted()) {
    SetColoredSpriteRotation();
    StartRoutine(SetColoredSprite());
  } else {
    SetDefaultSpriteRotation();
    StartRoutine(SetDefaultSprite());
  }
}

void ColoringMenuItemVisualization::SetSpriteRotation(float angle) {
  if (!_spriteRenderer) return;
  SceneObject& tile = _spriteRenderer->Object();
  Vec3 euler = tile.LocalAngles();
  // Added to the angle the tile has now, so with 10 a second call leaves it at 20, not 10.
  tile.SetLocalAngles({euler.x, euler.y, euler.z + angle});
}

Task<> ColoringMenuItemVisualization::SetSprite(bool colored) {
  // The member keeps the handle for OnDestroy; the local copy is the one awaited, so a new load
  // put in the member meanwhile does not change it.
  Delivery::AssetHandle<Sprite> load =
      (colored ? _coloredSpriteLoadOperation : _defaultSpriteLoadOperation) =
          Delivery::LoadAsset(colored ? _coloredSpriteReference : _defaultSpriteReference);
  std::shared_ptr<Sprite> sprite = co_await load.Completion();
  // Checked after the wait, as the image may be gone by then. Without a sprite the tile keeps what
  // it shows.
  if (_spriteRenderer && sprite) _spriteRenderer->SetSprite(sprite);
}

void ColoringMenuItemVisualization::OnDestroy() {
  _defaultSpriteLoadOperation.Release();
  _coloredSpriteLoadOperation.Release();
}

Task<> ColoringMenuItemsVisualizationContainer::LoadAndSet() {
  for (const Ref<ColoringMenuItemVisualization>& tile : _menuItems) {
    _loadOperation.push_back(Delivery::LoadAsset(tile->ColoredSpriteReference()));
    _loadOperation.push_back(Delivery::LoadAsset(tile->DefaultSpriteReference()));
  }
  // Awaited from a copy, since another LoadAssets may add to the member while this is suspended.
  std::vector<Delivery::AssetHandle<Sprite>> loads = _loadOperation;
  bool loaded = true;
  for (const Delivery::AssetHandle<Sprite>& load : loads) {
    // Caught one by one, so that a failed picture does not end the wait for the others.
    try {
      co_await load.Completion();
    } catch (const std::exception&) {
      loaded = false;
    }
  }
  // Tiles stay as the menu shows them unless every picture is at hand.
  if (!loaded) {
    for (const Delivery::AssetHandle<Sprite>& load : loads) load.Release();
    co_return;
  }
  for (const Ref<ColoringMenuItemVisualization>& tile : _menuItems) tile->SetState();
  // SetState only starts each tile's own load, and this event does not wait for those.
  _loadComplete();
}

void ColoringMenuItemsVisualizationContainer::OnDestroy() {
  for (const Delivery::AssetHandle<Sprite>& load : _loadOperation) load.Release();
}

void ScrollPositionHolder::Setup() {
  // An endless row may have been left turns away from its start, where its tiles, laid out
  // afresh, would not be; it comes back within its first turn.
  double stored = AutoPrefsProxy::Instance->GetPrefData<double>(_prefsKey.SelectedKey());
  // A stored 2.3 becomes 1 and -0.4 becomes 0.
  _scrollRect->SetHorizontalNormalizedPosition(static_cast<float>(std::clamp(stored, 0.0, 1.0)));
}

void ScrollPositionHolder::SaveFloatNumber() {
  // Stored as it is, even outside 0 to 1; Setup brings it into range.
  AutoPrefsProxy::Instance->SavePrefData(_prefsKey.SelectedKey(),
                                         static_cast<double>(_scrollRect->NormalizedPosition().x));
}

void TweenScrollRect::Scroll() {
  // Stopped before the start is read, so that two tweens never drive the view together.
  _scrollTween.Kill();
  Ref<ScrollView> view = _scrollRect;
  float start = view->NormalizedPosition().x;
  // From 0.2 with a target of 0.5, a relative glide ends at 0.7 and an absolute one at 0.5. The
  // start is read now, before the delay runs.
  float end = _scrollData->isRelative ? start + _scrollData->targetNormalizedPosition
                                      : _scrollData->targetNormalizedPosition;
  _scrollTween = Tweens::Value<float>(
                     &*view, start, end, _scrollData->duration,
                     [view](float position) { view->SetHorizontalNormalizedPosition(position); })
                     .Delay(_scrollData->delay)
                     .Ease(_scrollData->easeType)
                     .Loops(_scrollData->loopCount, _scrollData->loopType);
}

}  // namespace Coloring
