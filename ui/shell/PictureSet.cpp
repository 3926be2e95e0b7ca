#include "ui/shell/PictureSet.h"

#include <QImageReader>

#include "ui/MediaPath.h"

namespace kw::shell {
namespace {

// The pictures are bitmaps, read as such: left to guess, Qt would first load every image plugin
// to ask whether it knows the file. Anything else is still read by its content.
bool ReadsAsPicture(const QString& path) {
  QImageReader bitmap(path, "bmp");
  bitmap.setAutoDetectImageFormat(false);
  if (bitmap.canRead() && !bitmap.size().isEmpty()) return true;
  QImageReader guessed(path);
  return guessed.canRead() && !guessed.size().isEmpty();
}

// The picture with its key colour masked out; null when the file cannot be read.
QImage ReadMasked(const QString& path) {
  QImageReader reader(path, "bmp");
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  if (image.isNull()) image = QImage(path);
  if (image.isNull()) return image;
  image = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = image.pixel(0, 0) | 0xFF000000u;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      line[x] = (line[x] | 0xFF000000u) == key ? 0u : (line[x] | 0xFF000000u);
  }
  return image;
}

}  // namespace

bool PictureSet::Load(Picture picture, const QString& path) {
  if (!ReadsAsPicture(path)) return false;
  Entry& entry = entries_[static_cast<int>(picture)];
  entry = Entry();
  entry.file = path;
  return true;
}

bool PictureSet::Load(Picture picture, std::string_view name, const std::filesystem::path& base) {
  return Load(picture, QString::fromStdString(ResolveMediaPath(name, base).string()));
}

int PictureSet::ReleaseAll() {
  int released = 0;
  for (Entry& entry : entries_) {
    if (entry.file.isNull()) continue;
    entry = Entry();
    ++released;
  }
  return released;
}

bool PictureSet::IsLoaded(Picture picture) const {
  const int index = static_cast<int>(picture);
  return index >= 0 && index < static_cast<int>(entries_.size()) &&
         !entries_[index].file.isNull();
}

const QImage* PictureSet::Masked(Entry& entry) {
  if (entry.masked.isNull() && !entry.unreadable) {
    entry.masked = ReadMasked(entry.file);
    entry.unreadable = entry.masked.isNull();
  }
  return entry.masked.isNull() ? nullptr : &entry.masked;
}

const QImage* PictureSet::Stretched(Picture picture, int width, int height) {
  if (!IsLoaded(picture) || width <= 0 || height <= 0) return nullptr;
  Entry& entry = entries_[static_cast<int>(picture)];
  const quint64 key = (static_cast<quint64>(width) << 32) | static_cast<quint32>(height);
  auto it = entry.stretched.find(key);
  if (it != entry.stretched.end()) return &it.value();
  const QImage* masked = Masked(entry);
  if (!masked) return nullptr;
  // Nearest-neighbour keeps the mask exact: no edge pixel is blended with the key colour.
  it = entry.stretched.insert(
      key, masked->scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  return &it.value();
}

}  // namespace kw::shell
