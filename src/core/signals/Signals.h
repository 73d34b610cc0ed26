// App-wide notifications. Each kind is a class, of which there is one instance for the whole run:
//
//   struct BookOpenedSignal : ASignal<std::string, int> {};
//
//   Signals::Get<BookOpenedSignal>().AddListener(this, &Shelf::OnBookOpened);
//   Signals::Get<BookOpenedSignal>().Dispatch("farm", 3);
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/Engine.h"

namespace VelmoCore::Utils {

class ISignal {
 public:
  virtual ~ISignal() = default;
  // The full name of its class: "Game.Shelf.BookOpenedSignal", or "Game.Shelf+BookOpenedSignal"
  // for one that is declared inside a channel or a described class.
  virtual const std::string& Hash() const = 0;
};

class ABaseSignal : public ISignal {
 public:
  ABaseSignal() = default;
  // A copy would have no listeners, so `auto signal = Signals::Get<T>()` must not compile.
  ABaseSignal(const ABaseSignal&) = delete;
  ABaseSignal& operator=(const ABaseSignal&) = delete;

  const std::string& Hash() const final;

 private:
  friend class SignalHub;
  virtual void DropListeners() = 0;

  mutable std::string _hash;
};

// Listeners follow the rules of `Event`, and end with their owner at the latest.
template <class... Args>
class ASignal : public ABaseSignal {
 public:
  // `handler` is a method of `owner` or a lambda, and may leave out all of the arguments.
  template <class Self, class Handler>
  ListenerId AddListener(Self* owner, Handler handler) {
    return _callback.Add(owner, std::move(handler));
  }
  ListenerId AddListener(Callback<Args...> handler) {
    return handler ? AddListener(handler.GetOwner(), handler) : ListenerId::None;
  }

  template <class Self, class Method>
  void RemoveListener(Self* owner, Method method) {
    _callback.Remove(owner, method);
  }
  void RemoveListener(ListenerId id) { _callback.Remove(id); }
  void RemoveListenersOf(const Owner* owner) { _callback.RemoveAllOf(owner); }

  // An exception of a listener skips the later ones and reaches the caller.
  void Dispatch(Args... args) const { _callback.RaiseUnguarded(args...); }

 private:
  void DropListeners() final { _callback.RemoveAll(); }

  Event<const Args&...> _callback;
};

// Keeps one instance of each signal class, made on first request.
class SignalHub {
 public:
  using Factory = std::unique_ptr<ABaseSignal> (*)();
  template <class T>
  static std::unique_ptr<ABaseSignal> Make() {
    return std::make_unique<T>();
  }

  template <class T>
  T& Get() {
    return static_cast<T&>(Get(typeid(T), Make<T>));
  }
  ABaseSignal& Get(const std::type_info& signalType, Factory make);

  // These do nothing unless a signal of that `Hash` has been requested and has no payload.
  template <class Self, class Handler>
  void AddListenerToHash(std::string_view signalHash, Self* owner, Handler handler) {
    if (ASignal<>* signal = GetSignalByHash(signalHash)) signal->AddListener(owner, handler);
  }
  template <class Self, class Method>
  void RemoveListenerFromHash(std::string_view signalHash, Self* owner, Method method) {
    if (ASignal<>* signal = GetSignalByHash(signalHash)) signal->RemoveListener(owner, method);
  }

  // For the engine's shutdown. The signals themselves stay, since callers keep references to them.
  void DropListeners();

 private:
  ASignal<>* GetSignalByHash(std::string_view signalHash) const;

  std::unordered_map<std::type_index, std::unique_ptr<ABaseSignal>> _signals;
};

// Marks the signals of the channel bus (see Bus.h), which `Signals` does not serve.
struct BusSignal {};

class Signals {
 public:
  template <std::derived_from<ABaseSignal> T>
  static T& Get() {
    static_assert(!std::derived_from<T, BusSignal>, "Ask a channel for this: GetSignal<T>()");
    static T& signal = Hub().Get<T>();
    return signal;
  }

  static void AddListenerToHash(std::string_view signalHash, auto* owner, auto handler) {
    Hub().AddListenerToHash(signalHash, owner, handler);
  }
  static void RemoveListenerFromHash(std::string_view signalHash, auto* owner, auto method) {
    Hub().RemoveListenerFromHash(signalHash, owner, method);
  }

  static SignalHub& Hub();
};

}  // namespace VelmoCore::Utils

using VelmoCore::Utils::ASignal;
using VelmoCore::Utils::Signals;
