// The thirteen pictures of the main window. Each keeps its transparent colour (that of its
// top-left pixel) as a mask in the alpha channel, and its stretched copies per drawn size, since
// a ship is drawn at the same few sizes over and over. The pictures can be read ahead on a
// thread of their own while the windows are built, so that loading them at start-up finds them
// ready.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <array>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "ui/flow/Ports.h"

namespace kw::shell {

class PictureSet {
 public:
  PictureSet() = default;
  ~PictureSet();
  PictureSet(const PictureSet&) = delete;
  PictureSet& operator=(const PictureSet&) = delete;

  // Starts reading the pictures under these media names below base, in this order.
  void ReadAhead(std::filesystem::path base, std::vector<std::pair<Picture, std::string>> names);
  // False when the file cannot be read as a picture; the picture then stays unloaded.
  bool Load(Picture picture, const QString& path);
  // The same for a media name below base, taking what was read ahead for it unless the file has
  // changed since.
  bool Load(Picture picture, std::string_view name, const std::filesystem::path& base);
  // Releases every loaded picture once; later calls find nothing to release.
  int ReleaseAll();
  bool IsLoaded(Picture picture) const;
  // The picture stretched to width x height, transparent pixels with alpha 0; null when the
  // picture is not loaded or the size is empty.
  const QImage* Stretched(Picture picture, int width, int height);

 private:
  struct Entry {
    QImage masked;
    QHash<quint64, QImage> stretched;
  };
  // The file a picture was read from, as it was then.
  struct FileState {
    std::filesystem::path path;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    bool operator==(const FileState&) const = default;
  };
  struct Ahead {
    Picture picture;
    std::string name;
    std::optional<QImage> masked;   // set once read; a null image when it could not be
    std::optional<FileState> file;  // when it could be read
    bool taken = false;
  };
  static std::optional<FileState> StateOf(const std::filesystem::path& path);
  bool Keep(Picture picture, QImage masked);

  std::array<Entry, static_cast<int>(Picture::kCount)> entries_;

  std::mutex aheadMutex_;
  std::condition_variable aheadRead_;
  std::filesystem::path aheadBase_;
  std::vector<Ahead> ahead_;
  std::thread reader_;
};

}  // namespace kw::shell
