#pragma once

#include <memory>
#include <span>
#include <vector>

#include "bookplayer/components/BaseComponent.h"
#include "bookplayer/components/controls/PhysicsRaycaster2D.h"
#include "bookplayer/resources/RenderOrder.h"
#include "engine/physics/Contacts.h"
#include "engine/pointers/EventTrigger.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace BookPlayer {

// The kind "mesh", and the base of every kind that is seen or touched: triangles with the book's
// pictures on them, a place in the drawing order, and a collider for as long as somebody needs one.
class MeshComponent : public BaseComponent,
                      public IPhysicsRaycastable,
                      public IRenderOrder,
                      public Trigger3DHandler {
 public:
  using Materials = std::vector<std::shared_ptr<Material>>;

  // A table whose only key is "original" asks for the copy form; see `CopyForm`.
  void Initialize(formats::Hashtable data) override;
  // The copy form: its own geometry, and the other's pooled materials.
  virtual void Initialize(MeshComponent& m);
  // The component table of a node that is to be a copy of this one. It does not keep this alive.
  formats::Hashtable CopyForm();
  void Reset() override;

  Ref<Scene> GetScene() const override;
  int GetSortingOrder() const override { return RendererSortingOrder(); }
  int VirtualRenderOrder() const override;
  int SortingOrder() const override { return sortingOrder; }
  void SetSortingOrder(int order) override { sortingOrder = order; }
  int RendererSortingOrder() const override { return rendererSortingOrder; }
  void SetRendererSortingOrder(int order) override;

  // A new value shows at the next `UpdateVisibility`.
  float DefaultOpacity() const { return defaultOpacity; }
  void SetDefaultOpacity(float value) { defaultOpacity = Clamp01(value); }
  // The node passes down what it and its ancestors come to.
  virtual void UpdateVisibility(bool visible, float opacity);
  // The component's own switch.
  virtual bool Visible() const { return internalVisible; }
  virtual void SetVisible(bool value);
  bool VisibleInHierarchy() const;
  virtual bool IsEmpty() const { return !mesh || mesh->VertexCount() == 0; }

  Ref<Collider3D> GetCollider() const { return meshCollider; }
  const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
  int ColliderReferenceCount() const { return colliderReferenceCount; }
  void SetColliderReferenceCount(int count);

  // This node's own copies of its materials, made on first use and dropped by `Reset`.
  const Materials& MaterialsClone();
  // Left, bottom, right and top, in the world. Only a mesh with "clipping" obeys.
  virtual void SetMask(Vec4 maskRect);
  void RemoveMask();
  // Places the mesh by one frame of a timeline, until it is disabled. The pivot is the point of the
  // mesh that comes to lie on the node.
  void SetSWFProperties(float pivotX, float pivotY, float rotate0, float rotate1, float scaleX,
                        float scaleY, engine::Color32 color);

  // A method is listed once however often it is added, but each call counts for the collider.
  template <class Self, class Method>
  void AddEvent(PointerEventType triggerType, Self* owner, Method action) {
    auto& listeners = Object().GetOrAddComponent<EventTrigger>()->On(triggerType);
    listeners.Remove(owner, action);
    listeners.Add(owner, action);
    _eventTypes |= BitOf(triggerType);
    SetColliderReferenceCount(colliderReferenceCount + 1);
  }
  template <class Self, class Method>
  void RemoveEvent(PointerEventType triggerType, Self* owner, Method action) {
    Ref<EventTrigger> trigger = GetComponent<EventTrigger>();
    if (!trigger || !(_eventTypes & BitOf(triggerType))) return;
    trigger->On(triggerType).Remove(owner, action);
    SetColliderReferenceCount(colliderReferenceCount - 1);
  }

  // Scratch buffers that all meshes share, good until the next call.
  static std::span<engine::Color32> GetColorsArray(size_t count, engine::Color32 color);
  static std::span<Vec3> GetVerticesArray(size_t count);
  static void ClearCache();
  // The render layer of a scene's objects, which its camera alone sees.
  static int LayerOf(const Scene& scene);
  // The local z of an object and of all above it, summed.
  static float GetZ(const SceneObject& object);

  // With the other collider.
  Event<Collider3D&> onContactEnter, onContactExit;

  float initialOpacity = 1, defaultOpacity = 1;
  Ref<MeshRenderer> meshRenderer;
  Ref<Collider3D> meshCollider;
  std::shared_ptr<Mesh> mesh, colliderMesh;
  // Of every vertex.
  engine::Color32 color;
  // One for each sub-mesh; an entry is null when its shader is missing.
  Materials materials, materialsClone;
  bool internalVisible = true, rendererEnabled = true, visible = true;
  int renderOrder = 0, sortingOrder = 0, rendererSortingOrder = 0, shiftSortingOrder = 0;
  // Places in the depth-first order of the scene's nodes. An override of -1 is none.
  int hierarchyIndex = 0, hieraryIndexParent = 0, hierarchyIndexOverride = -1;
  bool clipping = false, autoFill = false;
  int colliderReferenceCount = 0;

 protected:
  virtual void CreateRenderer(formats::Hashtable data);
  virtual void CreateCollider();
  virtual void CreateColliderMesh();
  virtual std::string GetShaderName(formats::Hashtable data) const;
  virtual void CreateMesh(formats::Hashtable data);
  virtual void TextureLoaded(Material& material, int index) {}

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The steps of building, for kinds that have several meshes or build in another order.

  // The component that a table of the copy form names; none for any other table.
  static Ref<MeshComponent> OriginalOf(formats::Hashtable data);
  // Reads opacity, colour, order and clipping, and takes the scene's layer.
  void ReadCommonKeys(formats::Hashtable data);
  // The table itself if it has "materials"; else that of the player's locale, or of "default".
  formats::Hashtable LocaleTable(formats::Hashtable data) const;
  Materials ReadMaterials(formats::Hashtable table) {
    return ReadMaterials(table, {this, &MeshComponent::MaterialUpdated});
  }
  // With `onUpdate` told the material's place in the list whenever a picture of it is delivered.
  Materials ReadMaterials(formats::Hashtable table, Callback<Material&, int> onUpdate);
  // A picture is delivered again whenever any batch asks for it: the component's own copy at
  // `index` takes the pooled material only when its pictures have changed, so that what was set
  // on the copy outlasts the delivery.
  static void RefreshCopy(const Materials& copies, const Material& delivered, int index);
  // From "vertices", "indices", "uv0" and "uv1", in this component's colour.
  std::shared_ptr<Mesh> ReadMesh(formats::Hashtable table) const;
  static void RemoveGeometry(formats::Hashtable table);

 private:
  static unsigned BitOf(PointerEventType type) { return 1u << static_cast<int>(type); }

  void OnTriggerEnter3D(Collider3D& other) override { onContactEnter(other); }
  void OnTriggerExit3D(Collider3D& other) override { onContactExit(other); }
  void MaterialUpdated(Material& material, int index);
  void EnableCollider(bool wanted);

  std::vector<Vec3> _swfOriginalVertices;
  // Those that have ever had a listener.
  unsigned _eventTypes = 0;

  ENGINE_COMPONENT(MeshComponent, BaseComponent);
};

}  // namespace BookPlayer
