// The paint department's tools: the brushes, one for each way the canvas paints; the colour
// buttons with the pots and swatches they tint; and the sponge, which washes the vehicle back to
// its unpainted picture.
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/pointers/PointerEvent.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/vehicles/VehicleView.h"
#include "games/vehicles/garage/Departments.h"
#include "games/vehicles/sounds/Sound.h"

namespace Vehicles {

// Sets the canvas to paint the way of a tool kind: `brush` is the tool's stamp, `pattern` its
// picture read to the canvas's size for the rail, sand and pattern kinds.
void UseDrawMode(PaintCanvas& canvas, DrawMode mode, const std::shared_ptr<Texture>& brush,
                 const std::shared_ptr<const Image>& pattern);

// A paster's stamp is silent on the canvas: as a touch lands a stamp of it on the vehicle, the
// tool's clip plays once. Nothing for a stamp that waits to be called (the stickers').
void PlayStampSound(const PaintCanvas& canvas, const std::shared_ptr<AudioClip>& clip);

class Brush : public Component, public IObserver, public PointerClickHandler {
 public:
  // Chooses the tool; nothing while another department is shown.
  void UseBrush();
  void Notify() override { ResetBrush(); }
  const std::shared_ptr<AudioClip>& Clip() const { return _audioClip; }

  // The pattern picture read to the canvas's size, for the rail, sand and pattern kinds.
  const std::shared_ptr<const Image>& Pixels() const { return _pixels; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override { InitRidadUduzu(); }
  void OnFrame() override;
  void OnPointerClick(PointerEvent&) override { UseBrush(); }

  void InitRidadUduzu();
  void ReadPixels();
  void ResetBrush();
  bool MovesMark() const { return _drawMode != DrawMode::Pencil && _drawMode != DrawMode::Brush; }
  bool ReadsPattern() const {
    return _drawMode == DrawMode::Rail || _drawMode == DrawMode::Sand ||
           _drawMode == DrawMode::Pattern;
  }

  std::shared_ptr<Template> _particlesPrefab;
  std::shared_ptr<Texture> _brush;
  DrawMode _drawMode = DrawMode::Pencil;
  std::shared_ptr<AudioClip> _audioClip;
  Ref<SpriteRenderer> _selection;
  Vec2 _initialPosNotBrushTool{-2, 49};
  Vec2 _onRotationPosNotBrushTool{-14, 69};
  Color _active{0.99215686f, 1, 0.4627451f, 1};
  Color _deactive{0, 0, 0, 0.39f};

  std::shared_ptr<const Image> _pixels;
  // The canvas's size when `_pixels` was read.
  Vec2Int _pixelsSize{0, 0};
  std::vector<Ref<IObserver>> _observers;
  Ref<PaintCanvas> _ridadUduzu;

  ENGINE_COMPONENT(Brush, Component,
                   Fields(_particlesPrefab, _brush, _drawMode, _audioClip, _selection,
                          _initialPosNotBrushTool, _onRotationPosNotBrushTool, _active, _deactive),
                   Operations(UseBrush));
};

// A pot or a swatch that takes the chosen colour, with a pattern drawn over it that stays
// visible on white.
struct ColoringObjects {
  Ref<SpriteRenderer> coloringObject;
  Ref<SpriteRenderer> pattern;

  ENGINE_RECORD(ColoringObjects, Fields(coloringObject, pattern));
};

class PaintElements : public Component {
 public:
  std::vector<ColoringObjects> objetcs;

  ENGINE_COMPONENT(PaintElements, Component, Fields(objetcs));
};

class ColorPickElement : public Component, public IObserver, public PointerClickHandler {
 public:
  // The colour every brush paints with, for the whole visit.
  static inline Color PickedColor{1, 0.172549f, 0.1764706f, 1};

  void OnClick();
  void Notify() override { SetSelected(false); }
  static bool SameColor(Color a, Color b);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPointerClick(PointerEvent&) override { OnClick(); }
  void ApplyColor();
  void SetSelected(bool value);

  Ref<SpriteRenderer> selection, colorPick;
  Ref<PaintElements> paintElements;
  Color _firstOnLoad{1, 0.172549f, 0.1764706f, 1};
  Color _active{0.99215686f, 1, 0.4627451f, 1};
  Color _deactive{0.41960785f, 0.28627452f, 0.28627452f, 1};
  Color _gray{0.7058824f, 0.7058824f, 0.7058824f, 1};
  Color _white{1, 1, 1, 1};

  Ref<PaintCanvas> _RidadUduzu;
  Ref<Sound> _sound;
  std::vector<Ref<IObserver>> _observers;

  ENGINE_COMPONENT(ColorPickElement, Component,
                   Fields(selection, colorPick, paintElements, _firstOnLoad, _active, _deactive,
                          _gray, _white),
                   Operations(OnClick));
};

// Fastened onto the vehicle while the garage runs: it hears the finger on the vehicle and tells
// the sponge when a rub starts, goes on and stops.
class SpongeTrigger : public Component, public IVehiclePaintTool, public PointerDownHandler {
 public:
  Event<> OnSpongeStart, OnSpongeRub, OnSpongeStop;

  void SetActive(bool value) { _isActive = value; }
  bool IsActive() const { return _isActive; }
  // Off: a finger that slides off the vehicle only pauses the rub, which goes on when it comes
  // back; the rub stops when the finger lifts.
  void SetStopsWhenLeft(bool value) { _stopsWhenLeft = value; }

 private:
  void OnPointerDown(PointerEvent&) override;
  void OnFrame() override;
  // Whether the pointer is over one of the vehicle's own outlines.
  bool PointerOver() const;
  void StartRub();
  void StopRub();

  bool _isActive = false, _isMouseDown = false, _isStartRub = false, _isOver = false;
  bool _stopsWhenLeft = true;

  ENGINE_COMPONENT(SpongeTrigger, Component);
};

class Sponge : public Component, public IObserver, public PointerClickHandler {
 public:
  void UseSponge();
  void Notify() override { ResetSponge(); }

  float RubElapsed() const { return rubElapsed; }
  const Ref<AudioSource>& Source() const { return _source; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerClick(PointerEvent&) override { UseSponge(); }

  void SetupSponge(Ref<VehicleView> vehicleView);
  void ResetSponge();
  void SpongeStart();
  void SpongeRub();
  void SpongeStop();
  void Clear();
  void SetLastBrush();
  void PlaceFoam();
  void Subscribe();
  void Unsubscribe();
  void FadeTo(float volume, float seconds);

  Ref<ParticleSystem> _foamSponge, _foamOne, _foamTwo;
  float _rubDuration = 1.5f, _clearDelay = 1.5f;
  bool _canAnimateHero = true;
  std::shared_ptr<AudioClip> _audioClip;
  Ref<SpriteRenderer> _selection;
  Ref<SceneObject> _tool;
  float _minVolumeFadeDuration = 0.5f;
  Color _active{0.99215686f, 1, 0.4627451f, 1};
  Color _deactive{0, 0, 0, 0.39f};

  std::vector<Ref<IObserver>> _observers;
  Ref<PaintCanvas> _ridadUduzu;
  Ref<SpongeTrigger> _spongeTrigger;
  Ref<AudioSource> _source;
  Ref<VehicleView> _vehicleView;
  Tween _volumeTweener, _clearCall, _lastBrushCall;
  bool _canRub = false;
  float rubElapsed = 0;

  ENGINE_COMPONENT(Sponge, Component,
                   Fields(_foamSponge, _foamOne, _foamTwo, (_rubDuration, AtLeast(0)),
                          (_clearDelay, AtLeast(0)), _canAnimateHero, _audioClip, _selection, _tool,
                          (_minVolumeFadeDuration, AtLeast(0)), _active, _deactive),
                   Operations(UseSponge));
};

}  // namespace Vehicles
