#pragma once

#include <ostream>

#include <QRect>
#include <QSize>
#include <QString>

// Lets GoogleTest show Qt texts as text, not as bytes, when a check fails.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QRect& rect, std::ostream* out) {
  *out << '{' << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height()
       << '}';
}

inline void PrintTo(const QSize& size, std::ostream* out) {
  *out << size.width() << 'x' << size.height();
}
