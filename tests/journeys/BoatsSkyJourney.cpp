#include "support/Journey.h"

namespace {

class BoatsSkyJourney : public Journey {};

// Seen from the start port, the clouds are strewn over the whole sky, the part ahead of the boat
// as well as the part behind it.
TEST_F(BoatsSkyJourney, TheFirstCloudsSpreadOverTheWholeSky) {
  Launch({"--scene", "Boats"});
  Play({"until scene Boats", "wait 1"});
  float rightmost = 0;
  int seen = 0;
  const Json look = Do("look");
  for (const Json& object : look["objects"].Items()) {
    if (!object["path"].AsText().starts_with("/Sky/Clouds/Cloud")) continue;
    const Rect rect = FromJson<Rect>(object["rect"]);
    rightmost = std::max(rightmost, rect.x + rect.width / 2);
    ++seen;
  }
  EXPECT_GE(seen, 3);
  EXPECT_GT(rightmost, 1280 * 0.7f);
  Quit();
}

}  // namespace
