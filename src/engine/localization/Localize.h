#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Fills the text component beside it with a term, in whatever the language is.
//
//   Localize: {term: settings_title}
class Localize : public Component {
 public:
  const std::string& Term() const { return _term; }
  // An empty term leaves the text alone.
  void SetTerm(std::string term);
  // For "{0}", "{1}" and so on.
  void SetArguments(std::vector<std::string> arguments);

  void CheckData() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Apply();

  std::string _term;
  std::vector<std::string> _arguments;

  ENGINE_COMPONENT(Localize, Component, Fields(_term, _arguments), Operations(SetTerm));
};

}  // namespace engine
