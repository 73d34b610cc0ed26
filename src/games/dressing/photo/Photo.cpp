// The photo of a dressed hero: a photo camera renders a photo double, who wears what its real
// counterpart wears in this visit and strikes a random pose.
#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/Texture.h"
#include "engine/render/view/Camera.h"
#include "games/dressing/flow/DressingEvents.h"
#include "games/dressing/flow/ScenesManagerDressing.h"
#include "games/dressing/hero/DressingHero.h"
#include "kit/actions/Actions.h"
#include "kit/utils/Randomizers.h"

namespace Dressing {

// Only one photo lives at a time.
class ScreenShotTaker : public Component {
 public:
  static constexpr int Width = 900, Height = 780;

  // The camera's object is active only for the length of the capture. The new image is taken
  // before the old texture is let go, and the picture on screen is then pointed at the new one.
  void MakeScreenShot() {
    _camera->Object().SetActive(true);
    Image image = _camera->Capture({Width, Height});
    DestroyScreenshotTexture();
    _screenShot = Texture::Create(std::move(image));
    if (_photoImage) _photoImage->SetTexture(_screenShot);
    _camera->Object().SetActive(false);
  }
  // Gives up this component's share only; whoever copied the pointer from ScreenShot keeps the
  // texture alive.
  void DestroyScreenshotTexture() { _screenShot.reset(); }
  void DestroyRenderTexture() { _renderTexture.reset(); }
  const std::shared_ptr<Texture>& ScreenShot() const { return _screenShot; }

 private:
  void OnDestroy() override {
    DestroyScreenshotTexture();
    DestroyRenderTexture();
  }

  Ref<Camera> _camera;
  Ref<RawImage> _photoImage;
  std::shared_ptr<Texture> _screenShot, _renderTexture;

  ENGINE_COMPONENT(ScreenShotTaker, Component, Fields(_camera, _photoImage),
                   Operations(MakeScreenShot, DestroyScreenshotTexture));
};

// The photo double of one hero, dressed once from the real hero's live set.
class ScreenShotDressingHero : public Component {
 public:
  // Also shows this double alone of all, when its hero is the one being dressed. Unlike a double
  // made for one photo, these stay for the visit, so each type is taken off before it is put on.
  void ApplyClothes() {
    // Fetched until a set is found, then kept. The pointer is shared with the real hero, so later
    // changes of clothes show up here without another fetch.
    if (!_current && DressingEvents::Instance)
      SetCurrentClothSet(DressingEvents::Instance->HeroesDataContainer().Data());
    Ref<DressingHero> hero =
        DressingEvents::Instance ? DressingEvents::Instance->Hero() : Ref<DressingHero>();
    Object().SetActive(hero && hero->Name() == _heroIdentifier->GetHeroName());
    // A hero whose set has not been saved yet has nothing to copy; the double stays as it is, and
    // the next call looks again.
    if (!_current) return;
    for (ClothType type : {ClothType::Hat, ClothType::FaceAttribute, ClothType::BodyCostume}) {
      std::vector<const HeroCloth*> clothes = _clothesContainer->GetClothesByType(type);
      // Clears what the previous photo left on. Without it a hat swapped for another would show
      // together with the new one.
      for (const HeroCloth* cloth : clothes) cloth->ToggleComponents(false);
      // Remembered in the field because ApplyCloth has to hide it again. It is never null here,
      // since the loop leaves out `None`.
      _defaultCloth = _defaultClothes.GetCloth(type);
      _defaultCloth->ToggleComponents(true);
      // The default colours go on before the worn costume's. If the costume was taken off since
      // the last photo, no match follows and the body is back in its default colours.
      if (type == ClothType::BodyCostume)
        _defaultClothes.bodyCostume.ApplyColorsTo(_costumeRendererContainer);
      // Only the name is taken from the real hero's cloth; the double shows its own object of that
      // name.
      ApplyCloth(_current->GetCloth(type)->name, clothes);
    }
  }

  // Takes the first entry for this hero, whose set may still be null. Without an entry the current
  // set is left unchanged.
  void SetCurrentClothSet(const std::vector<DressingHeroData>& data) {
    for (const DressingHeroData& entry : data) {
      if (entry.GetHeroName() != _heroIdentifier->GetHeroName()) continue;
      _current = entry.ClothSet();
      return;
    }
  }

  // Expects `_defaultCloth` to be of the same type as the list. A name that matches nothing leaves
  // the default on; a match hides it, so the two never overlap. Each cloth of that name is shown,
  // as the loop does not stop at the first.
  void ApplyCloth(ClothName clothName, const std::vector<const HeroCloth*>& clothes) {
    for (const HeroCloth* cloth : clothes) {
      if (cloth->name != clothName) continue;
      if (_defaultCloth) _defaultCloth->ToggleComponents(false);
      cloth->ToggleComponents(true);
      // Null for hats and face attributes, which bring no colours.
      if (auto* costume = dynamic_cast<const BodyCostume*>(cloth))
        costume->ApplyColorsTo(_costumeRendererContainer);
    }
  }

 private:
  Ref<HeroIdentifier> _heroIdentifier;
  Ref<ClothesContainer> _clothesContainer;
  CostumeRendererContainer _costumeRendererContainer;
  HeroClothSet _defaultClothes;
  std::shared_ptr<HeroClothSet> _current;
  const HeroCloth* _defaultCloth = nullptr;

  ENGINE_COMPONENT(ScreenShotDressingHero, Component,
                   Fields(_heroIdentifier, _clothesContainer, _costumeRendererContainer,
                          _defaultClothes),
                   Operations(ApplyClothes));
};

// Props and face parts that belong to one pose.
struct ScreenShotEmotionObjectContainer {
  int _emotionIndex = 0;
  std::vector<Ref<SceneObject>> _objects;

  ENGINE_RECORD(ScreenShotEmotionObjectContainer, Fields(_emotionIndex, _objects));
};

// Shows the objects of one pose at a time, looked up by the pose's index. Several containers may
// carry the same index, and all of them are shown.
class ScreenShotEmotionObjectEnabler : public Component {
 public:
  void EnableObjects(int index) {
    // Everything is hidden before anything is shown, so an object listed for both the old and the
    // new pose ends up visible. An index without a container leaves all of them hidden.
    DisableObjects();
    for (const ScreenShotEmotionObjectContainer& container : _objectContainers) {
      if (container._emotionIndex != index) continue;
      for (const Ref<SceneObject>& object : container._objects)
        if (object) object->SetActive(true);
    }
  }
  void DisableObjects() {
    for (const ScreenShotEmotionObjectContainer& container : _objectContainers)
      for (const Ref<SceneObject>& object : container._objects)
        if (object) object->SetActive(false);
  }

 private:
  std::vector<ScreenShotEmotionObjectContainer> _objectContainers;

  ENGINE_COMPONENT(ScreenShotEmotionObjectEnabler, Component, Fields(_objectContainers),
                   Operations(EnableObjects, DisableObjects));
};

// Draws a pose, shows its props, and tells the photo double's animators.
class ScreenShotEmotionAnimationSetter : public Component {
 public:
  void Set() {
    // Drawn once for everything that follows. A draw per animator could give body, face and props
    // different poses.
    int index = _bodyEmotionRandomizer->GetIndex();
    if (_objectEnabler) _objectEnabler->EnableObjects(index);
    for (const Ref<Animator>& animator : _animators) {
      if (!animator) continue;
      // The index is set ahead of the triggers so that it is in place when they are acted on.
      animator->SetInt(_randomBodyEmotionParameter, index);
      animator->SetTrigger(_bodyEmotionTriggerParameter);
      animator->SetTrigger(_faceEmotionTriggerParameter);
    }
  }

 private:
  Ref<ScreenShotEmotionObjectEnabler> _objectEnabler;
  Ref<kit::IRandomizer> _bodyEmotionRandomizer;
  std::string _randomBodyEmotionParameter = "RandomBodyIndex";
  std::string _bodyEmotionTriggerParameter = "BodyEmotion";
  std::string _faceEmotionTriggerParameter = "FaceEmotion";
  std::vector<Ref<Animator>> _animators;

  ENGINE_COMPONENT(ScreenShotEmotionAnimationSetter, Component,
                   Fields(_objectEnabler, _bodyEmotionRandomizer, _randomBodyEmotionParameter,
                          _bodyEmotionTriggerParameter, _faceEmotionTriggerParameter, _animators),
                   Operations(Set));
};

// Shows the photo controls once the first cloth of the visit was put on.
class DressingPhotoButtonsChanger : public Component {
 public:
  // The order matters: the state is read first because the two later steps use it, and the
  // manager's flag is asked before it is written, since writing it first could make a first show
  // look like a later one.
  void ChangeButtons() {
    SetCanShowButtonsState();
    SetButtonsState();
    auto& manager = *ScenesManagerDressing::Instance;
    if (!manager.NotFirstShowButtons() && _firstShowAction) _firstShowAction->DoAction();
    SetNotFirstShowButtons();
  }
  void SetCanShowButtonsState() { _state = ScenesManagerDressing::Instance->CanShowButtons(); }
  void SetButtonsState() {
    for (const Ref<SceneObject>& button : _buttons)
      if (button) button->SetActive(_state);
  }
  void SetNotFirstShowButtons() { ScenesManagerDressing::Instance->SetNotFirstShowButtons(_state); }

 private:
  std::vector<Ref<SceneObject>> _buttons;
  Ref<kit::IAction> _firstShowAction;
  // The manager's answer as of the last SetCanShowButtonsState; the buttons do not follow later
  // changes until ChangeButtons runs again.
  bool _state = false;

  ENGINE_COMPONENT(DressingPhotoButtonsChanger, Component, Fields(_buttons, _firstShowAction),
                   Operations(ChangeButtons));
};

}  // namespace Dressing
