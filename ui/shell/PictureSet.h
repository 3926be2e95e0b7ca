// The thirteen pictures of the main window. Each keeps its transparent colour (that of its
// top-left pixel) as a mask in the alpha channel, and its stretched copies per drawn size, since
// a ship is drawn at the same few sizes over and over. Loading a picture checks that its file
// reads as a picture; the pixels are read when it is first drawn, so that a window that has not
// started a game yet holds none of them.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <array>
#include <filesystem>
#include <string_view>

#include "ui/flow/Ports.h"

namespace kw::shell {

class PictureSet {
 public:
  // False when the file cannot be read as a picture; the picture then stays unloaded.
  bool Load(Picture picture, const QString& path);
  // The same for a media name below base.
  bool Load(Picture picture, std::string_view name, const std::filesystem::path& base);
  // Releases every loaded picture once; later calls find nothing to release.
  int ReleaseAll();
  bool IsLoaded(Picture picture) const;
  // The picture stretched to width x height, transparent pixels with alpha 0; null when the
  // picture is not loaded, the size is empty, or its file no longer reads as a picture.
  const QImage* Stretched(Picture picture, int width, int height);

 private:
  struct Entry {
    QString file;             // set while loaded
    QImage masked;            // read at the first draw
    bool unreadable = false;  // the file did not read then; it is not tried again
    QHash<quint64, QImage> stretched;
  };
  const QImage* Masked(Entry& entry);

  std::array<Entry, static_cast<int>(Picture::kCount)> entries_;
};

}  // namespace kw::shell
