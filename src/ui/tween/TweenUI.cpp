/*
 * Creates tweens that still have to be started, and reaches the started ones through the Driver's
 * list. The calls by target or tag walk that list in starting order and apply one operation of
 * Base to each match. They never remove entries; the Driver does so in its next frame.
 */
#include "ui/tween/TweenUI.h"

#include "ui/tween/Driver.h"

namespace TweenUI {
namespace {

// An empty tag matches every tween, tagged or not.
bool HasTag(const Base& tween, std::string_view tag) {
  return tag.empty() || tween.tags.Contains(tag);
}

void Select(const Ref<const Owner>& target, std::string_view tag, void (Base::*operation)(),
            bool alsoStopped = false) {
  // Without this, an empty target would match the tweens that have none.
  if (!target) return;
  Driver::ForEach([&](Base& tween) {
    if (tween.stop && !alsoStopped) return;
    if (tween.target == target && HasTag(tween, tag)) (tween.*operation)();
  });
}

void Select(const TagList& tags, void (Base::*operation)()) {
  // Goes tag by tag, so a tween with two of the tags gets the operation twice, unless the first
  // call left it stopped.
  for (const std::string& tag : tags) {
    Driver::ForEach([&](Base& tween) {
      if (!tween.stop && tween.tags.Contains(tag)) (tween.*operation)();
    });
  }
}

}  // namespace

std::shared_ptr<TweenMove> Move(Ref<const Owner> target, float time, float delay) {
  return Make<TweenMove>(target, time, delay);
}

std::shared_ptr<TweenRotate> Rotate(Ref<const Owner> target, float time, float delay) {
  return Make<TweenRotate>(target, time, delay);
}

std::shared_ptr<TweenScale> Scale(Ref<const Owner> target, float time, float delay) {
  return Make<TweenScale>(target, time, delay);
}

std::shared_ptr<TweenValue> Value(float time, float delay) {
  // Has no target, so calls by target can't find it until it is given one.
  return Make<TweenValue>({}, time, delay);
}

Handle Delay(float time, engine::Callback<> action) {
  return Make<TweenDelay>({}, time)->OnComplete(std::move(action));
}

void Stop(Ref<const Owner> target, std::string_view tag) { Select(target, tag, &Base::Stop); }
void Stop(const TagList& tags) { Select(tags, &Base::Stop); }
void StopAll() {
  Driver::ForEach([](Base& tween) { tween.Stop(); });
}

void Finish(Ref<const Owner> target, std::string_view tag) { Select(target, tag, &Base::Finish); }

void Pause(Ref<const Owner> target, std::string_view tag) {
  // Without a tag this also reaches tweens that have stopped but are still listed; with a tag it
  // passes them over.
  Select(target, tag, &Base::Pause, tag.empty());
}
void Pause(const TagList& tags) { Select(tags, &Base::Pause); }

void Unpause(Ref<const Owner> target, std::string_view tag) {
  Select(target, tag, &Base::Unpause, tag.empty());
}
void Unpause(const TagList& tags) { Select(tags, &Base::Unpause); }

bool IsRunning(Ref<const Owner> target, std::string_view tag) {
  // Resolves a component to its object, so a tween started on a sibling component counts as well.
  Ref<SceneObject> object = ObjectOf(target);
  return object && std::ranges::any_of(GetTweens(), [&](const Handle& tween) {
           return tween->transform == object && HasTag(*tween, tag);
         });
}

bool IsRunning(const TagList& tags) {
  return std::ranges::any_of(GetTweens(), [&](const Handle& tween) {
    return !tween->stop && std::ranges::find_first_of(tags, tween->tags) != tags.end();
  });
}

void Iterate(Ref<const Owner> target, const std::function<void(Base&)>& visit) {
  // Calling an empty std::function would throw.
  if (!visit) return;
  // Not `!target`, which would also be true of one that has been destroyed.
  bool all = target.Lifetime().Id() == 0;
  // A target never set selects all tweens, a destroyed one selects none.
  Driver::ForEach([&](Base& tween) {
    if (!tween.stop && (all || (target && tween.target == target))) visit(tween);
  });
}

// A view into the Driver's own vector: starting a tween or the next frame may invalidate it, so
// don't keep it.
std::span<const Handle> GetTweens() { return Driver::Listed(); }

void Callback(std::span<const Handle> tweens, Ref<const Owner> target) {
  // A tween's own target takes precedence over the one passed in.
  for (const Handle& tween : tweens) tween->Start(tween->target ? tween->target : target);
}

}  // namespace TweenUI
