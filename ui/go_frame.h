#pragma once

#include <vector>

#include <QLine>
#include <QWidget>

class QPaintEvent;

namespace quillmoor {

/// The frame of five lines around the testing option and the GO button, in
/// the window's client coordinates: three horizontal lines (the top edge, the
/// divider between the two cells, the bottom edge) and two vertical ones. Its
/// end points are not all aligned, and the right edge runs just below the
/// client area. The widget covers only the frame and lets the mouse through
/// to the controls under it.
class GoFrame : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kLineWidth = 4;  // pixels, whatever the DPI

  /// Place it with place() once the parent has its DPI.
  explicit GoFrame(QWidget* parent);

  /// Covers the lines at the parent's logical DPI.
  void place();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  /// The five lines in the parent's pixels.
  [[nodiscard]] std::vector<QLine> lines() const;
};

}  // namespace quillmoor
