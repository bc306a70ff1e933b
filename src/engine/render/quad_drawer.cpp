/*
 * Draws the quads of a QuadList on the bound framebuffer with OpenGL, in two passes that share one
 * depth scale. Draw first lays the depth of the opaque covers, then paints the quads from back to
 * front, so pixels behind a later cover fail the depth test. Both passes draw through one index
 * buffer. Begin has to come before Draw, since clips are turned into pixels by the viewport it
 * stores, and SetLight before a Draw with lit runs, since Use hands its light rectangle to the
 * shaders.
 */
#include "engine/render/quad_drawer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/light_map.h"

namespace grubbin {
namespace {

// gl_VertexID is the value from the index buffer, so a run that starts at quad 10 still gets the
// depths of quads 10 and up. LIGHT_RANGE goes through float() because GLSL ES does not convert a
// whole number by itself.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 effects;
uniform vec4 lightUv;
uniform float depthStep;
out vec2 vUv;
out vec2 vLightUv;
out vec2 vEffects;
flat out vec4 vColor;

void main() {
  // Each quad a step nearer than the one before; a cover lies half a step behind its own quad.
  gl_Position = vec4(position, 1.0 - 2.0 * float(gl_VertexID / 4 + 1) * depthStep, 1.0);
  vUv = uv;
  vLightUv = mix(lightUv.xy, lightUv.zw, position * 0.5 + 0.5);
  vEffects = effects;
  vColor = color;
#if LIT
  vColor.rgb *= float(LIGHT_RANGE);
#endif
})";

// Colours are premultiplied, so the flash mixes towards result.a, which is white at that alpha.
// The fill's edge is 1/60 unit wide: grey at -1/120, in colour from 1/120. The last min keeps
// brightened colour from exceeding its alpha.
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

// The half step puts a cover behind its own quad, which therefore passes GL_LESS, yet in front of
// the quad before, which fails it.
constexpr const char* kCoverVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in float quad;
uniform float depthStep;

void main() {
  gl_Position = vec4(position, 1.0 - 2.0 * (quad + 0.5) * depthStep, 1.0);
})";

constexpr const char* kCoverFragmentShader = R"(
void main() {
})";

// Pictures keep unit 0, which the picture sampler reads by default as its uniform is never set.
constexpr int kLightUnit = 1;

// Lit without effects is 2, both together 3; the per-program arrays share this order.
std::size_t ProgramIndex(QuadList::Shading shading) { return shading.lit * 2 + shading.effects; }

// A shader marked for deletion lives on while it is attached, and so goes with its program.
void Attach(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

// The head goes in front of both sources because #version has to come first. Throws with the
// driver's log, cut to what the array holds.
GLuint Link(const std::string& head, const char* vertexShader, const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, head + vertexShader);
  Attach(program, GL_FRAGMENT_SHADER, head + fragmentShader);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("The graphics driver rejects a shader: {}", log.data()));
  }
  return program;
}

// Leaves the new program in use. The sampler's unit is set just once, as a program keeps its
// uniforms; where the light is unused its location may be -1, which GL ignores.
GLuint BuildProgram(QuadList::Shading shading) {
  const std::string head =
      fmt::format("#version 300 es\n#define LIT {:d}\n#define EFFECTS {:d}\n#define LIGHT_RANGE {}\n", shading.lit,
                  shading.effects, LightMap::kRange);
  const GLuint program = Link(head, kVertexShader, kFragmentShader);
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "light"), kLightUnit);
  return program;
}

// GL takes offsets into a buffer in the shape of pointers.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Records into the vertex array and from the vertex buffer bound at the time. Types other than
// float are normalised, so a colour byte of 255 reads as 1.
template <class Vertex>
void DeclareAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), Offset(offset));
}

// Replaces the storage but keeps the buffer's name, so the attributes declared on it stay valid.
template <class Vertex>
void Upload(GLuint buffer, const std::vector<Vertex>& vertices) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
}

// Six indices of four bytes make a quad: the tenth after the first starts at byte 240.
void DrawQuads(int first, int count) {
  glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_INT, Offset(first * 6 * sizeof(GLuint)));
}

// Rounds the edges rather than the size, so areas that share an edge meet without gap or overlap:
// 10.4 to 20.6 becomes 10 with a width of 11. A negative size would be a GL error and leave the
// former scissor in place.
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
  glGenBuffers(1, &indexBuffer_);
  glGenVertexArrays(1, &coverArray_);
  glBindVertexArray(coverArray_);
  glGenBuffers(1, &coverBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, coverBuffer_);
  // The index buffer's binding belongs to the vertex array, so it is bound once for each of the
  // two.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  using Cover = QuadList::Cover;
  DeclareAttribute<Cover>(0, 2, GL_FLOAT, offsetof(Cover, position));
  DeclareAttribute<Cover>(1, 1, GL_FLOAT, offsetof(Cover, quad));

  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  using Vertex = QuadList::Vertex;
  DeclareAttribute<Vertex>(0, 2, GL_FLOAT, offsetof(Vertex, position));
  DeclareAttribute<Vertex>(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  DeclareAttribute<Vertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  DeclareAttribute<Vertex>(3, 2, GL_FLOAT, offsetof(Vertex, hurted));
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  // For premultiplied colour; a quad whose alpha is 0 simply adds its light.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LESS);
}

// Needs the GL context still current. Programs never built are 0, which GL ignores.
QuadDrawer::~QuadDrawer() {
  for (const GLuint program : programs_) glDeleteProgram(program);
  glDeleteProgram(coverProgram_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &coverBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteVertexArrays(1, &coverArray_);
}

void QuadDrawer::Begin(Rect viewport, Color background) {
  viewport_ = viewport;
  glViewport(viewport.min.x, viewport.min.y, viewport.Size().x, viewport.Size().y);
  // A clear obeys the scissor, not the viewport, and the last draw may have left one on.
  glDisable(GL_SCISSOR_TEST);
  if (viewport.min != Vec2(0)) {
    Clear(kBlack);
    Scissor(viewport);
  }
  Clear(background);
}

void QuadDrawer::SetLight(const LightMap& light, Rect view) {
  const Image& cells = light.Cells();
  // The light's texture is handled on its own unit; unit 0 has to be active again afterwards,
  // since Draw binds pictures to the active one.
  glActiveTexture(GL_TEXTURE0 + kLightUnit);
  if (light_ && light_->Width() == cells.Width() && light_->Height() == cells.Height()) {
    light_->Write(cells);
  } else {
    light_ = std::make_unique<GlTexture>(cells);
  }
  glActiveTexture(GL_TEXTURE0);
  const Rect area = light.Area();
  // With a map over 0 to 20 and a view of 5 to 15, this is 0.25 to 0.75.
  lightUv_ = {(view.min - area.min) / area.Size(), (view.max - area.min) / area.Size()};
}

void QuadDrawer::Draw(const QuadList& quads, Rect view) {
  const std::vector<QuadList::Vertex>& vertices = quads.Vertices();
  ReserveIndices(vertices.size() / 4);
  // The extra one keeps the nearest quad off the near plane. Three quads give 0.25: quads at 0.5,
  // 0 and -0.5, their covers at 0.75, 0.25 and -0.25.
  depthStep_ = 1.0f / static_cast<float>(vertices.size() / 4 + 1);
  // Most of a chamber's ground lies under other ground. What the covers hide, the depth test drops before the
  // fragment stage runs, and a fully opaque pixel would have replaced it anyway, so nothing looks different.
  glEnable(GL_DEPTH_TEST);
  DrawCovers(quads, view);
  // Each quad is nearer than those before it, so testing against the covers is enough.
  glDepthMask(GL_FALSE);

  glBindVertexArray(vertexArray_);
  Upload(vertexBuffer_, vertices);
  // Starts empty, so the first run always calls Use, whatever program the covers or a warm-up left
  // current.
  std::optional<QuadList::Shading> shading;
  for (const QuadList::Run& run : quads.Runs()) {
    if (shading != run.state.shading) Use(shading.emplace(run.state.shading));
    ClipTo(run.state.clip, view);
    glBindTexture(GL_TEXTURE_2D, run.state.texture);
    DrawQuads(run.firstQuad, run.quadCount);
  }
  glDisable(GL_DEPTH_TEST);
  if (light_ && !vertices.empty()) WarmUp();
}

void QuadDrawer::DrawCovers(const QuadList& quads, Rect view) {
  // The depth clear obeys both the depth mask and the scissor. It has to happen even without
  // covers, or the last list's depths would cut holes in this one.
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_DEPTH_BUFFER_BIT);
  if (quads.Covers().empty()) return;
  if (coverProgram_ == 0) coverProgram_ = Link("#version 300 es\n", kCoverVertexShader, kCoverFragmentShader);
  glUseProgram(coverProgram_);
  glUniform1f(glGetUniformLocation(coverProgram_, "depthStep"), depthStep_);
  glBindVertexArray(coverArray_);
  Upload(coverBuffer_, quads.Covers());
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  for (const QuadList::CoverRun& run : quads.CoverRuns()) {
    ClipTo(run.clip, view);
    DrawQuads(run.firstCover, run.coverCount);
  }
  // Begin's clears obey this mask too.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Any built program will do, since the empty scissor keeps every pixel; without one, nothing has
// been drawn yet.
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

// Indices are the same for every list, so they only ever grow, to double the need: 100 quads
// reserve 200. Writes through the bound vertex array, and either of the two will do, as both hold
// this buffer.
void QuadDrawer::ReserveIndices(std::size_t quadCount) {
  if (quadCount <= indexedQuads_) return;
  indexedQuads_ = quadCount * 2;
  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < indexedQuads_; ++quad) {
    // Two triangles sharing the diagonal from bottom right to top left; quad 2 gets 8, 9, 10 and
    // 10, 9, 11.
    for (const GLuint corner : {0, 1, 2, 2, 1, 3}) indices.push_back(quad * 4 + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void QuadDrawer::Use(QuadList::Shading shading) {
  const std::size_t index = ProgramIndex(shading);
  GLuint& program = programs_[index];
  if (program == 0) program = BuildProgram(shading);
  glUseProgram(program);
  // Uniforms go to the program in use, hence after glUseProgram. The stored steps start at 0,
  // which no list's step equals, so a new program always gets its value.
  if (std::exchange(programDepthStep_[index], depthStep_) != depthStep_)
    glUniform1f(glGetUniformLocation(program, "depthStep"), depthStep_);
  if (!shading.lit || programLightUv_[index] == lightUv_) return;
  programLightUv_[index] = lightUv_;
  glUniform4f(glGetUniformLocation(program, "lightUv"), lightUv_.min.x, lightUv_.min.y, lightUv_.max.x, lightUv_.max.y);
}

// With a view from 0 to 10 on pixels 100 to 900, a clip from 2.5 to 20 becomes 300 to 900. One
// wholly outside the view shrinks to no width or height, and nothing is drawn.
void QuadDrawer::ClipTo(const std::optional<Rect>& clip, Rect view) const {
  if (!clip) return glDisable(GL_SCISSOR_TEST);
  const auto toPixels = [&](Vec2 point) {
    return viewport_.min + glm::clamp((point - view.min) / view.Size(), 0.0f, 1.0f) * viewport_.Size();
  };
  Scissor({toPixels(clip->min), toPixels(clip->max)});
}

}  // namespace grubbin
