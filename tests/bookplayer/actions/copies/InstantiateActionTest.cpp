/*
 * Checks copies made while a book plays, both stamps of a single node and copies of a whole group
 * of actions with the node it moves. In each kind the copy runs its own actions and the template
 * must stay where it was. The scene keeps the copies in instantiatedChildren, which the tests read
 * to see when one comes or goes. A copy goes when it is removed, pushed out by newer ones, at the
 * end of its delay, or with a reset of the scene.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/actions/touch/Touches.h"
#include "bookplayer/components/drawing/ParticlesComponent.h"

namespace BookPlayer {
namespace {

using InstantiateActionTest = BookTest;

constexpr char Stamps[] = R"(
  - id: 1
    nodes: [{id: 10, box: [2, 2], position: [-10, 0]}]
    actions:
      - {id: 2, type: Instantiate, object: 10, unique: true}
      - {id: 3, type: Transform, objects: [10], transform_type: scale, target_vector: [2, 2, 1],
         time: 0.2, autostart: true, ease_type: easeNone, watch: [Start]})";

TEST_F(InstantiateActionTest, KeepsTheTenNewestStampsEachRunningTheTemplatesMotion) {
  Open(Stamps);
  EXPECT_FALSE(Find(10).Visible());
  EXPECT_EQ(Fired(), "");
  auto& stamper = dynamic_cast<IInstantiator&>(Find<BaseAction>(2));
  // The action refuses to stamp until its start.
  EXPECT_FALSE(stamper.Instantiate({0, 0, 0}));
  Invoke(2);
  for (int i = 0; i < 11; ++i) ASSERT_TRUE(stamper.Instantiate({float(i), 3, 0}));
  RunFor(0.3f);
  const auto& stamps = Find<Scene>(1).instantiatedChildren;
  // The stamp at x = 0 made room for the eleventh. By now the motion of 0.2 seconds is over, so
  // the copies have doubled in size while the template keeps its scale.
  ASSERT_EQ(stamps.size(), 10u);
  EXPECT_THAT(stamps.front()->Object().Position(), IsNear(Vec3(1, 3, 0)));
  EXPECT_THAT(stamps.back()->Object().LocalScale(), IsNear(Vec3(2, 2, 1)));
  EXPECT_THAT(Find(10).Object().LocalScale(), IsNear(Vec3(1)));
  EXPECT_EQ(Fired(), "");

  player->ResetScene();
  Settle();
  EXPECT_TRUE(Find<Scene>(1).instantiatedChildren.empty());
}

TEST_F(InstantiateActionTest, AStampOfParticlesSprinklesItsOwnAndStopsWhenItGoes) {
  Open(R"(
  - id: 1
    nodes: [{id: 10, position: [-10, 0], components: {particles: {rate: 30, life_time: [1, 1]}}}]
    actions:
      - {id: 2, type: Instantiate, object: 10, unique: true}
      - {id: 3, type: Particle, object: 10, autostart: true})");
  auto& stamper = dynamic_cast<IInstantiator&>(Find<BaseAction>(2));
  Invoke(2);
  Ref<IInstance> stamp = stamper.Instantiate({4, 3, 0});
  ASSERT_TRUE(stamp);
  RunFor(0.5f);
  const Ref<BaseBehaviour>& copy = Find<Scene>(1).instantiatedChildren.at(0);
  ASSERT_TRUE(copy->particlesComponent);
  ParticlesComponent& particles = *copy->particlesComponent;
  EXPECT_TRUE(particles.IsPlaying());
  // At 30 a second, half a second gives about 15; the low bound leaves room for uneven frames. The
  // template's own system must stay empty, although the Particle action names node 10.
  EXPECT_GT(particles.particleSystem->ParticleCount(), 5);
  EXPECT_EQ(Find(10).particlesComponent->particleSystem->ParticleCount(), 0);
  for (const engine::Particle& each : particles.particleSystem->Particles()) {
    // The particles must start at the stamp and not at the template's x of -10.
    EXPECT_THAT(particles.particleSystem->WorldPositionOf(each), IsNear(Vec3(4, 3, 0), 0.01f));
  }
  // The copy is looked for after one more frame, in which the removal can take effect.
  stamp->Remove();
  Step();
  EXPECT_TRUE(Find<Scene>(1).instantiatedChildren.empty());
}

}  // namespace
}  // namespace BookPlayer

namespace BookPlayer {
namespace {

using InstantiateGroupTest = BookTest;

// A balloon (10, with a string 11) that a Component (30) lifts; each copy of the group lifts its
// own balloon and, when its lift is over, asks the group action (40) to take it away.
constexpr char Balloons[] = R"(
  - id: 1
    nodes:
      - {id: 10, box: [2, 2], position: [-5, 0], nodes: [{id: 11, box: [0.2, 2], position: [0, -2]}]}
      - {id: 12, box: [2, 2], position: [5, 0]}
    actions:
      - id: 30
        type: Component
        on: {Complete: 40.Destroy}
        actions:
          - {id: 31, type: ComponentIn, on: {Start: 32}}
          - {id: 32, type: Transform, objects: [10], transform_type: position, target_vector: [0, 4, 0],
             is_offset: true, time: LIFT, ease_type: easeNone, on: {Complete: 33}}
          - {id: 33, type: ComponentOut}
          - {id: 34, type: Group}
      - {id: 40, type: InstantiateGroup, action: 30, delay: 3, watch: [Start, Complete]})";

TEST_F(InstantiateGroupTest, EachStartCopiesTheGroupWhichGoesByItsOwnEndOrItsDelay) {
  Open(ReplaceAll(Balloons, "LIFT", "1"));
  // The lambda returns a copy of the list, so indexing it is not disturbed when the scene drops an
  // entry later.
  auto copies = [this] { return Find<Scene>(1).instantiatedChildren; };
  Invoke(40);
  // Both exits belong to making the copy. They do not wait for its lift or its delay.
  EXPECT_EQ(Fired(), "40.Start 40.Complete");
  // The group nested among the component's actions cannot be copied. It is logged, and the rest of
  // the copy is made all the same.
  EXPECT_THAT(LogText(), testing::HasSubstr("Not Implemented: BookPlayer::GroupAction"));
  ASSERT_EQ(copies().size(), 1u);
  RunFor(0.5f);
  Invoke(40);
  ASSERT_EQ(copies().size(), 2u);
  Ref<BaseBehaviour> first = copies()[0], second = copies()[1];
  EXPECT_EQ(first->children.size(), 1u);
  // Half of a one second lift by 4 is 2. Node 10 itself stays at 0, and node 12, which no action
  // names, is not touched.
  EXPECT_THAT(first->Object().Position(), IsNear(Vec3(-5, 2, 0), 0.1f));
  EXPECT_THAT(Find(10).Object().Position(), IsNear(Vec3(-5, 0, 0)));
  EXPECT_THAT(Find(12).Object().Position(), IsNear(Vec3(5, 0, 0)));
  RunFor(0.6f);  // The first copy's lift is over, and it went; the second goes on.
  ASSERT_EQ(copies().size(), 1u);
  EXPECT_EQ(copies()[0], second);
  // The reference empties itself once the object behind it is gone.
  EXPECT_FALSE(first);

  Close();
  // A lift of 9 seconds outlasts the delay of 3, so here the delay ends the copy: it is there at
  // 2.9 seconds and gone at 3.1.
  Open(ReplaceAll(Balloons, "LIFT", "9"));
  Invoke(40);
  RunFor(2.9f);
  EXPECT_EQ(Find<Scene>(1).instantiatedChildren.size(), 1u);
  RunFor(0.2f);
  EXPECT_TRUE(Find<Scene>(1).instantiatedChildren.empty());
  // This copy is still flying when the scene is reset, which must take it away before its delay.
  Invoke(40);
  player->ResetScene();
  Settle();
  EXPECT_TRUE(Find<Scene>(1).instantiatedChildren.empty());
}

}  // namespace
}  // namespace BookPlayer
