// An attribute's value in the level files is a short list of text fields joined by ";". A
// `StringBuffer` splits such a text into fields and hands them out as typed values through
// `IReader`, takes typed values through `IWriter`, and joins its fields back into one text.
//
//   StringBuffer buffer("1.5;2");
//   float x, y;
//   buffer.Read(x) && buffer.Read(y);
#pragma once

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Shapes::Serialization {

// Whole seconds; the text form is month/day/year and the 24-hour time.
using DateTime = std::chrono::sys_seconds;

// Each read takes the next field; none left, or one that does not parse, gives 0 and false.
class IReader {
 public:
  virtual ~IReader() = default;
  virtual bool Read(bool& value) = 0;
  virtual bool Read(uint8_t& value) = 0;
  virtual bool Read(int8_t& value) = 0;
  virtual bool Read(int16_t& value) = 0;
  virtual bool Read(uint16_t& value) = 0;
  virtual bool Read(int32_t& value) = 0;
  virtual bool Read(uint32_t& value) = 0;
  virtual bool Read(int64_t& value) = 0;
  virtual bool Read(uint64_t& value) = 0;
  virtual bool Read(char16_t& value) = 0;
  virtual bool Read(double& value) = 0;
  virtual bool Read(float& value) = 0;
  virtual bool Read(std::string& value) = 0;
  virtual bool Read(DateTime& value) = 0;
};

// Each write appends one field.
class IWriter {
 public:
  virtual ~IWriter() = default;
  virtual bool Write(bool value) = 0;
  virtual bool Write(uint8_t value) = 0;
  virtual bool Write(int8_t value) = 0;
  virtual bool Write(int16_t value) = 0;
  virtual bool Write(uint16_t value) = 0;
  virtual bool Write(int32_t value) = 0;
  virtual bool Write(uint32_t value) = 0;
  virtual bool Write(int64_t value) = 0;
  virtual bool Write(uint64_t value) = 0;
  virtual bool Write(char16_t value) = 0;
  virtual bool Write(double value) = 0;
  virtual bool Write(float value) = 0;
  virtual bool Write(const std::string& value) = 0;
  virtual bool Write(DateTime value) = 0;
  bool Write(const char* value) { return Write(std::string(value ? value : "")); }
};

class ISerializable {
 public:
  virtual ~ISerializable() = default;
  virtual bool Serialize(IWriter& writer) const = 0;
  virtual bool Deserialize(IReader& reader) = 0;
};

class StringBuffer final : public IReader, public IWriter {
 public:
  static constexpr char DefaultSeparator = ';';
  // "/" before the separator keeps the separator inside a field, on reading only.
  static constexpr char Escape = '/';

  StringBuffer() : mData(1) {}
  explicit StringBuffer(char separator) : mData(1), mSeparator(separator) {}
  explicit StringBuffer(int capacity) : mData(std::max(capacity, 0)) {}
  explicit StringBuffer(const std::string& text) { Parse(text); }
  StringBuffer(const std::string& text, char separator) : mSeparator(separator) { Parse(text); }

  int Capacity() const { return static_cast<int>(mData.size()); }
  void SetCapacity(int capacity);
  int Size() const { return mSize; }
  void Resize(int size);
  // Within the capacity, not the size.
  std::string& operator[](int index) { return mData.at(index); }
  const std::string& operator[](int index) const { return mData.at(index); }
  // The storage keeps its texts.
  void Clear() { mSize = mPosition = 0; }
  StringBuffer& Copy(const StringBuffer* other);
  StringBuffer& Parse(const std::string& text);
  // With no escaping: a separator inside a field comes out bare.
  std::string ToString() const;

  const std::string* begin() const { return mData.data(); }
  const std::string* end() const { return mData.data() + mSize; }

  using IWriter::Write;
  bool Read(bool& value) override;
  bool Read(uint8_t& value) override { return ReadInteger(value); }
  bool Read(int8_t& value) override { return ReadInteger(value); }
  bool Read(int16_t& value) override { return ReadInteger(value); }
  bool Read(uint16_t& value) override { return ReadInteger(value); }
  bool Read(int32_t& value) override { return ReadInteger(value); }
  bool Read(uint32_t& value) override { return ReadInteger(value); }
  bool Read(int64_t& value) override { return ReadInteger(value); }
  bool Read(uint64_t& value) override { return ReadInteger(value); }
  bool Read(char16_t& value) override;
  bool Read(double& value) override;
  bool Read(float& value) override;
  bool Read(std::string& value) override;
  bool Read(DateTime& value) override;

  bool Write(bool value) override { return AddLast(value ? "1" : "0"); }
  // A byte is decimal both ways, as every other integer.
  bool Write(uint8_t value) override { return AddLast(std::to_string(value)); }
  bool Write(int8_t value) override { return AddLast(std::to_string(value)); }
  bool Write(int16_t value) override { return AddLast(std::to_string(value)); }
  bool Write(uint16_t value) override { return AddLast(std::to_string(value)); }
  bool Write(int32_t value) override { return AddLast(std::to_string(value)); }
  bool Write(uint32_t value) override { return AddLast(std::to_string(value)); }
  bool Write(int64_t value) override { return AddLast(std::to_string(value)); }
  bool Write(uint64_t value) override { return AddLast(std::to_string(value)); }
  bool Write(char16_t value) override;
  bool Write(double value) override;
  bool Write(float value) override;
  bool Write(const std::string& value) override { return AddLast(value); }
  bool Write(DateTime value) override;

 private:
  bool AddLast(std::string text);
  // The next field, or null when none is left.
  const std::string* Take();
  template <class T>
  bool ReadInteger(T& value);

  std::vector<std::string> mData;
  int mSize = 0, mPosition = 0;
  char mSeparator = DefaultSeparator;
};

// Writes whole collections, item by item, with no count.
struct Writer {
  static constexpr const char* UnsupportedType =
      "Error. Serialization. Collection is trying to write unsupported type!";

  template <class Collection>
  static bool Write(IWriter* buffer, const Collection* collection) {
    using Item = std::remove_cvref_t<decltype(*std::begin(*collection))>;
    if constexpr (std::is_same_v<Item, bool> || std::is_same_v<Item, std::string> ||
                  std::is_same_v<Item, uint8_t> || std::is_same_v<Item, int32_t> ||
                  std::is_same_v<Item, float>) {
      if (!buffer || !collection) return false;
      for (const Item& item : *collection) buffer->Write(item);
      return true;
    } else if constexpr (std::is_pointer_v<Item> &&
                         std::is_base_of_v<ISerializable, std::remove_pointer_t<Item>>) {
      if (!buffer || !collection) return false;
      for (const Item& item : *collection) {
        if (item) item->Serialize(*buffer);
      }
      return true;
    } else {
      throw std::invalid_argument(UnsupportedType);
    }
  }
};

}  // namespace Shapes::Serialization
