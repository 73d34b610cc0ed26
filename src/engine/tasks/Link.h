#pragma once

namespace engine {

// A node of an intrusive ring, and also the ring's head. A node leaves its ring when it is
// destroyed, so a wait that is abandoned needs no other cleaning up.
class Link {
 public:
  Link() = default;
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;
  ~Link() { Unlink(); }

  bool IsEmpty() const { return _next == this; }
  Link& Front() const { return *_next; }

  void PushBack(Link& node) {
    node.Unlink();
    node._previous = _previous;
    node._next = this;
    _previous = _previous->_next = &node;
  }

  void TakeAll(Link& other) {
    while (!other.IsEmpty()) PushBack(other.Front());
  }

  void Unlink() {
    _previous->_next = _next;
    _next->_previous = _previous;
    _previous = _next = this;
  }

 private:
  Link* _previous = this;
  Link* _next = this;
};

}  // namespace engine
