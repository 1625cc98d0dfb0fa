#include "combat/ui/BattlegroundPicture.h"

#include <QPainter>

#include "combat/Battleground.h"
#include "ui/Pictures.h"

namespace kv::ui {

namespace {
QPixmap& Stored() {
  static QPixmap pix = [] {
    QPixmap p(kBattlegroundW, kBattlegroundH);
    p.fill(Qt::black);
    return p;
  }();
  return pix;
}
}  // namespace

const QPixmap& CurrentBattleground() { return Stored(); }

void DrawBattleground(Game& g, Int16 side, Int16 sizeClass, Int16 colony) {
  if (side < 1 || side > 6) return;
  const BattlegroundGrid grid = BattlegroundLayout(g, side, sizeClass, colony);
  const int scale = PictureScale();
  QPixmap pix(kBattlegroundW * scale, kBattlegroundH * scale);
  pix.setDevicePixelRatio(scale);
  pix.fill(Qt::black);
  {
    QPainter p(&pix);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (int x = 0; x < kBattlegroundCells; ++x) {
      for (int y = 0; y < kBattlegroundCells; ++y) {
        // The control centre on colony tile 51 (column 8, row 13 of the field).
        const bool at51 = side == 5 && x == 4 + 51 % 8 && y == 6 + 51 / 8;
        const std::string name =
            BattlegroundPicture(g, side, grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)], at51);
        if (name.empty()) continue;
        p.drawPixmap(QRect(x * kBattlegroundCellPx, y * kBattlegroundCellPx, kBattlegroundCellPx, kBattlegroundCellPx),
                     ContainerPicture(QString::fromStdString(name)));
      }
    }
  }
  // Kept in memory as the background: nothing needs it as a file, and a file
  // by a fixed name could be a pipe or a link planted there.
  Stored() = pix;
}

}  // namespace kv::ui
