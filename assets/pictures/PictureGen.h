// The picture generator: each file of this folder registers painters that draw
// one named picture at its pixel size. The build runs them all and packs the
// result, with the hand-written SVGs of the store folders, into pictures.rcc.
#pragma once

#include <QPainter>
#include <QString>
#include <functional>
#include <vector>

namespace kvgen {

using Painter = std::function<void(QPainter&, int width, int height)>;

struct PictureSpec {
  QString store;  // "Container" or "Container2"
  QString name;   // the game's name of the picture
  int width;
  int height;
  Painter paint;
};

std::vector<PictureSpec>& Registry();

// Add one picture (call inside a KV_PICTURE_SET block).
inline void Add(const QString& store, const QString& name, int w, int h, Painter paint) {
  Registry().push_back({store, name, w, h, std::move(paint)});
}

struct SetRegistration {
  explicit SetRegistration(void (*fn)()) { fn(); }
};

#define KV_PICTURE_SET(ident)                                        \
  static void kvPictureSet_##ident();                               \
  static ::kvgen::SetRegistration kvPictureSetReg_##ident(&kvPictureSet_##ident); \
  static void kvPictureSet_##ident()

}  // namespace kvgen
