/*
 * Passes colours, counts and taps between the objects of a bar. The identifiers collected become a
 * list of colours, which a glass paints either as stacked sprites or through one material, and a
 * tap goes to the nearest of the captured colliders. The parts reach each other through setter
 * components and events, so one step often only stores its data and a later one uses it. A missing
 * reference mostly makes a step do nothing instead of failing.
 */
#include "games/cooking/bar/Bar.h"

#include <algorithm>

#include "core/signals/Bus.h"
#include "engine/render/Material.h"

namespace Cooking {

using VezodOdod::SimpleIoC::Modules::Signals::ASignal;
using VezodOdod::SimpleIoC::Modules::Signals::BaseChannel;
using VezodOdod::SimpleIoC::Modules::Signals::Bus;

// Each signal is a type of its own, so those without a payload are still told apart. The
// declaration below names every one of them again.
struct BarChannel : BaseChannel {
  struct PressBlender : ASignal<> {};
  struct EmptyBlenderClicked : ASignal<> {};
  struct FilledBlenderScaleSignal : ASignal<> {};
  struct IngredientSentToBlender : ASignal<Ref<SceneObject>> {};
  struct ConstraintGlassDrag : ASignal<> {};
  // The change of the count of ingredients in the air.
  struct IngredientJumpingToBlender : ASignal<int> {};
};
static_assert(
    Bus::Declare<BarChannel, BarChannel::PressBlender, BarChannel::EmptyBlenderClicked,
                 BarChannel::FilledBlenderScaleSignal, BarChannel::IngredientSentToBlender,
                 BarChannel::ConstraintGlassDrag, BarChannel::IngredientJumpingToBlender>());

// Each call adds an entry, also for a repeated ingredient, so two of the same give two colours.
// Dispatching leaves the list as it is.
void BarContainerVisualization::CollectIdentifier(const IObjectIdentifier& identifier) {
  auto identifiers = identifier.Identifiers();
  _containers.emplace_back(identifiers.begin(), identifiers.end());
}

void BarContainerVisualization::DispatchJuiceFill() {
  ColorData colors;
  for (const auto& identifier : _containers) {
    // Without the colour data each entry still yields a colour, so the number of colours matches
    // the number of ingredients.
    colors.Colors.push_back(_colorIdentifierData ? _colorIdentifierData->GetColor(identifier)
                                                 : ColorIdentifierData::Magenta);
  }
  _paintObjects(colors);
}

void CounterCheckerDataModifier::AddNumber(int number) {
  if (!_counterCheckerData) return;
  _counterCheckerData->Add(number);
  if (!_counterCheckerData->CheckCondition()) _counted();
}

// A missing counter sets no condition, whereas missing data, or data that carries no identifiers,
// fails the task.
bool BlenderTaskPurpose::Passed(Ref<tasks::ITaskPurposeData> data) {
  if (_counterCheckerData && !_counterCheckerData->CheckCondition()) return false;
  auto* identifier = data ? dynamic_cast<IObjectIdentifier*>(data.Get()) : nullptr;
  return identifier && _correctlyData.Compare(identifier->Identifiers());
}

void BlenderButtonVisualization::ChangeButtonState(
    kit::Config<BlenderButtonVisualizationData> data) {
  if (!data) return;
  uint64_t id = data->InstanceId();
  // The id stands for the state already shown or under way, so asking for it again neither
  // restarts the tweens nor counts as a change.
  if (id == _currentVisualizationId) return;
  _currentVisualizationId = id;
  // The former tweens must end first, or they would pull the same colours and rotation towards the
  // old state.
  _sequence.Kill();
  float seconds = data->TimeTransformation();
  engine::Sequence sequence = Tweens::Sequence();
  for (const auto& background : _buttonBackground)
    if (background)
      sequence = sequence.Join(Tweens::Tint(background, data->ButtonBackgroundColor(), seconds));
  if (_buttonFront)
    sequence = sequence.Join(Tweens::Tint(_buttonFront, data->ButtonFrontColor(), seconds));
  if (_buttonTransform)
    sequence = sequence.Join(Tweens::Rotate(_buttonTransform, data->VectorAngle(), seconds));
  _sequence = sequence;
  ++_changes;
}

void GlassFill::SetValue(std::vector<Color> colors) {
  _takenColors = std::move(colors);
  // Only the shortfall is asked for: five colours with three sprites spawn two more. A spawned
  // object counts once AddSprites has taken it in, and surplus sprites stay in the list.
  if (_takenColors.size() > _sprites.size() && _spawnerBehaviour)
    _spawnerBehaviour->Spawn(static_cast<int>(_takenColors.size() - _sprites.size()));
  _colorSetted();
}

void GlassFill::AddSprites(Ref<SceneObject> spawned) {
  if (auto sprite = spawned ? spawned->GetComponent<SpriteRenderer>() : nullptr)
    _sprites.push_back(sprite);
}

void GlassFill::Fill() {
  _fillSequence.Kill();
  engine::Sequence sequence = Tweens::Sequence();
  _fillSequence = sequence;
  // Without a first sprite the fill ends here, and `_glassFilled` does not fire.
  if (_sprites.empty() || !_sprites.front()) return;
  int order = _sprites.front()->Order();
  size_t count = std::min(_takenColors.size(), _sprites.size());
  // The height is shared out by the number of colours: with a `_maxHeight` of 3 and three colours
  // the layers rise by 1, 2 and 3.
  float step = count ? _maxHeight / static_cast<float>(_takenColors.size()) : 0;
  for (size_t i = 0; i < count; ++i) {
    Ref<SpriteRenderer> layer = _sprites[i];
    if (!layer) continue;
    layer->SetColor(_takenColors[i]);
    // The rise is added to where the layer stands now, so a second fill without ResetToDefault in
    // between would lift it further.
    float y = layer->Object().LocalPosition().y + step * static_cast<float>(i + 1);
    sequence.Join(Tweens::LocalMoveY(&layer->Object(), y, _fillDuration));
    // A later layer rises higher and needs a lower order, or it would hide those before it. From
    // order 2, four layers get 2, 1, 0 and 0, as the order does not go below 0 by this count.
    layer->SetOrder(order);
    if (order > 0) --order;
  }
  sequence.OnComplete(this, [this] { _glassFilled(); });
}

void GlassFill::ResetToDefault() {
  // A fill still running would go on moving the layers after they are put back. Their colours and
  // orders are not reset.
  _fillSequence.Kill();
  for (const auto& layer : _sprites) {
    if (!layer) continue;
    Vec3 place = layer->Object().LocalPosition();
    layer->Object().SetLocalPosition({place.x, _defaultYPosition, place.z});
  }
}

void GlassFill::SetCharacterGlassColor() {
  if (!_collider) return;
  auto setter = _collider->Object().GetComponent<kit::IValueSetter<std::vector<Color>>>();
  if (setter) setter->SetValue(_takenColors);
}

void GlassFillerHandler::ConfigureVisualizationProduct(Ref<SceneObject> product) {
  auto setter = product ? product->GetComponent<kit::IValueSetter<std::vector<Color>>>() : nullptr;
  // A product without a setter leaves the former one in place, so FillGlass goes on painting the
  // last glass that had one.
  if (setter) _glassColorFiller = setter;
}

void GlassFillerHandler::FillGlass(ColorData colorData) {
  if (_glassColorFiller) _glassColorFiller->SetValue(colorData.Colors);
}

void MaterialColorArraySetter::SetValue(MaterialColor materialColor) {
  if (!materialColor.Material) return;
  std::vector<Color> colors = materialColor.Colors;
  materialColor.Material->SetColors(_colorArrayName, colors);
  // The count goes with the array each time, so that the shader does not go by the length of an
  // earlier list.
  materialColor.Material->SetFloat(_colorArrayCountName, static_cast<float>(colors.size()));
}

void GlassColorFiller::SetValue(std::vector<Color> colors) {
  if (!_glassFillSprite) return;
  // A new material for each call keeps these colours off other sprites that share the old one.
  auto material = std::make_shared<Material>(_shader);
  if (_texture) material->SetMainTexture(_texture);
  _glassFillSprite->SetMaterial(material);
  if (_colorSetter) _colorSetter->SetValue({material, std::move(colors)});
  _colorSet();
}

void GlassColorFiller::SetCharacterGlassMaterial() {
  if (!_collider || !_glassFillSprite) return;
  auto setter = _collider->Object().GetComponent<kit::ISpriteConfigure>();
  if (setter) setter->SetMaterial(_glassFillSprite->SharedMaterial());
}

// Changes are heard only while the filter is enabled; a jump that starts or ends at another time
// is not counted.
void IngredientJumpingFilter::OnEnable() {
  Bus::GetSignal<BarChannel::IngredientJumpingToBlender>().AddListener(
      this, &IngredientJumpingFilter::Change);
}

void IngredientJumpingFilter::OnDisable() {
  Bus::GetSignal<BarChannel::IngredientJumpingToBlender>().RemoveListenersOf(this);
}

Vec2 IngredientsPositionProvider::Get() {
  if (_positions.empty()) return {};
  // The index moves on before the read, so it names the place last given out.
  _currentPositionIndex =
      kit::NextInTurn(_currentPositionIndex, static_cast<int>(_positions.size()));
  return _positions[_currentPositionIndex];
}

void IngredientsPositionProvider::SetProviderToObject(Ref<SceneObject> target) {
  if (auto setter = target ? target->GetComponent<IngredientsPositionSetter>() : nullptr)
    setter->SetProvider(this);
}

void IngredientsPositionSetter::SetPosition() {
  if (_positionSetter && _positionProvider) _positionSetter->SetPosition(_positionProvider->Get());
}

void BarItemsCapturedColliderDispatcher::DispatchEventByCollider() {
  // A collider met twice keeps its last entry, and the place it was first met.
  std::vector<std::pair<Ref<Collider>, const EventColliderData*>> collected;
  for (const Ref<Collider>& collider : GetCastedColliders()) {
    const EventColliderData* data = GetEventColliderData(collider);
    if (!data) continue;
    auto place = std::ranges::find(collected, collider, &decltype(collected)::value_type::first);
    if (place != collected.end())
      place->second = data;
    else
      collected.emplace_back(collider, data);
  }
  if (collected.empty()) return InvokeDefaultEvent();
  Vec2 here(Object().Position());
  // The distance is to the object's position and not to the collider's edge, so a large collider
  // can lose to a small one whose origin is nearer.
  auto distance = [&](const Ref<Collider>& collider) {
    return glm::distance(Vec2(collider->Object().Position()), here);
  };
  auto nearest = collected.begin();
  // Only a strictly smaller distance replaces the choice, so among equals the one met first gets
  // the event.
  for (auto it = collected.begin(); it != collected.end(); ++it)
    if (distance(it->first) < distance(nearest->first)) nearest = it;
  nearest->second->Collider2DEvent()(nearest->first);
}

void ParticleGradientSetter::SetGradient(ColorData colorData) {
  _gradient.keys.clear();
  size_t count = colorData.Colors.size();
  for (size_t i = 0; i < count; ++i) {
    Color color = colorData.Colors[i];
    color.a = 1;
    // The keys lie at i / count, so the last falls short of 1: three colours give 0, 0.33 and
    // 0.67. An empty list leaves the gradient without keys.
    _gradient.keys.push_back({static_cast<float>(i) / static_cast<float>(count), color});
  }
}

// SetGradient only stores the gradient, so it has to run before this for the particles to take the
// new colours.
void ParticleGradientSetter::SetColorParticle() {
  for (const auto& system : _particleSystems) {
    if (!system) continue;
    system->color.mode = ParticleColor::Mode::OneGradient;
    system->color.maxGradient = _gradient;
  }
}

}  // namespace Cooking
