// What a book may tell the app: a line of key=value words whose "method" names what to do. The
// dinosaur books mark their dinosaurs as found, "rewardWithNewStickers" asks the sticker board for
// new stickers; other methods are only logged.
//
//   method=Ovi  page=3
#pragma once

#include <map>

#include "bookplayer/components/Roles.h"
#include "engine/Engine.h"
#include "engine/text/Font.h"

namespace Vezododod::ZoltGame::Legacy {

class BookEditorAPIHandler : public Component, public BookPlayer::IMessageReceiver {
 public:
  struct Message {
    std::string method;
    // The first of each key; no method reads them.
    std::map<std::string, std::string> args;
  };

  static Message ParseMessage(const std::string& message);
  void RecieveMessage(const std::string& message) override;

  ENGINE_COMPONENT(BookEditorAPIHandler, Component, Operations(RecieveMessage));
};

// The font, size and colour that books' texts take unless they name their own.
class FontManager : public Component {
 public:
  static inline Ref<FontManager> intstance;

  std::shared_ptr<Font> font;
  int fontSize = 40;
  Color color{50 / 255.f, 27 / 255.f, 65 / 255.f, 1};

 private:
  void OnCreate() override { intstance = this; }

  ENGINE_COMPONENT(FontManager, Component, Fields(font, fontSize, color));
};

}  // namespace Vezododod::ZoltGame::Legacy
