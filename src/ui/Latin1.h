// The game keeps its texts as Latin-1 bytes in std::string; the windows show
// QString. These two turn one into the other, byte for byte.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace kv::ui {

inline QString Q(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string S(const QString& s) { return s.toLatin1().toStdString(); }

}  // namespace kv::ui
