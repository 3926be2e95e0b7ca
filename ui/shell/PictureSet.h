// The thirteen pictures of the main window. Each keeps its transparent colour (that of its
// top-left pixel) as a mask in the alpha channel, and its stretched copies per drawn size, since
// a ship is drawn at the same few sizes over and over.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <array>

#include "ui/flow/Ports.h"

namespace kw::shell {

class PictureSet {
 public:
  // False when the file cannot be read as a picture; the picture then stays unloaded.
  bool Load(Picture picture, const QString& path);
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
  std::array<Entry, static_cast<int>(Picture::kCount)> entries_;
};

}  // namespace kw::shell
