#include "ui/shell/MainWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "net/flow/NetEvents.h"
#include "ui/CellDescription.h"
#include "ui/MainWindowTexts.h"
#include "ui/Media.h"
#include "ui/flow/Game.h"
#include "ui/flow/ShipButtons.h"
#include "ui/flow/SoundSwitch.h"
#include "ui/shell/Accessible.h"
#include "ui/shell/BoardGrid.h"
#include "ui/shell/FileFilter.h"
#include "ui/shell/Fonts.h"
#include "ui/shell/NewGameDialog.h"
#include "ui/shell/PlayerSettings.h"
#include "ui/shell/SdlSound.h"
#include "ui/shell/Shape.h"
#include "ui/shell/Translated.h"
#include "ui/shell/WindowFit.h"

namespace kw::shell {
namespace {

// The languages shipped, each by its own name; first the desktop's.
constexpr std::pair<const char*, const char*> kLanguages[] = {
    {"", kDesktopLanguageItem.data()},
    {"en", "English"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
    {"it", "Italiano"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
    {"pt_BR", "Português (Brasil)"},
};

constexpr int kInputMaxLength = 255;

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename W>
W* Place(W* widget, const char* name, int x, int y, int w, int h) {
  widget->setObjectName(name);
  widget->setGeometry(x, y, w, h);
  widget->setAccessibleName(name);
  return widget;
}

// A player's name, whole however long: where it does not fit the label at the label's font, it
// is drawn in the largest smaller size at which it does, on one line or, failing that, broken
// over lines anywhere. The font stays the label's, so that a window drawn smaller still scales it.
class NameLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect room = contentsRect();
    QFont font = this->font();
    const int oneLine = static_cast<int>(alignment());
    const int wrapped = oneLine | Qt::TextWordWrap | Qt::TextWrapAnywhere;
    int flags = oneLine;
    for (int size = font.pixelSize(); size >= 1; --size) {
      font.setPixelSize(size);
      const QFontMetrics metrics(font);
      if (metrics.horizontalAdvance(text()) <= room.width()) break;
      // Broken over lines, also at the smallest size, where nothing fits at all.
      flags = wrapped;
      const QRect need = metrics.boundingRect(room, wrapped, text());
      if (need.width() <= room.width() && need.height() <= room.height()) break;
    }
    painter.setFont(font);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(room, flags, text());
  }
};

QLabel* Label(QWidget* parent, const char* name, const char* caption, int x, int y, int w, int h,
              const QFont& font, Qt::Alignment align, bool holdsName = false) {
  QLabel* made = holdsName ? new NameLabel(caption, parent) : new QLabel(caption, parent);
  auto* label = Place(made, name, x, y, w, h);
  label->setFont(font);
  // Captions carry player names, which may come from the peer: never read them as markup.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(align | Qt::AlignTop);
  label->setAccessibleName(caption);
  return label;
}

// A group box measures its title as soon as the title is set. Set when the box is first shown,
// the window's bold face, which only the hidden game controls use, waits for the first game.
class PlaceBox : public QGroupBox {
 public:
  PlaceBox(QString title, QWidget* parent) : QGroupBox(parent), title_(std::move(title)) {}

 protected:
  void showEvent(QShowEvent* event) override {
    if (title().isEmpty()) setTitle(title_);
    QGroupBox::showEvent(event);
  }

 private:
  QString title_;
};

// Codes of the function keys as KeyDown knows them (F1 is 112).
int KeyCode(int qtKey) {
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
  return 0;
}

}  // namespace

MainWindow::MainWindow(SdlSound& sounds, std::filesystem::path mediaBase)
    : sounds_(sounds), mediaBase_(std::move(mediaBase)) {
  // The media player opens its file while the window is being built.
  tuneOpened_ = sounds_.OpenTune(media::kTune, tuneError_);
  sounds_.SetTuneFinished([this] { Enter([this] { logic_->OnTuneEnded(); }); });

  setObjectName("MainWindow");
  setWindowTitle(Q(kAppTitle));
  // A status bar measures its font as soon as it is made. Made first, while the window has the
  // status text's font, it loads no face that nothing on the screen needs yet.
  setFont(SansFont(15));
  statusBar()->setFont(SansFont(15));
  setFont(SansFont(11, true));
  BuildMenu();
  BuildControls();
  // The layout is fixed: a larger window would only show grey space, a smaller one would clip.
  setFixedSize(DesignedSize());
  move(194, 121);
  KeepOnScreen(this, WindowLayout::Fixed);
}

QSize MainWindow::DesignedSize() const {
  return QSize(kClientWidth, menuBar()->sizeHint().height() + kClientHeight);
}

MainWindow::~MainWindow() { sounds_.SetTuneFinished(nullptr); }

void MainWindow::Attach(Game& logic, std::function<QDialog&()> highScoreDialog,
                        SoundSwitch& soundSwitch) {
  logic_.Attach(logic);
  highScoreDialog_ = std::move(highScoreDialog);
  soundSwitch_ = &soundSwitch;
  for (auto [item, on] : {std::pair{soundEffectsItem, soundSwitch.choice().effects},
                          std::pair{musicItem, soundSwitch.choice().music}}) {
    const QSignalBlocker quiet(item);
    item->setChecked(on);
  }
  const QString language = ReadLanguage();
  for (QAction* action : languageMenu->actions())
    action->setChecked(action->data().toString() == language);
  // The level kept from the last run is the first game's.
  const BobLevel level = ReadBobLevel();
  logic.turns().ChooseLevel(level);
  {
    const QSignalBlocker quiet(sharperBobItem);
    sharperBobItem->setChecked(level == BobLevel::Sharp);
  }
  for (int board : {1, 2})
    Grid(board)->SetDescriber([this, board](int column, int row) {
      return Q(DescribeCell(logic_->match(), logic_->view(), board, column, row));
    });
}

void MainWindow::Enter(std::function<void()> event) { logic_->gate().Run(std::move(event)); }

void MainWindow::EnterReconnection(void (ReconnectionEvents::*event)()) {
  ReconnectionEvents& reconnection = *reconnection_;
  reconnection.Gate().Run([&reconnection, event] { (reconnection.*event)(); });
}

QPushButton* MainWindow::Button(QWidget* parent, const char* name, const QString& caption, int x,
                                int y, int w, int h, std::function<void()> click) {
  auto* button = Place(new QPushButton(caption, parent), name, x, y, w, h);
  button->setAccessibleName(caption);
  connect(button, &QPushButton::clicked, this, [this, click] { Enter(click); });
  return button;
}

void MainWindow::BuildControls() {
  auto* client = new QWidget(this);
  client->setObjectName("ClientArea");
  client->setBackgroundRole(QPalette::Button);
  client->setAutoFillBackground(true);
  setCentralWidget(client);

  const QFont roman37 = SerifFont(37, true);
  const QFont roman27 = SerifFont(27, true);
  turnMarker1 = Place(new Shape(client), "ShapeP1", 19, 64, 244, 35);
  turnMarker2 = Place(new Shape(client), "ShapeP2", 439, 64, 244, 35);
  title = Label(client, "lblTitle", "K e e l   W a r", 369, 1, 321, 49, roman37, Qt::AlignLeft);
  boardFrame1 = Place(new Shape(client), "Shape1", 16, 48, 672, 4);
  player2Name =
      Label(client, "lblPlayer2", "Player 2", 446, 66, 233, 31, roman27, Qt::AlignRight, true);
  boardFrame2 = Place(new Shape(client), "Shape2", 16, 376, 672, 4);
  player1Name =
      Label(client, "lblPlayer1", "Player 1", 21, 66, 230, 31, roman27, Qt::AlignLeft, true);

  Board1 = new BoardGrid(1, client);
  Board1->setObjectName("Board1");
  Board1->move(20, 104);
  Board1->setAccessibleName(T(KW_TR("Player 1's board")));
  Board2 = new BoardGrid(2, client);
  Board2->setObjectName("Board2");
  Board2->move(440, 104);
  Board2->setAccessibleName(T(KW_TR("Player 2's board")));
  connect(Board1, &BoardGrid::mouseDown, this, [this](int x, int y) {
    Enter([this, x, y] { logic_->OnBoardClick(Control::Board1, x, y); });
  });
  connect(Board2, &BoardGrid::mouseDown, this, [this](int x, int y) {
    Enter([this, x, y] { logic_->OnBoardClick(Control::Board2, x, y); });
  });

  donePlacingButton = Button(client, "btnDonePlacing", T(KW_TR("Done Placing")), 296, 320, 121, 26,
                             [this] { logic_->OnDonePlacing(); });
  placeShipsBox =
      Place(new PlaceBox(T(KW_TR("Place Ships")), client), "gbPlace", 287, 95, 138, 186);
  placeShipsBox->setAccessibleName(T(KW_TR("Place Ships")));
  // A button for each row of the fleet table, with its caption.
  auto ship = [this](int slot, const char* name, int y, int h) {
    const Control control = kShipButtons[slot];
    return Button(placeShipsBox, name, T(kFleet[slot].button), 10, y, 118, h,
                  [this, control] { logic_->placement().Choose(control); });
  };
  aircraftCarrierButton = ship(0, "btnACarrier", 20, 26);
  aircraftCarrierButton->setCursor(Qt::DragMoveCursor);
  keelwarButton = ship(1, "btnKeelWar", 52, 27);
  carrierButton = ship(2, "btnCarrier", 85, 26);
  submarineButton = ship(3, "btnSubmarine", 117, 27);
  destroyerButton = ship(4, "btnDestroyer", 150, 26);

  statusLine = statusBar();
  statusLine->setObjectName("StatusBar1");
  statusLine->setFixedHeight(kStatusHeight);
  statusLine->setSizeGripEnabled(false);
  statusText_ = new QLabel(statusLine);
  statusText_->setObjectName("StatusBar1Text");
  statusText_->setFont(SansFont(15));
  statusText_->setTextFormat(Qt::PlainText);
  statusLine->addWidget(statusText_, 1);
  SetStatus("Test Text");

  chatButton = Button(client, "btnChat", T(KW_TR("Chat")), 296, 63, 121, 26,
                      [this] { logic_->chat().Show(); });
  placeForMeButton = Button(client, "btnRandomPlace", T(KW_TR("Place for me")), 296, 347, 121, 26,
                            [this] { logic_->placement().PlaceForMe(); });
  playButton =
      Button(client, "btnPlay", T(KW_TR("Play")), 296, 295, 121, 26, [this] { logic_->Play(); });
  playButton->setEnabled(false);

  // A dropped internet game's two buttons, the size of Play and Chat, side by side below the
  // column they stand in: while the game waits, any of that column may still be up.
  auto waiting = [this, client](const char* name, const QString& caption, int x,
                                void (ReconnectionEvents::*event)()) {
    auto* button = Place(new QPushButton(caption, client), name, x, 383, 121, 26);
    button->setAccessibleName(QString(caption).remove('&'));
    button->hide();
    connect(button, &QPushButton::clicked, this, [this, event] { EnterReconnection(event); });
    return button;
  };
  tryNowButton = waiting("btnTryNow", T(KW_TR("&Try Now")), 232, &ReconnectionEvents::OnTryNow);
  giveUpButton = waiting("btnGiveUp", T(KW_TR("&Give Up")), 359, &ReconnectionEvents::OnGiveUp);
}

void MainWindow::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  // Menus are regular, at the system's size, in the window's family: the face is the status
  // text's, so the menus load none of their own. Every attribute is set, so none comes from the
  // window's bold font. Each menu is a window of its own, which takes no font from the bar.
  QFont menuFont = SansFont(11);
  menuFont.setPointSizeF(QApplication::font().pointSizeF());
  bar->setFont(menuFont);
  auto item = [this](QMenu* menu, const char* name, const QString& text,
                     std::function<void()> handler) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, handler] { Enter(handler); });
    return action;
  };
  fileMenu = bar->addMenu(T(KW_TR("&File")));
  fileMenu->setObjectName("File1");
  newGameItem = item(fileMenu, "NewGame1", T(KW_TR("&New Game")), [this] { logic_->NewGame(); });
  loadGameItem = item(fileMenu, "LoadGame1", T(KW_TR("&Load Game")),
                      [this] { logic_->saves().LoadFromFile(); });
  saveGameItem =
      item(fileMenu, "SaveGame1", T(KW_TR("&Save Game")), [this] { logic_->saves().SaveToFile(); });
  saveGameItem->setEnabled(false);
  fileMenu->addSeparator();
  topScoresItem =
      item(fileMenu, "TopScores1", T(KW_TR("&Top Scores")), [this] { logic_->scores().Show(); });
  fileMenu->addSeparator();
  quitItem = item(fileMenu, "Quit1", T(KW_TR("&Quit")), [this] { logic_->Quit(); });
  optionsMenu = bar->addMenu(T(kOptionsMenu));
  optionsMenu->setObjectName("Options1");
  // Ticked at first; Attach ticks what the settings say. A change is kept at once, so that it
  // holds whatever way the program ends.
  auto option = [this](const char* name, std::string_view text, void (*set)(SoundSwitch&, bool)) {
    QAction* action = optionsMenu->addAction(T(text));
    action->setObjectName(name);
    action->setCheckable(true);
    action->setChecked(true);
    connect(action, &QAction::toggled, this, [this, set](bool on) {
      Enter([this, set, on] {
        set(*soundSwitch_, on);
        WriteSoundChoice(soundSwitch_->choice());
      });
    });
    return action;
  };
  soundEffectsItem = option("SoundEffects1", kSoundEffectsItem,
                            [](SoundSwitch& sound, bool on) { sound.SetEffects(on); });
  musicItem = option("Music1", kMusicItem, [](SoundSwitch& sound, bool on) { sound.SetMusic(on); });
  // Unticked at first; Attach ticks what the settings say. It counts from the next game.
  sharperBobItem = optionsMenu->addAction(T(kSharperBobItem));
  sharperBobItem->setObjectName("SharperBattleBob1");
  sharperBobItem->setCheckable(true);
  connect(sharperBobItem, &QAction::toggled, this, [this](bool on) {
    Enter([this, on] {
      const BobLevel level = on ? BobLevel::Sharp : BobLevel::Classic;
      logic_->turns().ChooseLevel(level);
      WriteBobLevel(level);
    });
  });
  // The languages by their own names; the choice holds from the next start, since every window
  // read its texts when it was built.
  languageMenu = optionsMenu->addMenu(T(kLanguageMenu));
  languageMenu->setObjectName("Language1");
  auto* languages = new QActionGroup(languageMenu);
  for (const auto& [code, name] : kLanguages) {
    QAction* action = languageMenu->addAction(code[0] ? QString::fromUtf8(name) : T(name));
    action->setObjectName(QString("Language_") + (code[0] ? code : "desktop"));
    action->setData(QString(code));
    action->setCheckable(true);
    languages->addAction(action);
  }
  connect(languages, &QActionGroup::triggered, this, [this](QAction* action) {
    Enter([this, language = action->data().toString()] {
      if (WriteLanguage(language))
        ShowBox(kLanguageNextStartText, kInformationCaption, BoxKind::Information, BoxButtons::Ok);
      else
        ShowBox(kLanguageNotKeptText, kNoticeCaption, BoxKind::Error, BoxButtons::Ok);
    });
  });
  helpMenu = bar->addMenu(T(KW_TR("Help")));
  helpMenu->setObjectName("Help1");
  aboutItem = item(helpMenu, "About1", T(KW_TR("&About")), [this] { logic_->ShowAbout(); });
  for (QMenu* menu : {fileMenu, optionsMenu, helpMenu}) menu->setFont(menuFont);
}

QWidget* MainWindow::ControlWidget(Control control) const {
  switch (control) {
    case Control::TurnMarker1: return turnMarker1;
    case Control::TurnMarker2: return turnMarker2;
    case Control::Player1Name: return player1Name;
    case Control::Player2Name: return player2Name;
    case Control::Board1: return Board1;
    case Control::Board2: return Board2;
    case Control::DonePlacingButton: return donePlacingButton;
    case Control::PlaceShipsBox: return placeShipsBox;
    case Control::AircraftCarrierButton: return aircraftCarrierButton;
    case Control::KeelwarButton: return keelwarButton;
    case Control::CarrierButton: return carrierButton;
    case Control::SubmarineButton: return submarineButton;
    case Control::DestroyerButton: return destroyerButton;
    case Control::ChatButton: return chatButton;
    case Control::PlaceForMeButton: return placeForMeButton;
    case Control::PlayButton: return playButton;
    case Control::TryNowButton: return tryNowButton;
    case Control::GiveUpButton: return giveUpButton;
    case Control::SaveGameItem:
    case Control::kCount: break;
  }
  return nullptr;
}

BoardGrid* MainWindow::Grid(int player) const { return player == 1 ? Board1 : Board2; }

QString MainWindow::StatusText() const { return statusText_->text(); }

// ---- GameUi ------------------------------------------------------------------------------

void MainWindow::SetStatus(std::string_view text) {
  SetStatusText(statusLine, statusText_, T(text));
}

void MainWindow::SetVisible(Control control, bool visible) {
  if (control == Control::SaveGameItem) {
    saveGameItem->setVisible(visible);
    return;
  }
  QWidget* widget = ControlWidget(control);
  if (!widget) return;
  QWidget* focus = QApplication::focusWidget();
  // Hiding the focused control leaves no control with the focus (Qt would pass it on), so
  // that F8 reaches the window again.
  if (!visible && focus && (focus == widget || widget->isAncestorOf(focus))) setFocus();
  widget->setVisible(visible);
}

void MainWindow::SetEnabled(Control control, bool enabled) {
  if (control == Control::SaveGameItem) {
    saveGameItem->setEnabled(enabled);
    return;
  }
  if (QWidget* widget = ControlWidget(control)) widget->setEnabled(enabled);
}

void MainWindow::SetCaption(Control control, std::string_view caption) {
  const QString text = Q(caption);
  QWidget* widget = ControlWidget(control);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    button->setText(text);
    button->setAccessibleName(QString(text).remove('&'));  // the access key's mark is not read
    return;
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    group->setTitle(text);
  } else if (control == Control::SaveGameItem) {
    saveGameItem->setText(text);
    return;
  } else {
    return;  // grids and shapes have no caption
  }
  widget->setAccessibleName(text);
}

bool MainWindow::LoadPicture(Picture picture, std::string_view file) {
  return pictures_.Load(picture, file, mediaBase_);
}

void MainWindow::ReleasePictures() { pictures_.ReleaseAll(); }

void MainWindow::ColorCell(int player, const Rect& rect, std::uint32_t rgb) {
  Grid(player)->FillRect(rect, rgb);
}

void MainWindow::RefreshGrid(int player) { Grid(player)->Refresh(); }

bool MainWindow::PaintPic(int player, const Rect& rect, Picture picture) {
  // Stretched to the device pixels it covers, so that it is as sharp as the screen allows.
  BoardGrid* grid = Grid(player);
  const QRect area = grid->DeviceRect(rect);
  const QImage* image = pictures_.Stretched(picture, area.width(), area.height());
  if (image) grid->DrawPicture(rect, *image);
  return image != nullptr;
}

int MainWindow::RunModal(QDialog& dialog) {
  if (closingFromOutside_) return QDialog::Rejected;
  // Where the focus was before the box: nowhere stays nowhere afterwards, rather than Qt
  // handing it to the first control when the window is active again.
  QPointer<QWidget> before = focusWidget();
  KeepOnScreen(&dialog);
  if (modalHook) QTimer::singleShot(0, &dialog, [this, &dialog] { modalHook(dialog); });
  const int result = dialog.exec();
  if (!before || before == this || before->isHidden())
    setFocus();
  else
    before->setFocus();
  return result;
}

Answer MainWindow::ShowBox(std::string_view text, std::string_view caption, BoxKind kind,
                           BoxButtons buttons) {
  QMessageBox box(this);
  box.setObjectName("MessageBox");
  box.setWindowTitle(T(caption));
  box.setTextFormat(Qt::PlainText);
  box.setText(T(text));
  switch (kind) {
    case BoxKind::Plain: box.setIcon(QMessageBox::NoIcon); break;
    case BoxKind::Information: box.setIcon(QMessageBox::Information); break;
    case BoxKind::Error: box.setIcon(QMessageBox::Critical); break;
  }
  if (buttons == BoxButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  // The box sizes itself to its text and buttons; a strut in its layout makes it wide enough
  // for the title bar to show the whole caption too.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(TitleBarWidth(box.windowTitle()), 0, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  RunModal(box);
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return buttons == BoxButtons::YesNo ? Answer::No : Answer::Ok;
  }
}

std::optional<std::string> MainWindow::AskText(std::string_view caption, std::string_view prompt,
                                               std::string_view defaultText) {
  QInputDialog dialog(this);
  dialog.setObjectName("InputBox");
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(T(caption));
  dialog.setLabelText(T(prompt));
  dialog.setTextValue(Q(defaultText));
  if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMaxLength(kInputMaxLength);
  // The prompt sizes the box; held at least as wide as the caption needs, it makes the whole
  // box wide enough for the title bar.
  if (auto* label = dialog.findChild<QLabel*>())
    label->setMinimumWidth(
        std::max(TitleBarWidth(dialog.windowTitle()), label->minimumSizeHint().width()));
  if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().left(kInputMaxLength).toStdString();
}

std::optional<std::string> MainWindow::AskSavePath(std::string_view title, std::string_view filter,
                                                   std::string_view defaultExt) {
  QFileDialog dialog(this, T(title), QDir::currentPath(), QtFileFilter(filter));
  dialog.setObjectName("SaveDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);  // an existing file is replaced unasked
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  QString suffix = Q(defaultExt);
  if (suffix.startsWith('.')) suffix.remove(0, 1);
  dialog.setDefaultSuffix(suffix);
  if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

std::optional<std::string> MainWindow::AskOpenPath(std::string_view title,
                                                   std::string_view filter) {
  QFileDialog dialog(this, T(title), QDir::currentPath(), QtFileFilter(filter));
  dialog.setObjectName("OpenDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);  // a name that does not exist fails when opened
  if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

NewGameResult MainWindow::AskNewGame() {
  NewGameDialog dialog(this);
  RunModal(dialog);
  return dialog.result();
}

void MainWindow::ShowHighScores() {
  if (!highScoreDialog_) qFatal("mainWindow: Top Scores before the high-score dialog was attached");
  RunModal(highScoreDialog_());
}

void MainWindow::CloseWindow() { close(); }

void MainWindow::CloseFromOutside() {
  closingFromOutside_ = true;
  close();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(window);
    if (!dialog || !dialog->isVisible()) continue;
    dialog->close();
    // A box that takes no close box (a message box without an Escape button) still ends.
    if (dialog->isVisible()) dialog->done(QDialog::Rejected);
  }
}

// ---- Window events -----------------------------------------------------------------------

// The menu bar is no control: a menu closed with Escape leaves it holding the keys, highlighted,
// and F8 still belongs to the window.
bool MainWindow::NoControlHasFocus() const {
  const QWidget* focus = QApplication::focusWidget();
  return focus == nullptr || focus == this || focus == menuBar();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!focusWidget()) setFocus();
  if (!exposeWatched_ && windowHandle()) {
    windowHandle()->installEventFilter(this);
    exposeWatched_ = true;
  }
}

// The boards are drawn again whenever the window is exposed, not on every blit of a canvas,
// so a repaint never feeds itself and an idle window costs nothing.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Exposures that arrive while a box holds the window make one repaint after it, not many.
  if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed() &&
      !paintPending_) {
    paintPending_ = true;
    Enter([this] {
      paintPending_ = false;
      logic_->Repaint();
    });
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Keys a control ignores come up to the window, but KeyDown hears them only while no
  // control has the focus.
  const int code = KeyCode(event->key());
  if (code != 0 && NoControlHasFocus()) {
    // Taking the focus back lets the bar leave its keyboard mode, as a second Escape would.
    if (QApplication::focusWidget() == menuBar()) setFocus();
    if (keyDownObserver) keyDownObserver(code);
    Enter([this, code] { logic_->KeyDown(code); });
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The window closes whatever ShutDown meets on its way.
  event->accept();
  if (formClosed_) return;
  formClosed_ = true;
  Enter([this] {
    logic_->ShutDown();
    emit formClosed();
  });
}

}  // namespace kw::shell
