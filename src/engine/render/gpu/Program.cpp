/*
 * Builds a shader program by wrapping a material's own code in fixed vertex and fragment code,
 * with defines that choose the variant. The constructor puts the text together, has `Attach`
 * compile both stages, links them, and then either lists the active uniforms or throws with the
 * driver's message. The material's fragment code supplies `Shade`, and its vertex code, if any,
 * supplies `Place`. An OpenGL context must be current throughout, and a successful construction
 * leaves the new program in use.
 */
#include "engine/render/gpu/Program.h"

#include <fmt/core.h>

#include "engine/render/Material.h"

namespace engine::gpu {
namespace {

// Full precision is the faster one on a software rasteriser.
constexpr const char* Preamble = R"(#version 300 es
precision highp float;
precision highp sampler2D;
)";

// The linker drops whatever a shader does not read.
constexpr const char* VertexCode = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inUv2;
uniform mat4 worldToClip;
uniform vec4 _MainTexTiling, _Color;
out vec2 uv, uv2, clipPosition;
out vec3 worldPosition;
out vec4 tint, vertexColor;
#if PLACES
vec3 Place(vec3 position);
#endif
void main() {
#if PLACES
  vec3 position = Place(inPosition);
#else
  vec3 position = inPosition;
#endif
  gl_Position = worldToClip * vec4(position, 1);
  clipPosition = gl_Position.xy / gl_Position.w;
  worldPosition = position;
  uv = inUv * _MainTexTiling.xy + _MainTexTiling.zw;
  uv2 = inUv2;
  vertexColor = inColor;
  vec4 color = inColor * _Color;
  tint = vec4(color.rgb * color.a, color.a);
}
)";

constexpr const char* FragmentCode = R"(
in vec2 uv, uv2, clipPosition;
in vec3 worldPosition;
in vec4 vertexColor;
#if TINTED
in vec4 tint;
#else
const vec4 tint = vec4(1);
#endif
uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling, _Color;
uniform vec2 targetSize;
uniform float time, alphaCutoff;
#if CUT_OUT
uniform sampler2D _MaskTex;
// From the pixel's place on the target to its place on the mask's picture: scale, then offset.
uniform vec4 maskPlace;
uniform float maskCutoff;
#endif
out vec4 shaded;
vec4 Premultiply(vec4 color) { return vec4(color.rgb * color.a, color.a); }
vec4 Shade();
void main() {
  shaded = Shade();
#if !PLAIN_COPY && !SOLID
  // Keeps Mesa 22 off its fast path, which mixes up the inputs of shaders that have several.
  shaded = max(shaded, 0.0);
#endif
#if CUTS_OFF
  if (shaded.a < alphaCutoff) discard;
#endif
#if CUT_OUT
  if (texture(_MaskTex, gl_FragCoord.xy * maskPlace.xy + maskPlace.zw).a < maskCutoff) discard;
#endif
}
#line 1
)";

// The colour of the vertices alone: with a single input it may take Mesa's fast path, and it reads
// no texture, which is most of what a large plain rectangle costs there.
constexpr const char* SolidCode = "vec4 Shade() { return tint; }";

}  // namespace

Program::Program(const Material& material, bool tinted, bool cutsOff, bool solid, bool cutOut) {
  const Shader& shader = *material.GetShader();
  // Recognised by comparing code, so another shader with the same text as the default one counts
  // too.
  bool isPlainCopy = !tinted && !solid && shader.Code() == Shader::Default()->Code();
  std::string defines = fmt::format(
      "#define TINTED {:d}\n#define CUTS_OFF {:d}\n#define PLAIN_COPY {:d}\n#define SOLID {:d}\n"
      "#define CUT_OUT {:d}\n",
      tinted, cutsOff, isPlainCopy, solid, cutOut);
  // Keywords go before the fragment code so that its `#if` lines can see them; the vertex stage
  // gets none of them.
  for (const std::string& keyword : material.Keywords()) defines += "#define " + keyword + " 1\n";
  bool places = !shader.VertexCode().empty();
  // PLACES must be defined ahead of `VertexCode`, which declares and calls `Place` only when it is
  // 1.
  Attach(GL_VERTEX_SHADER, fmt::format("{}#define PLACES {:d}\n{}{}", Preamble, places, VertexCode,
                                       places ? "#line 1\n" + shader.VertexCode() : ""));
  Attach(GL_FRAGMENT_SHADER,
         Preamble + defines + FragmentCode + (solid ? std::string(SolidCode) : shader.Code()));
  glLinkProgram(_name);

  GLint linked = 0;
  // A stage that failed to compile makes the link fail as well, so this one check covers both
  // stages and the link.
  glGetProgramiv(_name, GL_LINK_STATUS, &linked);
  if (linked) {
    ListUniforms();
    return;
  }
  char message[1024] = "";
  GLuint stages[2] = {};
  glGetAttachedShaders(_name, std::size(stages), nullptr, stages);
  // Keeps the first log that is not empty; the program's own log is asked for only if neither
  // stage left one.
  for (GLuint stage : stages) {
    if (!*message) glGetShaderInfoLog(stage, sizeof message, nullptr, message);
  }
  if (!*message) glGetProgramInfoLog(_name, sizeof message, nullptr, message);
  // The destructor does not run when a constructor throws, so the name is deleted here, after the
  // logs have been read.
  glDeleteProgram(_name);
  throw DecodeError(fmt::format("The shader '{}' does not compile: {}", shader.Key(), message));
}

// Does not look at the compile result, which comes out at the link.
void Program::Attach(GLenum stage, const std::string& code) {
  GLuint shader = glCreateShader(stage);
  const char* text = code.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(_name, shader);
  // Only marks the shader for deletion: it lives on while attached, so its log can still be read
  // and it goes away with the program.
  glDeleteShader(shader);
}

void Program::ListUniforms() {
  // `glUniform1i` below writes to the program in use, so this must come first.
  Use();
  GLint count = 0;
  glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[128];
    Uniform uniform;
    glGetActiveUniform(_name, i, sizeof name, nullptr, &uniform.count, &uniform.type, name);
    uniform.location = glGetUniformLocation(_name, name);
    // Arrays are reported with an index, so "weights[0]" is kept as "weights"; the location was
    // looked up with the full name.
    uniform.name.assign(name, std::strcspn(name, "["));
    // The size before the push is the sampler's index: the first gets unit 0, the second unit 1.
    // Numbers in between take no unit.
    if (uniform.type == GL_SAMPLER_2D) glUniform1i(uniform.location, _samplers.size());
    (uniform.type == GL_SAMPLER_2D ? _samplers : _numbers).push_back(std::move(uniform));
  }
}

}  // namespace engine::gpu
