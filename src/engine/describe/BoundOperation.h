#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/describe/TypeInfo.h"

namespace engine {

// A described operation as data calls it: with a constant, or with the argument it is passed.
class BoundOperation : public EventBase::Wire {
 public:
  // `constant` is null when the data gives none, `passed` when the caller has no argument.
  // Fails at `place` when the operation's argument is not provided for.
  BoundOperation(const OperationInfo& operation, const Json* constant, const std::type_info* passed,
                 const Json& place, DataReader& reader);

  void Call(Owner& target, const void* argument) const override;

  // The same call in a copied tree.
  static EventBase::Connection Copy(const EventBase::Connection& original, Copier& copier);

 private:
  const OperationInfo* _operation;
  std::shared_ptr<void> _constant;
};

}  // namespace engine
