/*
 * Draws a mesh whose shader values are set to keep it unseen whenever it is enabled or Hide is
 * called.
 */
#include "bookplayer/components/drawing/GlowMeshComponent.h"

#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"

namespace BookPlayer {
namespace {

const ComponentKind<GlowMeshComponent> kind("glow_mesh");

}  // namespace

void GlowMeshComponent::Initialize(Hashtable data) {
  Hashtable table = LocaleTable(data);
  MeshComponent::Initialize(data);
  shaderName = GetShaderName(table);
}

// In a popup scene the default name becomes GlowPopup; unlike in the base, "augmented_paint" adds
// nothing to it.
std::string GlowMeshComponent::GetShaderName(Hashtable data) const {
  std::string name = data.Get("shader", "Glow");
  return node->scene->type == Scene::Type::Popup ? name + "Popup" : name;
}

void GlowMeshComponent::HideOn(const Materials& materials) {
  for (const auto& material : materials) {
    if (!material) continue;
    material->SetFloat("_Size", 100);
    material->SetFloat("_Center", 2);
    material->SetFloat("_Pow", 0.0001f);
  }
}

// Once private copies exist the renderer shows those, so they are the ones to change.
void GlowMeshComponent::Hide() { HideOn(materialsClone.empty() ? materials : materialsClone); }

void GlowMeshComponent::OnEnable() {
  MeshComponent::OnEnable();
  HideOn(materials);
}

}  // namespace BookPlayer
