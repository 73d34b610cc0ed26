// A long sea whose surface moves: waves run out from where something falls in or a finger taps,
// spread, and calm down again, over a gentle swell. What enters it floats.
//
//   - name: Sea
//     position: [0, -2]
//     components:
//       - SeaSurface: {width: 1200, depth: 6, topColor: $water-light, bottomColor: $water-dark}
//
// The sea is centred on its object, with its resting surface at the object's height. It makes two
// children that the games look for by name: "Frontwater", drawn in front of what floats, which
// holds the trigger that floats bodies (`Buoyancy`) and answers taps, and "Backwater", drawn behind
// it, with a trigger of the same size. Each is one strip that bends with the surface, its colour
// going from `bottomColor` to `topColor` and then into the water line.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/effectors/Effectors.h"
#include "engine/physics/touch/Gestures.h"
#include "engine/physics/water/Ripples.h"

namespace engine {

class Mesh;

class SeaSurface : public Component, public WaterSurface {
 public:
  // In the world; none beyond the ends.
  std::optional<float> GetWaterPeak(float x) const override;
  // Where the surface rests, in the world.
  float Level() const { return Object().Position().y; }
  float Width() const { return _width; }

  // Sets the surface moving upwards, or down for a negative velocity, from the world `position`'s
  // x to `width` on either side, fading towards the edges; the waves then run out on both sides.
  void GenerateWave(Vec3 position, float width, float velocity);
  // A wave as from a tap, and the splash: `_splash` is shown there and `Splashed` raised.
  void Splash(float x);
  // The splash alone, shown afresh at `place`.
  void ShowSplash(Vec3 place);
  const Ref<SceneObject>& SplashEffect() const { return _splash; }
  Event<Vec3> Splashed;

  void OnFieldsChanged() override { _built = false; }

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override;

  void Build();
  Ref<SceneObject> Side(const char* name, int order, float alpha);
  void OnTap(Gesture& gesture);
  float Left() const { return Object().Position().x - _width / 2; }
  float Swell(float x) const;
  void Draw(SceneObject& side, Mesh& mesh, float drop, float depth, std::pair<int, int>& drawn);

  float _width = 1000, _depth = 5;
  // Between the points of the surface, which move each on its own spring.
  float _spacing = 0.25f;
  // Of each point's spring, a second squared, and of its damping, a second.
  float _stiffness = 30, _damping = 1.2f;
  // How fast waves run along the surface, in units a second.
  float _waveSpeed = 6;
  // The tap's wave: half its width, and the speed that it gives.
  float _tapWidth = 0.6f, _tapSpeed = -4;
  // Waves that always run to the right.
  float _swellHeight = 0, _swellLength = 8, _swellSpeed = 1.5f;

  Color _topColor, _bottomColor, _lineColor;
  float _lineWidth = 0.12f;
  // Front water is drawn this much lower and this transparent over what floats, to this depth.
  float _frontDrop = 0.18f, _frontAlpha = 0.55f, _frontDepth = 1.5f;
  int _frontOrder = 20, _backOrder = -5;
  float _density = 1, _drag = 3, _angularDrag = 3;
  // Shown afresh where the sea splashes, as a particle burst that plays when it is activated.
  Ref<SceneObject> _splash;

  Ripples _ripples;
  Ref<SceneObject> _front, _back;
  std::shared_ptr<Mesh> _frontMesh, _backMesh;
  bool _built = false;
  double _seconds = 0;
  // The stretches of points drawn in the last frame, and whether the surface moved since.
  std::pair<int, int> _frontDrawn{-1, -1}, _backDrawn{-1, -1};
  bool _moved = true;

  ENGINE_COMPONENT(SeaSurface, Component,
                   Fields(_width, _depth, _spacing, _stiffness, _damping, _waveSpeed, _tapWidth,
                          _tapSpeed, _swellHeight, _swellLength, _swellSpeed, _topColor,
                          _bottomColor, _lineColor, _lineWidth, _frontDrop, _frontAlpha,
                          _frontDepth, _frontOrder, _backOrder, _density, _drag, _angularDrag,
                          _splash, Splashed),
                   Operations(Splash));
};

}  // namespace engine
