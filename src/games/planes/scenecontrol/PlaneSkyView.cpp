// Small parts of the planes scenes that follow the plane or the scene: the sky's colours by the
// plane's height, the sorting layer by scene, an object turned as the plane is, and the colour of
// what the hero eats.
#include "engine/Engine.h"
#include "engine/animation/Constraints.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/curves/Gradient.h"
#include "engine/render/renderers/SortingGroup.h"
#include "games/planes/heroes/HeroPieces.h"
#include "games/planes/vehicles/LoadedPlane.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Planes {

// Colours a full-screen two-colour sky by how high the plane flies, from its bottom gradient's
// colour to its top gradient's.
class PlaneSkyView : public Component {
 public:
  void ResetColor() {
    if (!_material) return;
    _material->SetColor("_Color", startColor1);
    _material->SetColor("_Color2", startColor2);
  }

 private:
  void OnFirstFrame() override {
    _plane = LoadedPlane();
    if (_plane) _maxY = _plane->MaxY();
    if (mSkyImage) _material = mSkyImage->SharedMaterial();
    if (!_material) return;
    startColor1 = _material->GetColor("_Color");
    startColor2 = _material->GetColor("_Color2");
  }
  void OnFrame() override {
    if (!_plane) _plane = LoadedPlane();
    if (!_plane) return;
    _aRatioY = _maxY > 0 ? std::max(0.f, _plane->Object().Position().y / _maxY) : 0;
    Color top = mTopGradient.Evaluate(_aRatioY);
    Color bottom = mBottomGradient.Evaluate(_aRatioY);
    if (!mSkyImage || !_material) return;
    _material->SetColor("_Color2", top);
    _material->SetColor("_Color", bottom);
  }
  void OnDestroy() override { ResetColor(); }
  void OnQuit() override { ResetColor(); }

  Ref<canvas::Image> mSkyImage;
  Ref<SceneObject> mCamera;
  Gradient mTopGradient, mBottomGradient;
  Ref<PlaneBehaviour> _plane;
  std::shared_ptr<Material> _material;
  float _maxY = 1;
  Color startColor1, startColor2;
  float _aRatioY = 0;

  ENGINE_COMPONENT(PlaneSkyView, Component,
                   Fields(mSkyImage, mCamera, mTopGradient, mBottomGradient),
                   Operations(ResetColor));
};

// Puts its object's sorting group on the planes' or the outdoor garage's layer, by the scene it
// is in.
class SceneSortingGroupSetter : public Component {
 public:
  void SetLayerPlanes() { Set(_planesLayerID, _planesOrderInLayer); }
  void SetLayerOutdoor() { Set(_outdoorLayerID, _outdoorOrderInLayer); }

 private:
  void OnCreate() override { _sortingGroup = GetComponent<SortingGroup>(); }
  void OnEnable() override {
    if (!_sortingGroup || !GlobalSceneManager::Instance) return;
    const std::string& scene = GlobalSceneManager::Instance->CurrentSceneName();
    if (scene.starts_with("Planes")) {
      SetLayerPlanes();
    } else if (scene.starts_with("OutDoor")) {
      SetLayerOutdoor();
    }
  }
  void Set(SortingLayer layer, int order) {
    if (!_sortingGroup) return;
    _sortingGroup->SetSortingLayer(layer);
    _sortingGroup->SetOrder(order);
  }

  SortingLayer _outdoorLayerID = SortingLayer::Default;
  int _outdoorOrderInLayer = 0;
  SortingLayer _planesLayerID = SortingLayer::Default;
  int _planesOrderInLayer = 0;
  Ref<SortingGroup> _sortingGroup;

  ENGINE_COMPONENT(SceneSortingGroupSetter, Component,
                   Fields(_outdoorLayerID, _outdoorOrderInLayer, _planesLayerID,
                          _planesOrderInLayer),
                   Operations(SetLayerPlanes, SetLayerOutdoor));
};

// Keeps its object turned as the loaded plane is.
class RotateToPlanesDirection : public Component {
 private:
  void OnCreate() override { _rotationConstraint = GetComponent<RotationConstraint>(); }
  void OnFirstFrame() override {
    Ref<PlaneBehaviour> plane = LoadedPlane();
    if (!_rotationConstraint || !plane) return;
    _rotationConstraint->AddSource(&plane->Object(), 1);
    _rotationConstraint->SetEnabled(true);
  }

  Ref<RotationConstraint> _rotationConstraint;

  ENGINE_COMPONENT(RotateToPlanesDirection, Component);
};

// Gives the hero's eating and dirt particles the colour of what it eats; the eatable's events
// call it.
class SetHeroEatParticle : public Component {
 public:
  void SetHeroParticleColor() {
    if (Ref<HeroPlanesParticle> particles = HeroPlanesParticle::instance) {
      particles->SetHeroEatParticle(color);
    }
  }

 private:
  ParticleColor color;

  ENGINE_COMPONENT(SetHeroEatParticle, Component, Fields(color), Operations(SetHeroParticleColor));
};

}  // namespace Planes
