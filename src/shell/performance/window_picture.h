// The window's picture at the window's size. It is kept for the whole run but
// painted only now and then, so it is held decoded only while the window
// paints: at rest it is kept as compressed bands of rows (about a quarter of
// its decoded size), and a paint decodes just the bands it draws. The bands
// go into a file without a name in the picture cache's folder (the system's
// file cache holds them, not this program's memory; the file goes when the
// program does), or stay in memory where no such file can be made. Lossless:
// the screen is the same pixel for pixel.
// Serves the figure "Resident memory at rest vs one-label window" of
// docs/performance.md.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <filesystem>
#include <memory>
#include <vector>

#include "shell/scratch_file.h"

namespace tolvarn {

// A picture as compressed bands of kBandRows rows, each band on its own.
class PackedPicture {
 public:
  static constexpr int kBandRows = 32;

  PackedPicture() = default;
  // With a folder, the bands are written to a file without a name there; in
  // memory when the folder is empty or takes no such file.
  explicit PackedPicture(const QImage& picture, const std::filesystem::path& folder = {});

  bool isNull() const { return bands_.empty() && spans_.empty(); }
  QSize size() const { return size_; }
  QImage::Format format() const { return format_; }
  int BandCount() const { return static_cast<int>(file_ ? spans_.size() : bands_.size()); }
  // Writes band `band` back into its rows of `into` (of the picture's size
  // and format); false when the band does not inflate to them.
  bool Unpack(int band, QImage& into) const;
  qsizetype PackedBytes() const;
  // What the bands take of this program's memory: nothing once in a file.
  qsizetype HeldBytes() const;
  bool InFile() const { return file_ != nullptr; }

 private:
  struct Span {
    qint64 offset = 0;
    qsizetype size = 0;
  };
  bool WriteToFile(const std::filesystem::path& folder);
  QByteArray Band(int band) const;

  QSize size_;
  QImage::Format format_ = QImage::Format_Invalid;
  std::vector<QByteArray> bands_;      // empty once written to the file
  std::vector<Span> spans_;            // where each band lies in the file
  std::shared_ptr<ScratchFile> file_;  // closed with the last copy
};

class WindowPicture {
 public:
  // Where the bands of a resting picture go (see PackedPicture).
  void SetBandFolder(std::filesystem::path folder) { band_folder_ = std::move(folder); }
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
  qsizetype HeldBytes() const { return packed_.HeldBytes(); }

 private:
  std::filesystem::path band_folder_;
  QImage decoded_;
  PackedPicture packed_;
  std::vector<bool> unpacked_;  // the bands of decoded_ that hold their rows
};

}  // namespace tolvarn
