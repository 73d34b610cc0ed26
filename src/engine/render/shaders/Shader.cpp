#include "engine/render/shaders/Shader.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/tasks/Phase.h"

namespace engine {
namespace {

constexpr std::string_view Textured = "vec4 Shade() { return texture(_MainTex, uv) * tint; }";

ShaderValues globals;

const FrameStep forgetGlobals(Phase::Shutdown, [] { globals = {}; });

const AssetLoader loader(Shader::Kind, [](const AssetSource& source) -> std::shared_ptr<Asset> {
  return std::make_shared<Shader>(AsText(source.Read()), source.pack->name);
});

BuiltInAsset BuiltIn(std::string_view name, std::string source) {
  return {Shader::Kind, name, [source] { return std::make_shared<Shader>(source); }};
}

const BuiltInAsset builtIns[] = {
    {Shader::Kind, "Sprite", Shader::Default},
    BuiltIn("Additive", fmt::format("#pragma blend Additive\n{}", Textured)),
    BuiltIn("Multiply", fmt::format("#pragma blend Multiply\n{}", Textured)),
    BuiltIn("Silhouette", "vec4 Shade() { return tint * texture(_MainTex, uv).a; }"),
    BuiltIn("Greyscale", R"(
      uniform float _Amount = 1.0;
      vec4 Shade() {
        vec4 texel = texture(_MainTex, uv);
        vec3 grey = vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11)));
        return vec4(mix(texel.rgb, grey, _Amount), texel.a) * tint;
      })"),
    // A sky of four colours from the top down, blended softly into each other.
    BuiltIn("SkyGradient", R"(
      uniform vec4 _ColorTop = vec4(0.16, 0.14, 0.36, 1.0);
      uniform vec4 _ColorMidTop = vec4(0.33, 0.27, 0.6, 1.0);
      uniform vec4 _ColorMidBot = vec4(0.72, 0.5, 0.75, 1.0);
      uniform vec4 _ColorBot = vec4(0.98, 0.8, 0.62, 1.0);
      vec4 Shade() {
        float t = clamp(uv.y, 0.0, 1.0);
        vec4 low = mix(_ColorBot, _ColorMidBot, smoothstep(0.0, 0.4, t));
        vec4 high = mix(_ColorMidTop, _ColorTop, smoothstep(0.6, 1.0, t));
        return Premultiply(mix(low, high, smoothstep(0.3, 0.7, t)));
      })"),
};

// What follows `start` in the line, if it begins so.
std::optional<std::string_view> After(std::string_view line, std::string_view start) {
  if (!line.starts_with(start)) return std::nullopt;
  return Trim(line.substr(start.size(), line.find("//") - start.size()));
}

template <class Mode>
Mode ParseMode(std::string_view name) {
  if (auto mode = ParseEnum<Mode>(name)) return *mode;
  throw DecodeError(fmt::format("'{}' is not a {}", name, ShortName(typeid(Mode))));
}

// "0.5", "vec4(1)" or "vec2(1.0, 0.0)".
std::vector<float> ParseNumbers(std::string_view text) {
  bool isVector = text.ends_with(')');
  if (isVector) text = text.substr(text.find('(') + 1, text.size() - text.find('(') - 2);
  std::vector<float> numbers;
  for (const std::string& piece : Split(text, ',')) {
    auto number = ParseNumber<float>(Trim(piece));
    if (!number) throw DecodeError(fmt::format("A uniform's default, '{}', is no number", piece));
    numbers.push_back(*number);
  }
  if (isVector && numbers.size() == 1) numbers.resize(4, numbers.front());
  return numbers;
}

}  // namespace

Shader::Shader(std::string_view source, std::string_view pack) : _source(source) {
  _defaults.SetTexture("_MainTex", nullptr);
  _defaults.SetVector("_MainTexTiling", {1, 1, 0, 0});
  _defaults.SetColor("_Color", Color::White);
  Read(source, pack);
  if (!_vertexCode.empty()) _vertexCode = _uniforms + _vertexCode;
  _codeHash = std::hash<std::string>()(_code + _vertexCode);
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  return Assets::Exists<Shader>(name) ? Assets::Load<Shader>(name) : nullptr;
}

const std::shared_ptr<Shader>& Shader::Default() {
  static const auto shader = std::make_shared<Shader>(Textured);
  return shader;
}

ShaderValues& Shader::Globals() { return globals; }

void Shader::Read(std::string_view source, std::string_view pack) {
  for (const std::string& whole : Split(source, '\n')) {
    std::string_view line = Trim(whole);
    std::string& code = _inVertex ? _vertexCode : _code;
    if (line == "#pragma vertex" || line == "#pragma pixel") {
      _inVertex = line == "#pragma vertex";
    } else if (auto blend = After(line, "#pragma blend ")) {
      _blend = ParseMode<BlendMode>(*blend);
    } else if (auto depth = After(line, "#pragma depth ")) {
      _depth = ParseMode<DepthMode>(*depth);
    } else if (auto name = After(line, "#include ")) {
      Read(Assets::Load<Shader>(ReplaceAll(*name, "\"", ""), pack)->_source, pack);
    } else if (auto declaration = After(line, "uniform ")) {
      ReadUniform(declaration->substr(0, declaration->find(';')));
    } else {
      code += line;
    }
    code += '\n';
  }
}

// GLSL ES gives uniforms no initial values, so they are taken out and kept here.
void Shader::ReadUniform(std::string_view declaration) {
  size_t equals = declaration.find('=');
  std::string_view typeAndName = Trim(declaration.substr(0, equals));
  if (Contains(typeAndName, ",")) throw DecodeError("Declare one uniform to a line");
  std::string_view name = Trim(typeAndName.substr(0, typeAndName.find('[')));
  name.remove_prefix(name.rfind(' ') + 1);

  std::vector<float> numbers;
  if (equals != declaration.npos) numbers = ParseNumbers(Trim(declaration.substr(equals + 1)));
  _defaults.SetNumbers(name, numbers);
  // Either part may read any of them.
  std::string uniform = fmt::format("uniform {};", typeAndName);
  _code += uniform;
  _uniforms += uniform + '\n';
}

}  // namespace engine
