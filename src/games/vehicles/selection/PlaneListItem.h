// A plane of the planes' row. A tap hands the plane's template to the planes' data, which makes
// it and keeps it hidden for the flight; which scene follows is wired in the row's scene.
//
//   class PlaneListItem : public Vehicles::SceneSelection::PlaneListItemOf<PlaneData> {
//     ENGINE_COMPONENT(PlaneListItem, Component, Operations(OnClick));
//   };
//
// A plane's template lies at "Planes/", then its island's folder, then the name of the item's
// parent, which is the template's name.
#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/pointers/PointerEvent.h"
#include "shell/services/preferences/IslandType.h"

namespace Vehicles::SceneSelection {

// Empty for an island that is not the planes'.
std::string_view PlaneIslandFolder(IslandType island);
std::string PlaneTemplateAddress(IslandType island, std::string_view vehicleName);

template <class TData>
class PlaneListItemOf : public Component, public PointerClickHandler {
 public:
  // Nothing without the planes' data, which their row holds.
  void OnClick() {
    Log::Info("Clicked");
    Ref<TData> data = TData::instance;
    if (!data) return;
    data->SetVehicleInMemoryAddress(PlaneTemplateAddress(data->GetIslandType(), vehicleName));
  }

  std::string vehicleName;

 protected:
  void OnCreate() override {
    if (Ref<SceneObject> parent = Object().Parent()) vehicleName = parent->Name();
  }

 private:
  void OnPointerClick(PointerEvent&) override { OnClick(); }
};

}  // namespace Vehicles::SceneSelection
