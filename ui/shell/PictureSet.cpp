#include "ui/shell/PictureSet.h"

#include <QImageReader>

#include "ui/MediaPath.h"

namespace kw::shell {
namespace {

// The picture with its key colour masked out; null when the file cannot be read.
QImage ReadMasked(const QString& path) {
  // The pictures are bitmaps, read as such: left to guess, Qt would first load every image
  // plugin to ask whether it knows the file. Anything else is still read by its content.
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

QString PathOf(std::string_view name, const std::filesystem::path& base) {
  return QString::fromStdString(ResolveMediaPath(name, base).string());
}

}  // namespace

PictureSet::~PictureSet() {
  if (reader_.joinable()) reader_.join();
}

void PictureSet::ReadAhead(std::filesystem::path base,
                           std::vector<std::pair<Picture, std::string>> names) {
  if (reader_.joinable()) return;  // once
  aheadBase_ = std::move(base);
  for (auto& [picture, name] : names)
    ahead_.push_back({picture, std::move(name), std::nullopt, std::nullopt});
  reader_ = std::thread([this] {
    for (std::size_t i = 0; i < ahead_.size(); ++i) {
      const std::filesystem::path path = ResolveMediaPath(ahead_[i].name, aheadBase_);
      std::optional<FileState> file = StateOf(path);
      QImage masked = ReadMasked(QString::fromStdString(path.string()));
      {
        std::lock_guard lock(aheadMutex_);
        ahead_[i].masked = std::move(masked);
        ahead_[i].file = std::move(file);
      }
      aheadRead_.notify_all();
    }
  });
}

bool PictureSet::Load(Picture picture, const QString& path) {
  return Keep(picture, ReadMasked(path));
}

bool PictureSet::Load(Picture picture, std::string_view name, const std::filesystem::path& base) {
  if (base == aheadBase_) {
    std::unique_lock lock(aheadMutex_);
    for (Ahead& ahead : ahead_) {
      if (ahead.taken || ahead.picture != picture || ahead.name != name) continue;
      aheadRead_.wait(lock, [&ahead] { return ahead.masked.has_value(); });
      ahead.taken = true;
      // What was read stands for the file as long as the file has not changed since.
      if (!ahead.file || StateOf(ahead.file->path) != ahead.file) break;
      QImage masked = std::move(*ahead.masked);
      lock.unlock();
      return Keep(picture, std::move(masked));
    }
  }
  return Keep(picture, ReadMasked(PathOf(name, base)));
}

std::optional<PictureSet::FileState> PictureSet::StateOf(const std::filesystem::path& path) {
  std::error_code ec;
  FileState state{path, std::filesystem::file_size(path, ec), {}};
  if (ec) return std::nullopt;
  state.written = std::filesystem::last_write_time(path, ec);
  if (ec) return std::nullopt;
  return state;
}

bool PictureSet::Keep(Picture picture, QImage masked) {
  if (masked.isNull()) return false;
  Entry& entry = entries_[static_cast<int>(picture)];
  entry.masked = std::move(masked);
  entry.stretched.clear();
  return true;
}

int PictureSet::ReleaseAll() {
  int released = 0;
  for (Entry& entry : entries_) {
    if (entry.masked.isNull()) continue;
    entry.masked = QImage();
    entry.stretched.clear();
    ++released;
  }
  return released;
}

bool PictureSet::IsLoaded(Picture picture) const {
  const int index = static_cast<int>(picture);
  return index >= 0 && index < static_cast<int>(entries_.size()) &&
         !entries_[index].masked.isNull();
}

const QImage* PictureSet::Stretched(Picture picture, int width, int height) {
  if (!IsLoaded(picture) || width <= 0 || height <= 0) return nullptr;
  Entry& entry = entries_[static_cast<int>(picture)];
  const quint64 key = (static_cast<quint64>(width) << 32) | static_cast<quint32>(height);
  auto it = entry.stretched.find(key);
  if (it == entry.stretched.end()) {
    // Nearest-neighbour keeps the mask exact: no edge pixel is blended with the key colour.
    it = entry.stretched.insert(
        key, entry.masked.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  }
  return &it.value();
}

}  // namespace kw::shell
