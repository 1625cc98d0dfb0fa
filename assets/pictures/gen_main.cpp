// Renders every registered painter and every SVG under the source folder into
// PNG files and writes the resource list pictures.qrc for rcc.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>
#include <set>

#include "PictureGen.h"

namespace kvgen {
std::vector<PictureSpec>& Registry() {
  static std::vector<PictureSpec> r;
  return r;
}
}  // namespace kvgen

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: kv_gen_pictures SOURCE_DIR OUT_DIR\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QString src = QString::fromLocal8Bit(argv[1]);
  const QString out = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(out);
  std::set<QString> written;
  int failures = 0;

  auto save = [&](const QString& store, const QString& name, const QImage& img) {
    const QString key = store + "/" + name;
    if (written.count(key)) {
      std::fprintf(stderr, "kv_gen_pictures: picture %s defined twice\n", qPrintable(key));
      ++failures;
      return;
    }
    QDir().mkpath(out + "/" + store);
    if (!img.save(out + "/" + key + ".png", "PNG")) {
      std::fprintf(stderr, "kv_gen_pictures: cannot write %s\n", qPrintable(key));
      ++failures;
      return;
    }
    written.insert(key);
  };

  // Every picture at its own pixel size and at twice that size ("NAME@2x"),
  // drawn by the same painter on a scaled painter, for screens of a device
  // pixel ratio of 2: the windows keep their pixel layouts and the pictures
  // keep their detail.
  for (const auto& spec : kvgen::Registry()) {
    for (int scale : {1, 2}) {
      QImage img(spec.width * scale, spec.height * scale, QImage::Format_ARGB32_Premultiplied);
      img.fill(Qt::transparent);
      {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(scale, scale);
        spec.paint(p, spec.width, spec.height);
      }
      save(spec.store, scale == 1 ? spec.name : spec.name + "@2x", img);
    }
  }

  // Hand-written SVGs: SOURCE_DIR/<Store>/<name>.svg, drawn at their own size.
  QDirIterator it(src, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFileInfo fi(path);
    const QString store = fi.dir().dirName();
    QSvgRenderer svg(path);
    if (!svg.isValid()) {
      std::fprintf(stderr, "kv_gen_pictures: bad SVG %s\n", qPrintable(path));
      ++failures;
      continue;
    }
    for (int scale : {1, 2}) {
      QImage img(svg.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
      img.fill(Qt::transparent);
      QPainter p(&img);
      svg.render(&p);
      p.end();
      save(store, scale == 1 ? fi.completeBaseName() : fi.completeBaseName() + "@2x", img);
    }
  }

  QFile qrc(out + "/pictures.qrc");
  if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
  QTextStream ts(&qrc);
  ts << "<RCC>\n  <qresource prefix=\"/\">\n";
  for (const auto& key : written) ts << "    <file>" << key.toHtmlEscaped() << ".png</file>\n";
  ts << "  </qresource>\n</RCC>\n";
  return failures ? 1 : 0;
}
