/*
 * Loads small YAML scenes into the component types declared here and checks what arrives in their
 * fields: references, enums, records, maps, listeners and an object held through an interface.
 * Most tests load a scene, fetch a component by its object's name and compare its fields; some
 * copy an object first, and the tests of mistakes read into a scene of their own and look at the
 * error. Listeners report through a journal shared by all Probes, so a test empties it before the
 * firing whose entries it compares.
 */
#include "engine/describe/RefMap.h"
#include "engine/scene/Probe.h"
#include "engine/scene/SceneReader.h"

using testing::ElementsAre;

namespace {

// The gap before 5 tells a name's value from its position: Sleepy comes second in the list but
// must load as 5.
enum class Mood { Glad, Sleepy = 5 };

struct IShape {
  virtual ~IShape() = default;
  virtual Ref<SceneObject> Centre() const = 0;
};

// Reached only through the IShape pointer in ToyBox. IShape is the second base, so a pointer to it
// need not hold the address of the Ring itself.
class Ring : public Owner, public IShape {
  Ref<SceneObject> Centre() const override { return _centre; }
  Ref<SceneObject> _centre;
  ENGINE_TYPE(Ring, Owner, Fields(_centre));
};

struct Toy {
  std::string name;
  std::optional<int> age;
  // The age travels under the key "age_years", both in reading and in writing, while the name
  // keeps its member's name.
  ENGINE_RECORD(Toy, Fields(name, (age, "age_years")));
};

// Its address was once called its shop.
struct Shop : Probe {
  std::string storeUrl;
  ENGINE_COMPONENT(Shop, Probe, Fields((storeUrl, Formerly("shopUrl"))));
};

struct ToyBox : Probe {
  std::map<Mood, std::vector<Toy>> toys;
  // The scene data picks the concrete class by its `type` key. A copied ToyBox needs a shape of
  // its own, whose references point into the copy.
  std::unique_ptr<IShape> shape;
  Color paint;
  ENGINE_COMPONENT(ToyBox, Probe, Fields(toys, shape, paint));
};

// Which lamp each switch lights.
struct Switchboard : Probe {
  RefMap<Probe, Ref<SceneObject>> lamps;
  ENGINE_COMPONENT(Switchboard, Probe, Fields(lamps));
};

// Two classes of one short name, as games have.
namespace sea {
struct Twin : Probe {
  ENGINE_COMPONENT(Twin, Probe);
};
}  // namespace sea
namespace sky {
struct Twin : Probe {
  ENGINE_COMPONENT(Twin, Probe);
};
// Only one of which can be made.
struct Kite : Probe {
  // Being pure virtual, this makes the class abstract, so the short name Kite is left with one
  // class that can be constructed.
  virtual void Fly() = 0;
  ENGINE_COMPONENT(Kite, Probe);
};
}  // namespace sky
namespace sea {
struct Kite : Probe {
  ENGINE_COMPONENT(Kite, Probe);
};
// Named as one of the engine's own.
struct Camera : Probe {
  ENGINE_COMPONENT(Camera, Probe);
};
}  // namespace sea

using SceneDataTest = ProbeTest;

TEST_F(SceneDataTest, ACopyRefersToItsOwnChildrenAndToTheSameOutsideObject) {
  // The references cover both sides of a copy: Lid and `..` lie within Box and must be led to the
  // copied objects, while /Outside is no part of it and must stay the same object.
  LoadYaml(R"(
    - name: Box
      components:
        - ToyBox:
            toys: {Sleepy: [{name: Bear, age_years: 3}]}
            shape: {type: Ring, centre: Lid}
            paint: "#ff000080"
            peers: [Lid, /Outside]
            Fired:
              - {target: Lid, call: Probe.Note}
              - {target: /Outside, call: Greet, with: //Lid}
      children: [{name: Lid, components: [{Probe: {friendOf: ..}}]}]
    - {name: Outside, components: [Probe]})");
  Ref<ToyBox> copy = Instantiate(Ref(&Get<ToyBox>("Box")));
  Ref<SceneObject> lid = copy->Object().Child(0);

  EXPECT_EQ(copy->toys.at(Mood::Sleepy).at(0).age, 3);
  // The last two hex digits are the alpha: 80 is 128.
  EXPECT_EQ(copy->paint, Color::FromBytes(255, 0, 0, 128));
  EXPECT_EQ(copy->shape->Centre(), lid);
  EXPECT_EQ(lid->GetComponent<Probe>()->friendOf, &copy->Object());
  EXPECT_THAT(copy->peers, ElementsAre(lid->GetComponent<Probe>(), &Get<Probe>("Outside")));

  // The new name tells the copied lid from the original one in the journal; a listener still bound
  // to the original would write "Lid opens".
  lid->SetName("NewLid");
  Probe::TakeJournal();
  // Both calls from the YAML are still expected below, so RemoveAll has to spare the calls that
  // came with the scene data.
  copy->Fired.RemoveAll();
  copy->Fired("opens");
  // The first call has no `with` and passes on the fired "opens"; the second ignores it and passes
  // its own fixed object, shown by its path in the copy.
  EXPECT_THAT(Probe::journal, ElementsAre("NewLid opens", "Outside greets /Box(Clone)/NewLid"));
}

TEST_F(SceneDataTest, AMapKeyedByReferencesKeepsTheOrderOfItsObjectsAndFollowsACopy) {
  // B is listed before A on purpose. The expected order is A, B, that of the children, so it
  // cannot come from the order of the keys.
  LoadYaml(R"(
    - name: Board
      components: [Switchboard: {lamps: {B: /Outside, A: A}}]
      children: [{name: A, components: [Probe]}, {name: B, components: [Probe]}]
    - {name: Outside, components: [Probe]})");
  Ref<Switchboard> copy = Instantiate(Ref(&Get<Switchboard>("Board")));
  Ref<SceneObject> a = copy->Object().Child(0), b = copy->Object().Child(1);

  std::vector<std::pair<Ref<Probe>, Ref<SceneObject>>> lamps(copy->lamps.begin(),
                                                             copy->lamps.end());
  EXPECT_THAT(lamps, ElementsAre(std::pair(a->GetComponent<Probe>(), a),
                                 std::pair(b->GetComponent<Probe>(), Ref(&Get("Outside")))));
}

TEST_F(SceneDataTest, ASubclassTakesOverTheFieldsOfAComponentAndTheReferencesToIt) {
  LoadYaml(R"(
    - name: Room
    - name: Box
      components: [Probe: {friendOf: /Room, peers: [.]}]
      overrides: {.: {subclass: {Probe: ToyBox}}})");
  // A ToyBox is a Probe too, so a count of one shows that it replaced the Probe instead of joining
  // it.
  EXPECT_EQ(Get("Box").GetComponents<Probe>().size(), 1u);
  EXPECT_EQ(Get<ToyBox>("Box").friendOf, &Get("Room"));
  EXPECT_THAT(Get<ToyBox>("Box").peers, ElementsAre(&Get<Probe>("Box")));
}

TEST_F(SceneDataTest, ACallMayNameTheClassThatItsTargetDerivesFrom) {
  // The call names no target, so it goes to the object that holds the listener.
  LoadYaml(R"(
    - name: Box
      components: [ToyBox: {Fired: [{call: Probe.Note}]}])");
  Probe::TakeJournal();
  Get<ToyBox>("Box").Fired("opens");
  EXPECT_THAT(Probe::journal, ElementsAre("Box opens"));
}

TEST_F(SceneDataTest, AFieldStillLoadsByTheNameItHadBefore) {
  LoadYaml(
      "- {name: Old, components: [Shop: {shopUrl: /a}]}\n"
      "- {name: New, components: [Shop: {storeUrl: /b}]}");
  EXPECT_EQ(Get<Shop>("Old").storeUrl, "/a");
  EXPECT_EQ(Get<Shop>("New").storeUrl, "/b");
  // The former name is accepted in reading only; a written Shop does not have that key.
  EXPECT_EQ(Types::Of(Get<Shop>("Old")).Write(InstanceOf(Get<Shop>("Old"))).Find("shopUrl"),
            nullptr);
}

TEST_F(SceneDataTest, ACopyIsInItsPlaceBeforeItsHooksRun) {
  LoadYaml("[{name: Shelf, position: [10, 0]}, {name: A, components: [Probe]}]");
  Vec3 seen;
  Probe::actions["A(Clone) create"] = [&](Probe& self) { seen = self.Object().LocalPosition(); };
  // The position is meant in world space: with the shelf at x = 10, a world x of 11 becomes a
  // local x of 1.
  Instantiate(Get("A"), {.parent = Get("Shelf"), .position = Vec3(11, 2, 0)});
  EXPECT_EQ(seen, Vec3(1, 2, 0));
}

TEST_F(SceneDataTest, AQualifiedNameChoosesBetweenClassesOfOneShortName) {
  LoadYaml("[{name: Up, components: [sky.Twin]}, {name: Down, components: [sea.Twin]}]");
  EXPECT_TRUE(Get("Up").GetComponent<sky::Twin>() && !Get("Up").GetComponent<sea::Twin>());
  EXPECT_TRUE(Get("Down").GetComponent<sea::Twin>());
  Scene scene("Draft");
  // The candidates are sought one by one, so the test does not depend on the order in which the
  // message lists them.
  EXPECT_THAT([&] { SceneReader("").ReadScene(Json::ParseYaml("[{components: [Twin]}]"), scene); },
              testing::ThrowsMessage<Json::Error>(
                  testing::AllOf(testing::HasSubstr("'Twin' could be "),
                                 testing::HasSubstr("sea.Twin"), testing::HasSubstr("sky.Twin"))));
}

// A short name means the one class of that name that can be made, and the engine's own class
// before any other.
TEST_F(SceneDataTest, AShortNameMeansTheClassThatCanBeMadeAndTheEnginesOwnFirst) {
  const Json place("Kite");
  EXPECT_EQ(*Types::Named("Kite", place).id, typeid(sea::Kite));
  EXPECT_EQ(Types::Named("Camera", place).fullName, "engine.Camera");
  EXPECT_EQ(*Types::Named("sea.Camera", place).id, typeid(sea::Camera));
}

TEST_F(SceneDataTest, MistakesAreNamedWithTheirLineAndTheNearestName) {
  const std::pair<const char*, const char*> cases[] = {
      {"Prob: {}", "unknown type 'Prob'; did you mean 'Probe'?"},
      {"Probe: {peer: []}", "Probe has no field 'peer'; did you mean 'peers'?"},
      {"Probe: {friendOf: /Hnad}", "unknown object 'Hnad'; did you mean 'Hand'?"},
      {"Probe: {peers: [/Hand]}", "/Hand has no Probe"},
      {"Probe: {Fired: [{call: Probe.Pnig}]}",
       "/A has no operation 'Probe.Pnig'; did you mean 'Probe.Ping'?"},
      {"Probe: {Fired: [{call: SetActive}]}", "SetActive needs a bool; give one by 'with'"},
      {"Probe: {Fired: [{call: ToyBox.Note}]}",
       "/A has no operation 'ToyBox.Note'; did you mean 'Probe.Note'?"},
      {"ToyBox: {toys: {Glud: []}}", "unknown value 'Glud'; did you mean 'Glad'?"},
  };
  for (auto [component, message] : cases) {
    // The component is put in as an argument, so its own braces are not taken for format fields.
    // It lands on the fourth line of the text, which is the line each error must give.
    Json document =
        Json::ParseYaml(fmt::format("- name: Hand\n- name: A\n  components:\n    - {}", component));
    Scene scene("Draft");
    try {
      SceneReader("").ReadScene(document, scene);
      // Reached only if the reading did not throw. It records the failure and lets the remaining
      // cases run.
      ADD_FAILURE() << component;
    } catch (const Json::Error& error) {
      EXPECT_STREQ(error.what(), message);
      EXPECT_EQ(error.line, 4) << component;
    }
  }
}

TEST(RecordJsonTest, ReadsLenientlyAndWritesInOrder) {
  // Four kinds of leniency at once: the key's case is ignored, the number 7 becomes text, the text
  // "4" becomes a number, and the unknown key is passed over.
  auto toy = FromJson<Toy>(Json::Parse(R"({"NAME": 7, "age_years": "4", "other": []})"));
  EXPECT_EQ(ToJson(toy).Dump(), R"({"name":"7","age_years":4})");
  // Leniency ends where no sensible conversion exists: a list cannot become a name.
  EXPECT_THROW(FromJson<Toy>(Json::Parse(R"({"name": []})")), DecodeError);
}

}  // namespace
