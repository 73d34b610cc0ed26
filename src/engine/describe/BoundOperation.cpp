/*
 * Ties a described operation to the argument it will be called with. The constructor settles while
 * reading whether that is a constant from the data or the caller's argument, so `Call` only has to
 * pick one. `Copy` carries a connection over to a copied tree.
 */
#include "engine/describe/BoundOperation.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/describe/DataReader.h"

namespace engine {

BoundOperation::BoundOperation(const OperationInfo& operation, const Json* constant,
                               const std::type_info* passed, const Json& place, DataReader& reader)
    : _operation(&operation) {
  if (constant) {
    if (!operation.constant) place.Fail(fmt::format("{} takes no constant", operation.name));
    _constant = operation.makeConstant();
    operation.constant->read(_constant.get(), *constant, reader);
  } else if (operation.argument && (!passed || *passed != *operation.argument)) {
    place.Fail(fmt::format("{} needs a {}; give one by 'with'", operation.name,
                           ShortName(*operation.argument)));
  }
}

void BoundOperation::Call(Owner& target, const void* argument) const {
  _operation->call(target, _constant ? _constant.get() : argument);
}

EventBase::Connection BoundOperation::Copy(const EventBase::Connection& original, Copier& copier) {
  EventBase::Connection copy = original;
  // A target outside the copied tree has no copy and stays the original.
  if (Owner* target = copier.CopyOf(original.target.Lifetime())) copy.target = target;

  auto* bound = dynamic_cast<const BoundOperation*>(original.wire.get());
  if (bound && bound->_constant) {
    auto wire = std::make_shared<BoundOperation>(*bound);
    // The copied wire still shares the original's constant. It needs its own before `copy` writes
    // to it, or the original would be changed.
    wire->_constant = bound->_operation->makeConstant();
    bound->_operation->constant->copy(wire->_constant.get(), bound->_constant.get(), copier);
    copy.wire = wire;
  }
  return copy;
}

}  // namespace engine
