/*
 * Loads small scenes from YAML, lets clips, state machines or constraints act on them and compares
 * the result with values worked out by hand. Clips reach the hero and its descendants by path and
 * call operations on components; Diary records such calls in order. Tests that need exact times
 * drive a disabled player with Advance, while those about enabling, destruction or constraints run
 * real frames.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Constraints.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Diary : Component {
  void Note(const std::string& text) { notes.push_back(text); }
  std::vector<std::string> notes;
  ENGINE_COMPONENT(Diary, Component, Operations(Note));
};

// The count is kept in the instance and is not among the Fields, so the behaviour of a copied
// animator starts again from zero.
struct CountVisits : StateBehaviour {
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
    animator.SetInt(parameter, ++visits);
  }
  void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int) override {
    animator.GetComponent<Diary>()->Note("left " + std::string(state.name));
  }
  std::string parameter;
  int visits = 0;
  ENGINE_TYPE(CountVisits, StateBehaviour, Fields(parameter));
};

// Players are disabled, so that time passes only by `Advance`.
class AnimationTest : public EngineTest {
 protected:
  // The hero starts at x 1, y 2 and scale 2, and the expected numbers below build on these.
  // Doubled braces are fmt's escape for one.
  template <class Player>
  Player& Load(std::string_view type, std::string_view fields) {
    LoadYaml(fmt::format(R"(
- name: Hero
  position: [1, 2]
  scale: 2
  components: [Diary, {}: {{enabled: false, {}}}]
  children: [{{name: Head, children: [{{name: Eye, components: [SpriteRenderer]}}]}}])",
                         type, fields));
    return Get<Player>("Hero");
  }
  Animation& Play(std::string clip) {
    auto& animation = Load<Animation>("Animation", "clip: " + clip);
    animation.Restart();
    return animation;
  }
  Animator& Run(std::string machine) { return Load<Animator>("Animator", "machine: " + machine); }

  static float X() { return Get("Hero").LocalPosition().x; }
  static SpriteRenderer& Eye() { return Get<SpriteRenderer>("Eye"); }
  static std::vector<std::string>& Notes() { return Get<Diary>("Hero").notes; }
};

TEST_F(AnimationTest, KeysEveryKindOfProperty) {
  struct Case {
    std::string clip;
    float (*read)();
    float halfway;
  };
  // Values are read after half a second. An offset adds to the start, 1 + 2 = 3, but for scale it
  // is a share of it, 2 * (1 + 0.5) = 3. InQuad gives 4 * 0.5 * 0.5 = 1, Jump holds 7 until its
  // key, and the two-second wave is at its crest, 1 + 3 = 4.
  const Case cases[] = {
      {"keys: {x: [0, 4]}", X, 2},
      {"keys: {x: [0, 4]}", [] { return Get("Hero").LocalPosition().y; }, 2},
      {"keys: {position: [[0, 0], [6, 0]]}", X, 3},
      {"keys: {x: {0: 0, 1 InQuad: 4}}", X, 1},
      {"keys: {x: {0: 7, 1 Jump: 4}}", X, 7},
      {"offsets: {x: [0, 4]}", X, 3},
      {"offsets: {scale: [0, 1]}", [] { return Get("Hero").LocalScale().y; }, 3},
      {"seconds: 2, randomPhase: false, waves: {x: 3}", X, 4},
      {"keys: {Head:rotation: [0, 400]}", [] { return Get("Head").LocalAngles().z; }, 200},
      {"keys: {Head/Eye:alpha: [1, 0]}", [] { return Eye().Alpha(); }, 0.5f},
      {"keys: {Eye:color: ['#000000', '#00ff00']}", [] { return Eye().GetColor().g; }, 0.5f},
      {"keys: {Eye:SpriteRenderer.size.y: [0, 4]}", [] { return Eye().Size().y; }, 2},
      {"keys: {Eye:order: [0, 10]}", []() -> float { return Eye().Order(); }, 5},
      {"keys: {Eye:flipX: [false, true]}", []() -> float { return Eye().FlipX(); }, 1},
      {"keys: {Eye:enabled: false}", []() -> float { return Eye().IsActiveAndEnabled(); }, 0},
      {"keys: {../Hero:x: 5}", X, 5},
      {"keys: {Head:active: false}", []() -> float { return Get("Eye").IsActive(); }, 0},
      {"keys: {Eye:sprite: [null, white]}", []() -> float { return !!Eye().GetSprite(); }, 1},
      {"keys: {Eye:drawMode: Tiled}", [] { return float(Eye().GetDrawMode()); }, 2},
  };
  for (const auto& [clip, read, halfway] : cases) {
    Animation& animation = Play("{" + clip + "}");
    animation.CheckData();
    animation.Advance(0.5f);
    EXPECT_NEAR(read(), halfway, 1e-3f) << clip;
  }
}

TEST_F(AnimationTest, TheCheckRejectsWhatTheObjectLacks) {
  const std::pair<std::string, std::string> cases[] = {
      {"keys: {Tail:x: 1}", "no child 'Tail'"},
      {"keys: {Eye:colour: 1}", "no property 'colour'"},
      {"keys: {Eye:Camera.color: 1}", "no property"},
      {"keys: {Eye:size.z: 1}", "do not fit"},
      {"keys: {position: [1, 2]}", "do not fit"},
      {"keys: {Eye:drawMode: Folded}", "Folded"},
      {"calls: [{call: Sing}]", "no operation 'Sing'"},
      {"calls: [{call: Note}]", "needs a"},
  };
  for (const auto& [clip, problem] : cases) {
    // The faulty clip belongs to B, while the machine starts in A, so the check has to look beyond
    // the current state.
    Animator& animator = Run("{states: {A: {}, B: {" + clip + "}}}");
    EXPECT_THAT([&] { animator.CheckData(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(problem)));
  }
}

TEST_F(AnimationTest, CallsComeOnceARoundAndInOrder) {
  std::string calls = "calls: [{at: 1, call: Note, with: end}, {call: Diary.Note, with: start}]";
  Animation& looping = Play("{loop: true, " + calls + "}");
  // The steps add up to 2.25 s of a one-second clip: time 0 gives "start", and the round ends at 1
  // s and 2 s each give "end", then "start". The clip lists the later call first, so the order
  // must come from the times.
  for (float seconds : {0.f, 0.5f, 0.5f, 1.25f}) looping.Advance(seconds);
  EXPECT_THAT(Notes(), ElementsAre("start", "end", "start", "end", "start"));

  Animation& once = Play("{" + calls + "}");
  once.Finished.Add(this, [] { Notes().push_back("finished"); });
  once.SetEnabled(true);
  RunFor(3);
  EXPECT_THAT(Notes(), ElementsAre("start", "end", "finished"));
  EXPECT_FALSE(once.IsPlaying());
}

TEST_F(AnimationTest, AWaveFollowsAnObjectThatIsMoved) {
  Animation& animation = Play("{randomPhase: false, waves: {x: 1, rotation: 30}}");
  animation.Advance(0.25f);
  // The wave is at its crest, so this takes x from 2 to 12. Three whole rounds after the start the
  // wave is back at zero and x must be 1 + 10 = 11, which fails if the player writes a position
  // remembered from the start.
  Get("Hero").SetLocalPosition(Get("Hero").LocalPosition() + Vec3(10, 0, 0));
  for (int i = 0; i < 11; ++i) animation.Advance(0.25f);
  EXPECT_NEAR(X(), 11, 1e-3f);
  EXPECT_NEAR(DeltaAngle(0, Get("Hero").LocalAngles().z), 0, 1e-2f);
}

TEST_F(AnimationTest, SurvivesAClipThatDestroysItsObjects) {
  // The first call destroys the object whose x is being keyed, the second the player's own object.
  Play("{keys: {Eye:x: [0, 1]}, calls: [{target: Eye, call: Destroy}, {at: 0.5, call: Destroy}]}")
      .SetEnabled(true);
  Ref<SceneObject> hero = Get("Hero");
  RunFor(1);
  EXPECT_FALSE(hero);
}

TEST_F(AnimationTest, TransitionsFollowParametersAndExitTimes) {
  Animator& animator = Run(R"({fade: 0, parameters: {Go: trigger, Hurt: bool, Pace: float},
      any: {Cry: Hurt},
      states: {Idle: {loop: true, to: {Jump: Go or Pace > 5 and not Hurt,
                                       Walk: {when: Pace == 1, exit: 1}}},
               Jump: {keys: {x: 9}, then: Idle}, Walk: {}, Cry: {}}})");
  auto after = [&](float seconds) {
    return animator.Advance(seconds), animator.CurrentState().name;
  };
  EXPECT_EQ(after(1.25f), "Idle");
  animator.SetTrigger("Go");
  EXPECT_EQ(after(0), "Jump");
  EXPECT_EQ(X(), 9);
  EXPECT_EQ(after(1), "Idle");
  // Idle has no key for x, so leaving Jump restores the start value. That Idle then lasts shows
  // that the trigger was used up.
  EXPECT_EQ(X(), 1);
  EXPECT_EQ(after(1.25f), "Idle");
  animator.SetFloat("Pace", 1);
  // An exit time of 1 means the end of a round, not one second after entry: Idle stands at 1.25,
  // so 1.75 is too early and 2.25 has passed the end at 2.
  EXPECT_EQ(after(0.5f), "Idle");
  EXPECT_EQ(after(0.5f), "Walk");
  animator.SetBool("Hurt", true);
  EXPECT_EQ(after(0), "Cry");
  after(0.5f);
  EXPECT_EQ(animator.CurrentState().normalizedTime, 0.5f);

  // Parameters are reset as well as the state: were Hurt still true, Jump could not be reached by
  // Pace.
  animator.Rebind();
  animator.SetFloat("Pace", 6);
  EXPECT_EQ(after(0), "Jump");
}

TEST_F(AnimationTest, MixesFadesBlendsLayersAndOverrides) {
  Animator& animator = Run(R"({parameters: {Lean: 0.25},
      states: {A: {blend: Lean, clips: {0: {keys: {x: 0}}, 1: {keys: {x: 8}}}},
               B: {keys: {x: 10}}, C: {keys: {x: 20}}},
      layers: {Top: {weight: 0, states: {D: {keys: {x: 100}}}}}})");
  auto xAfter = [&](float seconds) { return animator.Advance(seconds), X(); };
  // A quarter of the way from 0 to 8 is 2; halfway through the fade to B, (2 + 10) / 2 = 6.
  EXPECT_FLOAT_EQ(xAfter(0), 2);
  animator.CrossFade("B", 1);
  EXPECT_FLOAT_EQ(xAfter(0.5f), 6);
  animator.CrossFade("C", 1);
  // A fade that interrupts another starts from the mixed pose, 6, and not from B's 10: (6 + 20) /
  // 2 = 13.
  EXPECT_FLOAT_EQ(xAfter(0.5f), 13);
  animator.SetLayerWeight(animator.LayerIndex("Top"), 0.5f);
  // The fade to C is complete at 20, and Top at half weight gives (20 + 100) / 2 = 60. With B's
  // clip in place of D's it is (20 + 10) / 2 = 15.
  EXPECT_FLOAT_EQ(xAfter(0.5f), 60);
  animator.OverrideClip("D", animator.FindClip("B"));
  EXPECT_FLOAT_EQ(xAfter(0), 15);
  animator.Rebind();
  EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(AnimationTest, EachAnimatorHasItsOwnBehaviours) {
  Animator& animator = Run(R"({parameters: {Visits: int},
      states: {A: {behaviours: [{type: CountVisits, parameter: Visits}]}, B: {}}})");
  animator.Play("B");
  animator.Play("A");
  animator.Advance(0);
  // Entering the starting state counts too, so A is entered twice and left once, though no time
  // passes between the calls.
  EXPECT_EQ(animator.GetInt("Visits"), 2);
  EXPECT_THAT(Notes(), ElementsAre("left A"));

  Ref<Animator> copy = Instantiate(Ref(&animator));
  copy->Advance(0);
  EXPECT_EQ(copy->GetInt("Visits"), 1);
}

TEST_F(AnimationTest, DeactivationResetsUnlessTheStateIsKept) {
  for (bool keeps : {false, true}) {
    Animator& animator = Run("{states: {A: {}, B: {}}}");
    animator.SetEnabled(true);
    animator.SetKeepsStateWhenInactive(keeps);
    animator.Play("B");
    // Switching the component off and on keeps the state in both rounds; it is the object's
    // deactivation that may reset it.
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.CurrentState().name, "B");
    Get("Hero").SetActive(false);
    Get("Hero").SetActive(true);
    EXPECT_EQ(animator.CurrentState().name, keeps ? "B" : "A");
    // Looking up the clips' objects anew leaves the state where it stands.
    animator.RebindObjects();
    EXPECT_EQ(animator.CurrentState().name, keeps ? "B" : "A");
  }
}

TEST_F(AnimationTest, ConstraintsPullByWeightAndLetGo) {
  LoadYaml(R"(
- {name: Left, position: [0, 4], rotation: 80}
- {name: Right, position: [8, 4]}
- name: Eye
  position: [2, 0]
  components:
    - PositionConstraint: {sources: [/Left, {object: /Right, weight: 3}], weight: 0.5}
    - RotationConstraint: {sources: [/Left], weight: 0.5}
- {name: Hat, components: [ParentConstraint: {sources: [/Right], offset: [1, 0]}]})");
  Get("Right").SetAngles({0, 0, 90});
  // The sources' weighted mean is x (0 + 3 * 8) / 4 = 6 and y 4, and half the way there from (2,
  // 0) is (4, 2). Several frames are run because a pull measured from the current position, not
  // the resting one, would creep closer with each.
  Step(5);
  EXPECT_THAT(Get("Eye").Position(), IsNear(Vec3(4, 2, 0)));
  EXPECT_NEAR(Get("Eye").Angles().z, 40, 0.01f);
  // The offset turns with its source: at 90 degrees (1, 0) becomes (0, 1), which puts the hat at
  // (8, 4 + 1).
  EXPECT_THAT(Get("Hat").Position(), IsNear(Vec3(8, 5, 0)));
  Get<PositionConstraint>("Eye").SetWeight(0);
  Step();
  EXPECT_THAT(Get("Eye").Position(), IsNear(Vec3(2, 0, 0)));
}

}  // namespace
