#pragma once

#include <memory>
#include <vector>

#include "engine/base/Random.h"
#include "engine/curves/Curve.h"
#include "engine/curves/Gradient.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"

namespace engine {

// A number drawn anew for each particle. In data: one number, or [min, max].
struct ParticleRange {
  ParticleRange(float value = 0) : min(value), max(value) {}
  ParticleRange(float min, float max) : min(min), max(max) {}

  float Pick(RandomStream& random) const { return random.Range(min, max); }

  float min, max;
};

template <>
struct Codec<ParticleRange> : PlainCodec<ParticleRange> {
  static void Read(ParticleRange& range, const Json& data, DataReader& reader);
};

// The colour that a particle is born with. In data: a colour, a list to pick from,
// {between: [a, b]}, {gradient: g} or {gradients: [g, h]}. Gradients run over the system's cycle.
struct ParticleColor {
  enum class Mode { OneColor, TwoColors, OneGradient, TwoGradients, Choice };

  ParticleColor(Color color = Color::White) : max(color) {}

  Color Pick(RandomStream& random, float cycleProgress) const;

  Mode mode = Mode::OneColor;
  // A single colour or gradient is the `max`.
  Color min, max;
  Gradient minGradient, maxGradient;
  std::vector<Color> choices;
};

template <>
struct Codec<ParticleColor> : PlainCodec<ParticleColor> {
  static void Read(ParticleColor& color, const Json& data, DataReader& reader);
};

struct ParticleBurst {
  // Seconds into each cycle.
  float at = 0;
  int count = 0;

  ENGINE_RECORD(ParticleBurst, Fields(at, (count, AtLeast(0))));
};

// All that can be set on a `ParticleSystem`, by data or by code and at any time. Lengths are local
// units, times seconds and angles degrees.
struct ParticleSettings {
  // From a circle or a sphere particles fly outwards. All but a sphere keep to the xy plane. Two
  // shapes are pictures, which give births only where they are painted, their alpha above
  // `shapeAlphaCutoff`, and none while nothing is: `Texture` spreads `shapeTexture` over the box,
  // and `Sprite` takes a sprite renderer's picture where it stands, at its size and flips; see
  // `ParticleSystem::shapeSprite`.
  enum class Shape { Point, Box, Circle, Sphere, Texture, Sprite };
  enum class Space { World, Local };
  enum class Ending { Stay, Deactivate, Destroy };

  // --- The cycle ---
  float seconds = 1;
  bool loop = true;
  // Plays whenever it is enabled, unless the system on its parent is waiting to be played.
  bool autoPlay = true;
  // Starts as if it had been looping for a particle's longest life.
  bool prewarm = false;
  float delay = 0;
  // What its object does once it, and every system below it, has ended and has no particle left.
  Ending whenDone = Ending::Stay;
  float simulationSpeed = 1;
  bool realTime = false;

  // --- Births ---
  // Switches rates and bursts, but not `Emit`.
  bool emitting = true;
  // For each second, and for each world unit that the object moves.
  float rate = 0, rateOverDistance = 0;
  // At the start of each cycle.
  int burst = 0;
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;

  // From a circle or a sphere particles fly outwards. All but a sphere keep to the xy plane.
  Shape shape = Shape::Point;
  Vec3 shapeOffset;
  // The shape, with the directions it gives, turned about z by so many degrees.
  float shapeAngle = 0;
  Vec3 box{1, 1, 0};
  float radius = 1;
  // From the rim of a circle or a sphere, not from all of it.
  bool fromShell = false;
  std::shared_ptr<Texture> shapeTexture;
  uint8_t shapeAlphaCutoff = 0;
  // The middle and the width of the fan of directions; 0 is right and 90 up.
  float direction = 90, spread = 360;

  // In the world, particles stay behind when the object moves.
  Space space = Space::World;
  // In the world: whether the object's scale reaches sizes and motion, and not only the shape.
  bool scalesParticles = true;

  // --- A new particle ---
  ParticleRange life = 1, speed = 0;
  // The longer side of a sprite, or the scale of a mesh.
  ParticleRange size = 1;
  // `spin` is by the second. So is `tumble`, which flips it over like a falling scrap of paper.
  ParticleRange rotation, spin, tumble;
  ParticleColor color;

  // --- Over its life. Curves run from 0 to 1 and multiply; an empty one does nothing. ---
  Gradient colorOverLife;
  Curve alphaOverLife, sizeOverLife, speedOverLife;
  // Along the object's axes: a steady drift, and an acceleration.
  Vec3 velocity, force;
  // Downwards in the world, in units a second squared.
  float gravity = 0;
  // How fast it loses speed, by the second: 1 leaves about a third.
  float drag = 0;
  // A particle that touches a collider of the plane on these layers, other than its own object's,
  // ends there, and the system raises `Collided` with that collider's object.
  bool collides = false;
  LayerMask collidesWith;
  // The top speed of a swaying from side to side.
  float flutter = 0;

  // --- Its look: the mesh, or else one of the sprites, or else a square of the material. ---
  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Sprite>> sprites;
  // Shows the sprites in turn over its life, in place of one at random.
  bool flipBook = false;
  // Turns its x axis the way it flies.
  bool alignToMotion = false;
};

}  // namespace engine
