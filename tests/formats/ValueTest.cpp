/*
 * Pins down how Value and Hashtable behave when read, shared, changed and printed. Get matches the
 * stored kind exactly, while GetInt, GetFloat and GetLong convert between some numeric kinds.
 * Hashtable is a handle to shared contents, so a change through one copy shows in the others until
 * Clone separates them. The later tests check that lookup and insertion order agree at several
 * sizes.
 */
#include "formats/Value.h"

#include <gtest/gtest.h>

namespace formats {
namespace {

using namespace engine;

TEST(ValueTest, ReadsOnlyTheExactKind) {
  enum class Island { Sand, Snow };
  Hashtable table{{"int", 3},
                  {"long", int64_t(3)},
                  {"null", nullptr},
                  {"island", Island::Snow},
                  {"list", ArrayList{1, 2}},
                  {"array", std::vector{1, 2}},
                  {"a key too long to be kept inline", "a text too long to be kept inline"}};

  // The fallback's type picks the kind to read, and a stored value of another kind yields the
  // fallback: the int 3 read with 5.f gives 5.
  EXPECT_EQ(table.Get("int", 5), 3);
  EXPECT_EQ(table.Get("long", 5), 5);
  EXPECT_EQ(table.Get("int", 5.f), 5);
  EXPECT_TRUE(table.Get("int", true));
  EXPECT_EQ(table.Get("int", "fallback"), "fallback");
  EXPECT_EQ(table.Get("island", Island::Sand), Island::Snow);
  EXPECT_EQ(table.Get<std::string>("a key too long to be kept inline"),
            "a text too long to be kept inline");
  EXPECT_EQ(table.Get<std::span<const int>>("array")[1], 2);
  EXPECT_FALSE(table.Get<ArrayList>("array", nullptr));
  // A list and an array with the same items are still different values.
  EXPECT_NE(table["list"], table["array"]);

  // Without a fallback, null reads as the type's zero value and a wrong kind throws.
  EXPECT_EQ(table.Get<Vec3>("null"), Vec3(0));
  EXPECT_THROW(table.Get<float>("int"), CastError);
  EXPECT_THROW(table.Get<Hashtable>("list"), CastError);
  EXPECT_THROW(table.Get<ArrayList>("list")[2], std::out_of_range);
}

TEST(ValueTest, NumericReadsConvert) {
  Hashtable table{
      {"int", 7},     {"float", -2.9f}, {"double", 2.5},    {"text", "2.5"},
      {"huge", 1e30}, {"nan", NAN},     {"long", 1L << 40}, {"red", Color32{255, 0, 1, 9}}};

  EXPECT_EQ(table.GetFloat("int", 1), 7);
  EXPECT_EQ(table.GetFloat("double", 1), 2.5);
  EXPECT_EQ(table.GetFloat("text", 1), 1);
  // Fractions are dropped toward zero, values too large are clamped and NaN becomes 0.
  EXPECT_EQ(table.GetInt("float", 1), -2);
  EXPECT_EQ(table.GetInt("absent", 1), 1);
  EXPECT_EQ(table.GetInt("huge", 1), INT32_MAX);
  EXPECT_EQ(table.GetInt("nan", 1), 0);
  // A 64-bit integer is refused instead of being narrowed or replaced by the fallback.
  EXPECT_THROW(table.GetInt("long", 1), CastError);
  EXPECT_EQ(table.GetLong("int", 1), 7);
  EXPECT_EQ(table.GetLong("long", 1), 1L << 40);
  EXPECT_THROW(table.GetLong("text", 1), CastError);
  // The last argument replaces the stored alpha of 9: 0.5 * 255 = 127.5, cut to 127.
  EXPECT_EQ(table.GetColor32("red", {}, 0.5f), (Color32{255, 0, 1, 127}));
}

TEST(HashtableTest, IsSharedUntilClonedAndMissingReadsAsEmpty) {
  Hashtable root{{"inner", Hashtable()}};
  Hashtable clone = root.Get<Hashtable>("inner").Clone();
  root.Get<Hashtable>("inner").Set(1, "one");
  EXPECT_EQ(root.Get<Hashtable>("inner")[1], "one");
  EXPECT_EQ(clone.Count(), 0u);

  // An absent table reads as an empty handle: lookups through it give their fallback, but writing
  // throws, since there is nothing to write to.
  Hashtable missing = root.Get<Hashtable>("absent");
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.Get("a", 4), 4);
  EXPECT_THROW(missing.Set("a", 1), EmptyReference);
}

TEST(HashtableTest, KeepsOrderAndFindsKeysAtEverySize) {
  // Odd numbers give negative ints, even ones texts of 1 to 21 characters, so both kinds of key
  // and many lengths share a table.
  auto keyOf = [](int i) {
    return i % 2 ? Value(-i) : Value(std::string(i % 20, 'k') + std::to_string(i));
  };
  for (int size : {5, 25, 26, 500}) {
    Hashtable table;
    // Inserts size + 1 entries; removing key 0 leaves exactly size, with the gap at the front.
    for (int i = 0; i <= size; ++i) table.Set(keyOf(i), nullptr);
    EXPECT_TRUE(table.Remove(keyOf(0)));
    EXPECT_FALSE(table.Remove(keyOf(0)));
    // Setting existing keys in reverse must change their values only. If it moved entries, the
    // loop below would meet them out of order.
    for (int i = size; i > 0; --i) table.Set(keyOf(i), i);

    int seen = 0;
    for (const auto& [key, value] : table) {
      EXPECT_EQ(key, keyOf(++seen));
      EXPECT_EQ(table[keyOf(seen)], seen);
    }
    EXPECT_EQ(seen, size);
    // The table does hold -1, but as a 32-bit int, and a key of another kind is a different key.
    EXPECT_FALSE(table.ContainsKey(int64_t(-1)));
  }
}

TEST(HashtableTest, BuildsAndPrints) {
  Hashtable table;
  table.AddValues({"a", 1, "b", Hashtable{{"c", 2}}, "odd"});
  // "odd" has no value to go with it and is dropped. The blank line comes from the inner table's
  // own line break.
  EXPECT_EQ(table.ToStringFor(), "a: 1\nb: c: 2\n\n");
  EXPECT_THROW(table.AddValue("a", 2), DuplicateKey);
  EXPECT_EQ(table.AddValue(1, true).ToDictionary().at("1"), true);
  // The int 1 and the text "1" are separate keys in the table but become the same text in the
  // dictionary, where they clash.
  EXPECT_THROW(table.AddValue("1", true).ToDictionary(), DuplicateKey);
}

}  // namespace
}  // namespace formats
