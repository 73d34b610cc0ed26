/*
 * Builds the tweens that move one value of a target, from a plain float to a trip along a path.
 * The public functions near the end pick a Channel, a pair of accessors on SceneObject, and pass
 * it to Make or OneAxis, which wrap a new TweenState in a Tween. Begin reads the start value and
 * settles the end; Show then turns a progress into a value and writes it through the setter, so it
 * relies on Begin having run. Special motions derive from ChannelTween and replace Begin, Show or
 * both.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/tween/TweenState.h"

namespace engine::Tweens {
namespace {

template <class T>
T Offset(const T& value, const T& offset) {
  return value + offset;
}
// Rotations combine by multiplication, so the offset turns about the axes of the starting
// rotation, not those of the world.
Quat Offset(const Quat& value, const Quat& offset) { return value * offset; }

// `t` may lie outside [0, 1], for eases that overshoot and for incremental loops. At exactly 1 the
// end itself is returned, so rounding cannot leave the value slightly off.
template <class T>
T Blend(const T& start, const T& end, float t) {
  return t == 1 ? end : LerpUnclamped(start, end, t);
}
Quat Blend(const Quat& start, const Quat& end, float t) { return glm::slerp(start, end, t); }

// Takes one value from its start to its end, and so is every tween but a sequence.
template <class T>
struct ValueTween : TweenState {
  ValueTween(Ref<const Owner> target, std::function<T()> get, std::function<void(T)> set, T end,
             float seconds)
      : TweenState(&*target, seconds),
        subject(target),
        get(std::move(get)),
        set(std::move(set)),
        end(end) {}

  // `Target` can be changed, but the getter and setter still need the first one.
  bool IsOrphan() const override { return !subject || TweenState::IsOrphan(); }

  // The start is read here and not in the constructor, so changes made to the value in between are
  // respected. A relative end is rewritten in place: start 3 and end 2 give 5. A second call would
  // add the offset again.
  void Begin() override {
    start = get();
    if (relative) end = Offset(start, end);
  }
  // Each incremental lap adds the whole distance once more: from 0 to 10, progress 0.5 in lap 2
  // blends at 2.5 and shows 25.
  void Show(float progress, int lap) override { set(Blend(start, end, progress + lap)); }

  void SwapEnds() override {
    // The start must have been read before the swap; a later Begin would overwrite the swapped
    // value.
    EnsureBegun();
    std::swap(start, end);
    Show(0, 0);
  }

  Ref<const Owner> subject;
  std::function<T()> get;
  std::function<void(T)> set;
  T start{}, end;
};

// One of an object's three-number values.
struct Channel {
  Vec3 (SceneObject::*get)() const;
  void (SceneObject::*set)(Vec3);
};
constexpr Channel WorldPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Channel LocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Channel WorldAngles{&SceneObject::Angles, &SceneObject::SetAngles};
constexpr Channel LocalAngles{&SceneObject::LocalAngles, &SceneObject::SetLocalAngles};
constexpr Channel LocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

// The lambdas hold references to the object and the channel, not copies. A Channel passed in must
// therefore outlive the tween, as the constants above do.
struct ChannelTween : ValueTween<Vec3> {
  ChannelTween(SceneObject& object, const Channel& channel, Vec3 end, float seconds)
      : ValueTween(
            object, [&] { return (object.*channel.get)(); },
            [&](Vec3 value) { (object.*channel.set)(value); }, end, seconds) {}
};

// Replaces each end angle by the equivalent one nearest to the start. From 350 to 10 the
// difference is 20, so the end becomes 370 and the object turns 20 degrees on instead of 340 back.
struct ShortestTurn : ChannelTween {
  using ChannelTween::ChannelTween;

  void Begin() override {
    ChannelTween::Begin();
    // A relative end is already the start plus the wanted turn, and shortening it would lose turns
    // of more than half a circle.
    if (relative) return;
    for (int axis = 0; axis < 3; ++axis)
      end[axis] = start[axis] + DeltaAngle(start[axis], end[axis]);
  }
};

struct Arcs : ChannelTween {
  Arcs(SceneObject& object, const Channel& channel, Vec3 end, float seconds, float height,
       int jumps)
      : ChannelTween(object, channel, end, seconds), height(height), jumps(std::max(jumps, 1)) {
    // Set in the constructor, so it replaces the default ease but still gives way to one chosen on
    // the finished tween.
    ease = Ease::Linear;
  }

  void Show(float progress, int lap) override {
    // The phase is the place within the present jump, and 4 * phase * (1 - phase) is 0 at both
    // ends and 1 in the middle. With 2 jumps, progress 0.25 gives phase 0.5, the full height;
    // progress 1 wraps round to phase 0, on the ground.
    float phase = Repeat(Clamp01(progress) * jumps, 1);
    set(Blend(start, end, progress + lap) + Vec3(0, 4 * height * phase * (1 - phase), 0));
  }

  float height;
  int jumps;
};

// Visits offsets from its start, evenly in time, and returns.
struct Swings : ChannelTween {
  // The end value passed on is a mere filler, since Show works from the start and the offsets
  // alone.
  Swings(SceneObject& object, const Channel& channel, float seconds, std::vector<Vec3> offsets)
      : ChannelTween(object, channel, {}, seconds), offsets(std::move(offsets)) {
    ease = Ease::Linear;
  }

  void Show(float progress, int) override {
    // N offsets make N + 1 legs, counting the way out and the way back. With 3 offsets, progress
    // 0.5 gives place 2, which is exactly the second offset.
    float place = Clamp01(progress) * (offsets.size() + 1);
    // Index 0 and those past the last offset stand for no offset. This brings the motion back to
    // the start, and keeps progress 1 within bounds, where `index + 1` is two past the last
    // offset.
    auto at = [&](size_t i) { return i >= 1 && i <= offsets.size() ? offsets[i - 1] : Vec3(); };
    auto index = static_cast<size_t>(place);
    set(start + Blend(at(index), at(index + 1), Evaluate(Ease::InOutSine, place - index)));
  }

  std::vector<Vec3> offsets;
};

struct Route : ChannelTween {
  Route(SceneObject& object, const Channel& channel, float seconds, std::vector<Vec3> points,
        PathType type, float lookAhead, const Channel& angles)
      : ChannelTween(object, channel, {}, seconds),
        points(std::move(points)),
        type(type),
        lookAhead(Clamp01(lookAhead)),
        object(object),
        angles(angles) {}

  // Prepares the points in an order that matters: relative ones are shifted first, then the start
  // is put in front, then the curve is drawn through them, and only then are lengths measured.
  // From then on `points` is never empty, and `distances` has one entry for each point.
  void Begin() override {
    start = get();
    for (Vec3& point : points) point += relative ? start : Vec3();
    if (points.empty() || points.front() != start) points.insert(points.begin(), start);
    if (type == PathType::CatmullRom) Smooth();
    // Running totals from the start: points (0, 0), (3, 0) and (3, 4) give 0, 3 and 7.
    distances = {0};
    for (size_t i = 1; i < points.size(); ++i) {
      distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
    }
  }

  // Replaces the points by a Catmull-Rom curve through them, cut into 16 straight pieces a span; 3
  // points become 33. The first and last points double as their own missing neighbours.
  void Smooth() {
    constexpr int PiecesPerSpan = 16;
    int last = static_cast<int>(points.size()) - 1;
    auto at = [&](int i) { return points[Clamp(i, 0, last)]; };
    std::vector<Vec3> curve;
    for (int span = 0; span < last; ++span) {
      Vec3 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
      for (int piece = 0; piece < PiecesPerSpan; ++piece) {
        float t = static_cast<float>(piece) / PiecesPerSpan;
        Vec3 bend = 2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a);
        curve.push_back(b + 0.5f * t * (c - a + t * bend));
      }
    }
    // `t` stops short of 1 in each span, so the final point has to be added by hand.
    curve.push_back(points.back());
    points = std::move(curve);
  }

  // Finds the place by distance and not by point number, which keeps the speed even when points
  // are unevenly spaced. With distances 0, 3 and 7, progress 0.5 is 3.5 along, an eighth of the
  // way through the second piece.
  Vec3 At(float progress) const {
    float distance = Clamp01(progress) * distances.back();
    // Takes the first total strictly greater than the distance. The piece before it thus has a
    // length above 0, so repeated points are stepped over and InverseLerp has a real range. As the
    // first total is 0, `next` is at least 1.
    size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
    if (next == points.size()) return points.back();
    return Blend(points[next - 1], points[next],
                 InverseLerp(distances[next - 1], distances[next], distance));
  }

  void Show(float progress, int) override {
    Vec3 here = At(progress);
    set(here);
    if (lookAhead <= 0) return;
    // Near the end the point ahead is the last one; on it there is no way to face, so the object
    // keeps the turn it had.
    Vec3 ahead = At(Clamp01(progress) + lookAhead) - here;
    if (glm::length(Vec2(ahead)) < 1e-5f) return;
    // Only z is replaced, so the tilt about x and y stays. A point straight up ahead gives 90
    // degrees.
    Vec3 turned = (object.*angles.get)();
    turned.z = std::atan2(ahead.y, ahead.x) * RadiansToDegrees;
    (object.*angles.set)(turned);
  }

  std::vector<Vec3> points;
  std::vector<float> distances;
  PathType type;
  float lookAhead;
  SceneObject& object;
  Channel angles;
};

// Creates the state for an object and wraps it. The arguments after the channel go to the
// constructor of State in the same order.
template <class State, class... Args>
Tween Make(Ref<SceneObject> object, const Channel& channel, Args... args) {
  return Tween(std::make_shared<State>(*object, channel, std::move(args)...));
}

// Tweens one component as a float. The setter reads the whole vector afresh each time and replaces
// a single axis, so tweens of x and y can run on one object together without undoing each other.
Tween OneAxis(Ref<SceneObject> object, Channel channel, int axis, float end, float seconds) {
  auto get = [=] { return (*object.*channel.get)(); };
  auto set = [=](float value) {
    Vec3 whole = get();
    whole[axis] = value;
    (*object.*channel.set)(whole);
  };
  return To<float>(object, [=] { return get()[axis]; }, set, end, seconds);
}

Tween Turning(Ref<SceneObject> object, const Channel& channel, Vec3 end, float seconds, Turn turn) {
  return turn == Turn::Shortest ? Make<ShortestTurn>(object, channel, end, seconds)
                                : Make<ChannelTween>(object, channel, end, seconds);
}

// The number of offsets, one fewer than the legs they make: 10 a second over 0.5 seconds is 5 legs
// and 4 offsets. There is always at least one offset, a single trip out and back.
int SwingCount(int vibrato, float seconds) {
  return std::max(static_cast<int>(vibrato * seconds), 2) - 1;
}

Tween Shaking(Ref<SceneObject> object, const Channel& channel, float seconds,
              const ShakeOptions& options) {
  int count = SwingCount(options.vibrato, seconds);
  std::vector<Vec3> offsets;
  float angle = Random::Range(0.f, 360.f);
  for (int i = 0; i < count; ++i) {
    float radians = angle * DegreesToRadians;
    Vec3 direction(std::cos(radians), std::sin(radians), i % 2 ? -1 : 1);
    // Strength scales each axis by itself. With fading, 4 offsets are scaled by 1, 0.75, 0.5 and
    // 0.25.
    offsets.push_back(direction * options.strength * (options.fadeOut ? 1 - float(i) / count : 1));
    // Half a turn sends the next swing to the opposite side, give or take the randomness in
    // degrees.
    angle += 180 + Random::Range(-options.randomness, options.randomness);
  }
  return Make<Swings>(object, channel, seconds, offsets);
}

Tween Punching(Ref<SceneObject> object, const Channel& channel, Vec3 punch, float seconds,
               int vibrato, float elasticity) {
  int count = SwingCount(vibrato, seconds);
  std::vector<Vec3> offsets;
  for (int i = 0; i < count; ++i) {
    // Odd swings go the other way, shortened by the elasticity. With 4 swings and elasticity 0.5
    // the factors are 1, -0.375, 0.5 and -0.125; with elasticity 0 the odd ones stop at the start.
    offsets.push_back(punch * (1 - float(i) / count) * (i % 2 ? -Clamp01(elasticity) : 1));
  }
  return Make<Swings>(object, channel, seconds, offsets);
}

}  // namespace

template <class T>
Tween To(Ref<const Owner> target, std::type_identity_t<std::function<T()>> get,
         std::type_identity_t<std::function<void(T)>> set, T end, float seconds) {
  return Tween(
      std::make_shared<ValueTween<T>>(target, std::move(get), std::move(set), end, seconds));
}

// The body of To is visible in this source file alone, so each type it is used with elsewhere
// needs a line here, and must work with Offset and Blend.
#define INSTANTIATE(T) \
  template Tween To<T>(Ref<const Owner>, std::function<T()>, std::function<void(T)>, T, float)
INSTANTIATE(float);
INSTANTIATE(Vec2);
INSTANTIATE(Vec3);
INSTANTIATE(Color);
INSTANTIATE(Quat);
#undef INSTANTIATE

Tween Move(Ref<SceneObject> object, Vec3 position, float seconds) {
  return Make<ChannelTween>(object, WorldPosition, position, seconds);
}
Tween MoveX(Ref<SceneObject> object, float x, float seconds) {
  return OneAxis(object, WorldPosition, 0, x, seconds);
}
Tween MoveY(Ref<SceneObject> object, float y, float seconds) {
  return OneAxis(object, WorldPosition, 1, y, seconds);
}
Tween LocalMove(Ref<SceneObject> object, Vec3 position, float seconds) {
  return Make<ChannelTween>(object, LocalPosition, position, seconds);
}
Tween LocalMoveX(Ref<SceneObject> object, float x, float seconds) {
  return OneAxis(object, LocalPosition, 0, x, seconds);
}
Tween LocalMoveY(Ref<SceneObject> object, float y, float seconds) {
  return OneAxis(object, LocalPosition, 1, y, seconds);
}

Tween Scale(Ref<SceneObject> object, Vec3 scale, float seconds) {
  return Make<ChannelTween>(object, LocalScale, scale, seconds);
}
Tween ScaleX(Ref<SceneObject> object, float x, float seconds) {
  return OneAxis(object, LocalScale, 0, x, seconds);
}
Tween ScaleY(Ref<SceneObject> object, float y, float seconds) {
  return OneAxis(object, LocalScale, 1, y, seconds);
}

Tween Rotate(Ref<SceneObject> object, Vec3 angles, float seconds, Turn turn) {
  return Turning(object, WorldAngles, angles, seconds, turn);
}
Tween LocalRotate(Ref<SceneObject> object, Vec3 angles, float seconds, Turn turn) {
  return Turning(object, LocalAngles, angles, seconds, turn);
}

Tween Jump(Ref<SceneObject> object, Vec3 position, float height, int jumps, float seconds) {
  return Make<Arcs>(object, WorldPosition, position, seconds, height, jumps);
}
Tween LocalJump(Ref<SceneObject> object, Vec3 position, float height, int jumps, float seconds) {
  return Make<Arcs>(object, LocalPosition, position, seconds, height, jumps);
}

// Position and facing use the same space: world values here, local ones in LocalPath.
Tween Path(Ref<SceneObject> object, std::vector<Vec3> points, float seconds, PathType type,
           float lookAhead) {
  return Make<Route>(object, WorldPosition, seconds, std::move(points), type, lookAhead,
                     WorldAngles);
}
Tween LocalPath(Ref<SceneObject> object, std::vector<Vec3> points, float seconds, PathType type,
                float lookAhead) {
  return Make<Route>(object, LocalPosition, seconds, std::move(points), type, lookAhead,
                     LocalAngles);
}

Tween Shake(Ref<SceneObject> object, float seconds, const ShakeOptions& options) {
  return Shaking(object, LocalPosition, seconds, options);
}
Tween ShakeRotation(Ref<SceneObject> object, float seconds, const ShakeOptions& options) {
  return Shaking(object, LocalAngles, seconds, options);
}
// The strength is added to the scale, not multiplied with it, so 0.1 swings a scale of 2 between
// about 1.9 and 2.1.
Tween ShakeScale(Ref<SceneObject> object, float seconds, const ShakeOptions& options) {
  return Shaking(object, LocalScale, seconds, options);
}

Tween Punch(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punching(object, LocalPosition, punch, seconds, vibrato, elasticity);
}
Tween PunchRotation(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato,
                    float elasticity) {
  return Punching(object, LocalAngles, punch, seconds, vibrato, elasticity);
}
Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato,
                 float elasticity) {
  return Punching(object, LocalScale, punch, seconds, vibrato, elasticity);
}

}  // namespace engine::Tweens
