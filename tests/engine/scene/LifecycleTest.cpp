/*
 * Checks the order in which scenes, objects and components start, run and end, and how errors,
 * references, events, searches and reparenting behave along the way. Most tests load a small tree
 * of Probe components, whose hooks write "name hook" entries into a shared journal, and compare
 * that journal with the expected order. Actions keyed by such an entry let a test destroy things
 * or throw from inside a hook. The last two tests need no journal and check transforms.
 */
#include "engine/scene/Probe.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

using LifecycleTest = ProbeTest;

// A is B's parent and C a separate root, so tests can tell effects on a child, its parent and an
// unrelated object apart.
constexpr const char* Family = R"(
- name: A
  components: [Probe]
  children: [{name: B, components: [Probe]}]
- {name: C, components: [Probe]}
)";

// Takes the load by value, so the coroutine's own frame holds it while it is suspended, after the
// caller's expression has ended.
Task<> NoteWhenLoaded(SceneLoad load) {
  co_await load;
  Probe::journal.push_back("loaded");
}

std::shared_ptr<SceneDocument> Document(const char* yaml) {
  auto document = std::make_shared<SceneDocument>();
  document->objects = Json::ParseYaml(yaml);
  return document;
}

TEST_F(LifecycleTest, ALoadDestroysThenCreatesThenCompletesThenRunsFirstFrames) {
  LoadYaml("[{name: Old, components: [Probe]}, {name: Kept}]");
  Get("Kept").KeepAcrossScenes();
  // Drops the entries from Old's own start, so that the journal holds only what the second load
  // causes.
  Probe::TakeJournal();

  NoteWhenLoaded(Scenes::Load(Document(Family)));
  // Load only asks for the change: nothing is destroyed or created before the next step.
  EXPECT_THAT(Probe::journal, IsEmpty());
  Step();
  // "loaded" stands between the last enable and the first "first", so code awaiting a load can
  // still prepare the new objects before their first frame.
  EXPECT_THAT(Probe::journal,
              ElementsAre("Old disable", "Old destroy", "A create", "A enable", "B create",
                          "B enable", "C create", "C enable", "loaded", "A first", "B first",
                          "C first", "A frame", "B frame", "C frame"));
  EXPECT_TRUE(FindObject("Kept"));
}

TEST_F(LifecycleTest, AHeldOrFailedLoadLeavesTheOldSceneRunning) {
  LoadYaml("[{name: Old}]");
  SceneLoad broken = Scenes::Load(Document("[{name: New, components: [Nonsense]}]"));
  SceneLoad held = Scenes::Load(Document("[{name: New}]"));
  held.AllowActivation(false);
  Step(5);
  // The unknown component does not throw from Load itself; the error waits in the completion until
  // its result is read.
  EXPECT_THROW(broken.Completion().Result(), Json::Error);
  // Progress stops at 0.9 while activation is held back, so waiting for 1 here would never end.
  EXPECT_FLOAT_EQ(held.Progress(), 0.9f);
  EXPECT_TRUE(FindObject("Old") && !FindObject("New"));

  held.AllowActivation(true);
  Step();
  EXPECT_TRUE(!FindObject("Old") && FindObject("New"));
}

TEST_F(LifecycleTest, CreationWaitsForTheFirstActivationAndHappensAlsoWhenDisabled) {
  LoadYaml("[{name: A, active: false, components: [{Probe: {enabled: false}}]}]");
  EXPECT_THAT(Probe::journal, IsEmpty());
  Get("A").SetActive(true);
  Step();
  // Activating the object creates the component even though it is disabled, but brings no enable,
  // first or frame.
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A create"));
  Get<Probe>("A").SetEnabled(true);
  Step();
  Get("A").SetActive(false);
  Step();
  Get("A").SetActive(true);
  Step();
  // The second activation enables again without another "first", which comes once in a component's
  // life.
  EXPECT_THAT(Probe::journal,
              ElementsAre("A enable", "A first", "A frame", "A disable", "A enable", "A frame"));
}

TEST_F(LifecycleTest, AnythingCanBeDestroyedFromAnyHookAndEachComponentEndsOnce) {
  std::function<void(Probe&)> blows[] = {
      [](Probe& self) { self.DestroyComponentNow(); },
      [](Probe& self) { self.Object().DestroyNow(); },
      [](Probe& self) { self.Object().Root().DestroyNow(); },
      [](Probe& self) { Scenes::Unload(self.Object().GetScene()); },
  };
  // Runs each of the four blows from each of the six hooks, 24 rounds in all. The blows reach ever
  // wider: the component, its object, the root above it, the whole scene.
  for (const char* hook : {"create", "enable", "first", "frame", "disable", "destroy"}) {
    for (const auto& blow : blows) {
      SCOPED_TRACE(fmt::format("{}, blow {}", hook, &blow - blows));
      // Must be set before LoadYaml, which already runs create, enable and the first frame.
      Probe::actions[fmt::format("B {}", hook)] = blow;
      LoadYaml(Family);
      // Makes the disable and destroy hooks run in the rounds whose blow has not struck yet. B may
      // already be gone, hence the check.
      if (auto b = FindObject("B")) b->Destroy();
      Step(2);
      Scenes::Unload(Scenes::Active());
      auto journal = Probe::TakeJournal();
      EXPECT_THAT(journal, Contains("A destroy").Times(1));
      EXPECT_THAT(journal, Contains("B destroy").Times(1));
      // An action is removed as it runs, so an empty map proves that the blow was really struck.
      EXPECT_THAT(Probe::actions, IsEmpty());
    }
  }
}

TEST_F(LifecycleTest, ReferencesReadAsNoneFromTheMomentOfDestruction) {
  LoadYaml(Family);
  Ref<Probe> b = Get<Probe>("B");
  Get("A").DestroyAfter(0.5f);
  RunFor(0.45f);
  // The object stays alive for the whole delay, so the reference still holds at 0.45 seconds and
  // is empty at 0.5.
  EXPECT_TRUE(b);
  RunFor(0.05f);
  EXPECT_FALSE(b);
  EXPECT_THROW(b->Ping(), EmptyReference);
}

TEST_F(LifecycleTest, AThrowingHookIsLoggedWithItsPathAndTheFrameGoesOn) {
  Probe::actions["B frame"] = [](Probe&) { throw std::runtime_error("Oops"); };
  LoadYaml(Family);
  EXPECT_THAT(TakeCaughtErrors(), ElementsAre("Oops (in OnFrame of Probe on /A/B)"));
  EXPECT_THAT(Probe::journal, Contains("C frame"));
}

TEST_F(LifecycleTest, PauseFocusAndQuitReachCreatedComponentsOfActiveObjectsEnabledOrNot) {
  LoadYaml(R"(
    - {name: A, components: [{Probe: {enabled: false}}]}
    - {name: B, active: false, components: [Probe]}
    - name: C
      components: [Probe]
      children: [{name: D, components: [Probe]}])");
  Get("D").SetActive(false);
  Probe::TakeJournal();
  Loop().SetFocused(false);
  Loop().SetPaused(true);
  // A repeated pause changes nothing and must not be reported again, so the journal has a single
  // "pause" for each probe.
  Loop().SetPaused(true);
  Loop().SetPaused(false);
  Loop().SetFocused(true);
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A blur", "C blur", "A pause", "C pause",
                                                "A resume", "C resume", "A focus", "C focus"));
  Restart();
  auto journal = Probe::TakeJournal();
  ASSERT_GE(journal.size(), 2u);
  // Only the first two entries are compared, because Restart goes on after the quit hooks and may
  // add more.
  EXPECT_THAT(std::vector(journal.begin(), journal.begin() + 2), ElementsAre("A quit", "C quit"));
  // B was never active, so it was never created and gets no hook at all. D was created before it
  // was switched off, so only its quit is ruled out.
  EXPECT_THAT(journal, Not(Contains(HasSubstr("B "))));
  EXPECT_THAT(journal, Not(Contains("D quit")));
}

// With 0 seconds the co_await is skipped and the routine throws without ever waiting; otherwise it
// throws after it has been resumed.
Task<> Fail(float afterSeconds) {
  if (afterSeconds > 0) co_await Seconds(afterSeconds);
  throw std::runtime_error(afterSeconds > 0 ? "Late" : "Early");
}

TEST_F(LifecycleTest, WhateverRunsForAComponentIsLoggedWithItsPathWhenItThrows) {
  Event<> event;
  // Sets up five ways of running code for B: an event listener, a tween's completion, a routine
  // failing at once, one failing later, and a delayed call. It runs in the first frame, inside
  // LoadYaml, so the listener is in place when event() is called.
  Probe::actions["B first"] = [&](Probe& self) {
    event.Add(&self, [] { throw std::runtime_error("Heard"); });
    Tweens::Move(self.Object(), {1, 0, 0}, 0.1f).OnComplete(&self, [] {
      throw std::runtime_error("Moved");
    });
    self.StartRoutine(Fail(0));
    self.StartRoutine(Fail(0.1f));
    self.CallAfter(0.1f, [] { throw std::runtime_error("Called"); });
  };
  LoadYaml(Family);
  event();
  RunFor(0.2f);
  auto caught = TakeCaughtErrors();
  EXPECT_THAT(caught, testing::UnorderedElementsAre(HasSubstr("Heard"), HasSubstr("Moved"),
                                                    HasSubstr("Early"), HasSubstr("Late"),
                                                    HasSubstr("Called")));
  EXPECT_THAT(caught, testing::Each(HasSubstr("/A/B")));
  // An error in a callback is logged but does not switch the component off.
  EXPECT_TRUE(Get<Probe>("B").IsEnabled());
}

TEST_F(LifecycleTest, EventsWalkASnapshotDropDeadListenersAndRemoveTheLastMatch) {
  LoadYaml(Family);
  Probe &a = Get<Probe>("A"), &b = Get<Probe>("B"), &c = Get<Probe>("C");
  Event<> event;
  for (Probe* probe : {&a, &b, &a, &c}) event.Add(probe, &Probe::Ping);
  // The listeners are a, b, a, c. Removing the last match leaves a, b, c; removing the first would
  // leave b, a, c and change the order below.
  event.Remove(&a, &Probe::Ping);
  // On the first call b is still pinged although just removed, since the walk uses a snapshot,
  // while the destroyed c is skipped. The action is used up by then, so the second call pings a
  // alone and throws nothing.
  Probe::actions["A ping"] = [&](Probe&) {
    event.Remove(&b, &Probe::Ping);
    c.DestroyComponentNow();
    throw std::runtime_error("Oops");
  };
  Probe::TakeJournal();
  event();
  event();
  EXPECT_THAT(Probe::journal, ElementsAre("A ping", "C disable", "C destroy", "B ping", "A ping"));
  EXPECT_THAT(TakeCaughtErrors(), ElementsAre(HasSubstr("/A")));
}

// Has no tie to Component. The virtual destructor makes it polymorphic, which the dynamic_cast
// from it to Component needs.
struct IGlow {
  virtual ~IGlow() = default;
};

struct Glowworm : Probe, IGlow {
  ENGINE_COMPONENT(Glowworm, Probe);
};

using SearchTest = ProbeTest;

TEST_F(SearchTest, ComponentsAreFoundByClassOrInterfaceAroundAnObjectOrAnywhere) {
  LoadYaml(R"(
    - name: Top
      components: [Probe]
      children:
        - {name: Mid, active: false, components: [Glowworm], children: [{name: Low, components: [Probe]}]}
        - {name: Side, components: [{Glowworm: {enabled: false}}]}
    - {name: Far, components: [Glowworm]})");
  auto names = [](const auto& found) {
    std::vector<std::string> names;
    for (const auto& each : found) names.push_back(dynamic_cast<Component&>(*each).Object().Name());
    return names;
  };
  SceneObject &top = Get("Top"), &low = Get("Low");
  EXPECT_FALSE(top.GetComponent<IGlow>());
  // By default inactive objects such as Mid are passed over, but a disabled component on an active
  // object, as on Side, is still found. Search::All brings in Mid too.
  EXPECT_THAT(names(top.GetComponentsInChildren<IGlow>()), ElementsAre("Side"));
  EXPECT_THAT(names(top.GetComponentsInChildren<IGlow>(Search::All)), ElementsAre("Mid", "Side"));
  // Glowworm derives from Probe, so Side's own component matches, and the walk goes from the
  // object upwards.
  EXPECT_THAT(names(Get("Side").GetComponentsInParent<Probe>()), ElementsAre("Side", "Top"));
  EXPECT_FALSE(low.GetComponentInParent<IGlow>());
  EXPECT_THAT(names(std::vector{low.GetComponentInParent<IGlow>(Search::All)}), ElementsAre("Mid"));
  EXPECT_THAT(names(FindComponents<IGlow>()), ElementsAre("Side", "Far"));
  EXPECT_THAT(names(FindComponents<IGlow>(Search::All)), ElementsAre("Mid", "Side", "Far"));
}

using TransformTest = EngineTest;

TEST_F(TransformTest, ANewParentKeepsTheWorldPoseAlsoInAMirror) {
  LoadYaml(R"(
    - {name: Parent, position: [3, 1], rotation: 40, scale: [-2, 2]}
    - {name: Child, position: [1, 2, 3], rotation: -30, scale: [1, 3]})");
  SceneObject& child = Get("Child");
  // A point off the child's origin depends on position, rotation and scale together, so comparing
  // it before and after checks the whole pose.
  Vec3 corner = child.TransformPoint({1, 1, 0});
  child.SetParent(Get("Parent"));
  EXPECT_THAT(child.TransformPoint({1, 1, 0}), IsNear(corner));
  // The child's -30 degrees reads as 330, unchanged by the mirrored parent.
  EXPECT_THAT(child.Angles(), IsNear(Vec3(0, 0, 330)));
  EXPECT_THAT(child.InverseTransformPoint(corner), IsNear(Vec3(1, 1, 0)));
  // Parent is now above Child, so this would close a loop.
  EXPECT_THROW(Get("Parent").SetParent(child), std::invalid_argument);
}

TEST_F(TransformTest, ZeroScalesGiveNoNaN) {
  LoadYaml(
      "[{name: Flat, scale: [2, 2, 0]}, {name: Gone, scale: 0}, {name: Child, position: [4, 2, "
      "1]}]");
  SceneObject& child = Get("Child");
  child.SetParent(Get("Flat"));
  // X and y are divided by the parent's 2. Z has no inverse at scale 0, so the local position
  // becomes 0 and the local scale stays 1.
  EXPECT_EQ(child.LocalPosition(), Vec3(2, 1, 0));
  EXPECT_EQ(child.LocalScale(), Vec3(0.5f, 0.5f, 1));
  child.SetParent(Get("Gone"));
  child.SetPosition({1, 1, 1});
  // Under a parent scaled to 0 at the origin, each local position lands on the origin, so the
  // requested (1, 1, 1) cannot be reached.
  EXPECT_EQ(child.Position(), Vec3());
  child.SetParent(nullptr);
  // Leaving the parent keeps the world scale, which had collapsed to 0.
  EXPECT_EQ(child.LocalScale(), Vec3());
}

}  // namespace
