#pragma once

#include <QTranslator>

class QLocale;

namespace quillmoor {

/// The window's texts in the language of a locale, for as long as this
/// lives: the program's own translation, built into it, and Qt's, where it
/// is installed (its dialogs' buttons). In an English locale, or one the
/// program has no translation for, every text stays as written.
class ProgramTranslations {
 public:
  explicit ProgramTranslations(const QLocale& locale);
  ~ProgramTranslations();
  ProgramTranslations(const ProgramTranslations&) = delete;
  ProgramTranslations& operator=(const ProgramTranslations&) = delete;

 private:
  QTranslator own_;
  QTranslator qt_;
};

}  // namespace quillmoor
