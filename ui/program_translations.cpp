#include "ui/program_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace quillmoor {

ProgramTranslations::ProgramTranslations(const QLocale& locale) {
  // The texts are written in English, so there is no English translation:
  // an English locale finds none and keeps them.
  if (own_.load(locale, QStringLiteral("quillmoor"), QStringLiteral("_"),
                QStringLiteral(":/i18n"))) {
    QCoreApplication::installTranslator(&own_);
    // Qt's own only beside the program's: a window the program cannot
    // translate stays wholly as written.
    if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(&qt_);
    }
  }
}

ProgramTranslations::~ProgramTranslations() {
  QCoreApplication::removeTranslator(&qt_);
  QCoreApplication::removeTranslator(&own_);
}

}  // namespace quillmoor
