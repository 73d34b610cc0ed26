// Which popups there are, and what they are called.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Sorting.h"

namespace VelmoCore::UI {

class ScreenName {
 public:
  int ID() const { return _id; }
  const std::string& Name() const { return _name; }

 private:
  int _id = 0;
  std::string _name;

  ENGINE_RECORD(ScreenName, Fields(_id, _name));
};

// Names a screen. Data writes just the name, `ParentGate`, and the number follows from it, so that
// packs need not agree on numbers; `{id: 7, name: ParentGate}` fixes one. No screen has number 0.
class ScreenInternalID {
 public:
  ScreenInternalID() = default;
  explicit ScreenInternalID(std::string_view name);
  ScreenInternalID(int id, std::string name) : _id(id), _name(std::move(name)) {}

  int ID() const { return _id; }
  const std::string& Name() const { return _name; }

 private:
  int _id = 0;
  std::string _name;
};

}  // namespace VelmoCore::UI

using VelmoCore::UI::ScreenInternalID;

template <>
struct engine::Codec<ScreenInternalID> : PlainCodec<ScreenInternalID> {
  static void Read(ScreenInternalID& value, const Json& data, DataReader& reader);
};

namespace VelmoCore::UI {

class ScreenData {
 public:
  int ID() const { return _internalID.ID(); }
  engine::SortingLayer SortingLayer() const { return _sortingLayer; }
  // Its root has a `BaseScreen`, and is inactive.
  Ref<SceneObject> ScreenTemplate() const { return _screenTemplate; }

 private:
  ScreenInternalID _internalID;
  engine::SortingLayer _sortingLayer = engine::SortingLayer::Default;
  Ref<SceneObject> _screenTemplate;

  ENGINE_RECORD(ScreenData, Fields(_internalID, _sortingLayer, _screenTemplate));
};

class ScreenSet : public ConfigAsset {
 public:
  // A caption; lookups go by the asset's name.
  const std::string& ScreenSetName() const { return _screenSetName; }
  const std::vector<ScreenData>& ScreenDatas() const { return _screenDatas; }

 private:
  std::string _screenSetName;
  std::vector<ScreenData> _screenDatas;

  ENGINE_TYPE(ScreenSet, ConfigAsset, Fields(_screenSetName, _screenDatas));
};

class ScreenConfiguration : public ConfigAsset {
 public:
  const std::vector<ScreenName>& Names() const { return _screenNames; }
  const std::shared_ptr<ScreenSet>& DefaultScreenSet() const { return _defaultScreenSet; }
  const std::vector<std::shared_ptr<ScreenSet>>& ScreenSets() const { return _screenSets; }
  // The first whose asset has that name, or else the default one.
  const std::shared_ptr<ScreenSet>& GetScreenSet(std::string_view name) const;

 private:
  std::vector<ScreenName> _screenNames;
  std::shared_ptr<ScreenSet> _defaultScreenSet;
  std::vector<std::shared_ptr<ScreenSet>> _screenSets;

  ENGINE_TYPE(ScreenConfiguration, ConfigAsset,
              Fields(_screenNames, _defaultScreenSet, _screenSets));
};

}  // namespace VelmoCore::UI
