#pragma once

#include <stdexcept>

#include "engine/Engine.h"

class ObjectDisposedException : public std::logic_error {
 public:
  explicit ObjectDisposedException(const std::string& objectName)
      : logic_error(objectName + " has been disposed") {}
};

// Base of services that are shut down exactly once.
class Disposable : public Owner {
 public:
  bool IsDisposed() const { return _disposed; }

  // Throws the second time.
  virtual void Dispose() {
    ThrowIfDisposed();
    _disposed = true;
  }

 protected:
  void ThrowIfDisposed() const {
    if (_disposed) throw ObjectDisposedException(ShortName(typeid(*this)));
  }

 private:
  bool _disposed = false;
};

// One whose waits take `Token()`, which disposal cancels.
class DisposableWithCts : public Disposable {
 public:
  void Dispose() override {
    Disposable::Dispose();
    _cts.Cancel();
  }

 protected:
  const CancellationToken& Token() const { return _cts.Token(); }

 private:
  CancellationSource _cts;
};
