// The window's picture at the window's size. It is kept for the whole run but
// painted only now and then, so it is held decoded only while the window
// paints: at rest it is kept as compressed bands of rows (about a quarter of
// its decoded size), and a paint decodes just the bands it draws. Lossless:
// the screen is the same pixel for pixel.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <vector>

namespace tolvarn {

// A picture as compressed bands of kBandRows rows, each band on its own.
class PackedPicture {
 public:
  static constexpr int kBandRows = 32;

  PackedPicture() = default;
  explicit PackedPicture(const QImage& picture);

  bool isNull() const { return bands_.empty(); }
  QSize size() const { return size_; }
  QImage::Format format() const { return format_; }
  int BandCount() const { return static_cast<int>(bands_.size()); }
  // Writes band `band` back into its rows of `into` (of the picture's size
  // and format); false when the band does not inflate to them.
  bool Unpack(int band, QImage& into) const;
  qsizetype PackedBytes() const;

 private:
  QSize size_;
  QImage::Format format_ = QImage::Format_Invalid;
  std::vector<QByteArray> bands_;
};

class WindowPicture {
 public:
  // A newly fitted picture: painted as it is until it first rests.
  void Set(QImage picture);
  bool isNull() const { return decoded_.isNull() && packed_.isNull(); }
  QSize size() const { return decoded_.isNull() ? packed_.size() : decoded_.size(); }
  // The picture with (at least) the rows of `part` decoded.
  const QImage& Rows(const QRect& part);
  const QImage& Whole() { return Rows(QRect(QPoint(0, 0), size())); }
  // Packs the picture if it is not yet, and lets the decoded one go; false
  // when there was nothing decoded to let go.
  bool Rest();
  bool resting() const { return decoded_.isNull(); }
  qsizetype PackedBytes() const { return packed_.PackedBytes(); }

 private:
  QImage decoded_;
  PackedPicture packed_;
  std::vector<bool> unpacked_;  // the bands of decoded_ that hold their rows
};

}  // namespace tolvarn
