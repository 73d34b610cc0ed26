/*
 * Gives the codec tests a common vocabulary: values paired with hex text, and a Codec that runs
 * such pairs through an encode and a decode function. Its frame, the hex of the bytes before the
 * root, is added to the expected bytes and to the input, so the tables describe the root value
 * only.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "formats/Value.h"

namespace formats {

// GoogleTest finds this by its name and namespace. The kind comes first because values of
// different kinds can print the same text.
inline void PrintTo(const Value& value, std::ostream* out) {
  *out << KindName(value.GetKind()) << ' ' << value.ToString();
}

// Blanks are ignored.
inline engine::Bytes FromHex(std::string hex) {
  std::erase(hex, ' ');
  engine::Bytes bytes;
  // An odd last digit becomes a byte of its own: "123" gives 12 03.
  for (size_t i = 0; i < hex.size(); i += 2)
    bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

inline std::string Repeated(std::string_view piece, size_t times) {
  std::string text;
  while (times--) text += piece;
  return text;
}

inline DateTime NewYear(int year) { return std::chrono::sys_days(std::chrono::year(year) / 1 / 1); }

// "s0", "s1" and so on.
inline ArrayList NumberedStrings(int count) {
  ArrayList list;
  for (int i = 0; i < count; ++i) list.Add("s" + std::to_string(i));
  return list;
}

struct Case {
  Value value;
  std::string hex;
};

// A codec, with the bytes that come before the root value in each of its messages.
struct Codec {
  void ExpectWrites(const std::vector<Case>& cases) const {
    for (const auto& [value, hex] : cases) {
      // Comparing as hex makes a failure readable and lets the tables use either letter case.
      EXPECT_EQ(engine::ToHex(encode(value)), engine::ToHex(FromHex(frame + hex)));
    }
  }
  void ExpectReads(const std::vector<Case>& cases) const {
    for (const auto& [value, hex] : cases) EXPECT_EQ(decode(FromHex(frame + hex)), value) << hex;
  }
  void ExpectBothWays(const std::vector<Case>& cases) const {
    ExpectWrites(cases);
    ExpectReads(cases);
  }
  void ExpectRefuses(const std::vector<std::string>& cases) const {
    for (const std::string& hex : cases) {
      EXPECT_THROW(decode(FromHex(frame + hex)), engine::DecodeError) << hex.substr(0, 60);
    }
  }
  void ExpectRefusesEveryCut(const Value& value) const {
    engine::Bytes bytes = encode(value);
    // Starts one byte past the frame, because a bare frame can be valid and read as null. A root
    // of one byte has no cut to try.
    for (size_t size = frame.size() / 2 + 1; size < bytes.size(); ++size) {
      EXPECT_THROW(decode({bytes.data(), size}), engine::DecodeError) << size;
    }
  }
  // Also checks that the value comes back.
  void ExpectEnding(const Value& value, const std::string& hex) const {
    engine::Bytes bytes = encode(value);
    std::string ending = engine::ToHex(FromHex(hex));
    // The message has to be at least as long as the expected ending.
    EXPECT_EQ(engine::ToHex(engine::ByteView(bytes).last(ending.size() / 2)), ending);
    EXPECT_EQ(decode(bytes), value);
  }

  engine::Bytes (*encode)(const Value&);
  Value (*decode)(engine::ByteView);
  // Hex digits without blanks, since half its length is taken as the number of bytes.
  std::string frame;
};

}  // namespace formats
