/*
 * Splits a book's message into words and acts on its method alone: it dispatches the sticker
 * signal, sets one dinosaur's preference to true, or logs a warning. A message without a method
 * ends in that warning too, with an empty name.
 */
#include "shell/books/player/BookEditorAPIHandler.h"

#include <sstream>

#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/OpenBook.h"

namespace Vezododod::ZoltGame::Legacy {

BookEditorAPIHandler::Message BookEditorAPIHandler::ParseMessage(const std::string& message) {
  Message parsed;
  std::istringstream words(message);
  for (std::string token; words >> token;) {
    size_t equals = token.find('=');
    std::string key = token.substr(0, equals);
    std::string value;
    // The value ends at a second '=', so "a=b=c" gives "b". A word without '=' becomes a key with
    // an empty value.
    if (equals != token.npos)
      value = token.substr(equals + 1, token.find('=', equals + 1) - equals - 1);
    if (key == "method") {
      parsed.method = value;
    } else {
      // The first value of a repeated key stays, whereas the last `method` wins.
      parsed.args.try_emplace(key, value);
    }
  }
  return parsed;
}

void BookEditorAPIHandler::RecieveMessage(const std::string& message) {
  using Setter = void (UserPreferences::*)(bool);
  // Maps each method to the setter it calls, so a new dinosaur needs only a row here.
  static const std::map<std::string, Setter, std::less<>> Found = {
      {"Ovi", &UserPreferences::SetIsOviraptor},
      {"Plezio", &UserPreferences::SetIsPleziozavr},
      {"Comp", &UserPreferences::SetIsCompsognat},
      {"Brahio", &UserPreferences::SetIsBrahiozavr},
      {"Velo", &UserPreferences::SetIsVelociraptor},
      {"Igua", &UserPreferences::SetIsIguanodon},
      {"Stego", &UserPreferences::SetIsStegozavr},
      {"Pahi", &UserPreferences::SetIsPahicifalozavr},
  };
  std::string method = ParseMessage(message).method;
  if (method == "rewardWithNewStickers") {
    Signals::Get<OpenBook::RewardWithNewStickersSignal>().Dispatch();
  } else if (auto found = Found.find(method); found != Found.end()) {
    (UserPreferences::Instance().Get()->*found->second)(true);
  } else {
    Log::Warning("Action with this method name '{}' is not defined", method);
  }
}

}  // namespace Vezododod::ZoltGame::Legacy
