#include "renderer.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

namespace enigma {

namespace {
typedef BOOL(WINAPI* SwapInterval)(int);

// Textures whose every pixel is opaque: drawn at full alpha they cover what is below, so
// blending would only read the frame back to give the same pixels.
std::set<GLuint> opaque_textures;

int next_power_of_two(int n) {
  int p = 1;
  while (p < n) p <<= 1;
  return p;
}

// Textures are padded to powers of two, which every GL version takes.
void bind_texture(Image& image, double* u_max, double* v_max) {
  const int tw = next_power_of_two(image.width), th = next_power_of_two(image.height);
  if (!image.texture) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, tw, th, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
    image.texture = name;
    bool opaque = true;
    for (size_t k = 3; k < image.pixels.size() && opaque; k += 4) opaque = image.pixels[k] == 0xFF;
    if (opaque) opaque_textures.insert(name);
  }
  glBindTexture(GL_TEXTURE_2D, image.texture);
  *u_max = double(image.width) / tw;
  *v_max = double(image.height) / th;
}

// Sets the colour; returns whether it is fully opaque.
bool set_color(int color, double alpha) {
  const GLubyte a = GLubyte(std::lround(std::fmax(0, std::fmin(1, alpha)) * 255));
  glColor4ub(GLubyte(color & 0xFF), GLubyte(color >> 8 & 0xFF), GLubyte(color >> 16 & 0xFF), a);
  return a == 0xFF;
}

// Blending costs a read of every covered pixel; an opaque draw gives the same pixels
// without it.
void set_blending(bool needed) {
  if (needed) {
    glEnable(GL_BLEND);
  } else {
    glDisable(GL_BLEND);
  }
}

// A step that draws exactly what the last one drew leaves the shown frame as it is: the
// frame is kept as a list of draws, and only a list that differs from the last shown one
// (or a frame the window lost) goes to GL. Rasterising a frame that is already on the
// screen would otherwise cost most of the game's time while it only waits.
struct DrawCommand {
  enum Kind { begin, fill, image } kind;
  double values[8];  // the viewport, the rectangle or the image's corners
  double alpha;
  int numbers[5];  // client and room sizes and clear colour, or the draw's colour
  Image* picture;
};

// Bit for bit, so that a NaN compares equal to itself.
bool same(const DrawCommand& a, const DrawCommand& b) {
  return a.kind == b.kind && a.picture == b.picture &&
         std::memcmp(a.values, b.values, sizeof a.values) == 0 &&
         std::memcmp(&a.alpha, &b.alpha, sizeof a.alpha) == 0 &&
         std::memcmp(a.numbers, b.numbers, sizeof a.numbers) == 0;
}

std::vector<DrawCommand> frame, shown;

void submit_begin(int client_w, int client_h, const Viewport& port, int room_w, int room_h,
                  int clear_color) {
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

void submit_fill(double x1, double y1, double x2, double y2, int color, double alpha) {
  glDisable(GL_TEXTURE_2D);
  set_blending(!set_color(color, alpha));
  glBegin(GL_QUADS);
  glVertex2d(x1, y1);
  glVertex2d(x2, y1);
  glVertex2d(x2, y2);
  glVertex2d(x1, y2);
  glEnd();
}

void submit_image(Image& image, const double c[8], int color, double alpha) {
  glEnable(GL_TEXTURE_2D);
  double u = 1, v = 1;
  bind_texture(image, &u, &v);
  const bool opaque = set_color(color, alpha) && opaque_textures.count(image.texture) != 0;
  set_blending(!opaque);
  glBegin(GL_QUADS);
  glTexCoord2d(0, 0);
  glVertex2d(c[0], c[1]);
  glTexCoord2d(u, 0);
  glVertex2d(c[2], c[3]);
  glTexCoord2d(u, v);
  glVertex2d(c[4], c[5]);
  glTexCoord2d(0, v);
  glVertex2d(c[6], c[7]);
  glEnd();
  glDisable(GL_TEXTURE_2D);
}

void submit(const DrawCommand& d) {
  switch (d.kind) {
    case DrawCommand::begin:
      submit_begin(d.numbers[0], d.numbers[1],
                   Viewport{int(d.values[0]), int(d.values[1]), int(d.values[2]), int(d.values[3])},
                   d.numbers[2], d.numbers[3], d.numbers[4]);
      break;
    case DrawCommand::fill:
      submit_fill(d.values[0], d.values[1], d.values[2], d.values[3], d.numbers[0], d.alpha);
      break;
    case DrawCommand::image:
      submit_image(*d.picture, d.values, d.numbers[0], d.alpha);
      break;
  }
}

}  // namespace

GlContext::GlContext(HWND window) : window_(window) {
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
  if (auto swap_interval = reinterpret_cast<SwapInterval>(reinterpret_cast<void*>(proc)))
    swap_interval(0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  shown.clear();
}

GlContext::~GlContext() {
  if (rc_) {
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(rc_);
  }
  if (dc_) ReleaseDC(window_, dc_);
}

void GlContext::swap() const {
  if (std::equal(frame.begin(), frame.end(), shown.begin(), shown.end(), same)) return;
  shown.swap(frame);
  show_last_frame();
}

void GlContext::show_last_frame() const {
  if (shown.empty()) return;
  for (const DrawCommand& d : shown) submit(d);
  SwapBuffers(dc_);
}

void graphics_begin_frame(int client_w, int client_h, const Viewport& port, int room_w, int room_h,
                          int clear_color) {
  frame.clear();
  DrawCommand d{};
  d.kind = DrawCommand::begin;
  d.values[0] = port.x;
  d.values[1] = port.y;
  d.values[2] = port.w;
  d.values[3] = port.h;
  d.numbers[0] = client_w;
  d.numbers[1] = client_h;
  d.numbers[2] = room_w;
  d.numbers[3] = room_h;
  d.numbers[4] = clear_color;
  frame.push_back(d);
}

void graphics_fill_rect(double x1, double y1, double x2, double y2, int color, double alpha) {
  DrawCommand d{};
  d.kind = DrawCommand::fill;
  d.values[0] = x1;
  d.values[1] = y1;
  d.values[2] = x2;
  d.values[3] = y2;
  d.alpha = alpha;
  d.numbers[0] = color;
  frame.push_back(d);
}

void graphics_draw_image(Image& image, const double c[8], int color, double alpha) {
  if (image.width <= 0 || image.height <= 0) return;
  DrawCommand d{};
  d.kind = DrawCommand::image;
  std::memcpy(d.values, c, sizeof d.values);
  d.alpha = alpha;
  d.numbers[0] = color;
  d.picture = &image;
  frame.push_back(d);
}

void graphics_draw_image_tiled(Image& image, double x, double y, double xscale, double yscale,
                               bool htiled, bool vtiled, double region_w, double region_h,
                               int color, double alpha) {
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
