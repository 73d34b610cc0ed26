#include "games/boats/props/FPSDisplayq.h"

#include "support/RenderTest.h"

namespace {

using namespace Boats;

class FrameRateDisplayTest : public RenderTest {};

// Dark blue pixels in a band of rows, as a share of the screen's height from the top.
int InkBetween(const Image& frame, float top, float bottom) {
  int count = 0, height = frame.Size().y;
  for (auto y = static_cast<int>(height * (1 - bottom)); y < static_cast<int>(height * (1 - top));
       ++y) {
    for (int x = 0; x < frame.Size().x; ++x) {
      Color32 c = frame.At(x, y);
      count += c.b > 90 && c.r < 60 && c.g < 60;
    }
  }
  return count;
}

TEST_F(FrameRateDisplayTest, SmoothsTheFrameTimeAndWritesItTopLeftInDarkBlue) {
  LoadYaml(R"(
- {name: Camera, position: [0, 0, -10], components: [Camera: {size: 5, background: '#ffffff'}]}
- {name: Rate, components: [FPSDisplayq]}
)");
  auto& rate = Get<FPSDisplayq>("Rate");
  float first = rate.SmoothedFrameSeconds();
  Step();
  EXPECT_NEAR(rate.SmoothedFrameSeconds(), first + (Time::RealDelta() - first) / 10, 1e-6f);
  RunFor(3);
  EXPECT_NEAR(rate.SmoothedFrameSeconds(), Time::RealDelta(), 1e-4f);

  Image frame = Frame();
  EXPECT_GT(InkBetween(frame, 0, 0.08f), 500);
  EXPECT_EQ(InkBetween(frame, 0.1f, 1), 0);
  // Its text runs from the left edge, and "16.7 ms (60 fps)" ends well before the middle.
  int right = 0;
  for (int y = 0; y < frame.Size().y; ++y) {
    for (int x = 0; x < frame.Size().x; ++x) {
      if (frame.At(x, y).b > 90 && frame.At(x, y).r < 60) right = std::max(right, x);
    }
  }
  EXPECT_GT(right, 200);
  EXPECT_LT(right, 640);
}

}  // namespace
