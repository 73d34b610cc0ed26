/*
 * Resolves the bus's channels and signals by name and keeps the hubs that own them. `Add` records
 * a type with a getter or factory and creates no channel or signal; a lookup by name finds the
 * record and has the hub make the instance if needed. Lookups by type end in the same hubs, so
 * both ways give the same object.
 */
#include "core/signals/Bus.h"

#include "core/signals/ClassNames.h"
#include "engine/tasks/Phase.h"

namespace VezodOdod::SimpleIoC::Modules::Signals {
namespace {

namespace ClassNames = VelmoCore::Utils::ClassNames;

// The declared classes of one family, each with the function that gives its instance.
template <class Getter>
class Directory {
 public:
  struct Entry {
    const std::type_info* type;
    Getter get;
  };

  // A function's static, because `Add` runs from static initializers in other sources, perhaps
  // before this one's.
  static std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
  }

  static const Entry& Find(std::string_view kind, std::string_view name) {
    const Entry* found = nullptr;
    for (const Entry& entry : Entries()) {
      if (!ClassNames::IsCalled(*entry.type, name)) continue;
      // The scan goes on after a match so that an ambiguous tail throws: with `A+Done` and
      // `B+Done`, "Done" fails but "A+Done" fits.
      if (found) throw EmptyReference(fmt::format("More than one {} is called '{}'", kind, name));
      found = &entry;
    }
    if (!found) throw EmptyReference(fmt::format("No {} is called '{}'", kind, name));
    return *found;
  }
};
using KnownChannels = Directory<BaseChannel& (*)()>;
using KnownSignals = Directory<SignalsHub::Factory>;

const FrameStep forgetListeners(Phase::Shutdown, [] { Bus::Hub().DropListeners(); });

}  // namespace

void AsyncSignal<>::RemoveListener(const Task<>& task) {
  // Only the first task with this state goes, so one added twice stays once.
  auto found = std::ranges::find(_tasks, task.State(), &Task<>::State);
  if (found != _tasks.end()) _tasks.erase(found);
}

Task<> AsyncSignal<>::Dispatch() const {
  // An index survives the reallocation that a task added during a wait may cause; an iterator
  // would not.
  for (size_t index = 0; index < _tasks.size(); ++index) co_await _tasks[index];
}

BaseChannel& Bus::GetChannel(std::string_view name) {
  return KnownChannels::Find("channel", name).get();
}

ISignal& Bus::GetSignal(std::string_view name) {
  const auto& [type, make] = KnownSignals::Find("bus signal", name);
  return Hub().Get(*type, make);
}

SignalsHub& Bus::Hub() {
  static SignalsHub hub;
  return hub;
}

ChannelsHub& Bus::Channels() {
  static ChannelsHub hub;
  return hub;
}

BaseChannel& ChannelsHub::Get(const std::type_info& channelType, Factory make) {
  auto found = _channels.find(channelType);
  if (found == _channels.end()) found = _channels.emplace(channelType, make()).first;
  return *found->second;
}

BaseChannel* ChannelsHub::GetChannelByHash(std::string_view hash) const {
  for (const auto& [type, channel] : _channels) {
    if (channel->Hash() == hash) return channel.get();
  }
  return nullptr;
}

bool Bus::Add(const std::type_info& type, BaseChannel& (*get)()) {
  // Lets `FullName` put a plus sign between this channel and its nested signals.
  ClassNames::AddOuterClass(type);
  KnownChannels::Entries().push_back({&type, get});
  return true;
}

bool Bus::Add(const std::type_info& type, SignalsHub::Factory make) {
  KnownSignals::Entries().push_back({&type, make});
  return true;
}

const std::string& BaseChannel::Hash() const {
  if (_hash.empty()) _hash = ClassNames::FullName(typeid(*this));
  return _hash;
}

}  // namespace VezodOdod::SimpleIoC::Modules::Signals
