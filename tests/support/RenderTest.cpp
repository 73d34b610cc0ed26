/*
 * Opens a headless window for render tests, keeps the screen at that window's size, and writes
 * captured frames as PNGs.
 */
#include "support/RenderTest.h"

RenderTest::RenderTest(Vec2Int screenSize) : _window({.size = screenSize, .headless = true}) {
  Screen::Resize(screenSize);
}

void RenderTest::SaveFrame(const Path& file) {
  ReplaceFile(BuildFolder() / "shots" / file, Frame().EncodePng());
}

void engine::PrintTo(Color32 c, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", c.r, c.g, c.b, c.a);
}
