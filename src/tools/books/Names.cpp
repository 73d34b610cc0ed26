/*
 * Numbers things in the order they are declared and resolves paths among them. Ids are indexes
 * into `_things`, where 0 is the book. The second walk just counts them again, so both walks must
 * declare the same things in the same order.
 */
#include "tools/books/Names.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"

namespace tools {

int Names::Declare(const std::string& name, int holder, bool isAction) {
  if (_isListing) _things.push_back({name, holder, isAction});
  return ++_lastId;
}

void Names::StartLookingUp() {
  _isListing = false;
  _lastId = Book;
}

bool Names::IsInside(int id, int holder) const {
  while (id != holder && id != Book) id = _things[id].holder;
  return id == holder;
}

// Holders between those that the path names may be left out.
bool Names::Matches(int id, std::vector<std::string> path) const {
  if (_things[id].name != path.back()) return false;
  // For "Duck/Eye", an Eye in a Head in a Duck matches: Eye is struck off, Head passed over, Duck
  // struck off.
  for (; id != Book && !path.empty(); id = _things[id].holder) {
    if (_things[id].name == path.back()) path.pop_back();
  }
  return path.empty();
}

int Names::Find(const std::string& path, int from, const engine::Json& place) const {
  // While listing, the name may not be declared yet, so `from` stands in.
  if (_isListing || path == ".") return from;
  std::vector<std::string> pieces = engine::Split(path, '/'), names;
  // Looks inside `from` first, then inside its holder, and so on outwards.
  for (int around = from;; around = _things[around].holder) {
    std::vector<int> found;
    for (int id = Book + 1; id < std::ssize(_things); ++id) {
      // What lies in another scene is reached only by a path.
      bool isHidden = around == Book && _things[id].holder != Book && pieces.size() == 1;
      if (isHidden || _things[id].name.empty() || !IsInside(id, around)) continue;
      names.push_back(_things[id].name);
      if (Matches(id, pieces)) found.push_back(id);
    }
    if (found.size() == 1) return found.front();
    if (!found.empty()) place.Fail(fmt::format("several things are called '{}'", path));
    // The book is its own holder, so the loop would not end without this.
    if (around == Book) break;
  }
  place.Fail(
      fmt::format("nothing is called '{}'{}", path, engine::DidYouMean(pieces.back(), names)));
}

}  // namespace tools
