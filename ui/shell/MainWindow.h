// The main window. It forwards every event into the game's logic through the event gate and is
// the screen the logic draws on and talks through (GameUi). It decides nothing. The logic is
// built on this window, so the window comes first and is given the logic afterwards (Attach).
#pragma once

#include <QDialog>
#include <QMainWindow>
#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "ui/flow/Ports.h"
#include "ui/shell/LogicLink.h"
#include "ui/shell/PictureSet.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;

namespace kw {
class Game;
class ReconnectionEvents;
class SoundSwitch;
}  // namespace kw

namespace kw::shell {

class BoardGrid;
class SdlSound;
class Shape;

class MainWindow : public QMainWindow, public GameUi {
  Q_OBJECT

 public:
  // The client area (below the menu) is 716 x 443, status bar included. The window asks for an
  // outer size of 724 x 489 at (194, 121): the client area plus a frame of 4 pixels at each side
  // and a 19-pixel caption and menu row. Qt's menu row may be taller, in which case the window
  // grows by the difference so that every control keeps its client position. On a screen too
  // small for that, the whole window is drawn smaller (WindowZoom.h).
  static constexpr int kClientWidth = 716;
  static constexpr int kClientHeight = 443;
  static constexpr int kStatusHeight = 30;

  // Opens the tune (see tuneOpened) and builds the controls; StartUp is left to the caller.
  MainWindow(SdlSound& sounds, std::filesystem::path mediaBase);
  ~MainWindow() override;

  bool tuneOpened() const { return tuneOpened_; }
  const std::string& tuneError() const { return tuneError_; }
  // The logic this window's events go to, and the high-score dialog that Top Scores shows. Both
  // are built after the window; until they are given, an event or the dialog's call stops the
  // program.
  // The high-score dialog is asked for when Top Scores first shows it. The Options menu ticks
  // what the sound switch plays, and each change goes to the switch and into the user's settings.
  void Attach(Game& logic, std::function<QDialog&()> highScoreDialog, SoundSwitch& soundSwitch);
  // Where Try Now and Give Up go: the part of the game that waits for a dropped friend.
  void Attach(ReconnectionEvents& reconnection) { reconnection_.Attach(reconnection); }

  QWidget* ControlWidget(Control control) const;
  QString StatusText() const;

  // ---- GameUi ----------------------------------------------------------------------------
  void SetStatus(std::string_view text) override;
  void SetVisible(Control control, bool visible) override;
  void SetEnabled(Control control, bool enabled) override;
  void SetCaption(Control control, std::string_view caption) override;
  bool LoadPicture(Picture picture, std::string_view file) override;
  void ReleasePictures() override;
  void ColorCell(int player, const Rect& rect, std::uint32_t rgb) override;
  void RefreshGrid(int player) override;
  bool PaintPic(int player, const Rect& rect, Picture picture) override;
  Answer ShowBox(std::string_view text, std::string_view caption, BoxKind kind,
                 BoxButtons buttons) override;
  std::optional<std::string> AskText(std::string_view caption, std::string_view prompt,
                                     std::string_view defaultText) override;
  std::optional<std::string> AskSavePath(std::string_view title, std::string_view filter,
                                         std::string_view defaultExt) override;
  std::optional<std::string> AskOpenPath(std::string_view title, std::string_view filter) override;
  NewGameResult AskNewGame() override;
  void ShowHighScores() override;
  void CloseWindow() override;
  // Closes the window as its close box does, asked from outside (a logout, a signal): each box
  // that is up is answered as its close box would answer it, and none opens after it, so that
  // the handler under way ends and the close handler runs after it.
  void CloseFromOutside();

  // ---- Controls, under their own names ---------------------------------------------------
  Shape* turnMarker1 = nullptr;
  Shape* turnMarker2 = nullptr;
  QLabel* title = nullptr;
  Shape* boardFrame1 = nullptr;
  QLabel* player2Name = nullptr;
  Shape* boardFrame2 = nullptr;
  QLabel* player1Name = nullptr;
  BoardGrid* Board1 = nullptr;
  BoardGrid* Board2 = nullptr;
  QPushButton* donePlacingButton = nullptr;
  QGroupBox* placeShipsBox = nullptr;
  QPushButton* aircraftCarrierButton = nullptr;
  QPushButton* keelwarButton = nullptr;
  QPushButton* carrierButton = nullptr;
  QPushButton* submarineButton = nullptr;
  QPushButton* destroyerButton = nullptr;
  QStatusBar* statusLine = nullptr;
  QPushButton* chatButton = nullptr;
  QPushButton* placeForMeButton = nullptr;
  QPushButton* playButton = nullptr;
  QPushButton* tryNowButton = nullptr;
  QPushButton* giveUpButton = nullptr;

  QMenu* fileMenu = nullptr;
  QAction* newGameItem = nullptr;
  QAction* loadGameItem = nullptr;
  QAction* saveGameItem = nullptr;
  QAction* topScoresItem = nullptr;
  QAction* quitItem = nullptr;
  QMenu* optionsMenu = nullptr;
  QAction* soundEffectsItem = nullptr;
  QAction* musicItem = nullptr;
  QAction* sharperBobItem = nullptr;
  QMenu* languageMenu = nullptr;
  QMenu* helpMenu = nullptr;
  QAction* aboutItem = nullptr;

  // ---- Seams for tests -------------------------------------------------------------------
  std::function<void(QDialog&)> modalHook;   // runs once each modal dialog is up
  std::function<void(int)> keyDownObserver;  // sees every key passed on to KeyDown

 signals:
  void formClosed();  // ShutDown has run; the program may end

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenu();
  QSize DesignedSize() const;
  void Enter(std::function<void()> event);
  void EnterReconnection(void (ReconnectionEvents::*event)());
  QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int x, int y,
                      int w, int h, std::function<void()> click);
  BoardGrid* Grid(int player) const;
  bool NoControlHasFocus() const;
  int RunModal(QDialog& dialog);

  LogicLink<Game> logic_{"MainWindow"};
  LogicLink<ReconnectionEvents> reconnection_{"MainWindow"};
  SdlSound& sounds_;
  std::filesystem::path mediaBase_;
  bool tuneOpened_ = false;
  std::string tuneError_;
  PictureSet pictures_;
  QLabel* statusText_ = nullptr;
  std::function<QDialog&()> highScoreDialog_;
  SoundSwitch* soundSwitch_ = nullptr;
  bool exposeWatched_ = false;
  bool paintPending_ = false;
  bool formClosed_ = false;
  bool closingFromOutside_ = false;
};

}  // namespace kw::shell
