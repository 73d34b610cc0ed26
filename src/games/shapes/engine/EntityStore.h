// Trees of entities: named records with typed attributes, some of them containers of child
// entities, read from and written to XML. Each entity is one element named by its type; each
// attribute that differs from its default is an XML attribute whose value is the attribute's
// fields joined by ";". Names are matched without regard to letter case.
//
//   Levels levels;
//   XmlSerializer::Deserialize(text, levels);
//
// An element that no container takes is not stepped over: its own elements are offered to the same
// container, as if they stood in its place.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "games/shapes/engine/StringBuffer.h"
#include "kit/gamebase/Resettable.h"
#include "kit/gamebase/StoredLists.h"

namespace Shapes::StorageEx {

using Serialization::IReader;
using Serialization::IWriter;

// The attribute names of one entity type, in index order; one table serves all its entities.
class AttributeNames {
 public:
  explicit AttributeNames(std::vector<std::string> names);

  int Count() const { return static_cast<int>(mNames.size()); }
  // Throws outside the table.
  const std::string& GetName(int index) const { return mNames.at(index); }
  // -1 for a name the table lacks.
  int GetIndex(const std::string& name) const;

 private:
  std::vector<std::string> mNames;
  std::unordered_map<std::string, int> mIndexes;
};

class IUserAttributes {
 public:
  virtual ~IUserAttributes() = default;
  virtual bool TryGetUserAttribute(const std::string& name, std::string& value) const = 0;
  virtual void SetUserAttribute(const std::string& name, const std::string& value) = 0;
  virtual bool RemoveUserAttribute(const std::string& name) = 0;
  virtual void RemoveAllUserAttributes() = 0;
  // In the order they were set.
  virtual std::vector<std::string> GetUserAttributeNames() const = 0;
  virtual int GetUserAttributeCount() const = 0;
};

class Attributes {
 public:
  virtual ~Attributes() = default;

  // The index forms belong to each entity type; out of its table they give false.
  virtual bool SetAttribute(int index, IReader& reader) { return false; }
  virtual bool GetAttribute(int index, IWriter& writer) const { return false; }
  virtual bool IsDefaultAttribute(int index) const { return false; }

  bool SetAttribute(const std::string& name, IReader* reader);
  bool GetAttribute(const std::string& name, IWriter& writer) const;
  std::string GetAttributeName(int index) const;
  int GetAttributeIndex(const std::string& name) const;
  int GetAttributeCount() const { return mAttributeNames ? mAttributeNames->Count() : 0; }

 protected:
  const AttributeNames* mAttributeNames = nullptr;
};

class Entity : public Attributes, public GameBase::IResettable {
 public:
  virtual std::string GetTypeName() const = 0;
  void Dispose() override {}
  void Expose() override {}
  // Copies nothing here.
  virtual Entity& Copy(const Entity& source) { return *this; }

  // The container that holds it, or none.
  const void* Parent() const { return mParent; }
  void SetParent(const void* parent) { mParent = parent; }

 private:
  const void* mParent = nullptr;
};

using EntityPtr = std::unique_ptr<Entity>;

// Owns its items: clearing or disposing it disposes them.
class Container : public Entity {
 public:
  virtual int Count() const = 0;
  // The item at a place in enumeration order.
  virtual Entity& ItemAt(int index) const = 0;
  // A new child for an element of that name, or none.
  virtual EntityPtr Allocate(const std::string& typeName) = 0;
  virtual bool Contains(const Entity& item) const;
  // False, and the item is dropped, when this container cannot take it.
  virtual bool Add(EntityPtr item) = 0;
  virtual void Clear();

  void Dispose() override;
  // Its own attributes are not copied.
  Entity& Copy(const Entity& source) override;

 protected:
  // Makes the item this container's child; false when another holds it.
  bool Adopt(Entity& item);
  virtual void Empty() = 0;
};

// Items filed by their ids; enumeration keeps the order they came in. A second item of one id is
// an error.
template <class Key, class Item>
class Dictionary : public Container {
 public:
  explicit Dictionary(std::string typeName) : mTypeName(std::move(typeName)) {}

  std::string GetTypeName() const override { return mTypeName; }
  int Count() const override { return static_cast<int>(mOrder.size()); }
  Entity& ItemAt(int index) const override { return *mOrder.at(index); }
  Item* Find(const Key& key) const {
    auto found = mItems.find(key);
    return found != mItems.end() ? found->second.get() : nullptr;
  }
  bool ContainsKey(const Key& key) const { return mItems.contains(key); }

  bool Add(EntityPtr entity) override {
    auto* item = dynamic_cast<Item*>(entity.get());
    if (!item) return false;
    Key key = item->GetId();
    if (mItems.contains(key)) {
      throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                  fmt::format("{}", key));
    }
    if (!Adopt(*item)) return false;
    entity.release();
    mOrder.push_back(item);
    mItems.emplace(key, std::unique_ptr<Item>(item));
    return true;
  }
  // Disposes the removed item.
  bool RemoveKey(const Key& key) {
    auto found = mItems.find(key);
    if (found == mItems.end()) return false;
    std::erase(mOrder, found->second.get());
    found->second->SetParent(nullptr);
    found->second->Dispose();
    mItems.erase(found);
    return true;
  }

 protected:
  void Empty() override {
    mOrder.clear();
    mItems.clear();
  }

 private:
  std::string mTypeName;
  std::map<Key, std::unique_ptr<Item>> mItems;
  std::vector<Item*> mOrder;
};

template <class Item>
class List : public Container {
 public:
  explicit List(std::string typeName) : mTypeName(std::move(typeName)) {}

  std::string GetTypeName() const override { return mTypeName; }
  int Count() const override { return static_cast<int>(mItems.size()); }
  Entity& ItemAt(int index) const override { return *mItems.at(index); }
  Item& operator[](int index) const { return *mItems.at(index); }
  auto begin() const { return mItems.begin(); }
  auto end() const { return mItems.end(); }

  bool Add(EntityPtr entity) override {
    auto* item = dynamic_cast<Item*>(entity.get());
    if (!item || !Adopt(*item)) return false;
    entity.release();
    mItems.emplace_back(item);
    return true;
  }
  // Disposes the removed item.
  bool RemoveAt(int index) {
    auto& item = mItems.at(index);
    item->SetParent(nullptr);
    item->Dispose();
    mItems.erase(mItems.begin() + index);
    return true;
  }

 protected:
  void Empty() override { mItems.clear(); }

 private:
  std::string mTypeName;
  std::vector<std::unique_ptr<Item>> mItems;
};

namespace XmlSerializer {

// Reads the document into the root entity. False, with the error logged, for a document that does
// not parse or an error raised by an entity; what was read before the error stays.
bool Deserialize(const std::string& text, Entity& root);
// The document, with a byte-order mark, a declaration, two spaces an indent and LF line ends; none
// when writing failed.
std::optional<std::string> Serialize(const Entity& root);

}  // namespace XmlSerializer

}  // namespace Shapes::StorageEx
