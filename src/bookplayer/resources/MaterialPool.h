#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Material.h"

namespace BookPlayer {

class BaseBehaviour;
class Node;
class Scene;

// One material for each shader and picture of a book, filled as the pictures are delivered. Shaders
// go by their short names, such as "Default", for which an empty name stands too.
class MaterialPool : public Component {
 public:
  // Null, with a line in the log, when there is no such shader.
  static std::shared_ptr<Shader> FindShader(std::string_view shaderName);

  // Null without the shader. `onUpdate` runs whenever a texture comes or goes; that of a node's
  // second request for the same material is dropped.
  std::shared_ptr<Material> Register(Node& node, std::string_view shaderName,
                                     const std::string& mainKey, const std::string& secondaryKey,
                                     Callback<Material&> onUpdate = {});
  std::shared_ptr<Material> Register(Scene& scene, std::string_view shaderName,
                                     const std::string& mainKey, Callback<Material&> onUpdate = {});

  template <class TData>
  std::shared_ptr<Material> Register(Node& node, std::string_view shaderName,
                                     const std::string& mainKey, const std::string& secondaryKey,
                                     std::type_identity_t<Callback<Material&, TData>> onUpdate,
                                     TData userData) {
    return Register(node, shaderName, mainKey, secondaryKey, With(onUpdate, userData));
  }
  template <class TData>
  std::shared_ptr<Material> Register(Scene& scene, std::string_view shaderName,
                                     const std::string& mainKey,
                                     std::type_identity_t<Callback<Material&, TData>> onUpdate,
                                     TData userData) {
    return Register(scene, shaderName, mainKey, With(onUpdate, userData));
  }

  void RemoveAll();

 private:
  struct Pooled {
    std::shared_ptr<Material> material;
    // The nodes and scenes that have registered its textures.
    std::set<uint64_t> users;
  };

  template <class TData>
  Callback<Material&> With(Callback<Material&, TData> onUpdate, TData userData) {
    return {this, [=](Material& material) { onUpdate(material, userData); }};
  }
  std::shared_ptr<Material> Share(BaseBehaviour& user, std::string_view shaderName,
                                  const std::string& mainKey, const std::string& secondaryKey,
                                  bool fillsSecond, Callback<Material&> onUpdate);

  // Kept loaded here; they are found by name.
  std::vector<std::shared_ptr<Shader>> _shaders;
  std::map<std::tuple<const Shader*, std::string, std::string>, Pooled> _materials;

  ENGINE_COMPONENT(MaterialPool, Component, Fields(_shaders));
};

}  // namespace BookPlayer
