/*
 * Exercises pieces of the cars game on demand and reports what came of it. Each operation acts on
 * a real object, reads the result back from it, and passes one line of text to Say, which logs it
 * and shows it on the label if there is one. Operations that need a pool, car, wheel or upgrade
 * say so and stop when it is not set.
 */
#include "games/cars/utilities/CarsParts.h"

#include "core/scene/Singleton.h"
#include "games/cars/track/TracksGenerator.h"
#include "games/cars/utilities/Singleton.h"

namespace Cars {

// One of each kind of singleton, to be found or made.
class PartsGarage : public ::Singleton<PartsGarage> {
  ENGINE_COMPONENT(PartsGarage, Component);
};
class PartsTrack : public Cars::Singleton<PartsTrack> {
  ENGINE_COMPONENT(PartsTrack, Component);
};

namespace {

std::string Joined(const std::vector<int>& items) {
  std::string text;
  // The space goes before each item but the first, so none trails at the end.
  for (int item : items) text += (text.empty() ? "" : " ") + std::to_string(item);
  return text;
}

std::string Point(Vec3 p) { return fmt::format("({:.2f}, {:.2f})", p.x, p.y); }

}  // namespace

void CarsParts::Say(std::string text) {
  Log::Info("{}", text);
  if (_label) _label->SetText(std::move(text));
}

void CarsParts::DrawUniqueOrder() {
  // The counter is the seed, so successive draws use different seeds.
  RandomStream random(static_cast<uint64_t>(++_draws));
  std::string said =
      "1 2 3 → " + Joined(TracksGenerator::UniqueRandomArray<int>({1, 2, 3}, random));
  try {
    // Equal items are expected to be refused; the error's parameter name is then added to the
    // line, and without an error the line ends after the order.
    TracksGenerator::UniqueRandomArray<int>({4, 4}, random);
  } catch (const ArgumentError& error) {
    said += fmt::format(" · 4 4 refused ({})", error.parameter);
  }
  Say(said);
}

void CarsParts::FindSingletons() {
  Ref<PartsGarage> garage = PartsGarage::Instance();
  Ref<PartsTrack> track = PartsTrack::Instance();
  Say(fmt::format("{} · {}", garage ? garage->Object().Name() : "none",
                  track ? track->Object().Name() : "none"));
}

void CarsParts::ShowPoolCorners() {
  if (!_pool) return Say("No pool");
  Say(fmt::format("{} {} {} {}", Point(_pool->GetTopLeftVertexWorldPosition()),
                  Point(_pool->GetTopRightVertexWorldPosition()),
                  Point(_pool->GetBottomLeftVertexWorldPosition()),
                  Point(_pool->GetBottomRightVertexWorldPosition())));
}

void CarsParts::ResetPool() {
  if (!_pool) return Say("No pool");
  _pool->ResetVariables();
  // Read after the reset, so the height shown is the one the reset left.
  Say(fmt::format("Height {:.2f}", _pool->DefaultWaterHeight()));
}

void CarsParts::ChangeFrontWheel() {
  if (!_car || !_wheel) return Say("No car");
  // The wheel object's name serves as its key. The key is changed first and the object set after
  // it, then both the key and the slot's scale are read back from the car; a missing slot shows as
  // 0.00.
  std::string key = _wheel->Name();
  _car->ChangeWheel(key, WheelPosition::Front);
  _car->SetWheel(WheelPosition::Front, *_wheel);
  Ref<SceneObject> slot = _car->Object().FindDescendant(CarView::SlotName(WheelPosition::Front));
  Say(fmt::format("Front wheel {} · scale {:.2f}", _car->GetWheelKey(WheelPosition::Front),
                  slot ? slot->LocalScale().x : 0.f));
}

void CarsParts::ToggleUpgrade() {
  if (!_car || !_upgrade) return Say("No car");
  // The car's own list decides which way to toggle, so no separate flag can fall out of step with
  // it.
  if (_car->upgrades.empty()) {
    _upgrade->Object().SetActive(true);
    _car->AddUpgrade(_upgrade);
  } else {
    // Taken off the car before its object is switched off, the reverse of the order used to add
    // it.
    _car->RemoveUpgrade(_upgrade->key);
    _upgrade->Object().SetActive(false);
  }
  std::string said = fmt::format("Upgrades {}", _car->upgrades.size());
  for (const UpgradeModel& each : _car->upgrades) {
    said += fmt::format(" · {} {} at ({:.2f}, {:.2f}, {:.2f})", each.key, each.type,
                        each.position.x, each.position.y, each.position.z);
  }
  Say(said);
}

}  // namespace Cars
