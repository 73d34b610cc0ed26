#include "games/vehicles/Seams.h"
#include "games/vehicles/hero/HeroHeadAnimation.h"
#include "games/vehicles/hero/HeroSound.h"
#include "support/EngineTest.h"

namespace {

using namespace Vehicles;

// A hero that stands in one state and counts its paint reactions.
class StandingHero : public Component, public IVehicleHero {
 public:
  bool IsInState(std::string_view name) const override { return name == state; }
  std::string FollowingEnterState() const override { return "Follow_Enter"; }
  void PlayOnPaintAnim() override { ++reactions; }

  std::string state;
  int reactions = 0;

 private:
  // Bound to being enabled, so a test can take the hero away with SetEnabled(false) and leave its
  // object and its HeroSound in place.
  void OnEnable() override { Seam<IVehicleHero>::Fill(*this, *this); }
  void OnDisable() override { Seam<IVehicleHero>::Empty(*this); }

  ENGINE_COMPONENT(StandingHero, Component, Fields(state));
};

class ShownDepartment : public Component, public IPaintingGarage {
 public:
  int CurrentDepartmentIndex() const override { return index; }
  int index = 0;

 private:
  void OnEnable() override { Seam<IPaintingGarage>::Fill(*this, *this); }
  void OnDisable() override { Seam<IPaintingGarage>::Empty(*this); }

  ENGINE_COMPONENT(ShownDepartment, Component, Fields(index));
};

class HeroTest : public EngineTest {
 protected:
  HeroTest() {
    UseBuiltContent();
    // The handler captures the fixture and is registered under its address. The destructor has to
    // remove it by that same key, or a clip started later would write to a destroyed vector.
    Audio::Started().Add(this, [this](const AudioClip& clip) { heard.push_back(clip.Name()); });
  }
  ~HeroTest() override { Audio::Started().RemoveAllOf(this); }

  std::vector<std::string> heard;
};

TEST_F(HeroTest, GatedVoicesSpeakOnlyInTheirHerosState) {
  struct Case {
    void (HeroSound::*play)();
    const char* state;
    bool speaks;
  } cases[] = {
      {&HeroSound::PlayRandomBoring, "BoringEnter", true},
      {&HeroSound::PlayRandomBoring, "Idle", false},
      {&HeroSound::PlayRandomUnderwater, "UnderWaterStart", true},
      {&HeroSound::PlayRandomUnderwater, "BoringEnter", false},
      {&HeroSound::PlayRandomOpenMouth, "OpenMouth", true},
      {&HeroSound::ColoringPlayRandomFollowing, "Follow_Enter", true},
      {&HeroSound::ColoringPlayRandomFollowing, "Follow_Inside", false},
      {&HeroSound::PlayRandomJoy, "Idle", true},
  };
  // Each set holds a single clip, so the random choice is fixed and the size of `heard` tells only
  // whether the voice spoke.
  LoadYaml(R"(
- name: Hero
  components:
    - StandingHero
    - Vehicles.HeroSound:
        boring: [sounds/chime]
        underwater: [sounds/chime]
        openMouth: [sounds/chime]
        following: [sounds/chime]
        joy: [sounds/chime]
)");
  auto& hero = Get<StandingHero>("Hero");
  auto& voice = Get<HeroSound>("Hero");
  EXPECT_FALSE(voice.Source()->Loops());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // The following voice is matched against FollowingEnterState(), so "Follow_Enter" lets it
    // speak and "Follow_Inside" does not.
    hero.state = c.state;
    heard.clear();
    (voice.*c.play)();
    EXPECT_EQ(heard.size(), c.speaks ? 1u : 0u);
  }

  // Without a hero the gated voices are silent, the others not.
  Get("Hero").GetComponent<StandingHero>()->SetEnabled(false);
  heard.clear();
  voice.PlayRandomBoring();
  voice.PlayRandomJoy();
  EXPECT_EQ(heard, std::vector<std::string>{"chime"});
}

TEST_F(HeroTest, AnEmptySetOrAClipItLacksLeavesTheVoicePlaying) {
  // `laught` gives the voice something to play, the wow set stays empty, and `clips` has index 0
  // alone, so 1 and -1 miss it on either side.
  LoadYaml(R"(
- name: Hero
  components: [Vehicles.HeroSound: {laught: [sounds/fanfare], clips: [sounds/fanfare]}]
)");
  auto& voice = Get<HeroSound>("Hero");
  voice.PlayRandomLaught();
  voice.PlayRandomWow();
  // An animation's event may name a clip that its set does not hold.
  voice.PlaySoundClipIndex(1);
  voice.PlaySoundClipIndex(-1);
  Step();
  EXPECT_TRUE(voice.Source()->IsPlaying());
  EXPECT_EQ(voice.Source()->Clip()->Name(), "fanfare");
  voice.StopSound();
  EXPECT_FALSE(voice.Source()->IsPlaying());
}

TEST_F(HeroTest, TheHeadReactsToPaintOnlyInThePaintingDepartment) {
  LoadYaml(R"(
- name: Garage
  components: [ShownDepartment]
- name: Hero
  components: [StandingHero]
  children:
    - name: Head
      components: [Vehicles.HeroHeadAnimation]
)");
  auto& head = Get<HeroHeadAnimation>("Hero/Head");
  auto& hero = Get<StandingHero>("Hero");
  PointerEvent touch;
  head.OnPointerClick(touch);
  head.OnPointerEnter(touch);
  // Click and enter count one reaction each.
  EXPECT_EQ(hero.reactions, 2);

  // The department is looked up at each touch, so changing the index takes effect without a
  // reload.
  Get<ShownDepartment>("Garage").index = 1;
  head.OnPointerClick(touch);
  EXPECT_EQ(hero.reactions, 2);

  Get<ShownDepartment>("Garage").index = 0;
  head.DisableHeadAnimation();
  head.OnPointerClick(touch);
  EXPECT_EQ(hero.reactions, 2);
  head.EnableHeadAnimation();
  head.OnPointerClick(touch);
  // Only the touch after enabling adds to the count: the one made while disabled is dropped, not
  // kept for later.
  EXPECT_EQ(hero.reactions, 3);
}

}  // namespace
