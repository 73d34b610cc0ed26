#pragma once

#include <functional>
#include <string>
#include <vector>

#include "formats/Value.h"

namespace formats {

// `BinMsg` reads only the classes made known here, before `main` starts. `defaults` holds each
// field that the class has, in order.
void RegisterClass(const std::string& className, const Hashtable& defaults);
// Throws `DecodeError` for an unknown class.
const Hashtable& DefaultsOfClass(std::string_view className);

// Lets a plain structure be stored in preferences. Define one at namespace scope:
//
//   const RecordClass<Sticker> StickerClass("Sticker", {{"id", &Sticker::id}, {"x", &Sticker::x}});
//
//   table.Set("stickers", StickerClass.ToArray(stickers));
//   stickers = StickerClass.FromArray(table["stickers"]);
template <class Record>
class RecordClass {
 public:
  struct Field {
    template <Storable T>
    Field(const char* name, T Record::* member)
        : name(name),
          get([member](const Record& record) { return Value(record.*member); }),
          set([member](Record& record, const Value& value) {
            record.*member = value.Or(record.*member);
          }) {}

    Value name;
    std::function<Value(const Record&)> get;
    std::function<void(Record&, const Value&)> set;
  };

  RecordClass(std::string className, std::vector<Field> fields)
      : _className(std::move(className)), _fields(std::move(fields)) {
    RegisterClass(_className, ToObject(Record{}).fields);
  }

  ClassObject ToObject(const Record& record) const {
    ClassObject object{_className};
    for (const Field& field : _fields) object.fields.Set(field.name, field.get(record));
    return object;
  }

  // A field that is missing or of another kind keeps its default. Throws `CastError` unless the
  // value is an object of this class.
  Record FromObject(const Value& value) const {
    const ClassObject& object = value.As<ClassObject>();
    if (object.className != _className) {
      throw CastError("Expected " + _className + ", found " + object.className);
    }
    Record record{};
    for (const Field& field : _fields) field.set(record, object.fields[field.name]);
    return record;
  }

  ValueArray ToArray(const std::vector<Record>& records) const {
    ValueArray array{.type = ArrayType()};
    for (const Record& record : records) array.items.push_back(ToObject(record));
    return array;
  }

  // Empty unless the value is an array of this class. Null elements are left out.
  std::vector<Record> FromArray(const Value& value) const {
    std::vector<Record> records;
    if (!value.Is<ValueArray>() || value.As<ValueArray>().type != ArrayType()) return records;
    for (const Value& item : value.As<ValueArray>().items) {
      if (!item.IsNull()) records.push_back(FromObject(item));
    }
    return records;
  }

 private:
  ElementType ArrayType() const { return {Kind::ClassObject, _className}; }

  std::string _className;
  std::vector<Field> _fields;
};

}  // namespace formats
