/*
 * Colours the soup and what it touches, and does small jobs for spices, buckets and counters. An
 * ingredient's identifiers are stored first and looked up as a colour only when one is needed, so
 * the delayed colour event and ColorizeSceneObject read the same stored value. The other
 * components find an interface or component on the object they are given and do nothing if it is
 * absent.
 */
#include "games/cooking/rooms/Rooms.h"

#include "core/signals/Bus.h"

namespace Cooking {

using VezodOdod::SimpleIoC::Modules::Signals::ASignal;
using VezodOdod::SimpleIoC::Modules::Signals::BaseChannel;
using VezodOdod::SimpleIoC::Modules::Signals::Bus;

// Only the scene's signal bridges send and hear these.
struct SoupChannel : BaseChannel {
  struct IngredientAddedInSoup : ASignal<> {};
  struct EmptyPlateClicked : ASignal<> {};
};
struct IceCreamRoomChannel : BaseChannel {
  struct IceCreamBallSpawnedSignal : ASignal<Ref<SceneObject>> {};
  struct IceCreamBallAppearSignal : ASignal<> {};
};
static_assert(
    Bus::Declare<SoupChannel, SoupChannel::IngredientAddedInSoup, SoupChannel::EmptyPlateClicked,
                 IceCreamRoomChannel, IceCreamRoomChannel::IceCreamBallSpawnedSignal,
                 IceCreamRoomChannel::IceCreamBallAppearSignal>());

Color SoupContainerVisualization::CurrentColor() const {
  // Magenta stands in until there are both colour data and a first ingredient.
  if (!_colorIdentifier || !_objectIdentifier) return ColorIdentifierData::Magenta;
  return _colorIdentifier->GetColor(*_objectIdentifier);
}

void SoupContainerVisualization::CollectIdentifier(const IObjectIdentifier& identifier) {
  auto identifiers = identifier.Identifiers();
  // Copied, because the colour is worked out after the delay and can't rely on the caller's
  // reference by then.
  _objectIdentifier.emplace(identifiers.begin(), identifiers.end());
  if (_paintActionDelay <= 0) return RaiseColor();
  // With a delay of 0.5, a second ingredient at 0.3 drops the first call, and one colour is raised
  // at 0.8.
  _tween.Kill();
  _tween = Tweens::DelayedCall(_paintActionDelay, this, &SoupContainerVisualization::RaiseColor);
}

void SoupContainerVisualization::RaiseColor() { _orrinColorEvent(CurrentColor()); }

// A colour still on its way would tint the emptied pot.
void SoupContainerVisualization::ResetVisualization() {
  _tween.Kill();
  _orrinColorEvent(EmptyPot);
}

void SoupContainerVisualization::ColorizeSceneObject(Ref<SceneObject> spawned) {
  auto colorizer = spawned ? spawned->GetComponent<kit::IColorizer>() : nullptr;
  // Takes the colour of the ingredient collected last, even while the pot's own colour event is
  // still waiting.
  if (colorizer) colorizer->SetColor(CurrentColor());
}

void SoupColorChanger::SetCharacterSoupColor() {
  if (!_characterCollider) {
    // Lets go of the proxy of the character served before.
    _colorProxy = nullptr;
    return;
  }
  _colorProxy = _characterCollider->Object().GetComponent<kit::SpriteColorProxy>();
  if (_colorProxy && _soupRenderer) _colorProxy->SetColor(_soupRenderer->GetColor());
}

void SoupSpiceScaleAllower::SetToScale(Ref<SceneObject> target) {
  auto filter = target ? target->GetComponent<kit::DefaultFilter>() : nullptr;
  // Only ever opens the filter; nothing here closes it again.
  if (filter) filter->SetState(true);
}

void BucketStateChanger::SetActiveState(int stateId) {
  for (size_t i = 0; i < _states.size(); ++i)
    if (_states[i]) _states[i]->SetActive(std::cmp_equal(i, stateId));
}

void CounterToObjectSetter::SetValue(Ref<SceneObject> object) {
  auto setter = object ? object->GetComponent<kit::IValueSetter<Ref<kit::ICountable>>>() : nullptr;
  // CounterDispatcher is one such setter: once given the counter, it adds to it directly.
  if (setter) setter->SetValue(_countable);
}

}  // namespace Cooking
