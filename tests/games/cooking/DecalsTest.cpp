/*
 * Checks toppings that build up on a scoop and blots that sprinkles leave behind. Applying a
 * topping puts a copy of it under the scoop's holder and moves that copy through its states, and a
 * topping that reaches its last state covers the others there. Blots are made from a template
 * chosen by the scoop's identifier, and each new one passes through the handlers that set its
 * order and its scale.
 */
#include "games/cooking/decals/Decals.h"
#include "support/EngineTest.h"

namespace {

using namespace Cooking;

// A scoop with an applier, and two toppings of three states each, which tell when they are covered.
class DecalsTest : public EngineTest {
 protected:
  DecalsTest() {
    LoadYaml(R"(
- name: Scoop
  components: [DecalApplier: {target: Toppings}]
  children: [{name: Toppings}]
- name: Syrup
  components: &decal
    - Decal: {actions: [S0, S1, S2], states: [S0, S1, S2], overlapped: [{call: SetActive, with: false}]}
  children: &states
    - {name: S0, components: [SimpleAction]}
    - {name: S1, components: [SimpleAction]}
    - {name: S2, components: [SimpleAction]}
- {name: Caramel, components: *decal, children: *states}
)");
    Step();
  }
  static void Apply(std::string_view topping) { Get<DecalApplier>("/Scoop").Apply(&Get(topping)); }
  // The state that the scoop's copy of a topping shows, -1 for none or no copy.
  static int State(std::string_view topping) {
    // Copies are told apart by name, the template's own with "(Clone)" after it.
    for (SceneObject& copy : Get("/Scoop/Toppings").Children())
      if (copy.Name() == std::string(topping) + "(Clone)")
        return copy.GetComponent<Decal>()->CurrentState();
    return -1;
  }
};

TEST_F(DecalsTest, AToppingGoesThroughItsStatesOnceAndStartsAnewAfterAnother) {
  std::vector<int> states;
  for (int i = 0; i < 4; ++i) {
    Apply("/Syrup");
    states.push_back(State("Syrup"));
  }
  // With three states the fourth application has nowhere to go and stays at 2.
  EXPECT_THAT(states, testing::ElementsAre(0, 1, 2, 2));
  Apply("/Caramel");
  EXPECT_EQ(State("Caramel"), 0);
  Apply("/Syrup");
  EXPECT_EQ(State("Syrup"), 0);
  // Six applications leave two copies, one for each topping.
  EXPECT_EQ(Get("/Scoop/Toppings").Children().size(), 2u);
}

TEST_F(DecalsTest, AToppingAtItsLastStateCoversTheOthers) {
  Apply("/Caramel");
  // Two applications bring the syrup to state 1, one short of its last, so the caramel must still
  // show. The third, below, takes it to 2 and fires the caramel's overlapped event, which switches
  // it off.
  for (int i = 0; i < 2; ++i) Apply("/Syrup");
  auto caramel = [] {
    for (SceneObject& copy : Get("/Scoop/Toppings").Children())
      if (copy.Name() == "Caramel(Clone)") return Ref<SceneObject>(&copy);
    return Ref<SceneObject>();
  };
  EXPECT_TRUE(caramel()->IsActiveSelf());
  Apply("/Syrup");
  EXPECT_FALSE(caramel()->IsActiveSelf());
}

// Sprinkles on a scoop of identifier 11 make blots of their colour, each above the last, and every
// second one is flipped.
TEST_F(DecalsTest, BlotsAreColouredSortedUpwardsAndEverySecondOneFlipped) {
  // The first holder entry, for identifier 5, names the scoop itself as its template. A wrong
  // match would therefore copy the scoop, and the count of blots below would fall short. The
  // blot's identifier 61 is the one that the scale multiplier lists, so its flip applies to them.
  LoadYaml(R"(
- name: Blot
  components:
    - SpriteRenderer: {sprite: white}
    - SpriteColorProxy: {sprite: .}
    - SpriteRendererSortingSetterProxy: {renderer: .}
    - RendererSortingChanger: {renderers: [.]}
    - ObjectIdentifier: {identifiersData: {selectedIdentifiers: [61]}}
- name: Scoop
  components: [ObjectIdentifier: {identifiersData: {selectedIdentifiers: [11]}}]
  children:
    - name: Sprinkles
      components:
        - DecalByIdCreator:
            decalHolder: [{identifiersData: {selectedIdentifiers: [5]}, decalTemplate: /Scoop}, {identifiersData: {selectedIdentifiers: [11, 12]}, decalTemplate: /Blot}]
            color: "#00ff00"
            decalCreated: [{target: /Blots, call: DecalSortingHandler.SetDecalOrder}, {target: /Blots, call: ScaleMultiplier.ChangeState}]
- name: Blots
  components: [DecalSortingHandler, ScaleMultiplier: {blotIds: {selectedIdentifiers: [61]}, scaleMultiplier: [-1, 1]}]
)");
  for (int i = 0; i < 4; ++i) Get<DecalByIdCreator>("/Scoop/Sprinkles").Set();
  std::vector<Ref<SceneObject>> blots;
  // The blots are looked for among the scene's roots, and the checks below need them in the order
  // they were made.
  for (const Ref<SceneObject>& object : Scenes::Roots())
    if (object->Name() == "Blot(Clone)") blots.push_back(object);
  ASSERT_EQ(blots.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(blots[i]->GetComponent<SpriteRenderer>()->GetColor(), Color(0, 1, 0)) << i;
    // The orders run 4, 5, 6, 7, so a later blot is drawn over an earlier one.
    EXPECT_EQ(blots[i]->GetComponent<SpriteRenderer>()->Order(), 4 + i) << i;
    // The multiplier's -1 falls on the second and fourth blots, which gives x scales of 1, -1, 1,
    // -1.
    EXPECT_EQ(blots[i]->LocalScale().x, i % 2 ? -1 : 1) << i;
  }
}

}  // namespace
