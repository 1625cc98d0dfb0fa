// The Base Information window Form6: a read-only report on the colony shown.
#pragma once

#include <map>

#include "ui/GameDialog.h"

class QLabel;

namespace kv::ui {

class BaseInfoWindow : public GameDialog {
  Q_OBJECT
 public:
  explicit BaseInfoWindow(Game& g, QWidget* parent = nullptr);
  // Labels by their names ("Label1", "Label37", ...).
  std::map<QString, QLabel*> labels_;
  QLabel* L(const char* name) const { return labels_.at(name); }

};

BaseInfoWindow* OpenBaseInfo(Game& g);

}  // namespace kv::ui
