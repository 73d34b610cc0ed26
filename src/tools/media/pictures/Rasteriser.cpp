/*
 * Turns SVG text, illustrations and PNG files into premultiplied images with the scale, pivot and
 * border of a sprite. For an SVG, WithColours first fills in the palette; a Drawing then parses
 * the result, embeds illustrations and hands each picture as a document of its own to librsvg,
 * which draws it on a Cairo surface. Errors count lines in the text after colours are filled in,
 * which matches the source as long as no colour holds a line break. EncodePng goes the other way,
 * from an image to a PNG.
 */
#include "tools/media/pictures/Rasteriser.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <array>
#include <cmath>
#include <memory>
#include <pugixml.hpp>
#include <ranges>
#include <sstream>

#include "engine/base/Strings.h"
#include "tools/media/SourceError.h"

namespace tools {

using namespace engine;

namespace {

constexpr float SvgUnitsPerWorldUnit = 100;
// Pixels per SVG unit: a side of 100 units becomes 125 pixels, shown at 125 pixels per world unit
// and so one world unit long.
constexpr float DefaultScale = 1.25f;
constexpr int IllustrationPixels = 320;
constexpr float LargestSide = 4096;

// A Cairo surface: premultiplied ARGB words, rows from the top.
class Surface {
 public:
  Surface(int width, int height)
      : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
        _context(cairo_create(_surface)) {}
  // A copy would release the same context and surface a second time.
  Surface(const Surface&) = delete;
  ~Surface() {
    cairo_destroy(_context);
    cairo_surface_destroy(_surface);
  }

  cairo_surface_t* Get() const { return _surface; }
  cairo_t* Context() const { return _context; }
  int Height() const { return cairo_image_surface_get_height(_surface); }

  // Cairo's first row is the top one, so with a height of 10, y = 0 gives its row 9. The stride
  // counts bytes, so the offset is added before the cast to words.
  uint32_t* RowFromBottom(int y) const {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(_surface) +
                                       (Height() - 1 - y) *
                                           cairo_image_surface_get_stride(_surface));
  }

  Image ToImage() const {
    // Cairo may hold back drawing until a flush, and the pixels are read directly below.
    cairo_surface_flush(_surface);
    Image image(cairo_image_surface_get_width(_surface), Height());
    uint8_t* channel = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
      for (uint32_t word : std::span(RowFromBottom(y), image.width)) {
        // Red, green, blue, alpha. Shifting whole words gives this order on machines of either
        // byte order.
        for (int shift : {16, 8, 0, 24}) *channel++ = static_cast<uint8_t>(word >> shift);
      }
    }
    return image;
  }

 private:
  cairo_surface_t* _surface;
  cairo_t* _context;
};

Image Draw(std::string_view svg, Vec2 size, Vec2Int pixels) {
  Surface surface(pixels.x, pixels.y);
  // Each axis has its own factor because the pixel counts are rounded: 100 x 33 units on 125 x 41
  // pixels are scaled by 1.25 and about 1.242, which fills the surface to its edges.
  cairo_scale(surface.Context(), pixels.x / double{size.x}, pixels.y / double{size.y});
  RsvgRectangle viewport{0, 0, size.x, size.y};
  GError* error = nullptr;
  if (RsvgHandle* handle = rsvg_handle_new_from_data(AsBytes(svg).data(), svg.size(), &error)) {
    rsvg_handle_render_document(handle, surface.Context(), &viewport, &error);
    g_object_unref(handle);
  }
  // Catches a failure of loading as well as of drawing. The message is copied into the exception
  // before the error is freed.
  if (std::unique_ptr<GError, decltype(&g_error_free)> failure{error, g_error_free}) {
    throw DecodeError(std::string(Trim(failure->message)));
  }
  return surface.ToImage();
}

// Keeps only the ink of a drawing on white: each pixel, seen over white, becomes the darkest colour
// drawn, as opaque as the pixel is dark between white and that colour. Outlines that later white
// shapes cover are gone, and so is every white fill.
void KeepInk(Image& image) {
  // The colour is premultiplied, so white only adds what the alpha leaves open: black at alpha 128
  // gives 0 + 255 - 128 = 127.
  auto overWhite = [](const uint8_t* pixel, int channel) {
    return pixel[channel] + 255 - pixel[3];
  };
  auto lightness = [&](const uint8_t* pixel) {
    return overWhite(pixel, 0) + overWhite(pixel, 1) + overWhite(pixel, 2);
  };
  const uint8_t* darkest = nullptr;
  for (size_t at = 0; at < image.pixels.size(); at += Image::PixelSize) {
    const uint8_t* pixel = &image.pixels[at];
    if (!darkest || lightness(pixel) < lightness(darkest)) darkest = pixel;
  }
  // An image that is white throughout has no ink, and `range` would be zero in the division below.
  if (!darkest || lightness(darkest) >= 3 * 255) {
    std::ranges::fill(image.pixels, 0);
    return;
  }
  // Copied out now, because `darkest` points into the pixels that the loop overwrites.
  std::array<int, 3> ink{overWhite(darkest, 0), overWhite(darkest, 1), overWhite(darkest, 2)};
  float range = 3 * 255 - (ink[0] + ink[1] + ink[2]);
  for (size_t at = 0; at < image.pixels.size(); at += Image::PixelSize) {
    uint8_t* pixel = &image.pixels[at];
    // With black ink, a grey of 51 per channel has lightness 153, so its share is (765 - 153) /
    // 765 = 0.8 and its alpha 204. The ink is multiplied by the same share, which keeps the result
    // premultiplied.
    float share = Clamp((3 * 255 - lightness(pixel)) / range, 0, 1);
    for (int channel = 0; channel < 3; ++channel) {
      pixel[channel] = static_cast<uint8_t>(std::round(ink[channel] * share));
    }
    pixel[3] = static_cast<uint8_t>(std::round(255 * share));
  }
}

int LineAt(std::string_view text, size_t offset) {
  return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

// One SVG file whose colours have been filled in.
class Drawing {
 public:
  Drawing(std::string text, const Illustrations& illustrations) : _text(std::move(text)) {
    pugi::xml_parse_result parsed = _document.load_buffer(_text.data(), _text.size());
    if (!parsed) throw Json::Error(parsed.description(), LineAt(_text, parsed.offset));
    _root = _document.child("svg");
    if (!_root) throw Json::Error("expected an <svg> element", 1);
    // The nodes are collected before the first one changes, so an <image> inside an inserted
    // illustration is not visited.
    for (const pugi::xpath_node& image : _document.select_nodes("//image")) {
      Embed(image.node(), illustrations);
    }
  }

  std::vector<Picture> Pictures(const std::string& name) const {
    // Comes before the test for "data-sheet", so that a misspelt one is reported and the sheet is
    // not drawn as a single picture.
    CheckOptions(_root);
    if (!_root.attribute("data-sheet")) return {Render(name, _root)};
    std::vector<Picture> pictures;
    for (pugi::xml_node part : _root.children("svg")) {
      CheckOptions(part);
      if (!part.attribute("id")) Fail(part, "a part of a sheet needs an id");
      pictures.push_back(Render(name + "/" + part.attribute("id").value(), part));
    }
    if (pictures.empty()) Fail(_root, "a sheet needs <svg> children");
    return pictures;
  }

 private:
  [[noreturn]] void Fail(pugi::xml_node node, const std::string& message) const {
    throw Json::Error(message, LineAt(_text, node.offset_debug()));
  }

  // Removes the old attribute first; appending alone would leave two with the same name.
  static void Set(pugi::xml_node node, const char* name, const std::string& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
  }

  // Turns an <image> into a group around the illustration's own <svg>.
  void Embed(pugi::xml_node image, const Illustrations& illustrations) const {
    std::string address = image.attribute("href").as_string(image.attribute("xlink:href").value());
    if (address.starts_with("data:")) return;
    if (!address.starts_with(IllustrationPrefix)) Fail(image, "expected href=\"picture:NAME\"");
    if (!image.attribute("width")) Fail(image, "an <image> needs a width");
    // Must happen before the attributes are copied to the inner <svg>, which has no size of its
    // own.
    if (!image.attribute("height")) Set(image, "height", image.attribute("width").value());

    pugi::xml_document illustration;
    try {
      illustration.load_string(illustrations.Svg(address.substr(address.find(':') + 1)).c_str());
    } catch (const DecodeError& error) {
      Fail(image, error.what());
    }
    // The inner <svg> takes over place and size, while other attributes, such as a transform, stay
    // on the element that becomes the group. The copy is deep, so the temporary document may go
    // away afterwards.
    pugi::xml_node inner = image.append_copy(illustration.first_child());
    for (const char* name : {"x", "y", "width", "height", "preserveAspectRatio"}) {
      if (pugi::xml_attribute attribute = image.attribute(name)) inner.append_copy(attribute);
    }
    image.set_name("g");
  }

  void CheckOptions(pugi::xml_node node) const {
    static const std::vector<std::string> Known = {"data-sheet", "data-pivot",  "data-border",
                                                   "data-scale", "data-repeat", "data-ink"};
    // Attributes without the "data-" prefix are ordinary SVG and pass unchecked.
    for (pugi::xml_attribute attribute : node.attributes()) {
      std::string name = attribute.name();
      if (name.starts_with("data-") && std::ranges::find(Known, name) == Known.end()) {
        Fail(node, fmt::format("unknown option '{}'{}", name, DidYouMean(name, Known)));
      }
    }
  }

  // The numbers in an attribute, which must be as many as in `fallback`.
  std::vector<float> Numbers(pugi::xml_node node, const char* name,
                             std::vector<float> fallback) const {
    if (!node.attribute(name)) return fallback;
    std::istringstream words(
        ReplaceAll(ReplaceAll(node.attribute(name).value(), ",", " "), "px", ""));
    std::vector<float> numbers{std::istream_iterator<float>(words), {}};
    // Reading stops at the first word that is no number. "4px, 8px" gives 4 and 8 and reaches the
    // end, while "50%" stops at the percent sign and fails even though one number was read.
    if (!words.eof() || numbers.size() != fallback.size()) {
      Fail(node, fmt::format("'{}' takes {} plain number(s)", name, fallback.size()));
    }
    return numbers;
  }

  // A part's option, or else its sheet's.
  std::vector<float> Option(pugi::xml_node part, const char* name,
                            std::vector<float> fallback) const {
    // The sheet's value is read first, so a malformed one is reported even where the part has its
    // own.
    return Numbers(part, name, Numbers(_root, name, std::move(fallback)));
  }

  // A document that shows only `part`, which can still refer to all else in its sheet.
  std::string Isolate(pugi::xml_node part, Vec2 size) const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg"), shown = root;
    for (pugi::xml_attribute attribute : _root.attributes()) root.append_copy(attribute);
    // Inside <defs> the sheet's other children are not drawn, but gradients and shapes there can
    // still be referred to by id. A picture that is the whole file keeps its children directly in
    // the root.
    pugi::xml_node rest = part == _root ? root : root.append_child("defs");
    for (pugi::xml_node child : _root.children()) {
      if (child != part) rest.append_copy(child);
    }
    if (part != _root) {
      // The sheet's viewBox describes the whole sheet and would scale and shift the single part.
      root.remove_attribute("viewBox");
      shown = root.append_copy(part);
    }
    // A part's x and y place it on its sheet; here it has to start at the corner of the surface.
    // For a whole file both nodes are the same, and setting them twice changes nothing.
    for (pugi::xml_node node : {root, shown}) {
      Set(node, "x", "0");
      Set(node, "y", "0");
      Set(node, "width", fmt::format("{}", size.x));
      Set(node, "height", fmt::format("{}", size.y));
    }
    Set(root, "xmlns", "http://www.w3.org/2000/svg");
    Set(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
  }

  Picture Render(const std::string& name, pugi::xml_node part) const {
    std::vector<float> box = Numbers(part, "viewBox", {0, 0, 0, 0});
    // Without a width or height the viewBox supplies it: "0 0 80 40" alone gives 80 x 40.
    Vec2 size(Numbers(part, "width", {box[2]})[0], Numbers(part, "height", {box[3]})[0]);
    if (size.x <= 0 || size.y <= 0) Fail(part, "give a width and a height, or a viewBox");
    float scale = Option(part, "data-scale", {DefaultScale})[0];
    if (scale <= 0) Fail(part, "'data-scale' must be above zero");

    // The longer side comes to a whole number of pixels, so that it keeps its length in the world.
    float longer = std::max(size.x, size.y);
    // A longer side of 90 at 1.25 would be 112.5 pixels; it becomes 113, and the scale 113 / 90.
    // At about 125.6 pixels per world unit it is still 0.9 units long. A side of 5000 is held to
    // 4096 pixels and keeps its length in the world in the same way.
    scale = Clamp(std::round(longer * scale), 1, LargestSide) / longer;
    // The shorter side is rounded by itself, and a very thin drawing still gets one pixel.
    Vec2Int pixels = glm::max(glm::round(size * scale), Vec2(1));

    std::vector<float> pivot = Option(part, "data-pivot", {0.5f, 0.5f});
    std::vector<float> border = Option(part, "data-border", {0, 0, 0, 0});
    Image image = Draw(Isolate(part, size), size, pixels);
    // The presence of the attribute counts, whatever its value, on the part or on its sheet; the
    // same goes for "data-repeat" below.
    if (part.attribute("data-ink") || _root.attribute("data-ink")) KeepInk(image);
    Picture picture{name,
                    std::move(image),
                    scale * SvgUnitsPerWorldUnit,
                    part.attribute("data-repeat") || _root.attribute("data-repeat"),
                    {pivot[0], pivot[1]}};
    for (int side = 0; side < 4; ++side) {
      // Left and right (0 and 2) are measured along x, bottom and top (1 and 3) along y, so `axis`
      // and `axis + 2` are the two opposite borders that must fit together.
      int axis = side % 2;
      if (border[side] < 0 || border[axis] + border[axis + 2] > size[axis]) {
        Fail(part, "'data-border' does not fit the picture");
      }
      // From SVG units to pixels, cutting off the fraction: 10 of 90 units on 113 pixels is 12.55
      // and becomes 12.
      picture.border[side] = static_cast<int>(border[side] * pixels[axis] / size[axis]);
    }
    return picture;
  }

  std::string _text;
  pugi::xml_document _document;
  pugi::xml_node _root;
};

}  // namespace

Rasteriser::Rasteriser(const Path& paletteFile, const Path& illustrationsDir)
    : _illustrations(illustrationsDir) {
  InSource(paletteFile, 1, [&] {
    Json palette = Json::ParseYaml(ReadTextFile(paletteFile));
    for (const auto& [name, colour] : palette.Members()) _palette[name] = colour.AsText();
    // Covers what drawings depend on besides their own source: the palette's content and the state
    // of the illustration package.
    _fingerprint = Sha256(AsBytes(palette.Dump() + _illustrations.Fingerprint()));
  });
}

std::string Rasteriser::WithColours(const std::string& svg) const {
  constexpr char NameLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
  std::string result;
  for (size_t at = 0, end; at < svg.size(); at = end) {
    // A dollar sign before anything but a letter is plain text. At the very end of the string the
    // next character reads as the terminating zero, so it is copied as well.
    if (svg[at] != '$' || !std::isalpha(static_cast<uint8_t>(svg[at + 1]))) {
      // Comments are copied as they are, so a name in one need not be in the palette. If the
      // comment is never closed, `end` is npos, which copies the rest and ends the loop.
      end = svg.compare(at, 4, "<!--") == 0 ? svg.find("-->", at) : at + 1;
      result.append(svg, at, end - at);
      continue;
    }
    // Takes the longest run of name letters: "$sky-dark" is one name, not "$sky" with a suffix.
    end = svg.find_first_not_of(NameLetters, at + 1);
    std::string name = svg.substr(at + 1, end - at - 1);
    if (!_palette.contains(name)) {
      std::vector<std::string> names;
      for (const auto& colour : _palette) names.push_back(colour.first);
      throw Json::Error(fmt::format("unknown colour '{}'{}", name, DidYouMean(name, names)),
                        LineAt(svg, at));
    }
    result += _palette.at(name);
  }
  return result;
}

std::vector<Picture> Rasteriser::FromSvg(const std::string& name, const std::string& svg) const {
  return Drawing(WithColours(svg), _illustrations).Pictures(name);
}

Picture Rasteriser::FromIllustration(const std::string& name) const {
  // The drawing has a viewBox but no size, so it is fitted into this square with its proportions
  // kept, and centred. With as many pixels per unit as the square has pixels, it is one world unit
  // wide.
  Vec2Int pixels(IllustrationPixels);
  return {IllustrationPrefix + name, Draw(_illustrations.Svg(name), pixels, pixels),
          IllustrationPixels};
}

Picture Rasteriser::FromPng(const std::string& name, ByteView png) {
  ByteReader reader(png);
  auto read = [](void* closure, uint8_t* target, unsigned count) {
    auto& source = *static_cast<ByteReader*>(closure);
    // Too few bytes left means a truncated file; the error makes Cairo give up decoding.
    if (source.Remaining() < count) return CAIRO_STATUS_READ_ERROR;
    std::ranges::copy(source.Take(count), target);
    return CAIRO_STATUS_SUCCESS;
  };
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> decoded(
      cairo_image_surface_create_from_png_stream(read, &reader), cairo_surface_destroy);
  // Cairo reports failure through the status of the surface it returns, not through a null
  // pointer.
  if (cairo_surface_status(decoded.get())) throw DecodeError("not a PNG file");

  Surface surface(cairo_image_surface_get_width(decoded.get()),
                  cairo_image_surface_get_height(decoded.get()));
  // A PNG without alpha may decode to another pixel format; painting it onto a Surface brings it
  // into the ARGB words that ToImage reads.
  cairo_set_source_surface(surface.Context(), decoded.get(), 0, 0);
  cairo_paint(surface.Context());
  return {name, surface.ToImage()};
}

Bytes EncodePng(const Image& image) {
  Surface surface(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* pixel = image.At(0, y);
    for (uint32_t& word : std::span(surface.RowFromBottom(y), image.width)) {
      // Alpha is widened first, as 128 or more shifted by 24 would not fit a signed int.
      word = uint32_t{pixel[3]} << 24 | pixel[0] << 16 | pixel[1] << 8 | pixel[2];
      pixel += Image::PixelSize;
    }
  }
  // Tells Cairo that the pixels were changed behind its back, before it reads them again.
  cairo_surface_mark_dirty(surface.Get());
  Bytes png;
  // Cairo delivers the file in pieces, so each call appends to what is there.
  auto write = [](void* closure, const uint8_t* source, unsigned count) {
    Append(*static_cast<Bytes*>(closure), {source, count});
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(surface.Get(), write, &png);
  return png;
}

}  // namespace tools
