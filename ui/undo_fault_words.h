#pragma once

#include <QCoreApplication>
#include <QString>

#include "core/undo_fault.h"

namespace quillmoor {

/// Why a GO cannot be undone, or why Undo does nothing, in the window's
/// language: "the state folder is read-only"; what the host said stays as
/// it said it.
class UndoFaultWords {
  Q_DECLARE_TR_FUNCTIONS(UndoFaultWords)

 public:
  [[nodiscard]] static QString reason(const UndoFault& fault);
};

}  // namespace quillmoor
