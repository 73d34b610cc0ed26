/*
 * Follows a component through being exposed, disposed and redrawn, using a piece that counts its
 * hooks. Expose and Dispose run their hook only when they change the state. InvalidateState merely
 * asks for a redraw, which comes with a later frame, so the tests call Step before they compare
 * counts.
 */
#include "kit/gamebase/Resettable.h"
#include "support/EngineTest.h"

using namespace GameBase;

// Counts its hooks.
class CountingPiece : public StateComponent {
 public:
  int exposed = 0, disposed = 0, redrawn = 0;
  // Of all pieces, so that it can be read after one has gone.
  static inline int allDisposals = 0;

 protected:
  void OnExpose() override {
    // Each of these two overrides calls the base hook first, so the base class still does its own
    // part.
    StateComponent::OnExpose();
    ++exposed;
  }
  void OnDispose() override {
    StateComponent::OnDispose();
    ++disposed;
    ++allDisposals;
  }
  void OnUpdateState() override { ++redrawn; }

  ENGINE_COMPONENT(CountingPiece, StateComponent);
};

namespace {

class ResettableTest : public EngineTest {
 protected:
  CountingPiece& Load() {
    LoadYaml("- {name: Piece, components: [CountingPiece]}");
    return Get<CountingPiece>("Piece");
  }
};

TEST_F(ResettableTest, RunsEachHookOncePerChangeOfState) {
  CountingPiece& piece = Load();
  EXPECT_FALSE(piece.Disposed());
  // The piece is not disposed after loading, and only one exposure is counted once this call is
  // over.
  piece.Expose();
  EXPECT_EQ(piece.exposed, 1);

  piece.Dispose();
  piece.Dispose();
  EXPECT_EQ(piece.disposed, 1);
  piece.Expose();
  EXPECT_EQ(piece.exposed, 2);
}

TEST_F(ResettableTest, ADisposedComponentIsNotDisposedAgainWhenDestroyed) {
  CountingPiece& piece = Load();
  Ref<CountingPiece> kept = &piece;
  piece.Dispose();
  int disposals = CountingPiece::allDisposals;
  // The piece is already disposed, so its destruction must not raise the count again.
  piece.Object().DestroyNow();
  Step();
  EXPECT_FALSE(kept);
  EXPECT_EQ(CountingPiece::allDisposals, disposals);
}

TEST_F(ResettableTest, RedrawsOnceAFrameAndNotWhileDisposed) {
  CountingPiece& piece = Load();
  // Lets a redraw left over from loading pass before the count is taken.
  Step();
  int before = piece.redrawn;
  // Three requests within one frame are answered by a single redraw.
  for (int i = 0; i < 3; ++i) piece.InvalidateState();
  Step();
  EXPECT_EQ(piece.redrawn, before + 1);

  piece.Dispose();
  piece.InvalidateState();
  Step();
  EXPECT_EQ(piece.redrawn, before + 1);
  // Exposing drops what was pending.
  piece.Expose();
  Step();
  EXPECT_EQ(piece.redrawn, before + 1);
  piece.InvalidateState();
  Step();
  EXPECT_EQ(piece.redrawn, before + 2);
}

}  // namespace
