/*
 * Plays the maze popup by holding a finger on a cell while the hero walks towards it. OpenMaze
 * builds the book from a template, with the hero as node 30, and takes the maze from the popup
 * canvas. HoldOn drives the game and polls a condition, which the tests also use to record where
 * the hero has been. The remaining tests check what is built from odd grids and ask for paths
 * directly, without moving anything.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/popups/Maze.h"
#include "bookplayer/popups/PopupCanvas.h"

namespace BookPlayer {
namespace {

// A maze of 4 by 3 cells whose way runs along the bottom row and up the right column:
//
//    .  .  .  11
//    .  .  .  7
//    0  1  2  3
class MazeTest : public BookTest {
 protected:
  void OpenMaze(std::string_view keys, std::string_view nodes = "", std::string_view actions = "") {
    AddPicture("walls", Color(0.2f, 0.6f, 0.2f));
    // The places are filled in the order KEYS, NODES, ACTIONS, so text put in early must not
    // contain a later word. Extra nodes follow the hero in the list and have to begin with a
    // comma.
    Open(ReplaceAll(ReplaceAll(ReplaceAll(R"(
    - id: 1
      actions: [{id: 11, type: Popup, scene: 3, watch: [Complete, Stop, Close]}]
    - {id: 3, type: popup, popup: maze, image: walls, KEYS,
       nodes: [{id: 30, name: Hero, box: [1, 1], components: {maze_component: {type: hero}}} NODES],
       actions: [ACTIONS]})",
                                          "KEYS", keys),
                               "NODES", nodes),
                    "ACTIONS", actions));
    Invoke(11);
    Settle();
    board = player->popupCanvas->GetBoard<Maze>();
  }

  MazeComponent& Element(int nodeId) const { return *Find(nodeId).mazeComponent; }

  // Holds the finger on a cell until `done` or the time is up.
  bool HoldOn(int column, int row, const std::function<bool()>& done, float seconds = 12) {
    Ref<Camera> camera = Find<Scene>(3).sceneCamera->renderCamera;
    Vec2 at = camera->WorldToScreen(board->MazeToWorldPosition(float(column), float(row)));
    Press(at);
    // The finger is lifted whether or not the condition was met, so the next hold starts from a
    // clean state. The result tells which it was.
    bool met = RunUntil(done, seconds);
    Release(at);
    RunFor(0.1f);
    return met;
  }

  // A cell's number is row * columns + column, counted from the bottom left: 7 is column 3, row 1,
  // and 11 is column 3, row 2.
  static constexpr std::string_view Corridor =
      "columns: 4, rows: 3, map: {way: [0, 1, 2, 3, 7, 11], in: [0], out: [11]}";
  Ref<Maze> board;
};

TEST_F(MazeTest, TheHeroFollowsTheFingerAlongTheWayAndWinsAtTheWayOut) {
  OpenMaze(Corridor);
  ASSERT_TRUE(board->Object().IsActive());
  MazeComponent& hero = Element(30);
  EXPECT_EQ(std::pair(hero.column, hero.row), std::pair(0.f, 0.f));
  EXPECT_EQ(hero.Object().LocalPosition(), board->MazeToWorldPosition(0, 0));

  // Along the bottom row first: the hero never leaves the way.
  bool offTheWay = false;
  EXPECT_TRUE(HoldOn(3, 2, [&] {
    // Being above the bottom row before reaching column 3 would mean a cut through the walls. The
    // small margins allow for fractions while the hero rounds the corner.
    if (hero.row > 0.01f && hero.column < 2.99f) offTheWay = true;
    return board->won;
  }));
  EXPECT_FALSE(offTheWay);
  Settle();
  EXPECT_EQ(Fired(), "11.Complete 11.Close");
  EXPECT_FALSE(board->Object().IsActive());
}

TEST_F(MazeTest, AWinTellsTheBooksOwnCompleteActionsInsteadOfClosing) {
  OpenMaze(Corridor, "",
           "{id: 40, type: MazeOnComplete, watch: [Complete]}, "
           "{id: 41, type: MazeOnComplete, watch: [Complete]}");
  EXPECT_TRUE(HoldOn(3, 2, [&] { return board->won; }));
  Settle();
  EXPECT_EQ(Fired(), "40.Complete 41.Complete");
  EXPECT_TRUE(player->CurrentPopup);
}

TEST_F(MazeTest, AnEnemySendsTheHeroBackToTheWayIn) {
  // The enemy's only cell is 2, in the hero's way, so it stands still there.
  OpenMaze("columns: 4, rows: 3, map: {way: [0, 1, 2, 3, 7, 11], in: [0], out: [11], '31': [2]}",
           ", {id: 31, name: Bat, box: [1, 1], components: {maze_component: {type: enemy}}}");
  MazeComponent& hero = Element(30);
  MazeComponent& bat = Element(31);
  ASSERT_TRUE(bat.map);
  EXPECT_EQ(std::pair(bat.column, bat.row), std::pair(2.f, 0.f));
  float furthest = 0;
  bool sentBack = false;
  HoldOn(3, 2, [&] {
    furthest = std::max(furthest, hero.column);
    // The hero begins at column 0, so standing there means sent back only after it has been at
    // least half a cell away.
    sentBack = sentBack || (furthest >= 0.5f && hero.column == 0);
    return sentBack;
  });
  EXPECT_TRUE(sentBack);
  // The enemy at column 2 catches at 1.25 cells, that is near column 0.75, before the hero gets to
  // column 1.
  EXPECT_LT(furthest, 1.f) << "the hero came within 1.25 cells and went no further";
  EXPECT_FALSE(board->won);
}

TEST_F(MazeTest, TheHeroTouchesWhatItPassesAndAStoppedToggleLetsItThrough) {
  // A stone that does not block is touched on the way, and left behind.
  OpenMaze("columns: 4, rows: 3, map: {way: [0, 1, 2, 3, 7, 11], in: [0], out: [11], '32': [2]}",
           ", {id: 32, name: Stone, box: [1, 1], components: {maze_component: {type: collision, "
           "is_trigger: true}}}",
           "{id: 42, type: MazeOnCollision, object: 32, autostart: true, watch: [In, Out]}");
  EXPECT_TRUE(HoldOn(3, 2, [&] { return board->won; }));
  Settle();
  // The touch begins and ends before the win is told, so In and Out stand ahead of Complete.
  EXPECT_EQ(Fired(), "42.In 42.Out 11.Complete 11.Close");
  Close();

  // A stone that blocks stops the hero, until its toggle is stopped.
  for (bool stopped : {false, true}) {
    OpenMaze(
        "columns: 4, rows: 3, map: {way: [0, 1, 2, 3, 7, 11], in: [0], out: [11], '32': [2]}",
        ", {id: 32, name: Stone, box: [1, 1], components: {maze_component: {type: collision}}}",
        "{id: 43, type: MazeToggleCollision, object: 32}");
    if (stopped) Invoke(43, "Stop");
    int frames = 0;
    // A blocked hero never wins, so the hold ends after 480 polls instead of running its full
    // time.
    HoldOn(3, 2, [&] { return board->won || ++frames > 8 * 60; });
    EXPECT_EQ(board->won, stopped) << stopped;
    if (!stopped) EXPECT_EQ(Element(30).column, 1) << "stopped a cell before the stone";
    Close();
  }
}

TEST_F(MazeTest, AGridWithoutCellsBuildsNoGameAndCellsOutsideItAreSkipped) {
  // In turn: no columns given, zero rows, negative columns. The popup still opens, but the maze
  // stays inactive and the hero gets no map.
  for (std::string_view size :
       {"rows: 3, map: {way: [0], in: [0]}", "columns: 4, rows: 0, map: {way: [0], in: [0]}",
        "columns: -2, rows: 3, map: {way: [0], in: [0]}"}) {
    OpenMaze(size);
    EXPECT_TRUE(player->CurrentPopup) << size;
    EXPECT_FALSE(board->Object().IsActive()) << size;
    EXPECT_FALSE(Element(30).map) << size;
    Close();
  }
  // Four cells, 0 to 3. In way, 4 and -1 fall outside and are dropped, leaving 0, 1 and 3; in
  // loses 9, so cell 1 (column 1, row 0) is the one place to start.
  OpenMaze("columns: 2, rows: 2, map: {way: [0, 1, 4, -1, 3], in: [9, 1], out: [3]}");
  MazeComponent& hero = Element(30);
  ASSERT_TRUE(hero.map);
  EXPECT_EQ(*hero.map, (std::vector<bool>{true, true, false, true}));
  ASSERT_EQ(hero.spawnPoints.size(), 1u);
  EXPECT_EQ(hero.spawnPoints[0], (Cell{1, 0}));
  EXPECT_EQ(std::pair(hero.column, hero.row), std::pair(1.f, 0.f));
}

TEST_F(MazeTest, PathsAreShortestOverTheCellsThatTheElementMayWalk) {
  OpenMaze(Corridor);
  const MazeComponent& hero = Element(30);
  auto path = [&](Cell from, Cell to) {
    std::string cells;
    for (Cell cell : board->FindPath(from, to, hero)) {
      // A cell is written as column then row, so 31 is column 3, row 1.
      cells += fmt::format("{}{} ", cell.column, cell.row);
    }
    return cells;
  };
  EXPECT_EQ(path({0, 0}, {3, 2}), "00 10 20 30 31 32 ");
  EXPECT_EQ(path({3, 2}, {1, 0}), "32 31 30 20 10 ");
  // A path includes both of its ends, so going nowhere gives one cell, while an empty path means
  // there is no way.
  EXPECT_EQ(path({0, 0}, {0, 0}), "00 ");
  EXPECT_EQ(path({0, 0}, {0, 2}), "") << "a wall cell";
  EXPECT_EQ(path({0, 0}, {7, 7}), "") << "outside the grid";
}

}  // namespace
}  // namespace BookPlayer
