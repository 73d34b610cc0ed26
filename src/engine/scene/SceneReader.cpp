/*
 * Builds scene objects and configuration assets from parsed JSON in two passes. The first,
 * `ReadObject`, makes objects and components recursively, pulling in nested templates, and queues
 * each component's field data in `_pending`. The second, `ReadPendingFields`, fills those fields;
 * `Resolve`, `LoadAsset`, `ResolveKey` and `Connect` are the callbacks that look up what a field
 * refers to. They depend on `_scope` and `_object`, which the second pass sets for each component.
 * `_pending` is not emptied afterwards, so a reader serves one document.
 */
#include "engine/scene/SceneReader.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/describe/BoundOperation.h"
#include "engine/scene/Tags.h"

namespace engine {
namespace {

constexpr std::string_view TemplatePrefix = "template:";
constexpr int DeepestTemplateNesting = 32;

// The second function only parses, so it can report malformed JSON but not an unknown type or
// field.
const AssetLoader loader(
    ConfigAsset::Kind,
    [](const AssetSource& source) -> std::shared_ptr<Asset> {
      return SceneReader(source.pack->name).ReadConfig(Json::Parse(AsText(source.Read())));
    },
    [](const AssetSource& source) { Json::Parse(AsText(source.Read())); });

// Runs `function`, and moves any failure in it to `place`, which refers to another file.
template <class Function>
decltype(auto) Blaming(const Json* place, Function function) {
  try {
    return function();
  } catch (const std::runtime_error& error) {
    // With a null `place` the failure goes on as it was, which is how fields written in the
    // outermost file keep their own position.
    if (place) place->Fail(error.what());
    throw;
  }
}

void CollectNames(LiveList<SceneObject> objects, bool deep, std::vector<std::string>& names) {
  for (SceneObject& object : objects) {
    names.push_back(object.Name());
    if (deep) CollectNames(object.Children(), deep, names);
  }
}

void CollectMatches(LiveList<SceneObject> objects, bool deep, std::string_view name,
                    std::vector<SceneObject*>& matches) {
  for (SceneObject& object : objects) {
    if (object.Name() == name) matches.push_back(&object);
    if (deep) CollectMatches(object.Children(), deep, name, matches);
  }
}

// The one object of that name among `objects`, or with `deep` anywhere below them.
SceneObject& Pick(LiveList<SceneObject> objects, bool deep, std::string_view name,
                  const Json& place) {
  std::vector<SceneObject*> matches;
  CollectMatches(objects, deep, name, matches);
  // A name that fits several objects is an error, so a reference never depends on the order of
  // siblings.
  if (matches.size() == 1) return *matches.front();
  if (!matches.empty()) {
    place.Fail(fmt::format("'{}' could be {} or {}", name, matches[0]->Path(), matches[1]->Path()));
  }
  std::vector<std::string> names;
  CollectNames(objects, deep, names);
  place.Fail(fmt::format("unknown object '{}'{}", name, DidYouMean(name, names)));
}

// Goes one step at a time, and each name must fit exactly one child. From "/Root/Arm", "../Leg"
// gives "/Root/Leg". Empty steps and "." stay where they are, so an empty path means `start` and a
// leading slash does no harm; `FindObject` relies on both.
SceneObject& Walk(SceneObject& start, std::string_view path, const Json& place) {
  SceneObject* object = &start;
  for (const std::string& step : Split(path, '/')) {
    if (step == "..") {
      object = object->Parent().Get();
      if (!object) place.Fail("the path leads above the root");
    } else if (!step.empty() && step != ".") {
      object = &Pick(object->Children(), false, step, place);
    }
  }
  return *object;
}

// The components that "Type" or "Type#2" means; all of them for an empty selector.
std::vector<Component*> Select(SceneObject& object, std::string_view selector) {
  // Without a '#', `hash` is `npos` and the type name is the whole selector. Components of derived
  // types match too, and count towards the ordinal.
  size_t hash = selector.find('#');
  std::string_view typeName = selector.substr(0, hash);
  std::vector<Component*> matches;
  for (Component& component : object.Components()) {
    const TypeInfo* type = Types::Find(typeid(component));
    if (type && (typeName.empty() || type->IsCalledOrDerivesFrom(typeName))) {
      matches.push_back(&component);
    }
  }
  if (hash == selector.npos) return matches;
  // Ordinals start at 1, so 0 can stand for an unreadable number. With two matches, "#2" gives the
  // second and "#3" gives none; callers must expect an empty result.
  size_t ordinal = ParseNumber<size_t>(selector.substr(hash + 1)).value_or(0);
  if (ordinal == 0 || ordinal > matches.size()) return {};
  return {matches[ordinal - 1]};
}

}  // namespace

SceneReader::SceneReader(std::string pack, Keys keys) : _keys(keys), _scope{std::move(pack)} {}

void SceneReader::ReadScene(const Json& objects, Scene& scene) {
  _scene = &scene;
  // `_scope` goes down by reference and must stay unchanged until all roots are built, since
  // components copy it into `_pending`.
  for (const Json& data : objects.Items()) ReadObject(data, scene.CreateRoot(""), _scope);
  ReadPendingFields();
}

void SceneReader::ReadTemplate(const Json& document, SceneObject& root) {
  _scope.root = &root;
  // Taken before reading because a nested template renames the root. If the root is "Orc" and the
  // document has a "template" but no "name", `ReadObject` leaves the nested template's name on it,
  // and "Orc" is put back before any path is resolved.
  std::string name = document["name"].Or(root.Name());
  ReadObject(document, root, _scope);
  root.SetName(name);
  ReadPendingFields();
}

std::shared_ptr<ConfigAsset> SceneReader::ReadConfig(const Json& document) {
  if (!document.IsMap()) document.Fail("expected a map with a 'type'");
  // `_object` is still null here, so `FindTemplate` records every template that the asset refers
  // to. They become its dependencies, which keep them loaded as long as it lives.
  auto config = ReadValue<std::shared_ptr<ConfigAsset>>(document, *this);
  config->dependencies = std::exchange(_referredTemplates, {});
  return config;
}

void SceneReader::ReadObject(const Json& data, SceneObject& object, const Scope& scope) {
  data.AllowOnly({"name", "template", "tag", "layer", "active", "position", "rotation", "scale",
                  "components", "children", "overrides", "subclass"});
  // The template comes first so that everything else in `data` is applied on top of what it
  // brought.
  if (auto* name = data.Find("template")) ReadNestedTemplate(*name, object, scope);
  if (auto* name = data.Find("name")) object.SetName(ReadValue<std::string>(*name, *this));
  if (auto* tag = data.Find("tag")) {
    // With `Keys::Trust` an undeclared tag is set as it is written.
    if (_keys == Keys::Check && !Tags::IsDeclared(tag->AsText())) {
      tag->Fail(fmt::format("no code and no pack declares the tag '{}'{}", tag->AsText(),
                            DidYouMean(tag->AsText(), Tags::Names())));
    }
    object.SetTag(tag->AsText());
  }
  if (auto* active = data.Find("active")) object.SetActive(active->AsBool());
  if (auto* position = data.Find("position"))
    object.SetLocalPosition(ReadValue<Vec3>(*position, *this));
  if (auto* rotation = data.Find("rotation"))
    object.SetLocalRotation(ReadValue<Quat>(*rotation, *this));
  if (auto* scale = data.Find("scale")) {
    Vec3 factors = ReadValue<Vec3>(*scale, *this);
    // A scale of two numbers leaves depth alone: [2, 3] becomes (2, 3, 1).
    if (scale->IsList() && scale->Items().size() == 2) factors.z = 1;
    object.SetLocalScale(factors);
  }
  if (auto* layer = data.Find("layer")) object.SetLayer(Layers::Read(*layer));
  // Must precede `ReadComponents`, which matches exact types: an entry for the derived type then
  // changes the replacement instead of adding a second component.
  for (const auto& [base, derived] : data["subclass"].Members()) Subclass(object, base, derived);
  ReadComponents(data["components"], object, scope);

  // Overrides run before this entry's own children are made, so their paths reach only what the
  // template brought, and a new child of the same name cannot make them ambiguous.
  for (const auto& [path, changes] : data["overrides"].Members()) {
    ReadObject(changes, Walk(object, path, changes), scope);
  }
  for (const Json& childData : data["children"].Items()) {
    SceneObject& child = *SceneObject::Create("", object);
    // The parent's layer is final by now. The child starts with it, and a "layer" of its own
    // replaces it.
    child.SetLayer(object.Layer());
    ReadObject(childData, child, scope);
  }
}

void SceneReader::ReadNestedTemplate(const Json& name, SceneObject& object, const Scope& scope) {
  // The outermost file has depth 0 and each nesting adds one, so 32 levels are allowed and the
  // next fails, which ends the recursion of a template that includes itself.
  if (scope.depth == DeepestTemplateNesting) name.Fail("the template contains itself");
  Blaming(&name, [&] {
    auto nested = Assets::Load<Template>(name.AsText(), scope.pack);
    // `_pending` points into this template's document, so the template has to stay loaded until
    // the fields are read.
    _nested.push_back(nested);
    // `usedAt` stays the outermost place however deep the nesting goes, because
    // `ReadPendingFields` blames only once.
    ReadObject(nested->_document, object,
               {nested->_pack, &object, scope.usedAt ? scope.usedAt : &name, scope.depth + 1});
    object.SetName(nested->_document["name"].Or(nested->_rootName));
  });
}

// No field has been read yet, so the new component gets those written for the old one, and every
// reference finds it.
void SceneReader::Subclass(SceneObject& object, std::string_view base, const Json& derived) {
  std::vector<Component*> matches = Select(object, base);
  if (matches.empty()) derived.Fail(fmt::format("{} has no {}", object.Path(), base));
  const TypeInfo& type = Types::Named(derived.AsText(), derived);
  Ref<Component> added = object.AddComponent(detail::Downcast<Component>(type.create(), derived));
  // `_pending` holds plain pointers, so they must be redirected before the old component is
  // destroyed. Several entries may name it, one for each template level that wrote fields for it.
  for (auto& pending : _pending) {
    if (pending.component == matches.front()) pending.component = added.Get();
  }
  matches.front()->DestroyComponentNow();
}

// On an instance of a template, an entry changes the component of its type that is there already.
void SceneReader::ReadComponents(const Json& list, SceneObject& object, const Scope& scope) {
  // Only components that stood before this list can be changed by it. Each is taken once and its
  // place set to null: if the template has one Light and the list has two, the first entry changes
  // it and the second adds another.
  std::vector<Ref<Component>> inherited = object.Components().Snapshot();
  for (const Json& entry : list.Items()) {
    if (!entry.IsText() && entry.Members().size() != 1) {
      entry.Fail("a component is written '- Type: {fields}'; check the indentation of its fields");
    }
    const TypeInfo& type =
        Types::Named(entry.IsText() ? entry.AsText() : entry.Members().front().first, entry);
    auto existing = std::ranges::find(inherited, &type, [](const Ref<Component>& each) {
      return each ? &Types::Of(*each) : nullptr;
    });
    Ref<Component> component =
        existing != inherited.end()
            ? std::exchange(*existing, nullptr)
            : object.AddComponent(detail::Downcast<Component>(type.create(), entry));
    // A nested template's fields are queued before those of the file that uses it, so the outer
    // values are read later and win: 10 in the template and 50 on the instance end as 50.
    if (entry.IsMap())
      _pending.push_back({component.Get(), &entry.Members().front().second, scope});
  }
}

void SceneReader::ReadPendingFields() {
  // The loop holds references into `_pending`, so nothing may be queued while fields are being
  // read.
  for (const auto& [component, data, scope] : _pending) {
    _scope = scope;
    _object = &component->Object();
    Blaming(scope.usedAt,
            [&] { Types::Of(*component).Read(InstanceOf(*component), *data, *this); });
    // The component takes over the templates its fields refer to, which keeps them loaded with it.
    // The list is emptied so that the next component does not get them too.
    for (auto& referred : std::exchange(_referredTemplates, {})) {
      component->GetExtras().templates.push_back(std::move(referred));
    }
  }
}

SceneObject& SceneReader::FindTemplate(std::string_view path, const Json& place) {
  // The function returns a pointer because its deduced return type would turn a reference into a
  // copy.
  return *Blaming(&place, [&] {
    auto referred = Assets::Load<Template>(path, _scope.pack);
    SceneObject* root = &referred->Root();
    // A template that refers to itself must not keep itself loaded.
    if (!_object || &_object->Root() != root) _referredTemplates.push_back(referred);
    return root;
  });
}

SceneObject& SceneReader::FindObject(std::string_view path, const Json& place) {
  if (path.starts_with(TemplatePrefix))
    return FindTemplate(path.substr(TemplatePrefix.size()), place);
  if (!_object) place.Fail("an asset can only refer to a template, as 'template:Name'");
  if (!path.starts_with('/')) return Walk(*_object, path, place);

  // In a template, "/Head" starts at the template's root. In a scene, "/Orc/Head" picks the scene
  // root "Orc" and walks on with "/Head". "//Eye/Lid" looks for "Eye" at any depth, below the
  // template's root or among all objects of the scene, then walks on with "/Lid".
  bool anywhere = path.starts_with("//");
  if (_scope.root && !anywhere) return Walk(*_scope.root, path, place);
  path.remove_prefix(anywhere ? 2 : 1);
  std::string_view first = path.substr(0, path.find('/'));
  LiveList<SceneObject> tops = _scope.root ? _scope.root->Children() : _scene->Roots();
  return Walk(Pick(tops, anywhere, first, place), path.substr(first.size()), place);
}

Owner& SceneReader::Resolve(const Json& path, bool (*accepts)(Owner&),
                            const std::type_info& wanted) {
  std::string_view text = path.AsText();
  // The colon of the prefix is skipped: "template:Orc:Health" splits into "template:Orc" and
  // "Health". In ":Health" the path is empty, which means the object whose fields are being read.
  size_t colon = text.find(':', text.starts_with(TemplatePrefix) ? TemplatePrefix.size() : 0);
  std::string_view selector = colon == text.npos ? "" : text.substr(colon + 1);
  SceneObject& object = FindObject(text.substr(0, colon), path);

  // Without a selector the object itself goes before its components, and among those the first
  // that is accepted wins.
  if (selector.empty() && accepts(object)) return object;
  for (Component* component : Select(object, selector)) {
    if (accepts(*component)) return *component;
  }
  path.Fail(fmt::format("{} has no {}{}", object.Path(), ShortName(wanted),
                        selector.empty() ? "" : fmt::format(" called '{}'", selector)));
}

std::shared_ptr<Asset> SceneReader::LoadAsset(const Json& name, std::string_view kind) {
  return Blaming(&name, [&] { return Assets::Load(kind, name.AsText(), _scope.pack); });
}

std::string SceneReader::ResolveKey(const Json& name, std::string_view kind) {
  const std::string& text = name.AsText();
  if (_keys == Keys::Trust && !Assets::Find(kind, text, _scope.pack)) return text;
  AssetLocation location = Blaming(&name, [&] { return Assets::Locate(kind, text, _scope.pack); });
  // A name that means the same everywhere stays as it was written, since code may compare it.
  auto everywhere = Assets::Find(kind, text);
  // If the name leads to another asset, or to none, when looked up without the pack, the full key
  // is returned, so that it still means this asset outside the pack.
  return everywhere && everywhere->Key() == location.Key() ? text : location.Key();
}

SceneReader::FoundOperation SceneReader::FindOperation(SceneObject& object, std::string_view call) {
  // "Light#2.Play" splits into "Light#2" and "Play". Without a dot, `dot + 1` wraps to 0 and the
  // whole call is the name.
  size_t dot = call.rfind('.');
  std::string_view selector = dot == call.npos ? "" : call.substr(0, dot);
  std::string_view name = call.substr(dot + 1);

  std::vector<std::pair<Owner*, const TypeInfo*>> candidates;
  // Components come before the object, so in a call without a type a component's operation hides
  // the object's one of the same name.
  for (Component* each : Select(object, selector)) candidates.emplace_back(each, &Types::Of(*each));
  if (selector.empty() || selector == "SceneObject") {
    candidates.emplace_back(&object, &Describer::Description<SceneObject>());
  }
  for (auto [target, type] : candidates) {
    if (const OperationInfo* operation = type->FindOperation(name)) return {target, operation};
  }

  std::vector<std::string> names = Describer::Description<SceneObject>().OperationNames();
  for (Component* each : Select(object, "")) {
    const TypeInfo& type = Types::Of(*each);
    for (const std::string& known : type.OperationNames()) {
      names.push_back(selector.empty() ? known : type.name + "." + known);
    }
  }
  return {.problem = fmt::format("{} has no operation '{}'{}", object.Path(), call,
                                 DidYouMean(call, names))};
}

EventBase::Connection SceneReader::Connect(const Json& entry, const std::type_info* passed) {
  entry.AllowOnly({"target", "call", "with"});
  // Without a "target" the call goes to the object that holds the event.
  SceneObject& object = FindObject(entry["target"].Or("."), entry);
  FoundOperation found = FindOperation(object, entry.At("call").AsText());
  if (!found.target) entry["call"].Fail(found.problem);
  return {found.target, std::make_shared<BoundOperation>(*found.operation, entry.Find("with"),
                                                         passed, entry, *this)};
}

}  // namespace engine
