#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/describe/DataReader.h"
#include "engine/scene/Template.h"

namespace engine {

// Builds objects and configuration assets from data; docs/engine/authoring.md gives the notation.
// It runs no hooks. Every mistake throws `Json::Error` with the line it stands on.
class SceneReader : public DataReader {
 public:
  // A key of something to be loaded later may be missing from the catalog at run time, but not
  // when the packs are built.
  enum class Keys { Trust, Check };

  // Short asset names are first looked for in `pack`.
  explicit SceneReader(std::string pack, Keys keys = Keys::Trust);

  void ReadScene(const Json& objects, Scene& scene);
  void ReadTemplate(const Json& document, SceneObject& root);
  std::shared_ptr<ConfigAsset> ReadConfig(const Json& document);

  // The operation that "Method" or "Type.Method" names on an object or its components. Null
  // `target` and a message when there is none.
  struct FoundOperation {
    Owner* target = nullptr;
    const OperationInfo* operation = nullptr;
    std::string problem;
  };
  static FoundOperation FindOperation(SceneObject& object, std::string_view call);

  // The pack of the file that is being read.
  const std::string& CurrentPack() const { return _scope.pack; }

  bool IsLenient() const override { return false; }
  Owner& Resolve(const Json& path, bool (*accepts)(Owner&), const std::type_info& wanted) override;
  std::shared_ptr<Asset> LoadAsset(const Json& name, std::string_view kind) override;
  std::string ResolveKey(const Json& name, std::string_view kind) override;
  EventBase::Connection Connect(const Json& entry, const std::type_info* passed) override;

 private:
  // The file that a piece of data stands in: where its paths start and its names are looked up.
  struct Scope {
    std::string pack;
    // Null in a scene.
    SceneObject* root = nullptr;
    // For a nested template, the place in the outermost file that asked for it.
    const Json* usedAt = nullptr;
    int depth = 0;
  };
  // Fields are read once all objects stand, so that they can refer forwards.
  struct PendingFields {
    Component* component;
    const Json* data;
    Scope scope;
  };

  void ReadObject(const Json& data, SceneObject& object, const Scope& scope);
  void ReadNestedTemplate(const Json& name, SceneObject& object, const Scope& scope);
  void Subclass(SceneObject& object, std::string_view base, const Json& derived);
  void ReadComponents(const Json& list, SceneObject& object, const Scope& scope);
  void ReadPendingFields();
  SceneObject& FindObject(std::string_view path, const Json& place);
  SceneObject& FindTemplate(std::string_view name, const Json& place);

  Keys _keys;
  Scene* _scene = nullptr;
  std::vector<PendingFields> _pending;
  std::vector<std::shared_ptr<Asset>> _nested;

  // Those of the fields that are being read.
  Scope _scope;
  SceneObject* _object = nullptr;
  std::vector<std::shared_ptr<Asset>> _referredTemplates;
};

}  // namespace engine
