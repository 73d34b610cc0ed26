// The gameplay kit's notifications. They work like those of Signals.h, but are grouped in channels:
//
//   struct MiniGamesChannel : BaseChannel {
//     struct EffectEndedSignal : ASignal<int> {};
//   };
//
//   Bus::GetChannel<MiniGamesChannel>().GetSignal<MiniGamesChannel::EffectEndedSignal>().Dispatch(3);
//
// A channel only scopes names: all of them draw on one hub, so `Bus::GetSignal<T>()` is the same.
// `Bus::Channels()` keeps the one instance of each channel class.
#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/signals/Signals.h"

namespace VezodOdod::SimpleIoC::Modules::Signals {

using VelmoCore::Utils::ABaseSignal;
using VelmoCore::Utils::BusSignal;
using VelmoCore::Utils::ISignal;
using SignalsHub = VelmoCore::Utils::SignalHub;

template <class... Args>
class ASignal : public VelmoCore::Utils::ASignal<Args...>, public BusSignal {};

// Its listeners are tasks, and a dispatch waits for them. This form holds one task at most.
template <class T = void>
class AsyncSignal : public ABaseSignal, public BusSignal {
 public:
  void AddListener(Task<T> task) { _task = std::move(task); }
  void RemoveListener(const Task<T>&) { _task.reset(); }
  // The task's outcome, or the default `T` without one.
  Task<T> Dispatch() const { return _task ? *_task : Completed(T{}); }

 private:
  void DropListeners() final { _task.reset(); }

  std::optional<Task<T>> _task;
};

template <>
class AsyncSignal<void> : public ABaseSignal, public BusSignal {
 public:
  void AddListener(Task<> task) { _tasks.push_back(std::move(task)); }
  void RemoveListener(const Task<>& task);
  // Awaits the tasks in turn, those added meanwhile too, and fails with the first that fails.
  Task<> Dispatch() const;

 private:
  void DropListeners() final { _tasks.clear(); }

  std::vector<Task<>> _tasks;
};

class BaseChannel;
class ChannelsHub;

class Bus {
 public:
  template <std::derived_from<BaseChannel> T>
  static T& GetChannel();

  template <std::derived_from<BusSignal> T>
  static T& GetSignal() {
    Declare<T>();
    static T& signal = Hub().Get<T>();
    return signal;
  }

  // Scene data can name every channel and signal that any code asks for. One that only data uses
  // is made known by `static_assert(Bus::Declare<Channel, Channel::Signal>());`.
  template <class... Classes>
  static constexpr bool Declare() {
    (static_cast<void>(&Declared<Classes>), ...);
    return true;
  }

  // By the `Hash`, or a tail of it. They throw `EmptyReference` unless exactly one class fits.
  static BaseChannel& GetChannel(std::string_view name);
  static ISignal& GetSignal(std::string_view name);

  static SignalsHub& Hub();
  // The channels asked for so far.
  static ChannelsHub& Channels();

 private:
  static bool Add(const std::type_info& type, BaseChannel& (*get)());
  static bool Add(const std::type_info& type, SignalsHub::Factory make);

  template <class T>
  static bool Add();

  template <class T>
  static inline const bool Declared = Add<T>();
};

class IChannel {
 public:
  virtual ~IChannel() = default;
  // The full name of its class.
  virtual const std::string& Hash() const = 0;
};

class BaseChannel : public IChannel {
 public:
  // Inside a channel, these names mean the bus's own kinds.
  template <class... Args>
  using ASignal = Signals::ASignal<Args...>;
  template <class T = void>
  using AsyncSignal = Signals::AsyncSignal<T>;

  const std::string& Hash() const override;

  template <class T>
  T& GetSignal() const {
    return Bus::GetSignal<T>();
  }
  ISignal& GetSignal(std::string_view signalType) const { return Bus::GetSignal(signalType); }

  void AddListenerToHash(std::string_view signalHash, auto* owner, auto handler) const {
    Bus::Hub().AddListenerToHash(signalHash, owner, handler);
  }
  void RemoveListenerFromHash(std::string_view signalHash, auto* owner, auto method) const {
    Bus::Hub().RemoveListenerFromHash(signalHash, owner, method);
  }

 private:
  mutable std::string _hash;
};

// Keeps one instance of each channel class, made on first request.
class ChannelsHub {
 public:
  using Factory = std::unique_ptr<BaseChannel> (*)();

  template <std::derived_from<BaseChannel> T>
  T& Get() {
    return static_cast<T&>(
        Get(typeid(T), []() -> std::unique_ptr<BaseChannel> { return std::make_unique<T>(); }));
  }
  BaseChannel& Get(const std::type_info& channelType, Factory make);

  // The first channel asked for so far whose `Hash` is exactly `hash`, or none.
  BaseChannel* GetChannelByHash(std::string_view hash) const;

 private:
  std::unordered_map<std::type_index, std::unique_ptr<BaseChannel>> _channels;
};

template <std::derived_from<BaseChannel> T>
T& Bus::GetChannel() {
  Declare<T>();
  static T& channel = Channels().Get<T>();
  return channel;
}

template <class T>
bool Bus::Add() {
  if constexpr (std::derived_from<T, BusSignal>) {
    return Add(typeid(T), SignalsHub::Make<T>);
  } else {
    return Add(typeid(T), []() -> BaseChannel& { return Channels().Get<T>(); });
  }
}

}  // namespace VezodOdod::SimpleIoC::Modules::Signals

using VezodOdod::SimpleIoC::Modules::Signals::BaseChannel;
using VezodOdod::SimpleIoC::Modules::Signals::Bus;
