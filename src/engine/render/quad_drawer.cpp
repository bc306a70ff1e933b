#include "engine/render/quad_drawer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/light_map.h"

namespace grubbin {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 effects;
uniform vec4 lightUv;
out vec2 vUv;
out vec2 vLightUv;
out vec2 vEffects;
flat out vec4 vColor;

void main() {
  gl_Position = vec4(position, 0.0, 1.0);
  vUv = uv;
  vLightUv = mix(lightUv.xy, lightUv.zw, position * 0.5 + 0.5);
  vEffects = effects;
  vColor = color;
#if LIT
  vColor.rgb *= float(LIGHT_RANGE);
#endif
})";

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform highp sampler2D picture;
uniform highp sampler2D light;
in vec2 vUv;
in vec2 vLightUv;
in vec2 vEffects;
flat in vec4 vColor;
out vec4 result;

void main() {
  result = texture(picture, vUv);
#if EFFECTS
  float grey = dot(result.rgb, vec3(0.24, 0.47, 0.09));
  result.rgb = mix(vec3(grey), result.rgb, clamp(vEffects.y * 60.0 + 0.5, 0.0, 1.0));
  result.rgb = mix(result.rgb, vec3(result.a), vEffects.x * 0.85);
#endif
  result *= vColor;
#if LIT
  result.rgb = min(result.rgb * texture(light, vLightUv).rgb, result.a);
#endif
})";

constexpr int kLightUnit = 1;

std::size_t ProgramIndex(QuadList::Shading shading) { return shading.lit * 2 + shading.effects; }

void Attach(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint BuildProgram(QuadList::Shading shading) {
  const std::string head =
      fmt::format("#version 300 es\n#define LIT {:d}\n#define EFFECTS {:d}\n#define LIGHT_RANGE {}\n", shading.lit,
                  shading.effects, LightMap::kRange);
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, head + kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, head + kFragmentShader);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("The graphics driver rejects a shader: {}", log.data()));
  }
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "light"), kLightUnit);
  return program;
}

// GL takes offsets into a buffer in the shape of pointers.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void DeclareAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(QuadList::Vertex), Offset(offset));
}

void Scissor(Rect pixels) {
  const Vec2i min(glm::round(pixels.min));
  const Vec2i size = glm::max(Vec2i(glm::round(pixels.max)) - min, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(min.x, min.y, size.x, size.y);
}

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

QuadDrawer::QuadDrawer() {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  DeclareAttribute(0, 2, GL_FLOAT, offsetof(QuadList::Vertex, position));
  DeclareAttribute(1, 2, GL_FLOAT, offsetof(QuadList::Vertex, uv));
  DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(QuadList::Vertex, color));
  DeclareAttribute(3, 2, GL_FLOAT, offsetof(QuadList::Vertex, hurted));
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

QuadDrawer::~QuadDrawer() {
  for (const GLuint program : programs_) glDeleteProgram(program);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void QuadDrawer::Begin(Rect viewport, Color background) {
  viewport_ = viewport;
  glViewport(viewport.min.x, viewport.min.y, viewport.Size().x, viewport.Size().y);
  glDisable(GL_SCISSOR_TEST);
  if (viewport.min != Vec2(0)) {
    Clear(kBlack);
    Scissor(viewport);
  }
  Clear(background);
}

void QuadDrawer::SetLight(const LightMap& light, Rect view) {
  const Image& cells = light.Cells();
  glActiveTexture(GL_TEXTURE0 + kLightUnit);
  if (light_ && light_->Width() == cells.Width() && light_->Height() == cells.Height()) {
    light_->Write(cells);
  } else {
    light_ = std::make_unique<GlTexture>(cells);
  }
  glActiveTexture(GL_TEXTURE0);
  const Rect area = light.Area();
  lightUv_ = {(view.min - area.min) / area.Size(), (view.max - area.min) / area.Size()};
}

void QuadDrawer::Draw(const QuadList& quads, Rect view) {
  const std::span vertices = quads.Vertices();
  ReserveIndices(vertices.size() / 4);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);

  std::optional<QuadList::Shading> shading;
  for (const QuadList::Run& run : quads.Runs()) {
    if (shading != run.state.shading) Use(shading.emplace(run.state.shading));
    if (run.state.clip) {
      Clip(*run.state.clip, view);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, run.state.texture);
    glDrawElements(GL_TRIANGLES, run.quadCount * 6, GL_UNSIGNED_INT, Offset(run.firstQuad * 6 * sizeof(GLuint)));
  }
  if (light_ && !vertices.empty()) WarmUp();
}

void QuadDrawer::ReleaseDeletedTextures() {
  const auto built = std::ranges::find_if(programs_, [](GLuint program) { return program != 0; });
  if (built == programs_.end()) return;
  glUseProgram(*built);
  glBindTexture(GL_TEXTURE_2D, 0);
  Scissor({});
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Drivers compile a shader when it first draws. Better with the first lit frame, behind a fade, than at the first hit.
void QuadDrawer::WarmUp() {
  for (const bool lit : {false, true}) {
    for (const bool effects : {false, true}) {
      if (programs_[ProgramIndex({lit, effects})] != 0) continue;
      Use({lit, effects});
      Scissor({});
      glDrawArrays(GL_TRIANGLES, 0, 3);
    }
  }
}

void QuadDrawer::ReserveIndices(std::size_t quadCount) {
  if (quadCount <= indexedQuads_) return;
  indexedQuads_ = quadCount * 2;
  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < indexedQuads_; ++quad) {
    for (const GLuint corner : {0, 1, 2, 2, 1, 3}) indices.push_back(quad * 4 + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void QuadDrawer::Use(QuadList::Shading shading) {
  const std::size_t index = ProgramIndex(shading);
  GLuint& program = programs_[index];
  if (program == 0) program = BuildProgram(shading);
  glUseProgram(program);
  if (!shading.lit || programLightUv_[index] == lightUv_) return;
  programLightUv_[index] = lightUv_;
  glUniform4f(glGetUniformLocation(program, "lightUv"), lightUv_.min.x, lightUv_.min.y, lightUv_.max.x, lightUv_.max.y);
}

void QuadDrawer::Clip(Rect clip, Rect view) const {
  const auto toPixels = [&](Vec2 point) {
    return viewport_.min + glm::clamp((point - view.min) / view.Size(), 0.0f, 1.0f) * viewport_.Size();
  };
  Scissor({toPixels(clip.min), toPixels(clip.max)});
}

}  // namespace grubbin
