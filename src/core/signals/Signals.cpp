/*
 * Stores the signals of a hub by class and derives their hashes. Requests by type create what is
 * absent, while a search by hash sees only signals already created.
 */
#include "core/signals/Signals.h"

#include "core/signals/ClassNames.h"
#include "engine/tasks/Phase.h"

namespace VelmoCore::Utils {
namespace {

const FrameStep forgetListeners(Phase::Shutdown, [] { Signals::Hub().DropListeners(); });

}  // namespace

const std::string& ABaseSignal::Hash() const {
  // `typeid(*this)` yields the concrete signal class, whose name is built once and kept.
  if (_hash.empty()) _hash = ClassNames::FullName(typeid(*this));
  return _hash;
}

ABaseSignal& SignalHub::Get(const std::type_info& signalType, Factory make) {
  auto found = _signals.find(signalType);
  if (found == _signals.end()) found = _signals.emplace(signalType, make()).first;
  return *found->second;
}

void SignalHub::DropListeners() {
  for (auto& [type, signal] : _signals) signal->DropListeners();
}

ASignal<>* SignalHub::GetSignalByHash(std::string_view signalHash) const {
  for (const auto& [type, signal] : _signals) {
    // A signal with a payload is no `ASignal<>`, so the cast gives null.
    if (signal->Hash() == signalHash) return dynamic_cast<ASignal<>*>(signal.get());
  }
  return nullptr;
}

SignalHub& Signals::Hub() {
  static SignalHub hub;
  return hub;
}

}  // namespace VelmoCore::Utils
