// The car garage's paint tools: brushes, colour buttons and the sponge. Choosing one tells the
// tools beside it, under the same parent, to show themselves unchosen; the last brush is kept in
// the preferences by its name, and the sponge washes the car back to its first paint.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/pointers/PointerEvent.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/cars/garage/Departments.h"
#include "games/vehicles/garage/PaintTools.h"
#include "games/vehicles/sounds/Sound.h"

namespace Cars {

using VezodOdod::CoreFramework::DrawMode;

// Sent to the tools beside a chosen brush or sponge: they show themselves unchosen.
class IResetTool {
 public:
  virtual ~IResetTool() = default;
  // The chosen one's draw mode; none from the sponge.
  virtual void Reset(std::optional<DrawMode> chosen) = 0;
};

// Sent to the colour buttons beside a chosen one.
class IResetColour {
 public:
  virtual ~IResetColour() = default;
  virtual void Reset(Color chosen) = 0;
};

class Brush : public Component, public IResetTool, public PointerClickHandler {
 public:
  // Chooses the tool; nothing while another department is shown. `fromTap` changes nothing.
  void UseBrush(bool fromTap = true);
  void Reset(std::optional<DrawMode>) override;
  // Reads the pattern picture to the canvas's size, for the rail, sand and pattern kinds.
  void Initialize();

  const std::string& PaintToolName() const { return paintToolName; }
  const std::shared_ptr<AudioClip>& Clip() const { return audioClip; }

 private:
  void OnCreate() override;
  void OnPointerClick(PointerEvent&) override { UseBrush(true); }
  bool ReadsPattern() const {
    return drawMode == DrawMode::Rail || drawMode == DrawMode::Sand ||
           drawMode == DrawMode::Pattern;
  }

  DrawMode drawMode = DrawMode::Pencil;
  bool canPlayAnimationOfHero = true;
  std::shared_ptr<Texture> brush;
  std::string paintToolName;
  std::shared_ptr<AudioClip> audioClip;
  Ref<SpriteRenderer> selection;
  Ref<SceneObject> tool;
  Color _active{0.99215686f, 1, 0.4627451f, 1};
  Color _deactive{0.31764707f, 0.3019608f, 0.5529412f, 1};

  std::shared_ptr<const Image> _pixels;
  Vec2Int _pixelsSize{0, 0};
  Ref<PaintCanvas> _ridadUduzu;

  ENGINE_COMPONENT(Brush, Component,
                   Fields(drawMode, canPlayAnimationOfHero, brush, paintToolName, audioClip,
                          selection, tool, _active, _deactive),
                   Operations(UseBrush, Initialize));
};

class ColorPickElement : public Component, public IResetColour, public PointerClickHandler {
 public:
  // The colour every brush of the car garage paints with.
  static inline Color PickedColor{1, 0.172549f, 0.1764706f, 1};

  void OnClick();
  void Reset(Color) override;
  bool IsSelected() const { return _isSelected; }

 private:
  void OnCreate() override { _sound = GetComponent<Vehicles::Sound>(); }
  void OnFirstFrame() override;
  void OnPointerClick(PointerEvent&) override { OnClick(); }

  Ref<SpriteRenderer> selection, colorPick;
  Ref<Vehicles::PaintElements> paintElements;
  Color _firstOnLoad{1, 0.172549f, 0.1764706f, 1};
  Color _active{0.99215686f, 1, 0.4627451f, 1};
  Color _deactive{0.23921569f, 0.19607843f, 0.28627452f, 1};
  Color _gray{0.7058824f, 0.7058824f, 0.7058824f, 1};
  Color _white{1, 1, 1, 1};

  Ref<PaintCanvas> m_RidadUduzu;
  Ref<Vehicles::Sound> _sound;
  bool _isSelected = false;

  ENGINE_COMPONENT(ColorPickElement, Component,
                   Fields(selection, colorPick, paintElements, _firstOnLoad, _active, _deactive,
                          _gray, _white),
                   Operations(OnClick));
};

// Washes the car: two seconds of rubbing and, half a second later, the car wears its first paint
// again and the last brush is chosen once more.
class Sponge : public Component, public IResetTool, public PointerClickHandler {
 public:
  static inline Ref<Sponge> instance;

  void UseSponge(bool fromTap = false);
  void Reset(std::optional<DrawMode>) override;

  // Set by the garage: the wash puts back the car's first picture rather than the canvas's.
  bool resetTexture = false;
  float RubElapsed() const { return rubElapsed; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerClick(PointerEvent&) override { UseSponge(); }

  void SpongeStart();
  void SpongeRub();
  void SpongeStop();
  void Clear();
  void PlaceFoam();

  bool canPlayAnimationOfHero = true;
  Ref<ParticleSystem> foamSponge, foamOne, foamTwo;
  float rubDuration = 2, clearDelay = 0.5f;
  std::string paintToolName;
  std::shared_ptr<AudioClip> audioClip;
  Ref<SpriteRenderer> selection;
  Ref<SceneObject> tool;
  Color _active{0.99215686f, 1, 0.4627451f, 1};
  Color _deactive{0.31764707f, 0.3019608f, 0.5529412f, 1};

  Ref<PaintCanvas> _ridadUduzu;
  Ref<Vehicles::SpongeTrigger> _spongeTrigger;
  Ref<AudioSource> _source;
  Tween _volumeTweener, _clearCall, _lastBrushCall;
  bool canRub = false;
  float rubElapsed = 0;

  ENGINE_COMPONENT(Sponge, Component,
                   Fields(canPlayAnimationOfHero, foamSponge, foamOne, foamTwo,
                          (rubDuration, AtLeast(0)), (clearDelay, AtLeast(0)), paintToolName,
                          audioClip, selection, tool, _active, _deactive),
                   Operations(UseSponge));
};

}  // namespace Cars
