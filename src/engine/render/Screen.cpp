/*
 * Keeps a pixel width and height that change only together, to positive values.
 */
#include "engine/render/Screen.h"

namespace eng {

namespace {
int g_w = 1280;
int g_h = 720;
}  // namespace

int Screen::width() { return g_w; }
int Screen::height() { return g_h; }
void Screen::SetSize(int w, int h) {
  if (w <= 0 || h <= 0) return;
  g_w = w;
  g_h = h;
}

}  // namespace eng
