#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/joints/Joints.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/view/Camera.h"
#include "games/cooking/bar/Bar.h"
#include "games/cooking/characters/Detection.h"
#include "games/cooking/characters/Reactions.h"
#include "games/cooking/common/Behaviours.h"
#include "games/cooking/navigation/MiniGamesChannel.h"
#include "games/cooking/navigation/Navigation.h"
#include "games/cooking/rooms/Rooms.h"
#include "games/cooking/stack/Stack.h"
#include "kit/actions/Actions.h"
#include "kit/filters/Filters.h"
#include "support/EngineTest.h"

namespace {

using namespace Cooking;
using tasks::TaskActionInvoker;
using testing::ElementsAre;
using VezodOdod::SimpleIoC::Modules::Signals::Bus;

std::array<uint8_t, 4> Bytes(Color color) {
  auto byte = [](float value) { return static_cast<uint8_t>(std::lround(value * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The kitchen as the child finds it, each room begun as its way in begins it.
class KitchenTest : public EngineTest {
 protected:
  KitchenTest() {
    LoadScene("Cooking");
    for (auto room : {"/Soup", "/IceCream", "/Bar"}) Get<kit::SimpleAction>(room).DoAction();
  }
  static void Put(std::string_view ingredient) { Get<TaskActionInvoker>(ingredient).DoAction(); }
  // Lets a fruit go over the blender's jar.
  static void Drop(std::string_view fruit) {
    Get(fruit).SetPosition(Get("/Bar/Blender").Position() + Vec3(0, 3, 0));
    Get<OverlaidStackPiece>(fruit).CheckPurpose();
  }
  // The next drink goes into this glass; the two take turns.
  static void PourInto(std::string_view glass) {
    if (!Get(glass).IsActive()) Get<ContainerHandler>("/Bar").ResetContainer();
    ASSERT_TRUE(Get(glass).IsActive());
  }
  static std::array<uint8_t, 4> Soup() {
    return Bytes(Get<SpriteRenderer>("/Soup/Pot/Soup").GetColor());
  }

  // Brings a scoop from the strawberry tub and lets it go at a point of the room.
  static Ref<SceneObject> Scoop(Vec2 at) {
    Get<SimpleSpawner>("/IceCream/Strawberry").SpawnObject(1);
    Ref<SceneObject> scoop;
    for (const Ref<SceneObject>& object : Scenes::Roots())
      if (object->Name() == "Ball(Clone)") scoop = object;
    scoop->SetPosition({at, 0});
    scoop->GetComponent<IceCreamOverlaidStackPiece>()->CheckPurpose();
    return scoop;
  }

  static constexpr std::array<uint8_t, 4> Yellow{255, 235, 4, 255}, Red{0xf8, 0x31, 0x2f, 255},
      Orange{0xff, 0x82, 0x2d, 255};
};

// The view scrolls from the menu through the rooms side by side: each place's wall and counter
// reach the next place's, so that no bare gap passes by on the way.
TEST_F(KitchenTest, TheWallAndTheCounterOfEachPlaceJoinTheNextOnes) {
  const std::array<std::string_view, 4> places{"/Menu", "/Soup", "/IceCream", "/Bar"};
  for (std::string_view part : {"Wall", "Counter"}) {
    for (size_t i = 0; i + 1 < places.size(); ++i) {
      std::string here = std::string(places[i]) + "/" + std::string(part);
      std::string next = std::string(places[i + 1]) + "/" + std::string(part);
      Bounds left = Get<SpriteRenderer>(here).WorldBounds();
      Bounds right = Get<SpriteRenderer>(next).WorldBounds();
      EXPECT_GE(left.max.x, right.min.x - 0.01f) << here << " and " << next;
    }
  }
}

TEST_F(KitchenTest, TheSoupTakesTheColourOfTheLastVegetableHalfASecondLater) {
  EXPECT_EQ(Soup(), Yellow);
  Put("/Soup/Tomato");
  RunFor(0.1f);
  Put("/Soup/Carrot");
  RunFor(0.35f);
  EXPECT_EQ(Soup(), Yellow);
  // It fades in over 0.3 s.
  RunFor(0.5f);
  EXPECT_EQ(Soup(), Orange);
  RunFor(1);
  EXPECT_EQ(Soup(), Orange);
}

TEST_F(KitchenTest, AResetWhileAColourIsOnItsWayKeepsThePotEmpty) {
  Put("/Soup/Tomato");
  RunFor(0.2f);
  Get<ContainerHandler>("/Soup").ResetContainer();
  RunFor(1);
  EXPECT_EQ(Soup(), Yellow);
  Put("/Soup/Tomato");
  RunFor(0.9f);
  EXPECT_EQ(Soup(), Red);
}

TEST_F(KitchenTest, TheBlenderTakesThreeFruitsAndFillsTheGlassWithTheirLayers) {
  PourInto("/Bar/Glass");
  auto& button = Get<kit::ToggledFilter>("/Bar/Blender/Button");
  for (auto fruit : {"/Bar/Strawberry", "/Bar/Banana"}) Put(fruit);
  EXPECT_FALSE(button.IsPermitted());
  Put("/Bar/Strawberry");
  EXPECT_TRUE(button.IsPermitted());
  Put("/Bar/Kiwi");
  // The cat holds no empty glass while she waits.
  EXPECT_FALSE(Get("/Bar/Cat/Drink").IsActive());

  Get<kit::PermittedAction>("/Bar/Blender/Button").DoAction();
  RunFor(2.1f);
  EXPECT_TRUE(Get("/Bar/Cat/Drink").IsActive());
  std::vector<std::array<uint8_t, 4>> colors;
  std::vector<float> heights;
  std::vector<int> orders;
  for (auto layer : {"/Bar/Glass/Layer1", "/Bar/Glass/Layer2", "/Bar/Glass/Layer3"}) {
    colors.push_back(Bytes(Get<SpriteRenderer>(layer).GetColor()));
    heights.push_back(std::round(Get(layer).LocalPosition().y * 100) / 100);
    orders.push_back(Get<SpriteRenderer>(layer).Order());
  }
  EXPECT_THAT(colors, ElementsAre(Red, std::array<uint8_t, 4>{0xfc, 0xd5, 0x3f, 255}, Red));
  EXPECT_THAT(heights, ElementsAre(0.87f, 1.73f, 2.6f));
  EXPECT_THAT(orders, ElementsAre(12, 11, 10));

  // A moment later the blender is empty: the next drink takes three again.
  RunFor(3);
  EXPECT_FALSE(Get("/Bar/Cat/Drink").IsActive());
  PourInto("/Bar/Glass");
  EXPECT_FLOAT_EQ(Get("/Bar/Glass/Layer3").LocalPosition().y, 0);
  EXPECT_FALSE(button.IsPermitted());
  Put("/Bar/Kiwi");
  Put("/Bar/Kiwi");
  EXPECT_FALSE(button.IsPermitted());
}

// The blender's count lives in a shared asset, which outlasts a visit to the room.
TEST_F(KitchenTest, ComingBackToTheBarFindsTheBlenderEmpty) {
  auto& button = Get<kit::ToggledFilter>("/Bar/Blender/Button");
  for (auto fruit : {"/Bar/Strawberry", "/Bar/Banana", "/Bar/Kiwi"}) Put(fruit);
  ASSERT_TRUE(button.IsPermitted());
  Get<kit::SimpleAction>("/Bar").DoAction();
  Put("/Bar/Strawberry");
  Put("/Bar/Banana");
  EXPECT_FALSE(button.IsPermitted());
  Put("/Bar/Kiwi");
  EXPECT_TRUE(button.IsPermitted());
}

TEST_F(KitchenTest, DrinksComeInTurnInTheLayeredAndTheShadedGlass) {
  Step();
  bool layeredFirst = Get("/Bar/Glass").IsActive();
  EXPECT_NE(layeredFirst, Get("/Bar/ShadedGlass").IsActive());
  PourInto("/Bar/ShadedGlass");
  EXPECT_FALSE(Get("/Bar/Glass").IsActive());
  for (auto fruit : {"/Bar/Strawberry", "/Bar/Banana", "/Bar/Kiwi"}) Put(fruit);
  Get<kit::PermittedAction>("/Bar/Blender/Button").DoAction();
  RunFor(2.1f);
  auto& juice = Get<SpriteRenderer>("/Bar/ShadedGlass/Juice");
  const Material& material = *juice.SharedMaterial();
  EXPECT_EQ(material.GetFloat("_ColorsCount"), 3);
  std::span<const float> colors = material.GetNumbers("_Colors");
  ASSERT_EQ(colors.size(), 12u);
  EXPECT_EQ(Bytes({colors[4], colors[5], colors[6], colors[7]}),
            (std::array<uint8_t, 4>{0xfc, 0xd5, 0x3f, 255}));
  EXPECT_FLOAT_EQ(Get("/Bar/ShadedGlass/Juice").LocalScale().y, 1);
  // The layered glass was not touched; the next drink is in it, and the shaded one is empty.
  EXPECT_FLOAT_EQ(Get("/Bar/Glass/Layer1").LocalPosition().y, 0);
  RunFor(3);
  EXPECT_TRUE(Get("/Bar/Glass").IsActive());
  EXPECT_FALSE(Get("/Bar/ShadedGlass").IsActive());
  Get<ContainerHandler>("/Bar").ResetContainer();
  RunFor(0.2f);
  EXPECT_FLOAT_EQ(Get("/Bar/ShadedGlass/Juice").LocalScale().y, 0);
}

// A fruit let go on the blender jumps into the jar and only then goes in, and the button waits
// until no fruit is in the air.
TEST_F(KitchenTest, AFruitJumpsIntoTheBlenderAndTheButtonWaitsForItToLand) {
  auto& ready = Get<CommonBehaviours::MultiFilter>("/Bar/Blender/Button/Ready");
  Put("/Bar/Strawberry");
  Put("/Bar/Banana");
  Vec3 shelf = Get("/Bar/Kiwi").Position();
  Drop("/Bar/Kiwi");
  RunFor(0.3f);
  EXPECT_FALSE(Get<kit::ToggledFilter>("/Bar/Blender/Button").IsPermitted());
  RunFor(1.5f);
  EXPECT_TRUE(ready.IsPermitted());
  EXPECT_THAT(Get("/Bar/Kiwi").Position(), IsNear(shelf, 0.001f));
  // A fourth is refused, but the button waits while it is in the air.
  Drop("/Bar/Banana");
  RunFor(0.3f);
  EXPECT_FALSE(ready.IsPermitted());
  RunFor(1.5f);
  EXPECT_TRUE(ready.IsPermitted());
}

TEST_F(KitchenTest, ScoopsHangOneOnAnotherAtTheirStepsUpToTwenty) {
  Vec2 cone(Get("/IceCream/Cone").Position());
  auto& stack = Get<ConfigurableObjectsStack>("/IceCream/Cone");
  std::vector<Ref<SceneObject>> scoops;
  for (int i = 0; i < 21; ++i) scoops.push_back(Scoop(cone + Vec2(0, 0.3f)));
  Step();
  ASSERT_EQ(stack.GetObjectsStack().size(), 20u);
  EXPECT_EQ(stack.GetLastObject(), scoops[19]);
  EXPECT_FLOAT_EQ(scoops[0]->LocalPosition().y, 0.42f);
  EXPECT_NEAR(scoops[19]->LocalPosition().y, 8.4f, 0.01f);
  EXPECT_EQ(scoops[0]->GetComponent<PinJoint>()->ConnectedBody(), &Get<Body>("/IceCream/Cone"));
  EXPECT_EQ(scoops[1]->GetComponent<PinJoint>()->ConnectedBody(), scoops[0]->GetComponent<Body>());
  EXPECT_GT(scoops[1]->GetComponent<SortingGroup>()->Order(),
            scoops[0]->GetComponent<SortingGroup>()->Order());
  // The twenty-first fell, and one let go beside the cone falls too.
  EXPECT_FALSE(scoops[20]->GetComponent<PinJoint>()->IsEnabled());
  Ref<SceneObject> beside = Scoop(cone + Vec2(4, 3));
  RunFor(2);
  EXPECT_FALSE(scoops[20]);
  EXPECT_FALSE(beside);
  EXPECT_EQ(stack.GetObjectsStack().size(), 20u);
}

// A scoop lands where a child sees it sit: resting on the cone's rim, or on the top scoop, and not
// only when it is pressed into them. Let go a scoop's height above, it falls.
TEST_F(KitchenTest, AScoopLetGoRestingOnTheRimOrTheTopScoopLands) {
  Vec2 cone(Get("/IceCream/Cone").Position());
  auto& stack = Get<ConfigurableObjectsStack>("/IceCream/Cone");
  // The wafer's rim is 0.95 above its middle, and a scoop's middle rests 0.35 above the rim.
  Scoop(cone + Vec2(0.2f, 1.3f));
  ASSERT_EQ(stack.GetObjectsStack().size(), 1u);
  // A scoop rests with its middle a little less than a scoop's width above the one below.
  Scoop(cone + Vec2(-0.2f, 0.42f + 1.0f));
  ASSERT_EQ(stack.GetObjectsStack().size(), 2u);
  Ref<SceneObject> high = Scoop(cone + Vec2(0, 0.84f + 2.2f));
  RunFor(2);
  EXPECT_FALSE(high);
  EXPECT_EQ(stack.GetObjectsStack().size(), 2u);
}

// The tub that gave a scoop bows once the scoop has joined the cone, and not for one that falls.
TEST_F(KitchenTest, ATubBowsWhenItsScoopJoinsTheCone) {
  Vec2 cone(Get("/IceCream/Cone").Position());
  auto& tub = Get<Animation>("/IceCream/Strawberry");
  Scoop(cone + Vec2(4, 3));
  EXPECT_FALSE(tub.IsPlaying("Press"));
  Scoop(cone + Vec2(0, 0.3f));
  EXPECT_TRUE(tub.IsPlaying("Press"));
}

// The finger pulls the cone through its target joint, so that its scoops, each on its own body and
// pin, lean behind it as it goes and stand up again over it once it is back. Moved by hand, the
// cone would carry them along as one piece.
TEST_F(KitchenTest, ACarriedConeSwaysItsScoopsAndTheySettleWhenItIsLetGo) {
  Get<ToPositionMover>("/Game/Ways/ToIceCream").Begin();
  RunFor(1);
  SceneObject& cone = Get("/IceCream/Cone");
  Vec3 home = cone.Position();
  std::vector<Ref<SceneObject>> scoops;
  for (int i = 0; i < 3; ++i) scoops.push_back(Scoop(Vec2(home) + Vec2(0, 0.3f)));
  RunFor(0.5f);
  ASSERT_EQ(Get<ConfigurableObjectsStack>("/IceCream/Cone").GetObjectsStack().size(), 3u);
  auto screen = [](Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); };
  Vec3 wafer = home + Vec3(0, -0.8f, 0);
  Press(screen(wafer));
  float lean = 0;
  for (int i = 1; i <= 20; ++i) {
    MoveFinger(screen(wafer + Vec3(0.15f * i, 0, 0)));
    lean = std::min(lean, scoops[2]->Position().x - cone.Position().x);
  }
  EXPECT_GT(cone.Position().x, home.x + 2);
  EXPECT_LT(lean, -0.2f);
  Release(screen(wafer + Vec3(3, 0, 0)));
  RunFor(3);
  EXPECT_THAT(Vec2(cone.Position()), IsNear(Vec2(home), 0.01f));
  EXPECT_THAT(Vec2(scoops[2]->Position()), IsNear(Vec2(home) + Vec2(0, 3 * 0.42f), 0.1f));
}

// The ice-cream room's tiger (the main character) and panda take the cone; let go on either, it is
// eaten, and let go elsewhere it is refused with the wrong sound.
class FeedingTest : public KitchenTest {
 protected:
  static bool Pending(std::string_view who, std::string_view trigger) {
    return Get<Animator>(who).GetBool(std::string(trigger));
  }
  static bool Refused() { return Get<AudioSource>("/IceCream/Sounds/Wrong").IsPlaying(); }
  // The cone on the cart: the first one, or the fresh one that took the place of the last eaten.
  static SceneObject& Cone() {
    Ref<SceneObject> fresh;
    for (const Ref<SceneObject>& object : Scenes::Roots())
      if (object->Name() == "SpareCone(Clone)") fresh = object;
    return fresh ? *fresh : Get("/IceCream/Cone");
  }
  // Lets the cone go over a point and back home, as a finger would.
  static void LetGoAt(Vec2 at) {
    SceneObject& cone = Cone();
    Vec3 home = cone.Position();
    cone.SetPosition({at, 0});
    cone.GetComponent<PlayerDetectedEventInvoker>()->TryDetect();
    cone.SetPosition(home);
  }
  static Vec2 Chest(std::string_view who) { return Vec2(Get(who).Position()) + Vec2(0, 1.5f); }
};

// An eaten cone goes with its scoops; the next meal is built on a fresh, empty cone at its place.
TEST_F(FeedingTest, AConeIsEatenByTheCharacterItIsLetGoOnAsTallAsItIs) {
  Vec2 home(Cone().Position());
  Scoop(home + Vec2(0, 0.3f));
  Scoop(home + Vec2(0, 0.6f));
  LetGoAt(Chest("/IceCream/Tiger"));
  for (auto trigger : {"OpenMouth", "Eat", "DeliciousAlways"})
    EXPECT_TRUE(Pending("/IceCream/Tiger", trigger)) << trigger;
  EXPECT_FALSE(Pending("/IceCream/Tiger", "Freeze"));
  EXPECT_FALSE(Pending("/IceCream/Panda", "Eat"));

  Step();
  EXPECT_FALSE(FindObject("/IceCream/Cone"));
  SceneObject& fresh = Cone();
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_THAT(Vec2(fresh.Position()), IsNear(home, 0.01f));
  EXPECT_TRUE(fresh.GetComponent<ConfigurableObjectsStack>()->GetObjectsStack().empty());
  for (int scoop = 1; scoop <= 3; ++scoop) Scoop(home + Vec2(0, 0.3f * scoop));
  EXPECT_EQ(fresh.GetComponent<ConfigurableObjectsStack>()->GetObjectsStack().size(), 3);
  LetGoAt(Chest("/IceCream/Panda"));
  EXPECT_TRUE(Pending("/IceCream/Panda", "Eat"));
  EXPECT_TRUE(Pending("/IceCream/Panda", "Freeze"));
  EXPECT_FALSE(Refused());
}

// In the cart, as in the other rooms, a meal lets the one not fed look on, and a cone let go on
// nobody saddens both. Each of those reactions plays on a draw, so the cone goes round ten times.
TEST_F(FeedingTest, AMealStirsTheOtherCharacterAndAConeOnNobodySaddensBoth) {
  // In by the menu's cart, whose way in makes the cart's task the one that the characters hear.
  Get<TaskActionInvoker>("/Menu/IceCreamRoom").DoAction();
  RunFor(1);
  Random::Seed(46);
  int pandaLooked = 0, tigerLooked = 0, tigerSad = 0, pandaSad = 0;
  for (int round = 0; round < 10; ++round) {
    for (auto who : {"/IceCream/Tiger", "/IceCream/Panda"}) {
      Get<Animator>(who).PlayFrom("Idle", 0, 0);
      for (auto trigger : {"OnOtherHeroDrop", "Sad"}) Get<Animator>(who).ResetTrigger(trigger);
    }
    // The fresh cone makes itself known to the cart on its first frame.
    Step();
    LetGoAt(Chest("/IceCream/Tiger"));
    pandaLooked += Pending("/IceCream/Panda", "OnOtherHeroDrop");
    tigerLooked += Pending("/IceCream/Tiger", "OnOtherHeroDrop");
    Step();
    LetGoAt(Vec2(Get("/IceCream").Position()) + Vec2(0, 3));
    tigerSad += Pending("/IceCream/Tiger", "Sad");
    pandaSad += Pending("/IceCream/Panda", "Sad");
  }
  EXPECT_GT(pandaLooked, 0);
  EXPECT_EQ(tigerLooked, 0);
  EXPECT_GT(tigerSad, 0);
  EXPECT_GT(pandaSad, 0);
}

TEST_F(FeedingTest, NobodyAndABusyShutMouthRefuseTheConeButAnOpenMouthTakesIt) {
  Animator& tiger = Get<Animator>("/IceCream/Tiger");
  struct Case {
    std::string what;
    bool open, busy, onTiger, eaten;
  } cases[] = {{"on nobody", false, false, false, false},
               {"on a busy shut mouth", false, true, true, false},
               {"on a busy open mouth", true, true, true, true},
               {"on an idle tiger", false, false, true, true}};
  for (const Case& c : cases) {
    tiger.PlayFrom(c.busy ? "Sad" : "Idle", 0, 0);
    tiger.SetBool("IsOpenMouth", c.open);
    tiger.ResetTrigger("Eat");
    Get<AudioSource>("/IceCream/Sounds/Wrong").Stop();
    LetGoAt(c.onTiger ? Chest("/IceCream/Tiger") : Vec2(Get("/IceCream").Position()) + Vec2(0, 3));
    EXPECT_EQ(Pending("/IceCream/Tiger", "Eat"), c.eaten) << c.what;
    EXPECT_EQ(Refused(), !c.eaten) << c.what;
  }
}

TEST_F(FeedingTest, OnlyCarriedFoodThatMayBeEatenOpensAMouth) {
  auto& mouth = Get<CharacterMouthStateController>("/IceCream/Tiger/Mouth");
  Ref<Collider> cone = Get("/IceCream/Cone").GetComponent<Collider>();
  struct Case {
    bool dragging, eatable, opens;
  } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  for (const Case& c : cases) {
    Get<Cooking::DraggableObject>("/IceCream/Cone").SetIsDraggingState(c.dragging);
    Get<DefaultEatable>("/IceCream/Cone").SetEatState(c.eatable);
    Get<Animator>("/IceCream/Tiger").ResetTrigger("OpenMouth");
    mouth.OpenMouth(cone);
    EXPECT_EQ(Pending("/IceCream/Tiger", "OpenMouth"), c.opens) << c.dragging << c.eatable;
  }
}

// The menu's panda calls for play a while after a reaction that it was still busy with, in its own
// way on the menu and in a room; after one that found it idle it waits.
TEST_F(FeedingTest, ACharacterLeftAloneAfterAReactionCallsForAttention) {
  Animator& panda = Get<Animator>("/Menu/Panda");
  auto& character = Get<CommonCharacterAnimator>("/Menu/Panda");
  Step();
  character.PlayHello();
  RunFor(6);
  EXPECT_NE(panda.CurrentState(0).name, "AttentionMenu");

  panda.PlayFrom("Hello", 0, 0);
  character.PlayHello();
  RunFor(4.9f);
  EXPECT_NE(panda.CurrentState(0).name, "AttentionMenu");
  RunFor(0.3f);
  EXPECT_EQ(panda.CurrentState(0).name, "AttentionMenu");

  Bus::GetSignal<MiniGamesChannel::EffectEndedSignal>().Dispatch();
  panda.PlayFrom("Hello", 0, 0);
  character.PlayHello();
  RunFor(5.2f);
  EXPECT_EQ(panda.CurrentState(0).name, "Attention");
}

// The soup room's bowl carries the soup as it is to the raccoon or the cat.
TEST_F(FeedingTest, AServedBowlTakesTheSoupsColourIntoTheCharactersOwnAndIsEaten) {
  Put("/Soup/Tomato");
  RunFor(0.9f);
  ASSERT_EQ(Soup(), Red);
  EXPECT_EQ(Bytes(Get<SpriteRenderer>("/Soup/Bowl/Soup").GetColor()), Red);
  SceneObject& bowl = Get("/Soup/Bowl");
  Vec3 home = bowl.Position();
  // Carried onto the cat, then let go there.
  Get<SoupColorChanger>("/Soup/Bowl").CacheCollider(Get("/Soup/Cat").GetComponent<Collider>());
  bowl.SetPosition({Chest("/Soup/Cat"), 0});
  Owner owner;
  int catStarts = 0;
  Get<CommonCharacterAnimator>("/Soup/Cat").StartPlaying.Add(&owner, [&] { ++catStarts; });
  Get<PlayerDetectedEventInvoker>("/Soup/Bowl").TryDetect();
  bowl.SetPosition(home);
  EXPECT_EQ(Bytes(Get<SpriteRenderer>("/Soup/Cat/Bowl/Soup").GetColor()), Red);
  EXPECT_EQ(Get<SpriteRenderer>("/Soup/Raccoon/Bowl/Soup").GetColor().a, 0);
  // It eats a moment later.
  EXPECT_EQ(catStarts, 0);
  RunFor(0.4f);
  EXPECT_GE(catStarts, 2);
}

TEST_F(FeedingTest, ASpiceIsShakenInOverThePotAloneAndSneezesOnlyACharactersBody) {
  SceneObject& salt = Get("/Soup/Salt");
  Vec3 home = salt.Position();
  auto letGo = [&](Vec3 at) {
    salt.SetPosition(at);
    Get<EventDispatchByCapturedColliders>("/Soup/Salt").DispatchEventByCollider();
    Get<kit::PermittedAction>("/Soup/Salt").DoAction();
  };
  letGo(Get("/Soup/Pot").Position() + Vec3(0, 1, 0));
  EXPECT_TRUE(Get<kit::DefaultFilter>("/Soup/Salt").IsPermitted());
  EXPECT_TRUE(Get<Animation>("/Soup/Salt").IsPlaying("Shake"));
  RunFor(1);
  EXPECT_THAT(Vec2(salt.Position()), IsNear(Vec2(home), 1e-4f));
  EXPECT_FALSE(Get<kit::DefaultFilter>("/Soup/Salt").IsPermitted());
  letGo(home + Vec3(-1, 2, 0));
  EXPECT_THAT(Vec2(salt.Position()), IsNear(Vec2(home), 1e-4f));
  EXPECT_FALSE(Get<Animation>("/Soup/Salt").IsPlaying("Shake"));

  // Half the touches of the body make the raccoon sneeze; its mouth has nobody to sneeze.
  auto& sneeze = Get<SneezeReactionDispatcher>("/Soup/Salt");
  Ref<Collider> mouth = Get("/Soup/Raccoon/Mouth").GetComponent<Collider>();
  for (int i = 0; i < 40; ++i) sneeze.React(mouth);
  EXPECT_FALSE(Pending("/Soup/Raccoon", "Sneeze"));
  Ref<Collider> body = Get("/Soup/Raccoon").GetComponent<Collider>();
  for (int i = 0; i < 40 && !Pending("/Soup/Raccoon", "Sneeze"); ++i) sneeze.React(body);
  EXPECT_TRUE(Pending("/Soup/Raccoon", "Sneeze"));
}

}  // namespace
