/*
 * Lets components prepare a template's data while it is packed. Each template is built in a draft
 * scene, the steps found in it run on the live objects, and the fields they report as changed are
 * written back into the document by `Patched`. Live objects and data are matched by the names on
 * the way down from the root. Objects that a nested template brings are left out, as that template
 * is prepared as a document of its own.
 */
#include "tools/pack/PackSteps.h"

#include "engine/Engine.h"
#include "engine/scene/PackStep.h"
#include "engine/scene/SceneReader.h"
#include "tools/media/SourceError.h"

namespace tools {
namespace {

// The names of the objects from below the root down to `object`.
std::vector<std::string> NamesBelow(const SceneObject& root, const SceneObject& object) {
  std::vector<std::string> names;
  // Going upwards and inserting at the front gives the names from the top down. The root's own
  // name is left out, so for the root itself the list is empty.
  for (const SceneObject* each = &object; each && each != &root; each = each->Parent().Get()) {
    names.insert(names.begin(), each->Name());
  }
  return names;
}

Json WithFields(const Json& entry, const TypeInfo& type, const Json::Map& fields) {
  // An entry is either a bare component name or a map of one key, whose value may be null; in each
  // case the result is a map with fields.
  std::string key = entry.IsText() ? entry.AsText() : entry.Members().front().first;
  Json values = entry.IsText() || entry.Members().front().second.IsNull()
                    ? Json(Json::Map{})
                    : entry.Members().front().second;
  for (const auto& [name, value] : fields) {
    const FieldInfo* field = type.FindField(name);
    values.Set(field ? field->name : name, value);
  }
  return Json::Map{{key, values}};
}

// The object of the document at `names`, with the fields of its component of that type set.
Json Patched(const Json& object, std::span<const std::string> names, const TypeInfo& type,
             const Json::Map& fields) {
  // Copies the object and changes only what lies on the way: each level takes one name off
  // `names`, and when none is left the components are searched. For `Boat`, `Sail` it goes into
  // the child `Boat`, then its child `Sail`.
  Json result = Json::Map{};
  bool found = false;
  for (const auto& [key, value] : object.Members()) {
    if (names.empty() && key == "components") {
      Json components = Json::List{};
      for (const Json& entry : value.Items()) {
        std::string name = entry.IsText() ? entry.AsText() : entry.Members().front().first;
        // Only the first component of the type is patched, and likewise below only the first child
        // of the name.
        bool fits = !found && type.IsCalled(name);
        components.Add(fits ? WithFields(entry, type, fields) : entry);
        found |= fits;
      }
      result.Set(key, components);
    } else if (!names.empty() && key == "children") {
      Json children = Json::List{};
      for (const Json& child : value.Items()) {
        const Json* name = child.Find("name");
        bool fits = !found && name && name->IsText() && name->AsText() == names.front();
        children.Add(fits ? Patched(child, names.subspan(1), type, fields) : child);
        found |= fits;
      }
      result.Set(key, children);
    } else {
      result.Set(key, value);
    }
  }
  // Without this, a change to something that the document does not hold would be lost without a
  // word.
  if (!found) {
    throw std::runtime_error(
        fmt::format("a pack step changed {} {}, which the template does not spell out itself",
                    type.name, names.empty() ? "here" : "under " + names.front()));
  }
  return result;
}

// Whether the object at `names` is one that a template nested in the document brings, rather than
// one that the document spells out: its own template's steps prepare it, in that template.
bool FromNestedTemplate(const Json& object, std::span<const std::string> names) {
  // At the end of the names, the object is spelled out here, but is a nested one if it places a
  // template itself.
  if (names.empty()) return object.Find("template") != nullptr;
  for (const Json& child : object["children"].Items()) {
    const Json* name = child.Find("name");
    if (name && name->IsText() && name->AsText() == names.front()) {
      return FromNestedTemplate(child, names.subspan(1));
    }
  }
  // Not spelled out here: it is a nested template's, whether under this object's own template or
  // under a child that takes its name from the template it places.
  if (object.Find("template")) return true;
  for (const Json& child : object["children"].Items()) {
    if (child.Find("template") && !child.Find("name")) return true;
  }
  return false;
}

}  // namespace

bool RunPackSteps(PackSource& pack, std::vector<DocumentFailure>& failures) {
  bool changed = false;
  // A copy is walked, so that `document` keeps the data as it was read while `ReplaceDocument`
  // changes the pack's own.
  for (const Document& document : std::vector(pack.Documents())) {
    if (document.kind != Template::Kind) continue;
    try {
      InSource(document.file, 1, [&] {
        Scene draft(document.name);
        SceneReader reader(pack.Name(), SceneReader::Keys::Check);
        SceneObject& root = draft.CreateRoot(Path(document.name).filename());
        reader.ReadTemplate(document.data, root);
        std::vector<Ref<IPackStep>> steps = root.GetComponentsInChildren<IPackStep>(Search::All);
        // Leaves only the lambda; the loop goes on with the next document.
        if (steps.empty()) return;
        // Gathers the changes of all the steps, each patch building on the one before, while the
        // test for nested templates still looks at the data as read.
        Json data = document.data;
        for (const Ref<IPackStep>& step : steps) {
          auto* own = dynamic_cast<Component*>(step.Get());
          if (own && FromNestedTemplate(document.data, NamesBelow(root, own->Object()))) continue;
          for (const IPackStep::Change& change : step->Prepare()) {
            const Component& component = *change.component;
            const TypeInfo& type = Types::Of(component);
            Json::Map fields;
            for (const std::string& name : change.fields) {
              const FieldInfo* field = type.FindField(name);
              if (!field)
                throw std::runtime_error(fmt::format("{} has no field '{}'", type.name, name));
              // The value is read from the live component, so a step must set the field before it
              // returns and name it among the changes.
              fields.emplace_back(field->name,
                                  field->type->write(field->In(InstanceOf(component))));
            }
            data = Patched(data, NamesBelow(root, component.Object()), type, fields);
          }
        }
        // Reached only when no step has failed; after an exception the document stays in the pack
        // as it was.
        pack.ReplaceDocument(document.name, std::move(data));
        // Tells that a template with steps was written again, even if its data came out the same.
        changed = true;
      });
    } catch (const SourceError& error) {
      failures.push_back(
          {pack.Name(), document.name, PackSource::TemplatesNamed(document), error.what()});
    }
  }
  return changed;
}

}  // namespace tools
