/*
 * Passes simple requests on to one wired part, be it a door's animator, a scroll view or a line
 * renderer, and does nothing when that part is missing.
 */
#include "games/planes/outdoor/OutdoorPieces.h"

namespace Planes {

void PlanesGarageNew::OpenGate() {
  if (_gate) _gate->Play(OpenState);
}

void PlanesGarageNew::CloseGate() {
  if (_gate) _gate->Play(CloseState);
}

void PlanesListAnimator::OnScrollValueChange() {
  if (planesListRect) _lastNormalizedPosition = planesListRect->NormalizedPosition().x;
}

void PlaneLineRenderer::OnCreate() {
  // The width to which both resets return.
  if (_lineRenderer) _initialWidthMultiplier = _lineRenderer->Width();
}

void PlaneLineRenderer::TweenWidth(float scale, float duration) {
  // The earlier tween goes first, so that two never pull the width towards different targets.
  _widthTween.Kill();
  if (!_lineRenderer) return;
  _widthTween =
      Tweens::To(_lineRenderer, &LineRenderer::Width, &LineRenderer::SetWidth, scale, duration);
}

void PlaneLineRenderer::IncreaseLineRenderer() {
  if (_lineRenderer) _lineRenderer->SetWidth(_pointWidthMultiplier);
}

void PlaneLineRenderer::ResetLineRenderer() {
  if (_lineRenderer) _lineRenderer->SetWidth(_initialWidthMultiplier);
}

}  // namespace Planes
