/*
 * Pushes made-up SDL events at a headless window and checks which engine events its Poll turns
 * them into. The tests go through Send, which pushes one event, drains the window and returns the
 * last event of the wanted type, or nothing. The window belongs to the fixture, so finger numbers,
 * the held mouse button and the minimized state last from one Send to the next, and the order of
 * calls within a test matters.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using Action = FingerEvent::Action;

class WindowTest : public testing::Test {
 protected:
  // What the window makes of one event from the desktop.
  template <class Expected>
  std::optional<Expected> Send(SDL_Event event) {
    SDL_PushEvent(&event);
    std::optional<Expected> found;
    // The second pass finds events that Poll yields only after it has returned nothing once.
    for (int pass = 0; pass < 2; ++pass) {
      while (auto next = _window.Poll()) {
        if (auto* wanted = std::get_if<Expected>(&*next)) found = *wanted;
      }
    }
    return found;
  }

  std::optional<FingerEvent> Touch(Uint32 type, SDL_FingerID id) {
    return Send<FingerEvent>(
        {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = 0.25f, .y = 0.1f}});
  }

  Window _window{{.size = {200, 100}, .headless = true}};
};

TEST_F(WindowTest, GivesANewFingerTheLowestFreeNumber) {
  EXPECT_EQ(Touch(SDL_FINGERDOWN, 70)->finger, 0);
  EXPECT_EQ(Touch(SDL_FINGERDOWN, 71)->finger, 1);
  EXPECT_EQ(Touch(SDL_FINGERUP, 70)->finger, 0);
  EXPECT_FALSE(Touch(SDL_FINGERMOTION, 70));
  EXPECT_EQ(Touch(SDL_FINGERMOTION, 71)->finger, 1);

  // Finger 70 has freed number 0 while 71 still holds 1, so 72 gets 0.
  FingerEvent third = *Touch(SDL_FINGERDOWN, 72);
  EXPECT_EQ(third.finger, 0);
  // Touches come as fractions from the top, positions in units from the bottom: 0.25 * 200 = 50
  // and (1 - 0.1) * 100 = 90.
  EXPECT_EQ(third.position, Vec2(50, 90));
}

TEST_F(WindowTest, TheMouseIsAFingerWhileItsLeftButtonIsDown) {
  SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 10}};
  auto press = [&](Uint8 button) {
    return Send<FingerEvent>({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button}});
  };
  EXPECT_FALSE(press(SDL_BUTTON_RIGHT));
  EXPECT_EQ(Send<FingerEvent>(motion)->action, Action::Hover);
  EXPECT_EQ(press(SDL_BUTTON_LEFT)->action, Action::Down);
  EXPECT_EQ(Send<FingerEvent>(motion)->action, Action::Move);
}

TEST_F(WindowTest, ReportsARestoreOnlyAfterAMinimize) {
  auto change = [&](Uint8 what) {
    return Send<MinimizeEvent>({.window = {.type = SDL_WINDOWEVENT, .event = what}});
  };
  EXPECT_FALSE(change(SDL_WINDOWEVENT_RESTORED));
  EXPECT_TRUE(change(SDL_WINDOWEVENT_MINIMIZED)->minimized);
  // Maximizing a minimized window counts as a restore too.
  EXPECT_FALSE(change(SDL_WINDOWEVENT_MAXIMIZED)->minimized);
}

}  // namespace
}  // namespace engine
