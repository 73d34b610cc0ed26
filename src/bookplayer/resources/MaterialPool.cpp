/*
 * Lets nodes and scenes that ask for the same shader and picture keys share one material. Each
 * user registers for the pictures with the assets manager, and what is delivered goes into the
 * shared material before that user's onUpdate runs. The pool holds its materials until RemoveAll.
 */
#include "bookplayer/resources/MaterialPool.h"

#include "bookplayer/Player.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/resources/AssetsManager.h"

namespace BookPlayer {
namespace {

constexpr char SecondTexture[] = "_SecondTex";

}  // namespace

std::shared_ptr<Shader> MaterialPool::FindShader(std::string_view shaderName) {
  if (shaderName.empty()) shaderName = "Default";
  std::shared_ptr<Shader> shader = Shader::Find(fmt::format("BookPlayer/{}", shaderName));
  if (!shader) Log::Error("Shader not found: {}", shaderName);
  return shader;
}

std::shared_ptr<Material> MaterialPool::Register(Node& node, std::string_view shaderName,
                                                 const std::string& mainKey,
                                                 const std::string& secondaryKey,
                                                 Callback<Material&> onUpdate) {
  // With no second key, the main picture is put in the second slot as well.
  return Share(node, shaderName, mainKey, secondaryKey, secondaryKey.empty(), onUpdate);
}

std::shared_ptr<Material> MaterialPool::Register(Scene& scene, std::string_view shaderName,
                                                 const std::string& mainKey,
                                                 Callback<Material&> onUpdate) {
  return Share(scene, shaderName, mainKey, {}, false, onUpdate);
}

std::shared_ptr<Material> MaterialPool::Share(BaseBehaviour& user, std::string_view shaderName,
                                              const std::string& mainKey,
                                              const std::string& secondaryKey, bool fillsSecond,
                                              Callback<Material&> onUpdate) {
  std::shared_ptr<Shader> shader = FindShader(shaderName);
  if (!shader) return nullptr;
  // A new combination of shader and keys gets an empty entry here, which is filled just below.
  Pooled& pooled = _materials[{shader.get(), mainKey, secondaryKey}];
  if (!pooled.material) {
    pooled.material = std::make_shared<Material>(shader);
    // Set once is enough, since the second key is part of the pool's key and so the same for all
    // users of this material.
    pooled.material->SetKeyword("SECOND_TEX", !secondaryKey.empty());
  }
  // The insertion fails for a user that is already listed, which keeps it from registering the
  // same textures twice.
  if (!pooled.users.insert(user.InstanceId()).second) return pooled.material;

  auto follow = [&](const std::string& key, bool isMain) {
    // The callback holds a Ref and not the shared pointer, so it does not keep the material alive
    // after RemoveAll; a later delivery finds it null and stops.
    auto fill = [=, material = Ref(pooled.material.get())](std::shared_ptr<Texture> texture) {
      if (!material) return;
      if (isMain) material->SetMainTexture(texture);
      // The second picture always goes to the second slot; the main one does so only if asked to
      // and if the shader has that property.
      if (!isMain || (fillsSecond && material->HasProperty(SecondTexture))) {
        material->SetTexture(SecondTexture, texture);
      }
      onUpdate(*material);
    };
    user.player->assetsManager->Register<Texture>(user, key, {this, fill});
  };
  follow(mainKey, true);
  follow(secondaryKey, false);
  return pooled.material;
}

// The lists of users go too, so the same node can register afresh afterwards.
void MaterialPool::RemoveAll() { _materials.clear(); }

}  // namespace BookPlayer
