/*
 * Reads curves and gradients from each JSON form they accept and checks a value between the keys.
 */
#include <gtest/gtest.h>

#include "engine/curves/Curve.h"
#include "engine/curves/Gradient.h"

namespace engine {
namespace {

TEST(CurveTest, ReadsEverySpelling) {
  // Bare numbers are keys spread evenly over 0 to 1. Four numbers are a time, a value and two
  // slopes: a quarter of the way from 0 to 1 with flat slopes gives 0.15625.
  const struct {
    const char* data;
    float time, value;
  } cases[] = {
      {"3", 0.7f, 3},
      {"[0, 4, 0]", 0.125f, 1},
      {"[0, 4, 0]", 0.875f, 1},
      {"[[1, 2], [3, 6]]", 1.5f, 3},
      {"[[1, 2], [3, 6]]", -5, 2},
      {"[[1, 2], [3, 6]]", 5, 6},
      {"[[0, 0, 0, 0], [2, 1, 0, 0]]", 0.5f, 0.15625f},
      {"[[0, 0, 0, 0], [2, 4, 4, 4]]", 1, 1},
      {R"("InQuad")", 0.5f, 0.25f},
      {R"([[0, 2], [2, 6, "OutQuad"]])", 1, 5},
  };
  for (const auto& [data, time, value] : cases) {
    EXPECT_NEAR(FromJson<Curve>(Json::Parse(data)).Evaluate(time), value, 1e-5) << data;
  }
  // Two keys at the same time are refused.
  EXPECT_THROW(FromJson<Curve>(Json::Parse("[[1, 0], [1, 1]]")), DecodeError);
}

TEST(GradientTest, ReadsEverySpelling) {
  for (const char* data :
       {"[0.5, 0, 0, 1]", R"(["#000000", "#ff0000", "#ffffff"])",
        R"([{"time": 0.2, "color": "#ff0000"}, {"time": 0.3, "color": "#000000"}])"}) {
    EXPECT_EQ(std::round(FromJson<Gradient>(Json::Parse(data)).Evaluate(0.25f).r * 100), 50)
        << data;
  }
}

}  // namespace
}  // namespace engine
