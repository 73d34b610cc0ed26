/*
 * Pulls one picture out of a book's folder by decoding the book's table and walking its file list,
 * without a Player. Whatever throws on the way, be it reading, decompressing or decoding, ends in
 * the same false as a book with no such picture.
 */
#include "bookplayer/PlayerMisc.h"

#include "bookplayer/model/BookData.h"
#include "core/storage/DiskUtils.h"
#include "engine/render/Image.h"
#include "formats/BOR.h"

namespace BookPlayer {

bool PlayerMisc::GetARColoringImage(const std::string& projectPath, const std::string& outFilePath,
                                    size_t sizeLimit) {
  Path folder(projectPath);
  try {
    Hashtable book =
        TableOf(formats::BOR::Decode(DecompressLzf(ReadFile(folder / "out.datalzf"), sizeLimit)));
    for (const Value& entry : ListOf(book["files"])) {
      std::string name = entry.Or<std::string>("");
      if (!name.ends_with("-ar-paint.png")) continue;
      // A name inside the folder, never a way out of it.
      Path inside = Path(name).lexically_normal();
      if (inside.is_absolute() || inside.begin() == inside.end() || *inside.begin() == "..") {
        // Ends the search; later entries are not tried.
        return false;
      }
      Image image = Image::Decode(ReadFile(folder / name));
      // Assigns from right to left: (10, 20, 200) becomes (200, 200, 200), and alpha is kept.
      for (Color32& pixel : image.Pixels()) pixel.r = pixel.g = pixel.b;
      return DiskUtils::WriteBytes(image.EncodePng(), outFilePath);
    }
  } catch (const std::exception&) {
    // A missing or damaged file is no picture.
  }
  return false;
}

}  // namespace BookPlayer
