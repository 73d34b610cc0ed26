#pragma once

#include <string>
#include <vector>

#include "engine/base/data/Json.h"

namespace tools {

// Gives the scenes, nodes and actions of a book their ids, and finds them by name. A name may be
// used before it is given, so a book is walked twice: once to list, once to look up.
class Names {
 public:
  static constexpr int Book = 0;

  // Returns the id of a new thing inside `holder`.
  int Declare(const std::string& name, int holder, bool isAction = false);
  void StartLookingUp();

  // "." is `from`. Of the things called "Eye", or "Duck/Eye", the nearest to `from` is meant.
  // Failure is blamed on `place`.
  int Find(const std::string& path, int from, const engine::Json& place) const;
  bool MayBeAction(int id) const { return _isListing || _things[id].isAction; }

 private:
  struct Thing {
    std::string name;
    int holder;
    bool isAction = false;
  };

  bool IsInside(int id, int holder) const;
  bool Matches(int id, std::vector<std::string> path) const;

  // By id.
  std::vector<Thing> _things{{"", Book}};
  int _lastId = Book;
  bool _isListing = true;
};

}  // namespace tools
