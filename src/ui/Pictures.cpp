/*
 * Turns a store and a name into a pixmap, read from a Qt resource file that is registered at the
 * first lookup. Pixmaps are then cached per scale. HasPicture and Picture both go through
 * EnsureRegistered, which reads the folder once, so SetPictureFolder has to run before either. A
 * failed lookup ends in a drawn placeholder instead of a null pixmap.
 */
#include "ui/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QResource>
#include <QSet>
#include <cstdio>

namespace kv::ui {

namespace {
QString& PictureFolder() {
  static QString folder;
  return folder;
}

bool EnsureRegistered() {
  static int state = 0;  // 0 not tried, 1 ok, -1 failed
  // Failure is remembered like success: a file put in place later in the run is not picked up, and
  // the message appears once.
  if (state == 0) {
    QString dir = PictureFolder().isEmpty() ? QCoreApplication::applicationDirPath() : PictureFolder();
    const QString file = QDir(dir).filePath("pictures.rcc");
    state = QResource::registerResource(file, "/kvpictures") ? 1 : -1;
    if (state < 0) std::fprintf(stderr, "Kalvoris: the picture file %s is missing; placeholders are drawn.\n",
                                qPrintable(file));
  }
  return state > 0;
}

QString ResourcePath(const QString& store, const QString& name) {
  return QStringLiteral(":/kvpictures/%1/%2.png").arg(store, name);
}

QPixmap Placeholder(const QString& name) {
  QPixmap p(32, 32);
  p.fill(QColor(60, 0, 60));
  QPainter painter(&p);
  painter.setPen(QColor(255, 0, 255));
  painter.drawRect(0, 0, 31, 31);
  painter.drawLine(0, 0, 31, 31);
  painter.drawLine(31, 0, 0, 31);
  static QSet<QString> told;
  if (!told.contains(name)) {
    told.insert(name);
    std::fprintf(stderr, "Kalvoris: no picture named %s.\n", qPrintable(name));
  }
  return p;
}
}  // namespace

void SetPictureFolder(const QString& folder) { PictureFolder() = folder; }

bool HasPicture(const QString& store, const QString& name) {
  return EnsureRegistered() && QFile::exists(ResourcePath(store, name));
}

int PictureScale() {
  const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  return app && app->devicePixelRatio() >= 1.5 ? 2 : 1;
}

QSize PictureSize(const QPixmap& p) { return p.deviceIndependentSize().toSize(); }

QPixmap Picture(const QString& store, const QString& name) {
  static QHash<QString, QPixmap> cache;
  const int scale = PictureScale();
  const QString key = store + '/' + name;
  const QString cacheKey = key + '@' + QString::number(scale);
  auto it = cache.find(cacheKey);
  if (it != cache.end()) return *it;
  QPixmap p;
  if (EnsureRegistered()) {
    if (scale == 2 && p.load(ResourcePath(store, name + "@2x"))) p.setDevicePixelRatio(2.0);
    else p.load(ResourcePath(store, name));
  }
  // The placeholder is cached too, so a missing name is not sought again at this scale.
  if (p.isNull()) p = Placeholder(key);
  cache.insert(cacheKey, p);
  return p;
}

QPixmap AnyPicture(const QString& name) {
  if (HasPicture("Container", name)) return Picture("Container", name);
  return Picture("Container2", name);
}

}  // namespace kv::ui
