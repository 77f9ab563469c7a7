/*
 * Keeps a picture either decoded for painting or packed small while at rest. A packed picture is
 * cut into bands of rows that inflate independently, held in memory or in a scratch file. Set
 * takes a whole decoded picture, Rest packs it and drops the decoded copy, and Rows inflates the
 * bands a repaint touches into a new image, noting in unpacked_ which are done. That image gathers
 * bands until the next Rest.
 */
#include "shell/performance/window_picture.h"

#include <algorithm>
#include <cstring>

#include "shell/scratch_file.h"

namespace tolvarn {
namespace {

// The rows are stored as their difference from the row above, which a painted
// picture mostly repeats. Level 3: about a quarter of the picture (1092 x 600:
// 1.97 MB to 0.46 MB) in some 40 ms, once a picture, at rest.
constexpr int kCompressionLevel = 3;

// The last band may be short: if kBandRows were 64, a picture of 600 rows would leave 600 - 9 * 64
// = 24 for band 9.
int BandRows(int band, int height) {
  return std::min(PackedPicture::kBandRows, height - band * PackedPicture::kBandRows);
}

}  // namespace

PackedPicture::PackedPicture(const QImage& picture, const std::filesystem::path& folder)
    : size_(picture.size()), format_(picture.format()) {
  if (picture.isNull()) return;
  const qsizetype row_bytes = picture.bytesPerLine();
  const int bands = (picture.height() + kBandRows - 1) / kBandRows;
  bands_.reserve(static_cast<std::size_t>(bands));
  QByteArray rows(row_bytes * kBandRows, Qt::Uninitialized);
  for (int band = 0; band < bands; ++band) {
    const int first = band * kBandRows, count = BandRows(band, picture.height());
    auto* out = reinterpret_cast<uchar*>(rows.data());
    // The band's first row is stored whole, so that a band unpacks without the one before it.
    std::memcpy(out, picture.constScanLine(first), static_cast<std::size_t>(row_bytes));
    for (int r = 1; r < count; ++r) {
      const uchar* line = picture.constScanLine(first + r);
      const uchar* above = picture.constScanLine(first + r - 1);
      uchar* to = out + r * row_bytes;
      // Differences wrap modulo 256 and lose nothing: 3 below 250 is stored as 9, and Unpack gets
      // 259, cut back to 3.
      for (qsizetype x = 0; x < row_bytes; ++x) to[x] = static_cast<uchar>(line[x] - above[x]);
    }
    bands_.push_back(qCompress(out, row_bytes * count, kCompressionLevel));
    bands_.back().squeeze();  // made in a buffer of the band's whole size
  }
  if (!folder.empty() && WriteToFile(folder)) bands_.clear();
}

bool PackedPicture::WriteToFile(const std::filesystem::path& folder) {
  std::shared_ptr<ScratchFile> file = ScratchFile::Open(folder);
  if (!file) return false;
  std::vector<Span> spans;
  spans.reserve(bands_.size());
  qint64 offset = 0;
  for (const QByteArray& band : bands_) {
    // A full disk: the bands stay in memory.
    if (!file->WriteAt(offset, band.constData(), static_cast<std::size_t>(band.size())))
      return false;
    spans.push_back({offset, band.size()});
    offset += band.size();
  }
  // Set only after every band is written: Band reads from the file once file_ is set, so a failure
  // halfway must leave it null.
  spans_ = std::move(spans);
  file_ = std::move(file);
  return true;
}

QByteArray PackedPicture::Band(int band) const {
  if (!file_) return bands_[static_cast<std::size_t>(band)];
  const Span& span = spans_[static_cast<std::size_t>(band)];
  QByteArray bytes(span.size, Qt::Uninitialized);
  // A band that cannot be read does not inflate: painted black.
  if (!file_->ReadAt(span.offset, bytes.data(), static_cast<std::size_t>(span.size)))
    return QByteArray();
  return bytes;
}

bool PackedPicture::Unpack(int band, QImage& into) const {
  if (band < 0 || band >= BandCount() || into.size() != size_ || into.format() != format_)
    return false;
  const QByteArray packed = Band(band);
  if (packed.isEmpty()) return false;
  const QByteArray rows = qUncompress(packed);
  const qsizetype row_bytes = into.bytesPerLine();
  const int first = band * kBandRows, count = BandRows(band, size_.height());
  // Damaged data inflates to nothing or to another length; this check keeps the copying below
  // inside rows.
  if (rows.size() != row_bytes * count) return false;
  const auto* in = reinterpret_cast<const uchar*>(rows.constData());
  std::memcpy(into.scanLine(first), in, static_cast<std::size_t>(row_bytes));
  for (int r = 1; r < count; ++r) {
    uchar* line = into.scanLine(first + r);
    // This row is already restored, so the rows must be done from the top down.
    const uchar* above = into.constScanLine(first + r - 1);
    const uchar* from = in + r * row_bytes;
    for (qsizetype x = 0; x < row_bytes; ++x) line[x] = static_cast<uchar>(from[x] + above[x]);
  }
  return true;
}

qsizetype PackedPicture::PackedBytes() const {
  qsizetype total = 0;
  // There are spans only when the bands went to the file and left memory, so no band is counted
  // twice.
  for (const Span& span : spans_) total += span.size;
  return total + HeldBytes();
}

qsizetype PackedPicture::HeldBytes() const {
  qsizetype total = 0;
  for (const QByteArray& band : bands_) total += band.size();
  return total;
}

void WindowPicture::Set(QImage picture) {
  decoded_ = std::move(picture);
  packed_ = PackedPicture();
  unpacked_.assign(static_cast<std::size_t>((decoded_.height() + PackedPicture::kBandRows - 1) /
                                            PackedPicture::kBandRows),
                   true);
}

const QImage& WindowPicture::Rows(const QRect& part) {
  if (packed_.isNull()) return decoded_;  // never rested: whole
  if (decoded_.isNull()) {
    // The new image starts uninitialised: a caller may rely only on the rows it asked for.
    decoded_ = QImage(packed_.size(), packed_.format());
    unpacked_.assign(static_cast<std::size_t>(packed_.BandCount()), false);
  }
  const QRect rows = part & QRect(QPoint(0, 0), decoded_.size());
  if (rows.isEmpty()) return decoded_;
  for (int band = rows.top() / PackedPicture::kBandRows;
       band <= rows.bottom() / PackedPicture::kBandRows; ++band) {
    auto b = static_cast<std::size_t>(band);
    if (unpacked_[b]) continue;
    // A band that does not inflate is painted black rather than not at all.
    if (!packed_.Unpack(band, decoded_)) {
      for (int y = band * PackedPicture::kBandRows;
           y < std::min(decoded_.height(), (band + 1) * PackedPicture::kBandRows); ++y)
        std::memset(decoded_.scanLine(y), 0, static_cast<std::size_t>(decoded_.bytesPerLine()));
    }
    // Marked after a failure too, so the band is not tried again until the picture has rested.
    unpacked_[b] = true;
  }
  return decoded_;
}

bool WindowPicture::Rest() {
  if (decoded_.isNull()) return false;
  // Packed once per picture, from the whole image given to Set. After a rest decoded_ may hold
  // only some bands, and packing it again would store rows that were never filled.
  if (packed_.isNull()) packed_ = PackedPicture(decoded_, band_folder_);
  decoded_ = QImage();
  return true;
}

}  // namespace tolvarn
