// Pictures every store needs from the start.
#include "PictureGen.h"

KV_PICTURE_SET(basics) {
  // An empty one-pixel picture: what a plain advisor message passes.
  kvgen::Add("Container", "picNada", 1, 1, [](QPainter& p, int, int) { p.fillRect(0, 0, 1, 1, Qt::black); });
  // Backdrop tile (accepted by the backdrop painter and not drawn).
  kvgen::Add("Container", "TBG", 16, 16, [](QPainter& p, int w, int h) { p.fillRect(0, 0, w, h, Qt::black); });
}
