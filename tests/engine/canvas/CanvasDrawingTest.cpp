#include "engine/canvas/CanvasScene.h"
#include "engine/canvas/graphics/CanvasRibbon.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "support/RenderTest.h"

namespace {

// The lower left half of its rectangle.
class Wedge : public MeshGraphic {
  void BuildMesh(Mesh& mesh) override {
    Rect area = Area();
    mesh.SetPositions(std::array{Vec3(area.Min(), 0), Vec3(area.Max().x, area.y, 0),
                                 Vec3(area.x, area.Max().y, 0)});
    mesh.SetTriangles(std::array{0, 1, 2});
  }

  ENGINE_COMPONENT(Wedge, MeshGraphic);
};

class CanvasDrawingTest : public RenderTest {
 protected:
  CanvasDrawingTest() : RenderTest({80, 80}) {}

  // Eight places around the screen, clockwise from just right of the top: '#' white, '+' grey.
  std::string Dial() {
    const Vec2Int places[] = {{50, 70}, {70, 52}, {70, 30}, {52, 10},
                              {30, 10}, {10, 28}, {10, 50}, {28, 70}};
    Image frame = Frame();
    std::string dial;
    for (Vec2Int place : places) dial += ".+#"[(frame.At(place.x, place.y).g + 64) / 128];
    return dial;
  }
};

TEST_F(CanvasDrawingTest, DrawsWhatFillsMasksAndGroupsLeave) {
  const std::pair<const char*, const char*> cases[] = {
      {"[Image: {type: Filled, fill: Right, fillAmount: 0.2}]", ".##....."},
      {"[Image: {type: Filled, fill: Bottom, fillAmount: 0.5}]", "..####.."},
      {"[Image: {type: Filled, fill: RadialTop, fillAmount: 0.63}]", "#####..."},
      {"[Image: {type: Filled, fill: RadialRight, clockwise: false, fillAmount: 0.37}]",
       "##.....#"},
      {"[RectTransform: {anchor: Left, size: [80, 30]}, Image: {sprite: white, preserveAspect: "
       "true}]",
       ".....##."},
      {"[CanvasGroup: {alpha: 0.5}], children: [components: [RawImage]]", "++++++++"},
      {"[RectMask: {padding: {left: 40}}], children: [components: [Image]]", "####...."},
      {"[Wedge, Mask: {showGraphic: false}], children: [components: [Image: {color: '#808080'}]]",
       "...++++."},
      {"[Image], children: [components: [Wedge: {color: '#000000'}]]", "###....#"},
      {"[Image], children: [components: [Wedge: {color: '#000000'}, "
       "Canvas: {overrideSorting: true, order: -1}]]",
       "########"},
      {"[Canvas: {enabled: false}], children: [components: [Image]]", "........"}};
  for (auto [object, dial] : cases) {
    LoadYaml(OnCanvas(fmt::format("\n- {{components: {}}}", object)) + "\n- components: [Camera]");
    EXPECT_EQ(Dial(), dial) << object;
  }
}

TEST_F(CanvasDrawingTest, ACanvasDrawsATrailWhereItsElementHasBeen) {
  // An element runs from the left of the screen to just right of its centre. Drawn by the canvas,
  // its trail lies on that way in the canvas's pixels; a camera would look for it in the world,
  // where those pixels lie far off the screen.
  for (bool byCanvas : {true, false}) {
    LoadYaml(OnCanvas(fmt::format(R"(
- name: Comet
  components:
  - RectTransform: {{size: 4}}
  - TrailRenderer: {{seconds: 9, width: 10, spacing: 1}}
  - CanvasRibbon: {{enabled: {}}})",
                                  byCanvas)) +
             "\n- {position: [0, 0, -10], components: [Camera: {size: 5, background: '#000000'}]}");
    for (int x = -30; x <= 10; x += 2) {
      RectTransform::On(Get("Comet"))->SetAnchoredPosition({x, 0});
      Step();
    }
    Image frame = Frame();
    for (int x : {15, 30, 48}) EXPECT_EQ(frame.At(x, 40).g > 128, byCanvas) << byCanvas << x;
    for (Vec2Int off : {Vec2Int{60, 40}, {5, 75}, {40, 60}})
      EXPECT_LT(frame.At(off.x, off.y).g, 64) << byCanvas << off.x << off.y;
  }
}

}  // namespace
