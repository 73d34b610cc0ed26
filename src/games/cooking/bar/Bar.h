// The bar: a blender that takes a few ingredients and a button that blends them into a glass of
// layered juice, which a character can hold.
#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "games/cooking/common/Behaviours.h"
#include "games/cooking/stack/Stack.h"
#include "games/cooking/tasks/TaskBridge.h"
#include "kit/spawners/Spawners.h"

namespace Cooking {

// The colours of a drink, in the order its ingredients went in.
struct ColorData {
  std::vector<Color> Colors;
};
using OrrinEventColors = Event<ColorData>;

// Keeps the blender's ingredients in order, and sends their colours when it is pressed.
class BarContainerVisualization : public Component, public IContainerVisualization {
 public:
  void SetData(Ref<ColorIdentifierData> data) override { _colorIdentifierData = data; }
  void CollectIdentifier(const IObjectIdentifier& identifier) override;
  void ResetVisualization() override { _containers.clear(); }
  void DispatchJuiceFill();

 private:
  OrrinEventColors _paintObjects;
  // What each ingredient stands for, in the order they went in.
  std::vector<std::vector<int>> _containers;
  Ref<ColorIdentifierData> _colorIdentifierData;

  ENGINE_COMPONENT(BarContainerVisualization, Component, Fields(_paintObjects),
                   Operations(ResetVisualization, DispatchJuiceFill));
};

// A count shared by all who hold the asset, until it is reset.
class CounterCheckerData : public ConfigAsset {
 public:
  void Add(int number) { _currentValue += number; }
  bool CheckCondition() const { return _currentValue < _maxValue; }
  void ResetCondition() { _currentValue = 0; }
  int Current() const { return _currentValue; }
  int Max() const { return _maxValue; }

 private:
  int _maxValue = 3;
  int _currentValue = 0;

  ENGINE_TYPE(CounterCheckerData, ConfigAsset, Fields(_maxValue));
};

class CounterCheckerDataModifier : public Component {
 public:
  // Raises `_counted` on every call that leaves the count at its maximum or above.
  void AddNumber(int number);
  void ResetCounter() {
    if (_counterCheckerData) _counterCheckerData->ResetCondition();
  }

 private:
  kit::Config<CounterCheckerData> _counterCheckerData;
  Event<> _counted;

  ENGINE_COMPONENT(CounterCheckerDataModifier, Component, Fields(_counterCheckerData, _counted),
                   Operations(AddNumber, ResetCounter));
};

// Met by a matching ingredient while the blender has room.
class BlenderTaskPurpose : public tasks::TaskPurpose {
 public:
  bool Passed(Ref<tasks::ITaskPurposeData> data) override;

 private:
  IdentifiersData _correctlyData;
  kit::Config<CounterCheckerData> _counterCheckerData;

  ENGINE_TYPE(BlenderTaskPurpose, TaskPurpose, Fields(_correctlyData, _counterCheckerData));
};

class BlenderButtonVisualizationData : public ConfigAsset {
 public:
  Color ButtonBackgroundColor() const { return _buttonBackgroundColor; }
  Color ButtonFrontColor() const { return _buttonFrontColor; }
  Vec3 VectorAngle() const { return _vectorAngle; }
  float TimeTransformation() const { return _timeTransformation; }

 private:
  Color _buttonBackgroundColor, _buttonFrontColor;
  Vec3 _vectorAngle;
  float _timeTransformation = 0.3f;

  ENGINE_TYPE(BlenderButtonVisualizationData, ConfigAsset,
              Fields(_buttonBackgroundColor, _buttonFrontColor, _vectorAngle, _timeTransformation));
};

// Tints and turns the blender's button to show whether it may be pressed.
class BlenderButtonVisualization : public Component {
 public:
  void ChangeButtonState(kit::Config<BlenderButtonVisualizationData> data);
  int Changes() const { return _changes; }

 private:
  void OnDestroy() override { _sequence.Kill(); }

  std::vector<Ref<SpriteRenderer>> _buttonBackground;
  Ref<SpriteRenderer> _buttonFront;
  Ref<SceneObject> _buttonTransform;
  Tween _sequence;
  uint64_t _currentVisualizationId = 0;
  int _changes = 0;

  ENGINE_COMPONENT(BlenderButtonVisualization, Component,
                   Fields(_buttonBackground, _buttonFront, _buttonTransform),
                   Operations(ChangeButtonState));
};

// Shows a drink as layers that rise in the glass, the first ingredient at the bottom.
class GlassFill : public Component,
                  public kit::IValueSetter<std::vector<Color>>,
                  public kit::IResettableBehaviour {
 public:
  void SetValue(std::vector<Color> colors) override;
  void AddSprites(Ref<SceneObject> spawned);
  void Fill();
  void ResetToDefault() override;
  void CacheCollider(Ref<Collider> collider) { _collider = collider; }
  void ResetCollider() { _collider = nullptr; }
  void SetCharacterGlassColor();
  const std::vector<Ref<SpriteRenderer>>& Layers() const { return _sprites; }

 private:
  void OnDestroy() override { _fillSequence.Kill(); }

  float _maxHeight = 5, _fillDuration = 2, _defaultYPosition = -4;
  Ref<kit::ISpawnerBehaviour<Ref<SceneObject>>> _spawnerBehaviour;
  Event<> _colorSetted, _glassFilled;
  Ref<Collider> _collider;
  std::vector<Ref<SpriteRenderer>> _sprites;
  std::vector<Color> _takenColors;
  Tween _fillSequence;

  ENGINE_COMPONENT(GlassFill, Component,
                   Fields(_maxHeight, _fillDuration, _defaultYPosition, _spawnerBehaviour,
                          _colorSetted, _glassFilled, _sprites),
                   Operations(AddSprites, Fill, ResetToDefault, CacheCollider, ResetCollider,
                              SetCharacterGlassColor));
};

// Hands a drink's colours to the glass made for it.
class GlassFillerHandler : public Component {
 public:
  void ConfigureVisualizationProduct(Ref<SceneObject> product);
  void FillGlass(ColorData colorData);

 private:
  Ref<kit::IValueSetter<std::vector<Color>>> _glassColorFiller;

  ENGINE_COMPONENT(GlassFillerHandler, Component, Fields(_glassColorFiller),
                   Operations(ConfigureVisualizationProduct, FillGlass));
};

struct MaterialColor {
  std::shared_ptr<Material> Material;
  std::vector<Color> Colors;
};

// Gives a material its colours as an array and their count.
class MaterialColorArraySetter : public Component, public kit::IValueSetter<MaterialColor> {
 public:
  void SetValue(MaterialColor materialColor) override;

 private:
  std::string _colorArrayName = "_Colors", _colorArrayCountName = "_ColorsCount";

  ENGINE_COMPONENT(MaterialColorArraySetter, Component,
                   Fields(_colorArrayName, _colorArrayCountName));
};

// Shows a drink as a shaded glass: one material whose shader paints the colours in bands.
class GlassColorFiller : public Component, public kit::IValueSetter<std::vector<Color>> {
 public:
  void SetValue(std::vector<Color> colors) override;
  void CacheCollider(Ref<Collider> collider) { _collider = collider; }
  void ResetCollider() { _collider = nullptr; }
  void SetCharacterGlassMaterial();

 private:
  Event<> _colorSet;
  Ref<SpriteRenderer> _glassFillSprite;
  std::shared_ptr<Shader> _shader;
  std::shared_ptr<Texture> _texture;
  Ref<kit::IValueSetter<MaterialColor>> _colorSetter;
  Ref<Collider> _collider;

  ENGINE_COMPONENT(GlassColorFiller, Component,
                   Fields(_colorSet, _glassFillSprite, _shader, _texture, _colorSetter),
                   Operations(CacheCollider, ResetCollider, SetCharacterGlassMaterial));
};

// Refuses while an ingredient is still in the air on its way into the blender.
class IngredientJumpingFilter : public Component,
                                public kit::IFilterBehaviour,
                                public kit::IResettableBehaviour {
 public:
  bool IsPermitted() override { return _jumpingObjectsCount == 0; }
  void ResetToDefault() override { _jumpingObjectsCount = 0; }
  void Change(int delta) { _jumpingObjectsCount = std::max(0, _jumpingObjectsCount + delta); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  int _jumpingObjectsCount = 0;

  ENGINE_COMPONENT(IngredientJumpingFilter, Component, Operations(ResetToDefault));
};

// The places in the blender where ingredients land, one after the other.
class IngredientsPositionProvider : public Component, public kit::IProvider<Vec2> {
 public:
  Vec2 Get() override;
  void SetProviderToObject(Ref<SceneObject> target);

 private:
  std::vector<Vec2> _positions;
  int _currentPositionIndex = 0;

  ENGINE_COMPONENT(IngredientsPositionProvider, Component, Fields(_positions),
                   Operations(SetProviderToObject));
};

class IngredientsPositionSetter : public Component {
 public:
  void SetProvider(Ref<kit::IProvider<Vec2>> provider) { _positionProvider = provider; }
  void SetPosition();

 private:
  Ref<kit::IPositionSetter> _positionSetter;
  Ref<kit::IProvider<Vec2>> _positionProvider;

  ENGINE_COMPONENT(IngredientsPositionSetter, Component, Fields(_positionSetter, _positionProvider),
                   Operations(SetPosition));
};

// Refuses while the glass is being dragged.
class GlassDraggingFilter : public Component, public kit::IFilterBehaviour {
 public:
  bool IsPermitted() override { return !_draggable || !_draggable->IsDragging(); }
  void SetGlassObject(Ref<SceneObject> glass) {
    _draggable = glass ? glass->GetComponent<IDraggable>() : nullptr;
  }

 private:
  Ref<IDraggable> _draggable;

  ENGINE_COMPONENT(GlassDraggingFilter, Component, Operations(SetGlassObject));
};

// Splashes in the colours of the drink.
// Raises the event of the matching item nearest to it, of those under it; its default event when
// none matches.
class BarItemsCapturedColliderDispatcher : public EventDispatchByCapturedColliders {
 public:
  void DispatchEventByCollider() override;

  ENGINE_COMPONENT(BarItemsCapturedColliderDispatcher, EventDispatchByCapturedColliders);
};

class ParticleGradientSetter : public Component {
 public:
  void SetGradient(ColorData colorData);
  void SetColorParticle();
  const Gradient& GetGradient() const { return _gradient; }

 private:
  std::vector<Ref<ParticleSystem>> _particleSystems;
  Gradient _gradient;

  ENGINE_COMPONENT(ParticleGradientSetter, Component, Fields(_particleSystems),
                   Operations(SetGradient, SetColorParticle));
};

}  // namespace Cooking
