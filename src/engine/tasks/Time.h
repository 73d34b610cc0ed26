// The one clock. It moves only between frames, by what the main loop, or a test, says has passed.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine::Time {

inline constexpr float FrameSeconds = 1.f / 60;
inline constexpr float PhysicsStepSeconds = 0.02f;
// Sums of frame times fall short of round numbers by less than this.
inline constexpr double Tolerance = 1e-5;

// Seconds of scaled time: since the last frame, and since the start.
float Delta();
double Now();

// The same in real time, which the scale does not touch.
float RealDelta();
double RealNow();

float Scale();
void SetScale(float scale);

// The number of the current frame, from 1.
int64_t Frame();

// The calendar time. It runs with real time, so it also runs fast in a test that does.
std::chrono::system_clock::time_point Calendar();
void SetCalendar(std::chrono::system_clock::time_point now);

// For the main loop.
void BeginFrame(double realSeconds);
void Reset();

}  // namespace engine::Time
