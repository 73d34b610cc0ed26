/*
 * Reads XML into a tree of entities and writes such a tree back. Reading runs from ReadRoot to
 * ReadEntity, which checks an element against an entity and fills its attributes, and on to
 * ReadItems, which asks the container for a child and calls ReadEntity for it in turn. WriteEntity
 * goes down the same tree, appending elements to their parent's. A container owns its children,
 * and the parent pointer that Adopt sets keeps one item from being held twice. Standard exceptions
 * thrown on the way are caught in XmlSerializer, which logs them and reports failure.
 */
#include "games/shapes/engine/EntityStore.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/base/Log.h"

namespace Shapes::StorageEx {

namespace {

std::string Lower(std::string text) {
  // The lambda takes an unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a signed char gives for bytes above 127.
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

void LogError(const std::string& message, const std::string& where) {
  engine::Log::Error("{}\n Stack: \n{}", message, where);
}

// Where an element lies, for the log.
std::string PathOf(pugi::xml_node node) {
  std::string path;
  // Climbs towards the root, putting each name in front: for c inside b inside a, the path grows
  // from /c to /b/c to /a/b/c. The document node is not an element, so it ends the walk.
  for (; node && node.type() == pugi::node_element; node = node.parent()) {
    path = "/" + std::string(node.name()) + path;
  }
  return path;
}

// Declared early because ReadItems and ReadEntity call each other.
bool ReadEntity(pugi::xml_node element, Entity& entity);

// A skipped element is read into, so that its elements are offered to the same container.
void ReadItems(pugi::xml_node element, Container& container) {
  for (pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_element) continue;
    EntityPtr item = container.Allocate(child.name());
    if (!item) {
      // The element's name is tried first and its type attribute second, so an element Foo with
      // type Level becomes a Level when the container knows only the latter name.
      std::string type = child.attribute("type").value();
      if (!type.empty()) item = container.Allocate(type);
    }
    if (item && ReadEntity(child, *item)) {
      // A container has read its elements; those of any other entity are offered here.
      bool whole = dynamic_cast<Container*>(item.get()) != nullptr;
      // Added only once it has been read, because a Dictionary files an item under the id it has
      // at this moment. If that id is taken already, the Dictionary throws, and the whole read
      // ends there.
      container.Add(std::move(item));
      if (whole) continue;
    } else if (item) {
      // The container offered an entity whose type name fits neither the element's name nor its
      // type attribute. The entity goes, but the element's children still get their turn below.
      item->Dispose();
    }
    ReadItems(child, container);
  }
}

// A name in the entity's table wins. Any other name goes to the user attributes, or is dropped
// when the entity keeps none. The type attribute gets no special case.
void ReadAttributes(pugi::xml_node element, Entity& entity) {
  Serialization::StringBuffer buffer;
  auto* user = dynamic_cast<IUserAttributes*>(&entity);
  for (pugi::xml_attribute attribute : element.attributes()) {
    int index = entity.GetAttributeIndex(attribute.name());
    if (index >= 0) {
      buffer.Parse(attribute.value());
      entity.SetAttribute(index, buffer);
    } else if (user) {
      user->SetUserAttribute(attribute.name(), attribute.value());
    }
  }
}

bool ReadEntity(pugi::xml_node element, Entity& entity) {
  std::string typeName = entity.GetTypeName(), type = element.attribute("type").value();
  // The element's name may differ in letter case, but the type attribute must match exactly: a
  // Level accepts an element named level, yet refuses one named Foo whose type is level.
  if (Lower(element.name()) != Lower(typeName) && (type.empty() || type != typeName)) return false;
  ReadAttributes(element, entity);
  // An empty element leaves a container as it was.
  if (element.first_child()) {
    if (auto* container = dynamic_cast<Container*>(&entity)) {
      // Content replaces what the container held, so when two elements match the root, the items
      // of the later one stay if it has content.
      container->Clear();
      ReadItems(element, *container);
    }
  }
  return true;
}

// Every element that the root takes, at any depth, is read into it.
void ReadRoot(pugi::xml_node node, Entity& root) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    // The search goes on below a refused element, so the root's element may sit inside wrappers;
    // it stops at an accepted one.
    if (!ReadEntity(child, root)) ReadRoot(child, root);
  }
}

void WriteEntity(pugi::xml_node parent, const Entity& entity) {
  auto* container = dynamic_cast<const Container*>(&entity);
  auto* user = dynamic_cast<const IUserAttributes*>(&entity);
  int userCount = user ? user->GetUserAttributeCount() : 0;
  // The count takes in every name of the attribute table, even where the value is the default.
  // Only a container with no items, no table entries and no user attributes is left out of the
  // document.
  if (container && container->Count() + entity.GetAttributeCount() + userCount == 0) return;
  pugi::xml_node element = parent.append_child(entity.GetTypeName().c_str());
  Serialization::StringBuffer buffer;
  for (int index = 0; index < entity.GetAttributeCount(); ++index) {
    // One buffer serves all the attributes, so the previous value must be cleared out first.
    buffer.Clear();
    if (!entity.IsDefaultAttribute(index) && entity.GetAttribute(index, buffer) &&
        buffer.Size() > 0) {
      element.append_attribute(entity.GetAttributeName(index).c_str()) = buffer.ToString().c_str();
    }
  }
  if (user) {
    for (const std::string& name : user->GetUserAttributeNames()) {
      std::string value;
      user->TryGetUserAttribute(name, value);
      element.append_attribute(name.c_str()) = value.c_str();
    }
  }
  if (container) {
    for (int i = 0; i < container->Count(); ++i) WriteEntity(element, container->ItemAt(i));
  }
}

}  // namespace

AttributeNames::AttributeNames(std::vector<std::string> names) : mNames(std::move(names)) {
  // emplace keeps the earlier entry: with Id at 0 and ID at 1, both spellings look up 0.
  for (int i = 0; i < Count(); ++i) mIndexes.emplace(Lower(mNames[i]), i);
}

int AttributeNames::GetIndex(const std::string& name) const {
  auto found = mIndexes.find(Lower(name));
  return found != mIndexes.end() ? found->second : -1;
}

bool Attributes::SetAttribute(const std::string& name, IReader* reader) {
  if (!reader) return false;
  int index = GetAttributeIndex(name);
  return index >= 0 && SetAttribute(index, *reader);
}

bool Attributes::GetAttribute(const std::string& name, IWriter& writer) const {
  int index = GetAttributeIndex(name);
  return index >= 0 && GetAttribute(index, writer);
}

std::string Attributes::GetAttributeName(int index) const {
  return mAttributeNames ? mAttributeNames->GetName(index) : std::string();
}

int Attributes::GetAttributeIndex(const std::string& name) const {
  return mAttributeNames ? mAttributeNames->GetIndex(name) : -1;
}

bool Container::Contains(const Entity& item) const {
  for (int i = 0; i < Count(); ++i) {
    if (&ItemAt(i) == &item) return true;
  }
  return false;
}

bool Container::Adopt(Entity& item) {
  // An item this very container already holds is refused too.
  if (item.Parent()) return false;
  item.SetParent(this);
  return true;
}

void Container::Clear() {
  for (int i = 0; i < Count(); ++i) {
    Entity& item = ItemAt(i);
    // Items are detached and disposed while the list is still whole, since ItemAt and Count need
    // it; Empty drops them only after the loop.
    item.SetParent(nullptr);
    item.Dispose();
  }
  Empty();
}

void Container::Dispose() { Clear(); }

Entity& Container::Copy(const Entity& source) {
  auto* from = dynamic_cast<const Container*>(&source);
  if (!from) return *this;
  Clear();
  for (int i = 0; i < from->Count(); ++i) {
    const Entity& item = from->ItemAt(i);
    EntityPtr copy = Allocate(item.GetTypeName());
    if (!copy) copy = Allocate("");
    if (!copy) continue;
    // Filled before Add, as in ReadItems, so that a Dictionary sees the copied id.
    copy->Copy(item);
    Add(std::move(copy));
  }
  return *this;
}

bool XmlSerializer::Deserialize(const std::string& text, Entity& root) {
  pugi::xml_document document;
  pugi::xml_parse_result parsed =
      document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  try {
    // What came before a fault in the text is read as it would be had the text ended there.
    ReadRoot(document, root);
  } catch (const std::exception& error) {
    LogError(error.what(), PathOf(document.last_child()));
    return false;
  }
  if (!parsed) {
    LogError(fmt::format("{} at byte {}", parsed.description(), parsed.offset), "");
    return false;
  }
  if (!document.document_element()) {
    LogError("Root element is missing.", "");
    return false;
  }
  return true;
}

std::optional<std::string> XmlSerializer::Serialize(const Entity& root) {
  try {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    WriteEntity(document, root);
    std::ostringstream out;
    document.save(out, "  ", pugi::format_indent | pugi::format_write_bom, pugi::encoding_utf8);
    return out.str();
  } catch (const std::exception& error) {
    LogError(error.what(), root.GetTypeName());
    return std::nullopt;
  }
}

}  // namespace Shapes::StorageEx
