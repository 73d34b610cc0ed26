/*
 * Shows a randomly chosen picture in a cloud while the island is open. Opening the island leads to
 * SelectPicture, which fades cloud and picture in; closing hides both at once, and other code may
 * fade them out and be told when that is done. The stored tweens are stopped before new ones
 * start, so that two fades do not pull at the same alpha.
 */
#include "games/boats/activities/constructor/SpeechBubble.h"

#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "games/boats/islands/Island.h"

namespace Boats {

void SpeechBubble::OnFirstFrame() {
  _cloud = GetComponent<SpriteRenderer>();
  _island = Object().GetComponentInParent<Island>(Search::All);
  if (!_cloud || !_island) {
    Log::Error("Sprite Renderer or Island is null");
    // No listeners are attached in this case, so the island's opening and closing leave the bubble
    // alone.
    SetEnabled(false);
    return;
  }
  _island->OnClose().Add(this, &SpeechBubble::OnIslandClose);
  _island->OnOpen().Add(this, &SpeechBubble::OnIslandOpen);
  // A bubble that wakes with its island already open has missed the opening.
  if (Island::Current() == &*_island) SelectPicture();
}

void SpeechBubble::OnIslandOpen() { SelectPicture(); }

void SpeechBubble::StopFades() {
  _cloudAlpha.Kill();
  _pictureAlpha.Kill();
}

void SpeechBubble::SelectPicture() {
  if (_pictures.empty() || !_cloud) return;
  // The last picture is hidden before the draw, as the new one is usually another; the same one
  // may also come up again.
  if (_selectedPicture) _selectedPicture->Object().SetActive(false);
  _selectedPicture = _pictures[Random::Range(0, static_cast<int>(_pictures.size()))];
  if (!_selectedPicture) return;
  _cloud->SetEnabled(true);
  _selectedPicture->Object().SetActive(true);
  // Starts from clear, because a picture hidden at full alpha would otherwise appear at once.
  _selectedPicture->SetAlpha(0);
  FadeIn();
  FadeInWithChildren(ChildrenFadeSeconds);
}

void SpeechBubble::FadeIn() {
  StopFades();
  if (_cloud) _cloudAlpha = Tweens::Fade(_cloud, 1.f, _fadeDuration);
  if (_selectedPicture) _pictureAlpha = Tweens::Fade(_selectedPicture, 1.f, _fadeDuration);
}

void SpeechBubble::FadeInWithChildren(float duration) {
  // Replaces fades already running, so right after FadeIn it is the duration given here that
  // counts.
  StopFades();
  _childrenAlpha.Kill();
  if (!_cloud || !_selectedPicture) return;
  _selectedPicture->Object().SetActive(true);
  _cloud->SetEnabled(true);
  _cloudAlpha = Tweens::Fade(_cloud, 1.f, duration);
  _pictureAlpha = Tweens::Fade(_selectedPicture, 1.f, duration);
  for (auto& child : _selectedPicture->Object().Children()) {
    // FadeOutWithChildren switches the children off, so they must be switched on again before they
    // can show.
    child.SetActive(true);
    if (auto sprite = child.GetComponent<SpriteRenderer>())
      _childrenAlpha = Tweens::Fade(sprite, 1.f, duration);
  }
}

void SpeechBubble::FadeBoth(float alpha, float duration, Callback<> onComplete) {
  StopFades();
  if (_cloud) _cloudAlpha = Tweens::Fade(_cloud, alpha, duration);
  // With no picture there is no fade to wait for: the cloud goes at once and the caller still gets
  // its callback.
  if (!_selectedPicture) {
    if (_cloud) _cloud->SetEnabled(false);
    if (onComplete) onComplete();
    return;
  }
  // The picture's fade reports for both, as the cloud's has the same duration.
  _pictureAlpha =
      Tweens::Fade(_selectedPicture, alpha, duration).OnComplete(this, [this, onComplete] {
        if (_selectedPicture) _selectedPicture->Object().SetActive(false);
        if (_cloud) _cloud->SetEnabled(false);
        if (onComplete) onComplete();
      });
}

void SpeechBubble::FadeOut(Callback<> onComplete) { FadeBoth(0, _fadeDuration, onComplete); }

void SpeechBubble::FadeOutWithChildren(float duration, Callback<> onComplete) {
  _childrenAlpha.Kill();
  // The children vanish at once; only the cloud and the picture itself fade.
  if (_selectedPicture)
    for (auto& child : _selectedPicture->Object().Children()) child.SetActive(false);
  FadeBoth(0, duration, onComplete);
}

void SpeechBubble::OnIslandClose() {
  // The fades end first, so none goes on changing a bubble that is already hidden.
  StopFades();
  if (_selectedPicture) _selectedPicture->Object().SetActive(false);
  if (_cloud) _cloud->SetEnabled(false);
}

}  // namespace Boats
