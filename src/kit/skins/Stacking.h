// What the kit knows of stacked pieces and their decals, which the cooking game implements.
#pragma once

#include "kit/Kit.h"

namespace VezodOdod::CoreFramework::inline Stacking {

// `SetValue` plays its right or its wrong reaction.
template <class T>
struct IOverlaidPiece : IValueSetter<bool> {
  // Whether another piece may be put on this one.
  virtual bool CanAddOn() const = 0;
  virtual void MoveTo(Vec2 target) = 0;
  virtual Ref<SceneObject> GetMainObject() = 0;
  // Whether this one may be stacked at all.
  virtual bool CanOverlaidPiece() = 0;
  virtual void SetOverflowed() = 0;
  virtual void SetLast(bool last) = 0;
};

template <class Piece>
struct IConfigurableObjectsStack {
  virtual ~IConfigurableObjectsStack() = default;
  // Bottom first.
  virtual const std::vector<Ref<Piece>>& GetObjectsStack() = 0;
  // The top piece's main object, or the stack's own while it is empty.
  virtual Ref<SceneObject> GetLastObject() = 0;
};

struct IDecalApplierBehaviour {
  virtual ~IDecalApplierBehaviour() = default;
  virtual void Apply(Ref<SceneObject> decal) = 0;
};

}  // namespace VezodOdod::CoreFramework::inline Stacking
