// The objects by which a tile shows the state of its pack. Every one of them may be left out.
#pragma once

#include "content/items/ProgressVisualizer.h"
#include "content/packs/DownloadableGame.h"
#include "engine/pointers/PointerEvent.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace Common::ContentPackDownload {

// Switches a tile's scene objects on and off to match the state of its pack, and fades overlays on
// two of them while a finger is down. The Toggle calls change one object and leave the rest alone;
// derived classes override the virtual ones to bring in objects of their own. OverlaidButtons
// supplies the fades for the overlay type its subclasses name. GameItemButtonsAdditiveFader drives
// them from pointer events through the base class, so it works with either kind of overlay.
class GameItemButtons : public Component {
 public:
  virtual void VisualizeGameState(GameState state);
  void UpdateProgressVisualizer(float fraction);

  virtual void ResetAllStates();
  // Showing one of these four hides all else.
  void SetLockButtonState(bool on);
  virtual void SetDownloadButtonState(bool on);
  virtual void SetDownloadedButtonState(bool on);
  virtual void SetProgressVisualizerState(bool on);

  virtual void ToggleLockButtonState(bool on) { Toggle(lockButton, on); }
  virtual void ToggleDownloadButtonState(bool on) { Toggle(downloadButton, on); }
  virtual void ToggleProgressVisualizerState(bool on);
  // Does nothing here, as this set has no object for a downloaded pack; SettingsGameItemUIButtons
  // overrides it with one.
  virtual void ToggleDownloadedButtonState(bool on) {}
  void SetPlayButtonState(bool on) { Toggle(_playButton, on); }
  void SetObjectsStateOnDownload(bool on);
  void SetObjectsStateOnDownloadCompleted(bool on);

  // Empty because the base set owns no overlays, so a caller may fade a set without knowing
  // whether it has them.
  virtual void FadeDownloadAdditive(float alpha, float duration) {}
  virtual void FadeLockAdditive(float alpha, float duration) {}
  virtual void FadeAllAdditives(float alpha, float duration);

  void SetLockObject(Ref<SceneObject> object) { lockButton = object; }
  void SetDownloadObject(Ref<SceneObject> object) { downloadButton = object; }

  bool IsDownloaded = false;

 protected:
  static void Toggle(const Ref<SceneObject>& object, bool on) {
    // Skipping a missing object is what lets a scene leave it out.
    if (object) object->SetActive(on);
  }
  // `fade` belongs to the caller and outlives the call, so a new fade can stop the one still
  // running. Without the kill, a quick press and release would leave two tweens pulling one alpha
  // both ways.
  static void FadeOverlay(const auto& overlay, const Ref<SceneObject>& button, Tween& fade,
                          float alpha, float duration) {
    if (!overlay || !button) return;
    fade.Kill();
    fade = Tweens::Fade(overlay, alpha, duration);
  }

  Ref<ProgressVisualizer> progressVisualizer;
  Ref<SceneObject> lockButton, downloadButton;

 private:
  Ref<SceneObject> _playButton;
  std::vector<Ref<SceneObject>> _objectsToEnableOnDownload, _objectsToDisableOnDownload,
      _objectsToEnableOnDownloadCompleted;

  ENGINE_COMPONENT(GameItemButtons, Component,
                   Fields(progressVisualizer, lockButton, downloadButton, _playButton,
                          _objectsToEnableOnDownload, _objectsToDisableOnDownload,
                          _objectsToEnableOnDownloadCompleted));
};

// A set with overlays that darken its lock and download buttons under a finger.
template <class Overlay>
class OverlaidButtons : public GameItemButtons {
 public:
  void FadeDownloadAdditive(float alpha, float duration) override {
    FadeOverlay(_downloadAdditive, downloadButton, _downloadAdditiveFadeTween, alpha, duration);
  }
  void FadeLockAdditive(float alpha, float duration) override {
    FadeOverlay(_lockAdditive, lockButton, _lockAdditiveFadeTween, alpha, duration);
  }
  void SetLockAdditive(Ref<Overlay> overlay) { _lockAdditive = overlay; }
  void SetDownloadAdditive(Ref<Overlay> overlay) { _downloadAdditive = overlay; }

 protected:
  // Protected so that the concrete classes can register them as fields, since this template
  // registers nothing itself.
  Ref<Overlay> _lockAdditive, _downloadAdditive;

 private:
  // One tween for each overlay, so that fading one does not cut the other short.
  Tween _lockAdditiveFadeTween, _downloadAdditiveFadeTween;
};

class GameItemSpriteButtons : public OverlaidButtons<SpriteRenderer> {
  ENGINE_COMPONENT(GameItemSpriteButtons, GameItemButtons,
                   Fields(_lockAdditive, _downloadAdditive));
};

class GameItemUIButtons : public OverlaidButtons<UiImage> {
  ENGINE_COMPONENT(GameItemUIButtons, GameItemButtons, Fields(_lockAdditive, _downloadAdditive));
};

// For a row of the parents' list, which marks a downloaded pack instead of offering to play it.
class SettingsGameItemUIButtons : public GameItemUIButtons {
 public:
  void VisualizeGameState(GameState state) override;
  void ToggleDownloadedButtonState(bool on) override { Toggle(downloadedButton, on); }

 private:
  Ref<SceneObject> downloadedButton;

  ENGINE_COMPONENT(SettingsGameItemUIButtons, GameItemUIButtons, Fields(downloadedButton));
};

// Shows a button set's overlays while a finger is on the tile.
class GameItemButtonsAdditiveFader : public Component,
                                     public PointerDownHandler,
                                     public PointerUpHandler {
  void OnCreate() override {
    // A set assigned in the scene wins over the one looked up here. The pointer handlers use it
    // unchecked, so one of the two must exist.
    if (!_buttons) _buttons = GetComponent<GameItemButtons>();
  }
  void OnPointerDown(PointerEvent&) override {
    _buttons->FadeAllAdditives(_maxAlpha, _fadeDuration);
  }
  void OnPointerUp(PointerEvent&) override { _buttons->FadeAllAdditives(_minAlpha, _fadeDuration); }

  Ref<GameItemButtons> _buttons;
  // With these defaults a press takes the overlays to an alpha of 0.3 over 0.1, and the release
  // takes them back to 0 in the same time.
  float _fadeDuration = 0.1f, _minAlpha = 0, _maxAlpha = 0.3f;

  ENGINE_COMPONENT(GameItemButtonsAdditiveFader, Component,
                   Fields(_buttons, (_fadeDuration, AtLeast(0)), _minAlpha, _maxAlpha));
};

}  // namespace Common::ContentPackDownload
