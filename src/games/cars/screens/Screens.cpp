#include "games/cars/screens/Screens.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/device/Device.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Body.h"
#include "engine/render/view/Camera.h"
#include "games/cars/scenes/ScenesManager.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Cars {

void ScreenController::OnCreate() {
  if (Instance && &*Instance != this) {
    Object().Destroy();
    return;
  }
  Instance = this;
}

void ScreenController::OnFirstFrame() {
  if (!engine::Camera::Main()) return;
  ScreenType = Cars2::_Utils::CurrentScreenType();
  // A child watching the cars rock should not see the screen go dark.
  engine::Device::KeepsScreenAwake() = true;
}

void ScreenController::OnDestroy() {
  if (Instance && &*Instance == this) Instance = {};
}

void LoadingScreen::OnEnable() { ScenesManager::OnLoadingDone.Add(this, &LoadingScreen::Show); }

void LoadingScreen::OnDisable() { ScenesManager::OnLoadingDone.Remove(this, &LoadingScreen::Show); }

void LoadingScreen::OnDestroy() {
  if (instance && &*instance == this) instance = {};
}

void LoadingScreen::Show() {
  if (_hidden) return;
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(true);
  SetActiveAllCanvases(false);
}

void LoadingScreen::Hide() {
  _hidden = true;
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
  SetActiveAllCanvases(true);
}

void LoadingScreen::SetActiveAllCanvases(bool value) {
  for (const Ref<SceneObject>& content : hideContent) {
    if (content) content->SetActive(value);
  }
}

void LoadingScreen::HideCurrent() {
  if (instance) {
    instance->Hide();
  } else {
    Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
  }
}

void ArshipMove::OnFirstFrame() {
  Tweens::Kill(Ref<SceneObject>(&Object()));
  StartRoutine(Bob());
}

Task<> ArshipMove::Bob() {
  // Each leg from where the last one ended, so the airship never jumps.
  while (true) {
    co_await Tweens::MoveY(&Object(), Object().Position().y + 1, time).Ease(Ease::InSine);
    co_await Tweens::MoveY(&Object(), Object().Position().y - 1, time).Ease(Ease::OutSine);
  }
}

void Body2dChangeSimulated::GatherBodies() {
  if (_gathered) return;
  _gathered = true;
  for (const Ref<engine::Body>& body : Object().GetComponents<engine::Body>()) {
    _bodies2D.push_back(body);
  }
}

void Body2dChangeSimulated::OnFirstFrame() { DisableSimulated(); }

void Body2dChangeSimulated::OnEnable() {
  ScenesManager::OnTrackLoaded.Add(this, &Body2dChangeSimulated::EnableSimulated);
  ScenesManager::OnGarageLoaded.Add(this, &Body2dChangeSimulated::DisableSimulated);
}

void Body2dChangeSimulated::OnDisable() {
  ScenesManager::OnTrackLoaded.Remove(this, &Body2dChangeSimulated::EnableSimulated);
  ScenesManager::OnGarageLoaded.Remove(this, &Body2dChangeSimulated::DisableSimulated);
}

void Body2dChangeSimulated::EnableSimulated() {
  GatherBodies();
  for (const Ref<engine::Body>& body : _bodies2D) {
    if (body) body->SetEnabled(true);
  }
}

void Body2dChangeSimulated::DisableSimulated() {
  GatherBodies();
  for (const Ref<engine::Body>& body : _bodies2D) {
    if (body) body->SetEnabled(false);
  }
}

namespace Misc {

namespace {

int Byte(float channel) { return static_cast<int>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }

int HexByte(std::string_view hex, size_t at) {
  int value = 0;
  if (hex.size() >= at + 2) std::from_chars(hex.data() + at, hex.data() + at + 2, value, 16);
  return value;
}

}  // namespace

std::string ColorToHex(Color color) {
  return fmt::format("{:02X}{:02X}{:02X}", Byte(color.r), Byte(color.g), Byte(color.b));
}

Color HexToColor(std::string_view hex) {
  return {HexByte(hex, 0) / 255.f, HexByte(hex, 2) / 255.f, HexByte(hex, 4) / 255.f, 1};
}

int UnixTime(std::chrono::system_clock::time_point date) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count());
}

std::string GetDaysString(int days, int size) {
  const char* term = days == 1 ? "days_1" : days >= 2 && days <= 4 ? "days_234" : "days_4";
  std::string number =
      size >= 1 ? fmt::format("<size={}>{}</size>", size, days) : std::to_string(days);
  return engine::Localization::Format(term, {number});
}

}  // namespace Misc

}  // namespace Cars
