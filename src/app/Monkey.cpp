/*
 * Feeds random touches, key presses, pauses and waits to a Hand until the time is up or the
 * application is asked to quit. Each turn draws one action by weight, carries it out and then
 * waits a little longer. Touch positions come from the tappable objects that Look reports or from
 * anywhere on the screen, and every release goes through Lift, which moves it off objects tagged
 * for quitting.
 */
#include "app/Monkey.h"

#include "app/Sight.h"
#include "engine/Engine.h"
#include "engine/pointers/Raycaster.h"

namespace app {
namespace {

using enum FingerEvent::Action;

class Monkey {
 public:
  explicit Monkey(Hand& hand) : _hand(hand) {}

  void Act() {
    struct Whim {
      float chance;
      void (Monkey::*act)();
    };
    // The first five chances add up to 0.93, which leaves 0.07 for Stare. Its 1 is no real chance:
    // it makes sure that the search finds an entry before it is dereferenced.
    static constexpr Whim Whims[] = {{0.48f, &Monkey::Tap},        {0.30f, &Monkey::Drag},
                                     {0.10f, &Monkey::TwoFingers}, {0.03f, &Monkey::Back},
                                     {0.02f, &Monkey::Pause},      {1, &Monkey::Stare}};
    float roll = _random.Value();
    // The roll shrinks by each chance in turn, so the order counts. A roll of 0.8 becomes 0.32
    // after Tap and 0.02 after Drag, then falls below zero at TwoFingers.
    auto whim =
        std::ranges::find_if(Whims, [&](const Whim& each) { return (roll -= each.chance) < 0; });
    (this->*whim->act)();
    _hand.Wait(_random.Range(0.f, 0.3f));
  }

 private:
  // Mostly something that answers to touch.
  Vec2 Spot() {
    std::vector<Sighting> things = Look();
    std::erase_if(things, [](const Sighting& each) { return !each.tappable; });
    Rect area = Rect::FromCorners({}, Screen::Size());
    if (!things.empty() && _random.Value() < 0.7f)
      area = things[_random.Range(0, int(things.size()))].rect;
    // Each axis has a draw of its own, so the point can lie off the rectangle's diagonal.
    return area.Min() + area.Size() * Vec2(_random.Value(), _random.Value());
  }

  // A click needs a release on the button, so that is what is kept away from it. What the finger
  // would land on counts as well as what is seen: a button can fade out before it stops answering.
  void Lift(Vec2 position, int finger) {
    if (IsOnQuit(position)) position = {};
    _hand.Touch(Up, position, finger);
  }

  // Hits are followed up through their parents, since the tag may sit on a button whose label was
  // hit. Sightings are matched by their own tag and rectangle.
  static bool IsOnQuit(Vec2 position) {
    auto quits = [](Ref<SceneObject> object) {
      for (; object; object = object->Parent()) {
        if (object->Tag() == QuitTag.name) return true;
      }
      return false;
    };
    return std::ranges::any_of(Raycaster::RaycastAll(position),
                               [&](const PointerHit& hit) { return quits(hit.object); }) ||
           std::ranges::any_of(Look(), [&](const Sighting& each) {
             return each.object->Tag() == QuitTag.name && each.rect.Contains(position);
           });
  }

  void Slide(Vec2 from, Vec2 to, int finger) {
    int frames = _random.Range(2, 40);
    // Counting from 1 to `frames` ends the slide exactly on `to`: four frames give 0.25, 0.5, 0.75
    // and 1.
    for (int i = 1; i <= frames; ++i) _hand.Touch(Move, Lerp(from, to, float(i) / frames), finger);
  }

  void Tap() {
    Vec2 spot = Spot();
    _hand.Touch(Down, spot);
    _hand.Wait(_random.Range(0.f, 0.15f));
    Lift(spot, 0);
  }

  void Drag() {
    Vec2 from = Spot(), to = Spot();
    _hand.Touch(Down, from);
    Slide(from, to, 0);
    Lift(to, 0);
  }

  void TwoFingers() {
    Vec2 from[] = {Spot(), Spot()}, to[] = {Spot(), Spot()};
    for (int finger : {0, 1}) {
      _hand.Touch(Down, from[finger], finger);
      Slide(from[finger], to[finger], finger);
    }
    // Either finger may leave first; the other goes back to its start and is lifted there.
    int first = _random.Range(0, 2);
    Lift(to[first], first);
    Slide(to[1 - first], from[1 - first], 1 - first);
    Lift(from[1 - first], 1 - first);
  }

  void Back() { _hand.PressKey(Key::Back); }

  void Pause() {
    _hand.Touch(Down, Spot());
    _hand.SetPaused(true);
    _hand.Wait(_random.Range(0.1f, 2.f));
    _hand.SetPaused(false);
    _hand.Step();
  }

  void Stare() { _hand.Wait(_random.Range(0.5f, 3.f)); }

  static inline const DeclaredTag QuitTag{"Quit"};

  Hand& _hand;
  // Its own, so that the game's use of chance does not change what it does.
  RandomStream _random{Random::Stream().Bits()};
};

}  // namespace

void PlayLikeAToddler(Hand& hand, float seconds) {
  Monkey monkey(hand);
  // The time is looked at between actions only, so the last one may run past it.
  double end = Time::RealNow() + seconds;
  while (Time::RealNow() < end && !Application::IsQuitRequested()) monkey.Act();
}

}  // namespace app
