// Ports that do nothing, for timing the core alone, and a clock that advances on every reading.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/flow/Game.h"
#include "ui/flow/Ports.h"

namespace kw::bench {

// BenchPorts joins one Game to the do-nothing ports here, so a benchmark drives the real game code
// while drawing, sound and network calls return at once. Questions meant for a player get a fixed
// reply, so a run does not wait for input. Only the drawing counter and the clock's reading change
// between calls.
class NullUi : public GameUi {
 public:
  std::uint64_t calls = 0;  // drawing calls, so the work cannot be optimised away
  void SetStatus(std::string_view) override {}
  void SetVisible(Control, bool) override {}
  void SetEnabled(Control, bool) override {}
  void SetCaption(Control, std::string_view) override {}
  bool LoadPicture(Picture, std::string_view) override { return true; }
  void ReleasePictures() override {}
  void ColorCell(int, const Rect&, std::uint32_t) override { ++calls; }
  void RefreshGrid(int) override { ++calls; }
  bool PaintPic(int, const Rect&, Picture) override {
    ++calls;
    return true;
  }
  // A yes/no question gets Yes and any other box Ok, so neither kind holds up a run.
  Answer ShowBox(std::string_view, std::string_view, BoxKind, BoxButtons buttons) override {
    return buttons == BoxButtons::YesNo ? Answer::Yes : Answer::Ok;
  }
  std::optional<std::string> AskText(std::string_view, std::string_view,
                                     std::string_view) override {
    return std::nullopt;
  }
  std::optional<std::string> AskSavePath(std::string_view, std::string_view,
                                         std::string_view) override {
    return std::nullopt;
  }
  std::optional<std::string> AskOpenPath(std::string_view, std::string_view) override {
    return std::nullopt;
  }
  NewGameResult AskNewGame() override { return {GameKind::None, true}; }
  void ShowHighScores() override {}
  void CloseWindow() override {}
};

class NullChat : public ChatUi {
 public:
  void AppendLine(std::string_view) override {}
  bool IsVisible() const override { return true; }
  void Show() override {}
  void BringToFront() override {}
  void SetStatus(std::string_view) override {}
};

class NullSounds : public Sounds {
 public:
  void PlaySound(std::string_view, SoundMode) override {}
  void Beep() override {}
  void PlayTune() override {}
  void SeekTune(int) override {}
  void WaitSilently(std::string_view) override {}
  void StopSound() override {}
  void StopTune() override {}
};

// One millisecond per reading, wrapping at midnight, as a clock read in a tight loop would
// advance at best.
class AdvancingClock : public Clock {
 public:
  // The next reading. Whoever sets it keeps it below 86,400,000, since the wrap applies only to
  // the step after a reading.
  std::uint32_t now = 0;
  // Returns the old value, then steps: 86,399,999 is followed by 0. Successive readings differ, so
  // code that waits for the clock to move goes on at once.
  std::uint32_t MillisecondsOfDayUtc() override {
    const std::uint32_t v = now;
    now = (now + 1) % 86'400'000u;
    return v;
  }
  std::string NowText() override { return "01/01/2026 00:00:00"; }
};

class NullNetwork : public Network {
 public:
  bool IsOpen() const override { return false; }
  bool Send(std::string_view) override { return false; }
  void Listen() override {}
  void Connect(std::string_view) override {}
  void ConnectPrivately(std::string_view) override {}
  void Close() override {}
};

struct BenchPorts {
  NullUi ui;
  NullChat chat;
  NullSounds sounds;
  AdvancingClock clock;
  NullNetwork net;
  // Declared after the ports whose addresses it takes: members are built in this order and
  // destroyed in reverse, so the ports outlive the game.
  Game game{Ports{&ui, &chat, &sounds, &clock, &net}};
  // Pictures are loaded during construction, which keeps that work out of a loop timed afterwards;
  // NullUi reports each one as loaded.
  BenchPorts() { game.painter().LoadPictures(); }
};

}  // namespace kw::bench
