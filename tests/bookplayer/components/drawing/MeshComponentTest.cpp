/*
 * Draws meshes from small books and checks their order, masks, fading, touches, geometry and
 * shaders by looking at pixels of the frame. OpenNodes puts ready-made red and blue squares into a
 * test's nodes, Seen reads a pixel near the middle of the screen, and Touched counts the clicks
 * handed to the fixture. Tests that go through several cases close the book after each, so that
 * the next starts from an empty one.
 */
#include "bookplayer/components/drawing/MeshComponent.h"

#include "bookplayer/BookTest.h"
#include "bookplayer/resources/MaterialPool.h"
#include "bookplayer/resources/RenderOrderManager.h"

namespace BookPlayer {
namespace {

constexpr Color Red{1, 0, 0, 1}, Blue{0, 0, 1, 1};

class MeshComponentTest : public BookRenderTest {
 public:
  // Public because the test bodies belong to classes derived from this one, where
  // &MeshComponentTest::Touched could not name a protected member.
  void Touched() { ++_touches; }

 protected:
  // The keys of a mesh ten units square.
  static std::string Square(const char* key) {
    // The winding test replaces this list of indices by its exact text, so the two have to be
    // changed together.
    return fmt::format(
        "materials: [key: {}], vertices: [[-5, -5, 0], [5, -5, 0], [5, 5, 0], [-5, 5, 0]], "
        "uv0: [[0, 0], [1, 0], [1, 1], [0, 1]], indices: [[0, 1, 2, 3, 2, 0]]",
        key);
  }
  // RED and BLUE stand for the keys of a whole square and are replaced wherever they occur, so no
  // other text in the nodes may contain them.
  void OpenNodes(const std::string& nodes) {
    AddPicture("red", Red);
    AddPicture("blue", Blue);
    Open("[{id: 1, nodes: [" +
         ReplaceAll(ReplaceAll(nodes, "RED", Square("red")), "BLUE", Square("blue")) + "]}]");
    RunFor(1);  // The white veil lifts.
  }
  MeshComponent& MeshOf(int id) { return *Find(id).meshComponent; }
  // Units are 25 pixels wide here. The point is 2 pixels right of the middle, off the diagonal
  // where the square's two triangles meet.
  engine::Color32 Seen(int unitsRight = 0) { return Frame().At(642 + unitsRight * 25, 360); }

  int _touches = 0;
};

TEST_F(MeshComponentTest, DrawsByRenderOrderThenDepthThenPlaceInTheTree) {
  // Node 3 is blue and comes later, so it wins a tie. Being nearer, at z -1, puts red on top, and
  // render_order beats depth even at z 9. The last order is close to the greatest 32-bit int and
  // must still sort above 0.
  const std::pair<const char*, Color> cases[] = {{"name: Earlier", Blue},
                                                 {"position: [0, 0, -1]", Red},
                                                 {"position: [0, 0, 9], render_order: 1", Red},
                                                 {"render_order: 2000000000", Red}};
  for (auto [keys, top] : cases) {
    // One mesh has its keys directly and the other under default, and both forms must draw.
    OpenNodes(
        fmt::format("{{id: 2, {}, components: {{mesh: {{RED}}}}}}, "
                    "{{id: 3, components: {{mesh: {{default: {{BLUE}}}}}}}}",
                    keys));
    EXPECT_THAT(Seen(), IsColor(top)) << keys;
    Close();
  }
}

TEST_F(MeshComponentTest, SharesMaterialsUntilItIsMaskedAndFadesAnOpaquePicture) {
  OpenNodes(
      "{id: 2, components: {mesh: {BLUE}}}, {id: 3, components: {mesh: {RED, clipping: true}}},"
      "{id: 4, position: [20, 0], components: {mesh: {RED}}}");
  EXPECT_EQ(MeshOf(3).materials, MeshOf(4).materials);
  // The mask ends at x 2. Node 3 is cut there, so blue shows at 4, while node 4 has no clipping
  // and stays visible at 20, although it shares the same material.
  for (int id : {3, 4}) MeshOf(id).SetMask({-9, -9, 2, 9});
  EXPECT_THAT(Seen(), IsColor(Red));
  EXPECT_THAT(Seen(4), IsColor(Blue));
  EXPECT_THAT(Seen(20), IsColor(Red));

  MeshOf(3).Reset();
  player->renderOrderManager->UpdateAll();
  Find(3).SetOpacity(0.5f);
  Step();
  // Red at x 4 shows that Reset lifted the mask, and at opacity 0.5 it mixes evenly with the blue
  // behind.
  EXPECT_THAT(Seen(4), IsColor(Color{0.5f, 0, 0.5f, 1}));
}

TEST_F(MeshComponentTest, TakesTouchesOnlyWhileItIsWantedAndSeen) {
  OpenNodes("{id: 2, components: {mesh: {RED}}}");
  MeshComponent& mesh = MeshOf(2);
  auto touched = &MeshComponentTest::Touched;
  // Adding the same handler twice counts two references but still gives one call for a tap.
  // Removing an event that was never added must leave the count alone.
  for (int i = 0; i < 2; ++i) mesh.AddEvent(PointerEventType::Click, this, touched);
  mesh.RemoveEvent(PointerEventType::Down, this, touched);
  EXPECT_EQ(mesh.ColliderReferenceCount(), 2);
  // The count is 1 after both rounds: the first tap is heard, and at opacity 0 the second is not.
  for (float opacity : {1, 0}) {
    Find(2).SetOpacity(opacity);
    TapNode(2);
    EXPECT_EQ(_touches, 1);
  }
}

TEST_F(MeshComponentTest, IsDrawnAndTouchedWhicheverWayItsTrianglesTurn) {
  for (const char* indices : {"[[0, 1, 2, 0, 2, 3]]", "[[0, 2, 1, 0, 3, 2]]"}) {
    OpenNodes(fmt::format("{{id: 2, components: {{mesh: {{{}}}}}}}",
                          ReplaceAll(Square("red"), "[[0, 1, 2, 3, 2, 0]]", indices)));
    MeshOf(2).AddEvent(PointerEventType::Click, this, &MeshComponentTest::Touched);
    _touches = 0;
    // One point in each triangle.
    for (int unitsRight : {-2, 2}) {
      EXPECT_THAT(Seen(unitsRight), IsColor(Red)) << indices;
      Tap({642 + unitsRight * 25, 360});
    }
    EXPECT_EQ(_touches, 2) << indices;
    Close();
  }
}

// Another book maker may store lists of numbers and vectors as arrays of one kind.
TEST_F(MeshComponentTest, TakesGeometryAndIdsAsTypedArrays) {
  AddPicture("red", Red);
  Hashtable book = BookYaml::Parse(R"(
  - id: 1
    nodes: [{id: 2, components: {mesh: {materials: [key: red]}}}]
    actions: [{id: 3, type: TapTween, autostart: true, watch: [Complete]}])");
  Hashtable scene = ItemsOf<Hashtable>(book["scenes"]).at(0);
  // These tables are handles on the book's own data: what is set on mesh and on the action below
  // reaches the book passed to Open.
  Hashtable mesh = TableOf(TableOf(ItemsOf<Hashtable>(scene["nodes"]).at(0)["components"])["mesh"]);
  mesh.Set("vertices", std::vector<Vec3>{{-5, -5, 0}, {5, -5, 0}, {5, 5, 0}, {-5, 5, 0}});
  mesh.Set("uv0", std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  // The outer list stays a general one and holds a single typed array, so both kinds are read
  // together.
  mesh.Set("indices", ArrayList{std::vector<int>{0, 1, 2, 0, 2, 3}});
  ItemsOf<Hashtable>(scene["actions"]).at(0).Set("objects", std::vector<int>{2});
  Open(book);
  RunFor(1);  // The white veil lifts.

  for (int unitsRight : {-2, 2}) EXPECT_THAT(Seen(unitsRight), IsColor(Red)) << unitsRight;
  TapNode(2);
  EXPECT_EQ(Fired(), "3.Complete");
}

TEST_F(MeshComponentTest, ACopyHasItsOwnGeometry) {
  OpenNodes("{id: 2, components: {mesh: {RED}}}");
  Ref copy =
      Find<Scene>(1).CreateChild<Node>({{"components", Hashtable{{"mesh", MeshOf(2).CopyForm()}}}});
  MeshComponent& mesh = *copy->meshComponent;
  // The copy shares its materials with the original; only the geometry is its own.
  EXPECT_EQ(mesh.materials, MeshOf(2).materials);
  mesh.SetSWFProperties(1, 0, 0, 0, 2, 1, {});
  // Corner 2 moves from (5, 5) to (8, 5) in the copy and stays put in the original.
  EXPECT_THAT(mesh.mesh->Positions()[2], IsNear(Vec3(8, 5, 0)));
  EXPECT_THAT(MeshOf(2).mesh->Positions()[2], IsNear(Vec3(5, 5, 0)));
  copy->Object().SetActive(false);
  // Switching the copy off puts its corners back as they were.
  EXPECT_THAT(mesh.mesh->Positions()[2], IsNear(Vec3(5, 5, 0)));
}

TEST_F(MeshComponentTest, LetteringLightsOnlyTheWordsInItsRange) {
  AddPicture("ink", Color::White);
  OpenNodes(
      fmt::format("{{id: 2, components: {{mesh: {{{}, shader: Font, color: '#0000ff', "
                  "uv1: [[2, 0], [2, 0], [2, 0], [2, 0]]}}}}}}",
                  Square("ink")));
  Material& material = *MeshOf(2).MaterialsClone().at(0);
  material.SetColor("_HighlightColor", Red);
  // The square belongs to word 2 by its uv1. The range includes _From but not _To: 1 to 2 leaves
  // it blue, 2 to 3 lights it, and 3 to 4 leaves it blue again.
  for (int word : {1, 2, 3}) {
    material.SetFloat("_From", word);
    material.SetFloat("_To", word + 1);
    EXPECT_THAT(Seen(), IsColor(word == 2 ? Red : Blue)) << word;
  }
}

TEST_F(MeshComponentTest, EveryShaderDrawsAndAnUnknownOneIsLogged) {
  OpenNodes("{id: 2, components: {mesh: {RED}}}, {id: 3, components: {mesh: {RED, shader: Odd}}}");
  // An unknown shader is logged and does not keep the book from opening.
  EXPECT_THAT(LogText(), testing::HasSubstr("Shader not found: Odd"));
  Material& material = *MeshOf(2).MaterialsClone().at(0);
  for (const char* name :
       {"DefaultPopup", "DefaultARPaintAutoFill", "GlowPopupA8", "ScrollText", "ScrollTextPopup",
        "TextFade", "TextFadePopup", "SoftParticlesPopupAdditive", "PagesPanelItem", "Coloring"}) {
    ASSERT_TRUE(MaterialPool::FindShader(name)) << name;
    material.SetShader(MaterialPool::FindShader(name));
    for (bool on : {false, true}) {
      for (const char* keyword : {"MASK", "BRUSH", "SECOND_TEX"}) material.SetKeyword(keyword, on);
      // Each shader is drawn with all the keywords off and then all on, so that an error in
      // drawing it is caught for the check at the end.
      Frame();
    }
  }
  EXPECT_THAT(TakeCaughtErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace BookPlayer
