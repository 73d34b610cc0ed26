/*
 * Chooses the face that draws a character, and opens the built-in fonts from the system's font
 * folders. `FaceFor` tries the font's own face first, then the fallback families in their order.
 * Both the built-in fonts and the fallbacks go through `SystemFace`, so they share the faces it
 * has opened.
 */
#include "engine/text/Font.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/base/io/Files.h"
#include "engine/text/FontFace.h"

namespace engine {
namespace {

constexpr std::string_view DefaultFamily = "Comfortaa";
constexpr const char* FallbackFamilies[] = {"NotoSans", "NotoSansArabic", "NotoSansHebrew",
                                            "NotoSansSymbols", "NotoSansSymbols2"};

// Keyed by file name without extension, such as "NotoSans-Bold". `emplace` keeps the first file of
// a name, so the system folders come before the one in the home folder.
std::map<std::string, Path> ListSystemFonts() {
  std::vector<Path> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
  if (const char* home = std::getenv("HOME")) folders.push_back(Path(home) / ".local/share/fonts");
  std::map<std::string, Path> files;
  for (const Path& folder : folders) {
    std::error_code error;
    std::filesystem::recursive_directory_iterator at(
        folder, std::filesystem::directory_options::skip_permission_denied, error);
    // An error ends the search of that folder without throwing; one that does not exist is passed
    // over this way.
    for (; !error && at != end(at); at.increment(error)) {
      if (at->path().extension() == ".ttf") files.emplace(at->path().stem(), at->path());
    }
  }
  return files;
}

// Opened on first use, and kept. Null when it is not installed.
const std::shared_ptr<FontFace>& SystemFace(std::string_view family, bool bold) {
  static const std::map<std::string, Path> files = ListSystemFonts();
  // The keys only view the family's name, so its characters must outlive this map. Adding to a
  // `std::map` moves no entry, so references returned earlier stay valid.
  static std::map<std::pair<std::string_view, bool>, std::shared_ptr<FontFace>> faces;
  auto [face, isNew] = faces.try_emplace({family, bold});
  // A family that is not installed keeps its null entry, and is not looked up again.
  if (isNew) {
    auto file = files.find(fmt::format("{}-{}", family, bold ? "Bold" : "Regular"));
    if (file != files.end()) face->second = std::make_shared<FontFace>(ReadFile(file->second));
  }
  return face->second;
}

// `family` must be a literal.
BuiltInAsset BuiltIn(std::string_view family) {
  return {Font::Kind, family, [family] {
            const auto& regular = SystemFace(family, false);
            if (!regular) throw AssetError(fmt::format("The font '{}' is not installed", family));
            // The regular face is required, but the bold one may be null, which `Font` accepts.
            return std::make_shared<Font>(regular, SystemFace(family, true));
          }};
}

const BuiltInAsset builtIns[] = {BuiltIn(DefaultFamily), BuiltIn("Andika"), BuiltIn("NotoSans")};

}  // namespace

std::shared_ptr<Font> Font::Default() { return Assets::Load<Font>(DefaultFamily); }

std::shared_ptr<Font> Font::FromBytes(Bytes bytes) {
  return std::make_shared<Font>(std::make_shared<FontFace>(std::move(bytes)));
}

const FontFace& Font::FaceFor(char32_t character, bool bold) const {
  const FontFace& own = bold && _bold ? *_bold : *_regular;
  if (own.GlyphFor(character)) return own;
  for (std::string_view family : FallbackFamilies) {
    // Asks for bold only where the family has it, so a fallback without a bold file still serves
    // with its regular face.
    const auto& face = SystemFace(family, bold && SystemFace(family, true));
    if (face && face->GlyphFor(character)) return *face;
  }
  // No face has the character, so the caller gets one whose `GlyphFor` is zero, the glyph that
  // fonts reserve for missing characters.
  return own;
}

}  // namespace engine
