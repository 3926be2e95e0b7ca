// Driving the real Internet Game dialog from a core of fakes: its controls by name, and an
// internet game started with the dialog up.
#pragma once

#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>
#include <functional>

#include "support/FakeInternet.h"

namespace kw::test {

template <typename W>
W* ChildOf(QWidget& dialog, const char* name) {
  W* widget = dialog.findChild<W*>(name);
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// Chooses an internet game in New Game on `game`, whose dialog is `dialog`; `whileUp` runs once
// the dialog is shown.
inline void StartInternetGameWith(NetHarness& h, Game& game, QWidget& dialog,
                                  std::function<void()> whileUp) {
  h.ui.newGameAnswers.push_back({GameKind::Internet, false});
  QTimer::singleShot(0, &dialog, std::move(whileUp));
  game.gate().Run([&game] { game.NewGame(); });
}

}  // namespace kw::test
