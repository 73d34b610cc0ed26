/*
 * Keeps the list of started tweens and advances it once a frame. Add lists a tween, first finding
 * or making the driver's object when there is no driver; OnFrame drops the stopped tweens, then
 * updates the rest.
 */
#include "ui/tween/Driver.h"

#include "engine/tasks/Phase.h"

namespace TweenUI {
namespace {

constexpr const char* ObjectName = "Tween";

std::vector<std::shared_ptr<Base>> tweens;
Ref<Driver> instance;

const FrameStep forget(Phase::Shutdown, [] { tweens.clear(); });

}  // namespace

const std::vector<std::shared_ptr<Base>>& Driver::Listed() { return tweens; }

void Driver::Add(std::shared_ptr<Base> tween) {
  if (!instance) {
    Ref<SceneObject> object = FindObject(std::string("/") + ObjectName);
    if (!object) object = SceneObject::Create(ObjectName);
    object->KeepAcrossScenes();
    instance = object->GetOrAddComponent<Driver>();
  }
  if (!std::exchange(tween->_listed, true)) tweens.push_back(std::move(tween));
}

void Driver::OnFrame() {
  // Any other Driver stays idle, or tweens would advance twice a frame.
  if (instance != this) return;
  // Clearing the flag of a tween about to be dropped lets Add list it again later.
  for (const auto& tween : tweens) tween->_listed = !tween->stop;
  std::erase_if(tweens, [](const auto& tween) { return tween->stop; });
  ForEach([](Base& tween) {
    try {
      // An earlier tween of this pass may have stopped this one.
      if (!tween.stop) tween.Update();
    } catch (...) {
      // It would only fail again in every frame.
      ReportCaught("a tween", tween.target ? tween.target->LogName() : "");
      tween.Stop();
    }
  });
}

}  // namespace TweenUI
