/*
 * Fades the group in and out in real time through one kept tween, so that a new call replaces the
 * fade still running.
 */
#include "shell/books/player/PageCover.h"

#include "engine/tween/Tweens.h"

namespace Vezododod::ZoltGame::Legacy {

void PageCover::Show() {
  if (!_group) return;
  _fade.Kill();
  // A cover caught while fading out is still active and keeps its alpha, so it rises from there
  // without a jump.
  if (!_group->Object().IsActiveSelf()) {
    _group->SetAlpha(0);
    _group->Object().SetActive(true);
  }
  _group->SetBlocksRaycasts(true);
  _fade = Tweens::Fade(_group, _alpha, _showSeconds).Ease(Ease::OutQuad).RealTime();
}

void PageCover::Hide(float seconds) {
  if (!IsShown()) return;
  _fade.Kill();
  _group->SetBlocksRaycasts(false);
  Ref<CanvasGroup> group = _group;
  _fade = Tweens::Fade(_group, 0, seconds).Ease(Ease::InQuad).RealTime();
  _fade.OnComplete(this, [group] {
    if (group) group->Object().SetActive(false);
  });
}

}  // namespace Vezododod::ZoltGame::Legacy
