// Saves a grab of a window as build/grabs/<name>.png, to be looked at.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

namespace kv::test {

inline QString SaveGrab(QWidget* w, const QString& name) {
  const QString dir = QCoreApplication::applicationDirPath() + "/../grabs";
  QDir().mkpath(dir);
  const QString file = dir + "/" + name + ".png";
  w->grab().save(file);
  return file;
}

}  // namespace kv::test
