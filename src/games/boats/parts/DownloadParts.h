// In the boats' parts scene: asks whether the reef's label is on the device, fetches it, and puts
// the reef out once it has come.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "games/boats/parts/BoatsParts.h"

namespace Boats {

class DownloadParts : public Component {
 public:
  void Check();
  void Download();

 private:
  void Say(const std::string& text);

  Ref<BoatsParts> _parts;
  std::string _label;
  TemplateKey _template;
  Ref<SceneObject> _place;

  ENGINE_COMPONENT(DownloadParts, Component, Fields(_parts, _label, _template, _place),
                   Operations(Check, Download));
};

}  // namespace Boats
