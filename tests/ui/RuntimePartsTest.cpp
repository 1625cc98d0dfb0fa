// The parts of the desktop that the game's windows use and the set-up installs
// by name: the fonts the windows were measured in, with their fall-backs, and
// the Wayland platform plugin for Wayland desktops.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

#include "common/RuntimeParts.h"
#include "ui/Fonts.h"

namespace kv {
namespace {

TEST(RuntimeParts, TheWindowsGetTheFontsTheyWereMeasuredIn) {
  // fonts-liberation2 has Arial's and Times New Roman's metrics, and
  // fonts-dejavu-core is what the game falls back on.
  for (const char* font : {"Liberation Sans", "Liberation Serif", "DejaVu Sans", "DejaVu Serif"})
    if (!QFontDatabase::hasFamily(font)) KV_RUNTIME_PART_MISSING("the font \"" << font << "\" is not installed");
  const struct {
    const char* family;  // as the windows name it
    const char* font;
  } cases[] = {{"Arial", "Liberation Sans"},
               {"MS Sans Serif", "Liberation Sans"},
               {"Small Fonts", "Liberation Sans"},
               {"Times New Roman", "Liberation Serif"}};
  for (const auto& c : cases)
    for (const bool bold : {false, true})
      EXPECT_EQ(QFontInfo(ui::GameFont(c.family, 8.25, bold)).family().toStdString(), c.font)
          << c.family << (bold ? " bold" : "");
}

TEST(RuntimeParts, TheWaylandPlatformPluginIsInstalledAndItsLibrariesLoad) {
  const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
  QString wayland;
  for (const QString& file : platforms.entryList({"libqwayland*.so"}, QDir::Files)) {
    const QPluginLoader plugin(platforms.filePath(file));
    if (plugin.metaData().value("MetaData").toObject().value("Keys").toArray().contains(QStringLiteral("wayland"))) {
      wayland = plugin.fileName();
      break;
    }
  }
  if (wayland.isEmpty())
    KV_RUNTIME_PART_MISSING("no Wayland platform plugin in " << platforms.path().toStdString() << " (qt6-wayland)");
  // Loading (not starting) it proves that the libraries it needs are there.
  QPluginLoader plugin(wayland);
  EXPECT_TRUE(plugin.load()) << plugin.errorString().toStdString();
  plugin.unload();
}

}  // namespace
}  // namespace kv
