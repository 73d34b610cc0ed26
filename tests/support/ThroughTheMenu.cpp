/*
 * Walks the app's menu by sending text commands and reading positions, paths and texts out of
 * `look`. Opening a game builds on downloading it, which builds on turning the ring until the
 * wanted platform is centred, one measured drag at a time. Commands go out one after another, so
 * each step waits for the screen to settle before the next one reads it. The two static lists at
 * the end take their names from the built packs on disk and need no running app.
 */
#include "support/ThroughTheMenu.h"

#include <regex>

#include "engine/assets/Catalog.h"
#include "engine/assets/Pack.h"
#include "support/EngineTest.h"

void ThroughTheMenu::StartAtMenu(std::vector<std::string> options) {
  Launch(std::move(options));
  AwaitMenu();
  Do("wait 1.2");
}

void ThroughTheMenu::AwaitMenu() {
  Play({"until scene Menu", "until gone LoadingScreen", "wait 1"});
  // A first start asks the parent to accept the terms before a child plays.
  if (Sees("Accept")) Play({"tap Accept", "until gone Accept", "wait 0.5"});
}

std::string ThroughTheMenu::CentredPlatform() {
  // The group stops at a slash, so a path ending in "/Platform.Boats/Island/Stage/Foam" yields
  // "Boats".
  static const std::regex foam(R"(.*/Platform\.(\w+)/Island/Stage/Foam)");
  return CentredAcross(foam, "/Sky", 4);
}

std::string ThroughTheMenu::CentredAcross(const std::regex& pattern, const std::string& around,
                                          float tolerance) {
  // `around` is measured once, before the look that the candidates come from, so the result holds
  // for a scene at rest. The first match in the order of `look` wins.
  float middle = RectOf(around).Center().x;
  Json look = Do("look");
  for (const Json& object : look["objects"].Items()) {
    std::smatch match;
    if (!std::regex_match(object["path"].AsText(), match, pattern)) continue;
    if (std::abs(FromJson<Rect>(object["rect"]).Center().x - middle) < tolerance) return match[1];
  }
  return "";
}

void ThroughTheMenu::TurnOnePlace(bool leftwards) {
  // Platforms are half the screen's height apart. The drag is too slow to coast on.
  Vec2 centre = RectOf("/Sky").Center();
  // The drag is as long as half the height and is centred on the sky. With a sky of 1280 by 720
  // the centre is 640,360, so it runs from 460 to 820, which is 360 pixels or one place.
  float from = centre.x - centre.y / 2, to = centre.x + centre.y / 2;
  if (leftwards) std::swap(from, to);
  Do(fmt::format("drag {0:.0f},{2:.0f} {1:.0f},{2:.0f} 1.2", from, to, centre.y));
  Do("wait 0.6");
}

void ThroughTheMenu::TurnTo(const std::string& platform) {
  constexpr int MostPlatforms = 20;
  // The ring is looked at before each turn, so a platform that is already centred costs no drag.
  // After 20 turns it is looked at once more before this gives up.
  for (int turns = 0; CentredPlatform() != platform; ++turns) {
    if (turns == MostPlatforms) throw std::runtime_error("The ring has no platform " + platform);
    // One in sight on the right comes nearer the other way round.
    Json foam = Seen("Platform." + platform + "/Island/Stage/Foam");
    // A platform that is out of sight gives null and counts as not on the right, so the ring keeps
    // turning rightwards until it appears.
    bool onTheRight =
        !foam.IsNull() && FromJson<Rect>(foam["rect"]).Center().x > RectOf("/Sky").Center().x;
    TurnOnePlace(onTheRight);
  }
}

void ThroughTheMenu::Download(const std::string& platform) {
  TurnTo(platform);
  // Returning here matters: once Play shows, a tap on the platform opens the game, as `Open`
  // relies on.
  if (Sees(Badge(platform, "Play"))) return;
  Play({"tap Platform." + platform, "until visible " + Badge(platform, "Play"), "wait 0.6"});
}

void ThroughTheMenu::Open(const std::string& platform, const std::string& scene) {
  Download(platform);
  Play({"tap Platform." + platform, "until scene " + scene, "until gone LoadingScreen"});
}

void ThroughTheMenu::GoHome() {
  Do("tap Home");
  AwaitMenu();
}

// For "7 + 5 =" this looks for an object whose whole text is "12" and taps the middle of its box.
// Sum and buttons come from the same look, so they belong together. A sum without a matching
// button is passed over, and the search goes on.
void ThroughTheMenu::PassTheGate() {
  static const std::regex sum(R"((\d+)\s*([+-])\s*(\d+)\s*=)");
  Do("wait 1");
  Json look = Do("look");
  for (const Json& object : look["objects"].Items()) {
    std::smatch match;
    std::string text = object["text"].IsNull() ? "" : object["text"].AsText();
    if (!std::regex_match(text, match, sum)) continue;
    int a = std::stoi(match[1]), b = std::stoi(match[3]);
    std::string answer = std::to_string(match[2] == "+" ? a + b : a - b);
    for (const Json& button : look["objects"].Items()) {
      if (button["text"].IsNull() || button["text"].AsText() != answer) continue;
      Rect rect = FromJson<Rect>(button["rect"]);
      Do(fmt::format("tap {:.0f},{:.0f}", rect.Center().x, rect.Center().y));
      Do("wait 1.5");
      return;
    }
  }
  throw std::runtime_error("The gate is not to be seen");
}

std::string ThroughTheMenu::Badge(const std::string& platform, const std::string& state) {
  return fmt::format("Platform.{}/Island/Stage/Sign/Badge/{}", platform, state);
}

void ThroughTheMenu::DragTo(const std::string& piece, const std::string& target) {
  Vec2 to = RectOf(target).Center();
  Play({fmt::format("drag {} {:.0f},{:.0f} 0.4", piece, to.x, to.y), "wait 0.5"});
}

std::vector<std::string> ThroughTheMenu::Waiting(
    std::initializer_list<std::string_view> containers) {
  std::vector<std::string> found;
  Json look = Do("look");
  for (const Json& object : look["objects"].Items()) {
    const std::string& path = object["path"].AsText();
    if (!object["tappable"].AsBool()) continue;
    for (std::string_view container : containers) {
      // With the container "Tray", "Game(Clone)/Tray/Star" is kept, while
      // "Game(Clone)/Tray/Star/Face" is dropped for the further slash after the parent.
      std::string parent = fmt::format("(Clone)/{}/", container);
      auto at = path.find(parent);
      if (at != path.npos && path.find('/', at + parent.size()) == path.npos) {
        found.push_back(path);
      }
    }
  }
  return found;
}

namespace {

// The roots' names of the templates below `folder` that a document of a built pack places, in the
// order in which it places them, less `suffix`.
std::vector<std::string> Placed(const std::string& packName, const std::string& kind,
                                const std::string& document, const std::string& folder,
                                std::string_view prefix, std::string_view suffix) {
  Path content = BuildFolder() / "content";
  for (const auto& entry : std::filesystem::directory_iterator(content)) {
    std::string file = entry.path().filename();
    if (!file.starts_with("catalog_")) continue;
    for (const PackInfo& info : Catalog::Parse(ReadTextFile(entry.path())).packs) {
      if (info.name != packName) continue;
      Pack pack(content / info.file);
      std::vector<std::string> names;
      // Visits the document depth first, a value before what it holds, which gives the names their
      // order. It is a std::function because a lambda held by `auto` could not call itself by
      // name.
      std::function<void(const Json&)> walk = [&](const Json& value) {
        std::string text = value.IsText() ? value.AsText() : "";
        if (text.starts_with("template:")) text = text.substr(9);
        if (text.starts_with(folder)) {
          // The root's name lies in the template itself, not in the text that refers to it, so
          // each one found is read from the same pack.
          Json root = Json::Parse(AsText(pack.Read("template", text)));
          std::string name = root["name"].AsText();
          if (name.starts_with(prefix) && name.ends_with(suffix)) {
            names.push_back(
                name.substr(prefix.size(), name.size() - prefix.size() - suffix.size()));
          }
        }
        if (value.IsList()) {
          for (const Json& item : value.Items()) walk(item);
        } else if (value.IsMap()) {
          for (const auto& [key, member] : value.Members()) walk(member);
        }
      };
      walk(Json::Parse(AsText(pack.Read(kind, document))));
      return names;
    }
  }
  throw std::runtime_error("No pack '" + packName + "' is built in " + content.string());
}

}  // namespace

std::vector<std::string> ThroughTheMenu::RingPlatforms() {
  return Placed("menu", "template", "Ring", "ring/", "Platform.", "");
}

std::vector<std::string> ThroughTheMenu::ParkRides() {
  return Placed("park", "scene", "BrioA_Menu", "rides/", "", "Ride");
}
