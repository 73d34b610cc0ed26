// The settings of the cloth scrolls.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/curves/Curve.h"
#include "games/dressing/model/Clothes.h"

namespace Dressing {

class DressingScrollData : public ConfigAsset {
 public:
  ClothType ObjectsType() const { return _objectsType; }
  int SadObjectsNumber() const { return _sadObjectsNumber; }
  float PositionOffsetX() const { return _positionOffsetX; }
  float ScrollDuration() const { return _scrollDuration; }
  const Curve& ScrollCurve() const { return _scrollCurve; }

 private:
  ClothType _objectsType = ClothType::None;
  // At most this many of the scroll's clothes are sad.
  int _sadObjectsNumber = 3;
  // Between neighbouring clothes.
  float _positionOffsetX = 5;
  float _scrollDuration = 0.3f;
  Curve _scrollCurve = Curve::Eased(0, 1, Ease::InOutSine);

  ENGINE_TYPE(DressingScrollData, ConfigAsset,
              Fields(_objectsType, _sadObjectsNumber, _positionOffsetX,
                     (_scrollDuration, AtLeast(0)), _scrollCurve));
};

// The short glide with which a scroll shows itself.
class DressingAutoScrollData : public ConfigAsset {
 public:
  float AutoScrollDuration() const { return _autoScrollDuration; }
  bool AutoScrollDirection() const { return _autoScrollDirection; }
  int AutoScrollNumber() const { return _autoScrollNumber; }

 private:
  float _autoScrollDuration = 0.75f;
  // True steps to the right.
  bool _autoScrollDirection = true;
  int _autoScrollNumber = 4;

  ENGINE_TYPE(DressingAutoScrollData, ConfigAsset,
              Fields((_autoScrollDuration, AtLeast(0)), _autoScrollDirection, _autoScrollNumber));
};

}  // namespace Dressing
