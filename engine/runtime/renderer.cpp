#include "renderer.h"

#include <GL/gl.h>

#include <cmath>

namespace enigma {

namespace {
typedef BOOL(WINAPI* swap_interval_fn)(int);

int next_power_of_two(int n) {
  int p = 1;
  while (p < n) p <<= 1;
  return p;
}

// Textures are padded to powers of two, which every GL version takes.
void bind_texture(image_rgba& image, double* u_max, double* v_max) {
  const int tw = next_power_of_two(image.width), th = next_power_of_two(image.height);
  if (!image.texture) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, tw, th, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, image.pixels.data());
    image.texture = name;
  }
  glBindTexture(GL_TEXTURE_2D, image.texture);
  *u_max = double(image.width) / tw;
  *v_max = double(image.height) / th;
}

void set_color(int color, double alpha) {
  glColor4ub(GLubyte(color & 0xFF), GLubyte(color >> 8 & 0xFF), GLubyte(color >> 16 & 0xFF),
             GLubyte(std::lround(std::fmax(0, std::fmin(1, alpha)) * 255)));
}
}  // namespace

gl_context::gl_context(HWND window) : window_(window) {
  dc_ = GetDC(window);
  if (!dc_) return;
  PIXELFORMATDESCRIPTOR pfd = {};
  pfd.nSize = sizeof pfd;
  pfd.nVersion = 1;
  pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  pfd.iPixelType = PFD_TYPE_RGBA;
  pfd.cColorBits = 24;
  pfd.cAlphaBits = 8;
  pfd.cDepthBits = 24;
  pfd.iLayerType = PFD_MAIN_PLANE;
  const int format = ChoosePixelFormat(dc_, &pfd);
  if (!format || !SetPixelFormat(dc_, format, &pfd)) return;
  rc_ = wglCreateContext(dc_);
  if (!rc_) return;
  if (!wglMakeCurrent(dc_, rc_)) {
    wglDeleteContext(rc_);
    rc_ = nullptr;
    return;
  }
  // The step timer paces the game; waiting for the display as well would halve the rate
  // on a 60 Hz screen whenever a step runs late.
  PROC proc = wglGetProcAddress("wglSwapIntervalEXT");
  if (auto swap_interval = reinterpret_cast<swap_interval_fn>(reinterpret_cast<void*>(proc)))
    swap_interval(0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

gl_context::~gl_context() {
  if (rc_) {
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(rc_);
  }
  if (dc_) ReleaseDC(window_, dc_);
}

void gl_context::swap() const {
  if (dc_) SwapBuffers(dc_);
}

void graphics_begin_frame(int client_w, int client_h, const viewport& port, int room_w,
                          int room_h, int clear_color) {
  glViewport(0, 0, client_w, client_h);
  glDisable(GL_SCISSOR_TEST);
  glClearColor((clear_color & 0xFF) / 255.f, (clear_color >> 8 & 0xFF) / 255.f,
               (clear_color >> 16 & 0xFF) / 255.f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glViewport(port.x, client_h - port.y - port.h, port.w, port.h);
  glEnable(GL_SCISSOR_TEST);
  glScissor(port.x, client_h - port.y - port.h, port.w, port.h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, room_w, room_h, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void graphics_fill_rect(double x1, double y1, double x2, double y2, int color, double alpha) {
  glDisable(GL_TEXTURE_2D);
  set_color(color, alpha);
  glBegin(GL_QUADS);
  glVertex2d(x1, y1);
  glVertex2d(x2, y1);
  glVertex2d(x2, y2);
  glVertex2d(x1, y2);
  glEnd();
}

void graphics_draw_image(image_rgba& image, const double c[8], int color, double alpha) {
  if (image.width <= 0 || image.height <= 0) return;
  glEnable(GL_TEXTURE_2D);
  double u = 1, v = 1;
  bind_texture(image, &u, &v);
  set_color(color, alpha);
  glBegin(GL_QUADS);
  glTexCoord2d(0, 0); glVertex2d(c[0], c[1]);
  glTexCoord2d(u, 0); glVertex2d(c[2], c[3]);
  glTexCoord2d(u, v); glVertex2d(c[4], c[5]);
  glTexCoord2d(0, v); glVertex2d(c[6], c[7]);
  glEnd();
  glDisable(GL_TEXTURE_2D);
}

void graphics_draw_image_tiled(image_rgba& image, double x, double y, double xscale,
                               double yscale, bool htiled, bool vtiled, double region_w,
                               double region_h, int color, double alpha) {
  const double w = image.width * xscale, h = image.height * yscale;
  if (w <= 0 || h <= 0) return;
  double x0 = x, y0 = y;
  if (htiled) x0 = std::fmod(x, w) - (std::fmod(x, w) > 0 ? w : 0);
  if (vtiled) y0 = std::fmod(y, h) - (std::fmod(y, h) > 0 ? h : 0);
  for (double ty = y0; vtiled ? ty < region_h : ty == y0; ty += h) {
    for (double tx = x0; htiled ? tx < region_w : tx == x0; tx += w) {
      const double c[8] = {tx, ty, tx + w, ty, tx + w, ty + h, tx, ty + h};
      graphics_draw_image(image, c, color, alpha);
    }
  }
}

}  // namespace enigma
