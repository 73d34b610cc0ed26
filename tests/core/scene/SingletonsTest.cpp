/*
 * Pins down the lifetimes of two kinds of singleton and the lookup rules of the service locator.
 * Rooster writes its hooks into a shared string, and EarlyBird and Straggler ask for an instance
 * at awkward moments, during creation and destruction. The tests replace scenes, destroy objects
 * and restart the engine, then see which instance is left.
 */
#include "core/scene/ComponentSingleton.h"
#include "core/scene/ServiceLocator.h"
#include "core/scene/Singleton.h"
#include "support/EngineTest.h"

namespace Farm {

// Shared by all Roosters and tests, so the fixture clears it before each test.
std::string hooks;

class Rooster : public ComponentSingleton<Rooster> {
  void OnAwakened() override { hooks += "awake "; }
  void OnStarted() override { hooks += "start "; }
  // Tells whether the object already counts as destroyed when the hook runs; the test expects
  // "gone".
  void OnDestroyed() override { hooks += IsDestroyed() ? "gone" : "going"; }

  ENGINE_COMPONENT(Rooster, ComponentSingleton<Rooster>);
};

class Barn : public Singleton<Barn> {
  ENGINE_COMPONENT(Barn, Singleton<Barn>);
};

class EarlyBird : public Component {
  void OnCreate() override { Rooster::Instance(); }
  ENGINE_COMPONENT(EarlyBird, Component);
};

class Straggler : public Component {
  void OnDestroy() override { Barn::Instance(); }
  ENGINE_COMPONENT(Straggler, Component);
};

struct IWell {
  virtual ~IWell() = default;
};
struct Well : Owner, IWell {};

namespace Desert {
// Has only its short name in common with Farm::IWell. The locator therefore finds the entry of the
// other type, and the cast fails with bad_any_cast instead of out_of_range.
struct IWell {};
}  // namespace Desert

struct SingletonsTest : EngineTest {
  SingletonsTest() { hooks.clear(); }
};

TEST_F(SingletonsTest, TheFirstComponentSingletonStaysForTheRun) {
  // The Rooster on the inactive object is not taken as the instance, so Instance makes an object
  // of its own.
  LoadYaml("[{name: Asleep, active: false, components: [Rooster]}]");
  Ref<Rooster> first = Rooster::Instance();
  EXPECT_EQ(first->Object().Name(), "__Rooster (Singleton)");

  LoadYaml("[{name: Rival, components: [Rooster, Barn]}]");
  EXPECT_EQ(Rooster::Instance(), first);
  // Only the surplus component is removed. Its object and the Barn beside it stay, and the rival
  // runs none of its hooks.
  EXPECT_FALSE(Get("Rival").GetComponent<Rooster>());
  EXPECT_TRUE(Get("Rival").GetComponent<Barn>());
  EXPECT_EQ(hooks, "awake start ");

  first->Object().DestroyNow();
  // Once destroyed, the instance is not made again on request in the same run. A placed one can
  // still take over, but hooks shows no second "awake" or "start".
  EXPECT_FALSE(Rooster::Instance());
  LoadYaml("[{name: Heir, components: [Rooster]}]");
  EXPECT_EQ(Rooster::Instance()->Object().Name(), "Heir");
  EXPECT_EQ(hooks, "awake start gone");

  Restart();
  EXPECT_FALSE(Rooster::IsAwakened());
  EXPECT_TRUE(Rooster::Instance());
}

TEST_F(SingletonsTest, OneThatIsFoundBeforeItIsCreatedSurvivesToo) {
  // EarlyBird stands first in the list and asks for the Rooster while the scene is being created.
  LoadYaml("[{name: A, components: [EarlyBird]}, {name: Placed, components: [Rooster]}]");
  // Loading an empty scene would remove Placed if it had not been kept across scenes.
  LoadYaml("[]");
  EXPECT_EQ(Rooster::Instance()->Object().Name(), "Placed");
}

TEST_F(SingletonsTest, APlainSingletonGoesWithItsSceneAndIsReplaced) {
  LoadYaml("[{name: Placed, components: [Barn]}]");
  EXPECT_EQ(Barn::Instance()->Object().Name(), "Placed");
  LoadYaml("[]");
  // Placed went with its scene, so this call makes a new Barn, and that one does outlast the next
  // load.
  Ref<Barn> made = Barn::Instance();
  LoadYaml("[]");
  EXPECT_EQ(made->Object().Name(), "Farm.Barn (Singleton)");
}

TEST_F(SingletonsTest, OneThatIsMadeDuringShutdownDoesNotOutliveIt) {
  LoadYaml("[{name: Last, components: [Straggler]}]");
  // Keeping the object across scenes leaves its OnDestroy to the shutdown, where it makes a Barn
  // that must be gone as well.
  Get("Last").KeepAcrossScenes();
  Restart();
  EXPECT_THAT(Scenes::Roots(), testing::IsEmpty());
}

TEST_F(SingletonsTest, TheLocatorKnowsServicesByShortName) {
  Well well, another;
  EXPECT_FALSE(ServiceLocator::Current());
  ServiceLocator& locator = ServiceLocator::CurrentOrNew();
  locator.Register<IWell>(well);
  locator.Register<int>(7);

  EXPECT_THROW(locator.Register<IWell>(another), std::invalid_argument);
  EXPECT_THROW(locator.Get<Desert::IWell>(), std::bad_any_cast);
  EXPECT_EQ(ServiceLocator::Current()->Get<IWell>().Get(), &well);
  EXPECT_EQ(ServiceLocator::CurrentOrNew().Get<int>(), 7);

  locator.Unregister<IWell>();
  // Removing a service that is no longer registered does nothing.
  locator.Unregister<IWell>();
  EXPECT_THROW(locator.Get<IWell>(), std::out_of_range);

  // Creating a locator makes it the current one. It starts empty, so the 7 held by the first is
  // not found through Current.
  ServiceLocator second;
  EXPECT_THROW(ServiceLocator::Current()->Get<int>(), std::out_of_range);
}

}  // namespace Farm
