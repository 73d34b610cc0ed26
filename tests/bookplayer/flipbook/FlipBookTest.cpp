#include "bookplayer/BookTest.h"
#include "bookplayer/flipbook/Book.h"

namespace BookPlayer {
namespace {

class FlipBookTest : public BookTest {
 protected:
  FlipBook::Book& Book() { return *player->flipBook.As<FlipBook::Book>(); }
  FlipBook::Cover& Cover() { return *Book().cover; }
  // A 3D book of these kinds of page.
  void OpenBook(std::vector<std::string> types) {
    std::string scenes;
    for (size_t i = 0; i < types.size(); ++i) {
      scenes += fmt::format("{}{{id: {}, type: {}}}", i ? ", " : "", i + 1, types[i]);
    }
    Open(fmt::format("{{type: 3d, scenes: [{}]}}", scenes));
    Settle();
  }
};

TEST_F(FlipBookTest, PlacesEachPageInTheBlockAroundItsStandingPages) {
  struct Case {
    std::vector<std::string> types;
    std::vector<float> places;
  };
  const Case cases[] = {
      {{"read_page", "read_page", "read_page", "read_page"}, {0.625f, 0.75f, 0.875f, 1}},
      {{"read_page", "read_page", "scene3d", "scene3d", "read_page", "read_page"},
       {0, 0.25f, 0.5f, 0.5f, 0.75f, 1}},
  };
  for (const Case& each : cases) {
    OpenBook(each.types);
    for (int page = 0; page < std::ssize(each.places); ++page) {
      player->SwitchToPage(page);
      Settle();
      EXPECT_FLOAT_EQ(Cover().bookProgress, each.places[page]) << page;
    }
    Close();
  }
}

TEST_F(FlipBookTest, DressesEachSurfaceInThePictureOfItsSetting) {
  using Surface = std::function<std::shared_ptr<Material>()>;
  const std::pair<std::string, Surface> surfaces[] = {
      {"cover-front", [&] { return Cover().coverMaterialsInstance[0]; }},
      {"cover-back", [&] { return Cover().coverMaterialsInstance[1]; }},
      {"cover-inside-left", [&] { return Cover().coverMaterialsInstance[2]; }},
      {"cover-inside-right", [&] { return Cover().coverMaterialsInstance[3]; }},
      {"cover-binding", [&] { return Cover().coverMaterialsInstance[4]; }},
      {"cover-page-side", [&] { return Cover().pagesMaterialsInstance[0]; }},
      {"background", [&] { return Book().backgroundMaterial; }},
      {"table", [&] { return Book().tableMaterial; }},
      {"floor", [&] { return Book().floorMaterial; }},
  };
  auto colourOf = [](int i) { return Color(0, 0, (i + 1) / 10.0f); };
  std::string settings;
  for (int i = 0; i < std::ssize(surfaces); ++i) {
    AddPicture(fmt::format("picture{}", i), colourOf(i));
    settings += fmt::format("{}{}: picture{}", i ? ", " : "", surfaces[i].first, i);
  }
  Open(fmt::format("{{type: 3d, settings: {{{}}}, scenes: [{{id: 1, type: read_page}}]}}",
                   settings));
  Settle();
  for (int i = 0; i < std::ssize(surfaces); ++i) {
    std::shared_ptr<Material> material = surfaces[i].second();
    ASSERT_TRUE(material && material->MainTexture()) << surfaces[i].first;
    EXPECT_EQ(material->MainTexture()->Pixels().At(0, 0), Color32::From(colourOf(i)))
        << surfaces[i].first;
  }
}

TEST_F(FlipBookTest, OpensClosedAndTurnsASheetInHalfASecondRefusingOtherTurnsMeanwhile) {
  OpenBook({"read_page", "read_page", "read_page"});
  EXPECT_EQ(Cover().progress, 0) << "the first page opened it";
  player->SwitchToPage(1);
  RunUntil([&] { return Book().processing; });
  EXPECT_TRUE(Cover().flippingPageGo->IsActive());
  player->SwitchToPage(2);
  RunFor(0.6f);
  EXPECT_FALSE(Book().processing);
  Settle();
  EXPECT_EQ(CurrentSceneId(), 2) << "the switch asked for during the turn was refused";
  EXPECT_EQ(Cover().pagesProgress, 1);
  EXPECT_FALSE(Cover().flippingPageGo->IsActive());
}

TEST_F(FlipBookTest, AStandingPageBringsTheCameraToTheFrontInASecond) {
  OpenBook({"read_page", "scene3d"});
  SceneObject& wrapper = *Book().cameraControl->cameraWrapper;
  Vec3 top = wrapper.Position();
  EXPECT_NEAR(top.y, 71.7f, 0.01f);
  player->SwitchToPage(1);
  RunUntil([&] { return wrapper.Position() != top; });
  RunFor(0.5f);
  EXPECT_GT(wrapper.Position().z, -69) << "still on its way";
  RunFor(0.6f);
  EXPECT_NEAR(wrapper.Position().z, -69.2f, 0.01f);
  EXPECT_NEAR(wrapper.Position().y, 35.4f, 0.01f);
  EXPECT_EQ(Book().cameraControl->GetCameraView(), IFlipBook::CameraView::Front);
}

// From above, a narrow screen sees the book from higher up, so that it keeps clear of the corner
// buttons, which a screen of 16:9 or wider leaves it clear of anyway.
TEST_F(FlipBookTest, OnANarrowScreenTheBookIsSeenFromHigherUp) {
  auto height = [&](Vec2Int screen) {
    Screen::Resize(screen);
    OpenBook({"read_page"});
    float y = Book().cameraControl->cameraWrapper->Position().y;
    Close();
    return y;
  };
  EXPECT_NEAR(height({1560, 720}), 71.7f, 0.01f);
  EXPECT_GT(height({1024, 768}), 71.7f * 1.2f);
}

// The words lie on the page, so a view that meets the book at a shallow angle flattens them. A
// screen narrower than 16:9 has height to spare, and its camera looks down more steeply.
TEST_F(FlipBookTest, InFrontANarrowScreenLooksDownOnTheBookMoreSteeply) {
  auto frontElevation = [&](Vec2Int screen) {
    Screen::Resize(screen);
    OpenBook({"scene3d"});
    RunFor(1.2f);
    SceneObject& wrapper = *Book().cameraControl->cameraWrapper;
    Vec3 toCamera = wrapper.Position() - Vec3(0, 2, 0);
    Close();
    return std::atan2(toCamera.y, -toCamera.z) * 57.29578f;
  };
  float phone = frontElevation({1560, 720}), wide = frontElevation({1280, 720});
  float tablet = frontElevation({1024, 768}), square = frontElevation({800, 800});
  EXPECT_NEAR(phone, wide, 0.01f) << "16:9 and wider keep one view";
  EXPECT_GT(tablet, wide + 10);
  EXPECT_NEAR(square, tablet, 0.01f) << "no steeper than at 4:3";
  float between = frontElevation({1280, 800});
  EXPECT_GT(between, wide);
  EXPECT_LT(between, tablet);
}

// Seen from the front, the book's near corners keep out of the screen's lower corners, where the
// page arrows are, on every shape of screen.
TEST_F(FlipBookTest, InFrontTheBooksNearCornersKeepClearOfThePageArrows) {
  constexpr float Arrow = 130;  // a corner button and its margin, in pixels
  for (Vec2Int screen : {Vec2Int(1024, 768), Vec2Int(1280, 720), Vec2Int(1560, 720)}) {
    Screen::Resize(screen);
    OpenBook({"scene3d"});
    RunFor(1.2f);
    for (float side : {-1.f, 1.f}) {
      Vec3 corner = Cover().Object().TransformPoint({side * 3.4f, 0, -2.45f});
      Vec3 seen = Book().cameraControl->rayCamera->WorldToScreen(corner);
      bool beside = seen.x > Arrow && seen.x < screen.x - Arrow;
      EXPECT_TRUE(beside || seen.y > Arrow)
          << screen.x << "x" << screen.y << ": " << seen.x << ", " << seen.y;
    }
    Close();
  }
}

// The book's camera follows a page's own camera while a "Camera" step moves it, and only then.
TEST_F(FlipBookTest, APagesCameraStepTakesTheBooksCameraAlong) {
  Open(R"({type: 3d, scenes: [{id: 1, type: scene3d, camera: false,
             nodes: [{id: 5, position: [0, 30, -60], components: {camera: {projection: perspective}}}],
             actions: [{id: 3, type: Camera, object: 5, target_vector: [0, 20, -40], time: 0.5}]}]})");
  Settle();
  SceneObject& eye = *Book().cameraControl->cameraTransform;
  Vec3 before = eye.Position();
  Invoke(3);
  RunFor(0.3f);
  EXPECT_GT(glm::distance(eye.Position(), before), 1.f) << "on its way";
  RunFor(2);
  Vec3 target = Find(5).Object().Position();
  EXPECT_LT(glm::distance(eye.Position(), target), glm::distance(before, target) / 2);
  EXPECT_EQ(Book().cameraControl->cameraMoving, 0) << "the step let go when it ended";
}

TEST_F(FlipBookTest, ByHandAPageTurnsOnlyWhenPulledFarEnoughAndTheFirstOneTakesTheCover) {
  OpenBook({"read_page", "read_page", "read_page"});
  Camera& eye = *Book().cameraControl->rayCamera;
  auto at = [&](float x) {
    return Vec2(eye.WorldToScreen(Cover().Object().TransformPoint({x, 0.5f, 0})));
  };
  // Pulled a little and slowly, the page falls back; pulled across, it turns.
  Drag(at(3), at(2.4f), 1);
  RunFor(1.5f);
  EXPECT_EQ(CurrentSceneId(), 1);
  Drag(at(3), at(-1), 0.4f);
  RunFor(1.5f);
  Settle();
  EXPECT_EQ(CurrentSceneId(), 2);
  // On the first page, the left page is the cover, which closes over the book and opens again.
  player->SwitchToPage(0);
  Settle();
  Drag(at(-3), at(1), 0.4f);
  RunFor(2);
  EXPECT_EQ(Cover().progress, 1);
  EXPECT_EQ(CurrentSceneId(), 1);
  Drag(at(3), at(-1), 0.4f);
  RunFor(2);
  EXPECT_EQ(Cover().progress, 0);
  EXPECT_FALSE(Book().processing);
}

TEST_F(FlipBookTest, InFrontADragTiltsTheViewUnlessAPieceIsHeld) {
  OpenBook({"scene3d"});
  RunFor(1.2f);
  SceneObject& rotator = *Book().cameraControl->rotator;
  Vec2 middle = Vec2(Screen::Size()) / 2.f;
  // How far the view has turned sideways, in degrees either way.
  auto turned = [&] {
    float yaw = rotator.LocalAngles().y;
    return std::min(yaw, 360 - yaw);
  };
  for (bool held : {false, true}) {
    if (held) Book().HoldCamera(true);
    Press(middle);
    for (float x : {40.f, 120.f, 200.f}) MoveFinger(middle + Vec2(x, 0));
    RunFor(0.3f);
    if (held) {
      EXPECT_LT(turned(), 0.01f);
    } else {
      EXPECT_GT(turned(), 5);
    }
    Release(middle + Vec2(200, 0));
    RunFor(3);
    EXPECT_LT(turned(), 0.5f) << "it springs back";
  }
  Book().HoldCamera(false);
}

// A button of a page lies on the open spread by its place and size in 1024 by 768 units.
TEST_F(FlipBookTest, ATapOnThePageClicksTheButtonUnderIt) {
  constexpr char Square[] =
      "{materials: [{key: ''}], vertices: [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0]], "
      "indices: [[0, 1, 2, 0, 2, 3]], uv0: [[0, 0], [1, 0], [1, 1], [0, 1]]}";
  Open(fmt::format(R"({{type: 3d, scenes: [
    {{id: 1, type: read_page, nodes: [{{id: 10, position: [600, 300], scale: [200, 200, 1],
      components: {{button: {{ui_type: NEXT, normal: {0}, active: {0}}}}}}}]}},
    {{id: 2, type: read_page}}]}})",
                   Square));
  Settle();
  Camera& eye = *Book().cameraControl->rayCamera;
  // From the top left of the spread, as shares of its width and height.
  auto onSpread = [&](float u, float v) {
    bool right = u >= 0.5f;
    SceneObject& page = right ? *Cover().rightPageGo : *Cover().leftPageGo;
    const Bounds& bounds = right ? Cover().rightPageBounds : Cover().leftPageBounds;
    float across = right ? (u - 0.5f) * 2 : u * 2;
    Vec3 local(bounds.min.x + across * bounds.Size().x, bounds.max.y,
               bounds.max.z - v * bounds.Size().z);
    return Vec2(eye.WorldToScreen(page.TransformPoint(local)));
  };
  for (auto [u, v] : {std::pair(0.5f, 0.5f), {0.8f, 0.5f}, {0.68f, 0.3f}}) {
    Tap(onSpread(u, v));
    Settle();
    EXPECT_EQ(CurrentSceneId(), 1) << u << ", " << v;
  }
  Tap(onSpread(0.68f, 0.5f));
  Settle();
  EXPECT_EQ(CurrentSceneId(), 2);
}

using FlipBookLookTest = BookRenderTest;

// Drawn without a depth test, the book must still show what lies on top.
TEST_F(FlipBookLookTest, ShowsItsPagesOpenAndItsFrontCoverClosedOnItsOwnTable) {
  AddPicture("table", Color(1, 1, 0));
  AddPicture("left", Color(0, 0, 1));
  AddPicture("right", Color(0, 1, 0));
  AddPicture("front", Color(1, 0, 0));
  Open(R"({type: 3d, settings: {cover-front: front, table: table},
           scenes: [{id: 1, type: read_page, camera: false, left_page: left, right_page: right},
                    {id: 2, type: read_page, camera: false}]})");
  Settle();
  auto& book = *player->flipBook.As<FlipBook::Book>();
  FlipBook::Cover& cover = *book.cover;
  Camera& eye = *book.cameraControl->rayCamera;
  auto at = [&](float x) {
    return Vec2(eye.WorldToScreen(cover.Object().TransformPoint({x, 0.5f, 0})));
  };
  auto seen = [&](float x) { return Frame().At(int(at(x).x), int(at(x).y)); };
  EXPECT_THAT(seen(-1.75f), IsColor(Color(0, 0, 1)));
  EXPECT_THAT(seen(1.75f), IsColor(Color(0, 1, 0)));
  EXPECT_THAT(seen(4.5f), IsColor(Color(1, 1, 0)));

  Drag(at(-3), at(1), 0.4f);
  RunFor(2);
  ASSERT_EQ(cover.progress, 1);
  EXPECT_THAT(seen(1.75f), IsColor(Color(1, 0, 0))) << "the front cover lies on top";
}

}  // namespace
}  // namespace BookPlayer
