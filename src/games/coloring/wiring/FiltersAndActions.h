// Filters and actions that the colouring screens combine in their data.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "kit/actions/Actions.h"

namespace Coloring {

// Permits when any of its filters does, asking them in turn; with none, it does not.
class MultiAnyFilter final : public Component, public kit::IFilterBehaviour {
 public:
  bool IsPermitted() override;

 private:
  std::vector<Ref<kit::IFilterBehaviour>> _filters;

  ENGINE_COMPONENT(MultiAnyFilter, Component, Fields(_filters));
};

// Permits while the text it was last given is its own, letter for letter. A text that was never
// set is equal only to another that was never set, not to an empty one.
class StringEqualFilter final : public Component, public kit::IFilterBehaviour {
 public:
  void SetTargetText(std::string text) { _target = std::move(text); }
  bool IsPermitted() override { return _conditionText == _target; }

 private:
  std::optional<std::string> _conditionText;
  std::optional<std::string> _target = "";

  ENGINE_COMPONENT(StringEqualFilter, Component, Fields(_conditionText, _target),
                   Operations(SetTargetText));
};

// Runs one of its actions, or all of them in order.
class MultiInvokeAction : public Component {
 public:
  void InvokeById(int id);
  void InvokeAll();
  const std::vector<Ref<kit::IAction>>& Actions() const { return _actions; }

 private:
  std::vector<Ref<kit::IAction>> _actions;

  ENGINE_COMPONENT(MultiInvokeAction, Component, Fields(_actions),
                   Operations(InvokeById, InvokeAll));
};

}  // namespace Coloring
