// How water looks and sounds.
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/render/shaders/Shader.h"
#include "engine/render/view/Camera.h"
#include "ui/widgets/scene/GameSubjects.h"

// Muffles the sound, through the filter beside it, while the boat's hero is under water.
class LowPassFilterController : public Component {
  void OnFrame() override {
    bool isUnderWater = GameSubjects::Boat && GameSubjects::BoatHero &&
                        GameSubjects::Boat->IsUnderWater() &&
                        GameSubjects::BoatHero->Position().y < _waterLevel;
    if (std::exchange(_isEffectApplied, isUnderWater) == isUnderWater) return;
    _effectTween.Kill();
    _effectTween =
        Tweens::To(GetComponent<AudioLowPassFilter>(), &AudioLowPassFilter::Cutoff,
                   &AudioLowPassFilter::SetCutoff,
                   isUnderWater ? underWaterFrequency : normalFrequency, transitionDuration)
            .Ease(Ease::InOutSine);
  }

  float transitionDuration = 1;
  float normalFrequency = 22000, underWaterFrequency = 2200;
  float _waterLevel = -2;
  Tween _effectTween;
  bool _isEffectApplied = false;

  ENGINE_COMPONENT(LowPassFilterController, Component,
                   Fields((transitionDuration, AtLeast(0)), normalFrequency, underWaterFrequency,
                          _waterLevel));
};

// Base of those that hand every shader what the camera beside them sees.
class GlobalCameraTexture : public Component {
 protected:
  GlobalCameraTexture() = default;

  // Under `name`, with how much it shows and how far it shifts what is behind it.
  Texture& Publish(std::string_view name, std::string_view visibilityName, float visibility,
                   std::string_view magnitudeName, float magnitude) {
    Ref<Camera> camera = GetComponent<Camera>();
    camera->SetTarget(nullptr);
    camera->SetTarget(Texture::CreateTarget(glm::max(camera->PixelSize() >> _downResFactor, 1)));
    Shader::Globals().SetTexture(name, camera->Target());
    Shader::Globals().SetFloat(visibilityName, visibility);
    Shader::Globals().SetFloat(magnitudeName, magnitude);
    return *camera->Target();
  }

 private:
  // How often the screen's size is halved.
  int _downResFactor = 1;

  ENGINE_COMPONENT(GlobalCameraTexture, Component, Fields(_downResFactor));
};

class ScreenSpaceRefractions : public GlobalCameraTexture {
  void OnEnable() override { SetRefraction(); }
  void OnFirstFrame() override { SetRefraction(); }

  void SetRefraction() {
    Publish(_globalRefractionTextureName, _globalRefractionVisibility, _refractionVisibility,
            _globalRefractionMagnitude, _refractionMagnitude);
  }

  float _refractionVisibility = 0, _refractionMagnitude = 0;
  std::string _globalRefractionTextureName = "_GlobalRefractionTexture";
  std::string _globalRefractionVisibility = "_GlobalRefractionVisibility";
  std::string _globalRefractionMagnitude = "_GlobalRefractionMagnitude";

  ENGINE_COMPONENT(ScreenSpaceRefractions, GlobalCameraTexture,
                   Fields(_refractionVisibility, _refractionMagnitude, _globalRefractionTextureName,
                          _globalRefractionVisibility, _globalRefractionMagnitude),
                   Operations(SetRefraction));
};

class WorldSpaceReflection : public GlobalCameraTexture {
  void OnFirstFrame() override { SetReflection(); }

  void SetReflection() {
    Publish(_globalReflectionTextureName, _globalReflectionVisibility, _reflectionVisibility,
            _globalReflectionMagnitude, _reflectionMagnitude)
        .SetRepeats(true);
  }

  float _reflectionVisibility = 0, _reflectionMagnitude = 0;
  std::string _globalReflectionTextureName = "_GlobalReflectionTexture";
  std::string _globalReflectionVisibility = "_GlobalReflectionVisibility";
  std::string _globalReflectionMagnitude = "_GlobalReflectionMagnitude";

  ENGINE_COMPONENT(WorldSpaceReflection, GlobalCameraTexture,
                   Fields(_reflectionVisibility, _reflectionMagnitude, _globalReflectionTextureName,
                          _globalReflectionVisibility, _globalReflectionMagnitude),
                   Operations(SetReflection));
};
