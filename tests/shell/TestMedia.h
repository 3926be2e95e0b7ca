// A small media folder written for one test: every picture and sound under its real name.
// Each picture's top-left pixel has the key colour and the rest of it a body colour of its own,
// so that stretching and transparency can be read back from a canvas.
#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "ui/Media.h"
#include "ui/MediaPath.h"

namespace kw::test {

inline constexpr QRgb kKeyColour = 0xFFFF00FFu;

// The body colour of each picture: distinct, and none of them white, grey or the key.
inline QRgb BodyColour(Picture picture) {
  const int i = static_cast<int>(picture);
  return qRgb(20 + 15 * i, 200 - 12 * i, 40 + (i % 3) * 60);
}

// A PCM wave file around samples already laid out as the header says.
struct WaveFormat {
  int rate = 22050;
  int channels = 1;
  int bits = 16;
};

inline void WriteWave(const QString& path, const WaveFormat& format, const QByteArray& data) {
  auto le32 = [](quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
  };
  auto le16 = [](quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
  };
  const int blockAlign = format.channels * format.bits / 8;
  QByteArray wav = "RIFF" + le32(36 + data.size()) + "WAVE" + "fmt " + le32(16) + le16(1) +
                   le16(format.channels) + le32(format.rate) + le32(format.rate * blockAlign) +
                   le16(blockAlign) + le16(format.bits) + "data" + le32(data.size()) + data;
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(wav);
}

// A sine tone as a PCM wave file: 8-bit (unsigned) or 16-bit samples, the same in every channel.
struct Tone {
  int milliseconds = 200;
  int hertz = 440;
  int amplitude = 2000;  // on the 16-bit scale; 8-bit files keep the top byte
  int bits = 16;
  int rate = 22050;
  int channels = 1;
};

inline void WriteTone(const QString& path, const Tone& tone) {
  const int frames = static_cast<int>(static_cast<long long>(tone.rate) * tone.milliseconds / 1000);
  const int bytesPerSample = tone.bits / 8;
  QByteArray data(frames * tone.channels * bytesPerSample, '\0');
  char* out = data.data();
  for (int i = 0; i < frames; ++i) {
    const double value = tone.amplitude * std::sin(i * 2 * M_PI * tone.hertz / tone.rate);
    for (int c = 0; c < tone.channels; ++c) {
      if (tone.bits == 8) {
        *out++ = static_cast<char>(128 + static_cast<int>(std::lround(value / 256)));
      } else {
        qToLittleEndian(static_cast<qint16>(std::lround(value)), out);
        out += 2;
      }
    }
  }
  WriteWave(path, {.rate = tone.rate, .channels = tone.channels, .bits = tone.bits}, data);
}

// 16-bit mono at 22050 Hz, like the program's own effects.
inline void WriteWav(const QString& path, int milliseconds) {
  WriteTone(path, Tone{.milliseconds = milliseconds});
}

class TestMedia {
 public:
  static constexpr int kEffectMs =
      200;  // whole frames at 22050 Hz, so the header gives it back exactly
  static constexpr int kTuneMs = 600;

  TestMedia() {
    for (int i = 0; i < static_cast<int>(Picture::kCount); ++i) {
      const auto picture = static_cast<Picture>(i);
      const QString path = File(media::kPictures[i]);
      QDir().mkpath(QFileInfo(path).path());
      Picture_(picture).save(path, "BMP");
    }
    for (std::string_view effect : media::kEffects) WriteWav(File(effect), kEffectMs);
    WriteWav(File(media::kTune), kTuneMs);
  }

  std::filesystem::path base() const { return dir_.path().toStdString(); }
  // Where a media name lives in this folder, with the folders spelt as in the name.
  QString File(std::string_view name) const {
    QString relative = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    relative.replace('\\', '/');
    // The tune's name spells the folder in lower case; keep one folder on disk.
    if (relative.startsWith("media/")) relative.replace(0, 5, "Media");
    return dir_.filePath(relative);
  }
  void Remove(std::string_view name) const { QFile::remove(File(name)); }

  // Ships: a key-coloured first column beside the body. Marks: a body square in the middle of
  // a key-coloured field, so that a mark on a ship lets the ship show around it.
  static QImage Picture_(Picture picture) {
    const int i = static_cast<int>(picture);
    if (i >= static_cast<int>(Picture::Hit1)) {
      QImage image(16, 16, QImage::Format_RGB32);
      image.fill(kKeyColour);
      for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x) image.setPixel(x, y, BodyColour(picture));
      return image;
    }
    const bool across = i >= static_cast<int>(Picture::WE_Aircraft);
    QImage image(across ? 16 : 4, across ? 4 : 16, QImage::Format_RGB32);
    image.fill(BodyColour(picture));
    for (int y = 0; y < image.height(); ++y) image.setPixel(0, y, kKeyColour);
    return image;
  }

 private:
  QTemporaryDir dir_;
};

}  // namespace kw::test
