/*
 * Creates, fills and frees one OpenGL texture, with a single level of fixed size that Write
 * overwrites in place.
 */
#include "engine/render/gl_texture.h"

#include <epoxy/gl.h>

namespace grubbin {

GlTexture::GlTexture(int width, int height, TextureFilter filter) : width_(width), height_(height) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  // Immutable storage cannot be resized or respecified later, so Write may only replace texels
  // inside width by height.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  const GLint mode = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::GlTexture(const Image& image, TextureFilter filter) : GlTexture(image.Width(), image.Height(), filter) {
  Write(image);
}

GlTexture::~GlTexture() { glDeleteTextures(1, &id_); }

int GlTexture::LargestSide() {
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return side;
}

void GlTexture::Write(const Image& image, int x, int y) {
  glBindTexture(GL_TEXTURE_2D, id_);
  // Rows are width times 4 bytes, which fits GL's default unpack alignment of 4 with no padding.
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                  image.Pixels().data());
}

}  // namespace grubbin
