/*
 * Checks small helpers of the engine's base on their own, with no scene: object ids and
 * references, random draws, Euler angles, text excerpts and LZF packing. Most tests walk a table
 * of inputs and print the input when a check fails. The tests share no fixture. The one for
 * seeding sets the state behind Random itself, so it seeds again before each run it compares.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/base/data/Bytes.h"

using namespace engine;

namespace {

TEST(OwnerTest, AnIdIsNeverGivenTwiceAndAnOldReferenceStaysNone) {
  auto first = std::make_unique<Owner>();
  // A Ref does not own its target, so the reset below really ends the owner and must leave this
  // reference empty.
  Ref<Owner> kept = first.get();
  std::set<uint64_t> ids{first->InstanceId()};
  first.reset();
  // The freed place is taken again at once, by owners with ids of their own.
  std::vector<std::unique_ptr<Owner>> later;
  for (int i = 0; i < 4; ++i) {
    later.push_back(std::make_unique<Owner>());
    // The insert reports false for an id already in the set, so a reused id fails here even if the
    // new owner sits at the old address.
    EXPECT_TRUE(ids.insert(later.back()->InstanceId()).second);
  }
  EXPECT_FALSE(kept);
  EXPECT_EQ(kept.Get(), nullptr);
  EXPECT_THROW(*kept, EmptyReference);
}

TEST(RandomTest, IntegerRangesExcludeTheTopInEitherDirection) {
  // The second bound is left out whichever way the range runs: (3, 0) gives 3, 2 and 1. Equal
  // bounds give that one number.
  const std::tuple<int, int, std::set<int>> cases[] = {
      {0, 3, {0, 1, 2}}, {3, 0, {3, 2, 1}}, {-2, 1, {-2, -1, 0}}, {5, 5, {5}}, {7, 8, {7}}};
  RandomStream stream(7);
  for (const auto& [bottom, top, expected] : cases) {
    std::set<int> seen;
    // With at most three possible values, 300 draws all but surely show each of them, so the sets
    // can be compared exactly.
    for (int i = 0; i < 300; ++i) seen.insert(stream.Range(bottom, top));
    EXPECT_EQ(seen, expected) << bottom << ".." << top;
  }
}

TEST(RandomTest, TheSameSeedGivesTheSameRun) {
  auto draw = [](uint64_t seed) {
    Random::Seed(seed);
    std::vector<int> items{1, 2, 3, 4, 5, 6};
    Random::Shuffle(items);
    items.push_back(Random::Range(0, 1000));
    return items;
  };
  EXPECT_EQ(draw(3), draw(3));
  EXPECT_NE(draw(3), draw(4));
  std::vector<int> none;
  EXPECT_THROW(Random::Pick(none), std::out_of_range);
}

TEST(AnglesTest, EulerAnglesReadBackBetweenZeroAndThreeSixty) {
  // The case of -1e-6 guards the upper bound: in a float, 360 - 1e-6 rounds to 360 itself, which
  // must read back as 0.
  const std::pair<Vec3, Vec3> cases[] = {{{0, 0, -30}, {0, 0, 330}},
                                         {{0, 0, 360}, {0, 0, 0}},
                                         {{0, 0, -1e-6f}, {0, 0, 0}},
                                         {{0, 370, 0}, {0, 10, 0}},
                                         {{-90, 0, 0}, {270, 0, 0}},
                                         {{-10, -20, -30}, {350, 340, 330}},
                                         {{10, 20, 30}, {10, 20, 30}},
                                         {{0, 180, 0}, {0, 180, 0}},
                                         {{0, 0, -180.0001f}, {0, 0, 179.9999f}}};
  for (auto [given, expected] : cases) {
    Vec3 read = ToEuler(FromEuler(given));
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(read[axis], 0) << given.x << " " << given.y << " " << given.z;
      EXPECT_LT(read[axis], 360) << given.x << " " << given.y << " " << given.z;
    }
    EXPECT_LT(glm::distance(read, expected), 2e-3f) << given.x << " " << given.y << " " << given.z;
  }
}

TEST(StringsTest, AnExcerptKeepsAShortTextAndCutsALongOneWhereACharacterBegins) {
  EXPECT_EQ(Excerpt("short", 5), "short");
  EXPECT_EQ(Excerpt("abcdef", 3), "abc… (6 bytes)");
  EXPECT_EQ(Excerpt("abcé", 3), "abc… (5 bytes)");
  // "é" takes two bytes, and is not cut in half.
  EXPECT_EQ(Excerpt("abéc", 3), "ab… (5 bytes)");
}

// Unpacked in pieces, data whose references reach far back, past several pieces, comes out as it
// does whole; damaged data is refused either way.
TEST(BytesTest, LzfUnpackedInPiecesIsTheWhole) {
  Bytes data(300'000);
  for (size_t i = 0; i < data.size(); ++i) {
    // The second half of each 9000 bytes copies from about 4500 back, which is more than 13 pieces
    // of 333 bytes.
    data[i] = i % 9000 < 4500 ? uint8_t(i * 7 % 251) : data[i - 4500 + (i % 3)];
  }
  Bytes packed = CompressLzf(data);
  for (size_t piece : {1, 333, 8192, 40'000, 400'000}) {
    Bytes unpacked;
    size_t pieces = 0;
    size_t size = DecompressLzf(packed, piece, [&](std::span<const uint8_t> bytes) {
      EXPECT_LE(bytes.size(), piece);
      unpacked.insert(unpacked.end(), bytes.begin(), bytes.end());
      ++pieces;
    });
    EXPECT_EQ(size, data.size());
    // The division rounds up, as the last piece may be short: 300000 bytes in pieces of 40000 make
    // 8.
    EXPECT_EQ(pieces, (data.size() + piece - 1) / piece) << piece;
    EXPECT_TRUE(unpacked == data) << "in pieces of " << piece;
  }
  Bytes cut(packed.begin(), packed.end() - 1);
  EXPECT_THROW(DecompressLzf(cut, 333, [](auto) {}), DecodeError);
  // A reference before the start.
  EXPECT_THROW(DecompressLzf(Bytes{0x20, 0x05}, 333, [](auto) {}), DecodeError);
}

}  // namespace
