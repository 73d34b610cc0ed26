/*
 * Builds a small asset pack in the data folder, registers it as a catalog, and checks by rendered
 * pixels that sprites and shaders load from it. The fixture's constructor writes the pack file and
 * then adds the catalog, so both tests start from the same four entries.
 */
#include "engine/render/shaders/Shader.h"
#include "support/RenderTest.h"

namespace {

class PackedAssetsTest : public RenderTest {
 protected:
  PackedAssetsTest() : RenderTest({40, 40}) {
    // Two columns; the right one is red below and green above.
    Bytes pixels{0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 255, 0, 255};
    auto shader = [](std::string name, std::string_view code) {
      return PackEntry{name, "shader", {}, {code.begin(), code.end()}};
    };
    std::vector<PackEntry> entries{
        {"atlas", "texture", Json::ParseYaml("{width: 2, height: 2}"), CompressLzf(pixels)},
        {"art/post", "sprite",
         Json::ParseYaml(
             "{texture: atlas, rect: [1, 0, 1, 2], pivot: [0, 0.5], pixelsPerUnit: 1}")},
        shader("Book/Common", "uniform float _Glow = 0.5;\n#pragma blend Additive"),
        shader("Book/Glow", "#include \"Book/Common\"\nvec4 Shade() { return vec4(_Glow); }"),
    };
    PackInfo pack{.name = "farm", .file = "farm.pack", .shipped = true};
    // Groups the entry names by kind, so the catalog lists the same entries that the file holds.
    for (const PackEntry& entry : entries) pack.entries[entry.kind].push_back(entry.name);
    ReplaceFile(DataFolder() / pack.file, Pack::Encode(entries));
    Assets::AddCatalog("farm", {{pack}}, DataFolder());
  }
};

TEST_F(PackedAssetsTest, ShowsASpriteUprightAtItsPivot) {
  LoadYaml("[{name: Post, components: [Camera: {size: 1}, SpriteRenderer: {sprite: post}]}]");
  Image frame = Frame();
  // At 20 pixels to a unit, the pivot at the left edge puts the one-unit-wide sprite on columns 20
  // to 39, so column 15 stays background.
  EXPECT_THAT(frame.At(35, 5), IsColor(Color{1, 0, 0}));
  EXPECT_THAT(frame.At(35, 35), IsColor(Color{0, 1, 0}));
  EXPECT_THAT(frame.At(15, 5), IsColor(Color::Black));
}

TEST_F(PackedAssetsTest, AShaderTakesOverWhatItIncludes) {
  LoadYaml(R"([{name: Light, components: [Camera: {size: 0.5, background: "#400000"},
                                          SpriteRenderer: {sprite: white, material: {shader: Book/Glow}}]}])");
  // Additive blending and the default _Glow both come from the included Book/Common: 0x40 / 255 +
  // 0.5 is about 0.75 in red.
  EXPECT_THAT(Frame().At(20, 20), IsColor(Color{0.75f, 0.5f, 0.5f}));
  EXPECT_EQ(Shader::Find("Book/Missing"), nullptr);
}

}  // namespace
