#pragma once

#include <ostream>

#include <QString>

// Lets GoogleTest show Qt texts as text, not as bytes, when a check fails.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
