/*
 * Turns pointer, scroll and play calls into short tweens and sounds. Tweens are found again
 * through the object or component they were started on, or through a kept handle, so that a new
 * gesture can end the old motion. The music's two fades share the volume reached so far, and a
 * swipe hands its last x from one scroll event to the next. The helpers at the end convert
 * colours, times and day counts and keep no state.
 */
#include "shell/books/ShellWidgets.h"

#include "engine/localization/Localization.h"
#include "engine/tween/Tweens.h"
#include "shell/services/preferences/UserPreferences.h"
#include "ui/widgets/ComponentExtensions.h"

namespace Vezododod::ZoltGame::Legacy {

void CustomButton::OnEnable() {
  // A press cut short by OnDisable can leave the overlay active, so each enable starts with it
  // hidden.
  if (pressed) {
    pressed->SetAlpha(0);
    pressed->Object().SetActive(false);
  }
}

void CustomButton::OnDisable() {
  Tweens::Kill(Ref<const Owner>(&Object()));
  if (pressed) Tweens::Kill(pressed);
  // The killed tween may have left the button anywhere between full size and `scaleFactor`, so
  // full size is put back.
  if (scale) Object().SetLocalScale(Vec3(1));
}

void CustomButton::OnPointerDown(PointerEvent&) {
  onPointerDown();
  if (scale) Tweens::Scale(Object(), {scaleFactor, scaleFactor, 1}, pressTime);
  if (pressed) {
    pressed->Object().SetActive(true);
    pressed->SetAlpha(0);
    Tweens::Fade(pressed, 1.0f, pressTime);
  }
}

void CustomButton::OnPointerUp(PointerEvent&) {
  onPointerUp();
  if (scale) Tweens::Scale(Object(), {1, 1, 1}, releaseTime);
  if (pressed) {
    Tweens::Kill(pressed);
    pressed->SetAlpha(0);
    Ref<CanvasGroup> overlay = pressed;
    Tweens::Fade(pressed, 0.0f, releaseTime).OnComplete(this, [overlay] {
      if (overlay) overlay->Object().SetActive(false);
    });
  }
}

void CustomButton::OnPointerClick(PointerEvent&) {
  // A click handler may destroy this button, so the reference is tested before a member is read
  // again.
  Ref<CustomButton> self = this;
  onClick();
  if (self && clickSound)
    ComponentExtensions::PlaySound(audioTarget ? *audioTarget : *this, clickSound, volume);
}

void ButtonSound::OnPointerClick(PointerEvent&) {
  if (audioClip) {
    ComponentExtensions::PlaySound(parent ? *parent : *this, audioClip,
                                   UserPreferences::Instance()->SoundFXVolume());
  }
}

void ToggleController::toggle(bool value) {
  if (toggleOn) toggleOn->SetActive(value);
  if (toggleOff) toggleOff->SetActive(!value);
}

void BackgroundMusic::Play() {
  volume = 0;
  if (!audioSource) {
    audioSource = Object().AddComponent<AudioSource>();
    // Only a source made here gets the clip and the loop; one assigned beforehand keeps its own.
    audioSource->SetClip(audioClip);
    audioSource->SetLoop(true);
    audioSource->SetVolume(0);
  }
  if (!audioSource->IsPlaying()) {
    audioSource->SetVolume(0);
    audioSource->Play();
  }
  // Ends a fade-out still running, which would pull the volume against this fade. The callback
  // below uses `this`, which is why OnDestroy kills the tween as well.
  Tweens::Kill(this);
  Ref<AudioSource> source = audioSource;
  Tweens::Value<float>(this, 0, Level, FadeSeconds, [this, source](float level) {
    volume = level;
    if (source) source->SetVolume(level);
  });
}

void BackgroundMusic::Stop() {
  if (!audioSource) return;
  Tweens::Kill(this);
  Ref<AudioSource> source = audioSource;
  // Starts from the volume the last fade reached: stopped at 0.15, the music sinks from 0.15
  // without jumping to Level first.
  Tweens::Value<float>(this, volume, 0, FadeSeconds, [this, source](float level) {
    volume = level;
    if (source) source->SetVolume(level);
  }).OnComplete(this, [source] {
    if (source) source->Stop();
  });
}

void FollowOnSwipe::OnFirstFrame() {
  int n = static_cast<int>(followingObjects.size());
  _distanceAll = distance * n;
  for (int i = 0; i < n; ++i) {
    if (!followingObjects[i]) continue;
    Vec3 at = followingObjects[i]->LocalPosition();
    followingObjects[i]->SetLocalPosition({distance * i, at.y, 0});
  }
  // Centres the row. Five objects 2 apart stand at 0 to 8, and the row moves to 1 - 5 = -4, which
  // brings the third to the middle. Four objects give -4 as well, and again the third is in the
  // middle, with two before it and one after.
  _halfDistance = n % 2 ? distance / 2 - _distanceAll / 2 : -_distanceAll / 2;
  Vec3 own = Object().LocalPosition();
  Object().SetLocalPosition({_halfDistance, own.y, own.z});
}

void FollowOnSwipe::OnEnable() {
  if (!_scroll) return;
  _scroll->BeginScrollHandler.Add(this, [this](Vec2 at) {
    _lastX = at.x;
    OnBegin(at);
  });
  _scroll->ContinueScrollHandler.Add(this, [this](Vec2 at) {
    ScrollMove(at.x - _lastX, false);
    _lastX = at.x;
  });
  _scroll->EndScrollHandler.Add(this, [this](Vec2) { ScrollTween(); });
}

void FollowOnSwipe::OnDisable() {
  if (!_scroll) return;
  _scroll->BeginScrollHandler.RemoveAllOf(this);
  _scroll->ContinueScrollHandler.RemoveAllOf(this);
  _scroll->EndScrollHandler.RemoveAllOf(this);
}

void FollowOnSwipe::OnBegin(Vec2) { _clampTween.Kill(); }

void FollowOnSwipe::ScrollMove(float moved, bool isUpdate) {
  for (const Ref<SceneObject>& object : followingObjects) {
    if (!object || _distanceAll <= 0) continue;
    Vec3 at = object->LocalPosition();
    // Wraps x into the row's length: with a length of 10, -1 becomes 9 and 11 becomes 1. The move
    // is added after the wrap, so an object may stand outside the range until the next call.
    float x = std::clamp(at.x - _distanceAll * std::floor(at.x / _distanceAll), 0.0f, _distanceAll);
    object->SetLocalPosition({x + (isUpdate ? 0 : moved / speed), at.y, 0});
  }
}

void FollowOnSwipe::ScrollTween() {
  _clampTween.Kill();
  // A higher `speed` means a shorter move: with `distance` 2, a speed of 8 gives 2, one place, and
  // a speed of 1 gives 16.
  float by = distance / (speed * 0.125f);
  engine::Sequence sequence = Tweens::Sequence();
  for (const Ref<SceneObject>& object : followingObjects) {
    if (object) sequence.Join(Tweens::LocalMoveX(object, object->LocalPosition().x + by, 0.5f));
  }
  // The tweens carry objects past the row's end; the call with no movement only wraps them back.
  sequence.Ease(Ease::OutBack).OnUpdate(this, [this] { ScrollMove(0, true); });
  _clampTween = sequence;
}

std::string Misc::ColorToHex(Color32 color) {
  return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

Color Misc::HexToColor(const std::string& hex) {
  auto byte = [&hex](size_t at) {
    // A pair that is cut off counts as 0, so "FF80" gives red 1, green 0.502 and blue 0. The
    // digits must start at once: on "#F" std::stoi throws.
    return hex.size() >= at + 2 ? std::stoi(hex.substr(at, 2), nullptr, 16) / 255.0f : 0.0f;
  };
  return {byte(0), byte(2), byte(4), 1};
}

int Misc::UnixTime(std::chrono::system_clock::time_point date) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count());
}

std::string Misc::GetDaysString(int days, int size) {
  // Everything outside 1 to 4 takes the last term, so 0, 5 and 21 all read "days_4".
  const char* term = days == 1 ? "days_1" : days >= 2 && days <= 4 ? "days_234" : "days_4";
  std::string number =
      size > 0 ? fmt::format("<size={}>{}</size>", size, days) : std::to_string(days);
  return Localization::Format(term, {number});
}

int Misc::GetSDKInt() {
  throw std::runtime_error("the system's build version has no SDK_INT here");
}

}  // namespace Vezododod::ZoltGame::Legacy
