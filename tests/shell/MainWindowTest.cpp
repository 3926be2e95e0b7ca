// The main window's own mapping: controls, captions, geometry, accessible names, the menu, F8
// and the focus, and the standard dialogs behind the port.
#include <QAccessible>
#include <QButtonGroup>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QWindow>
#include <map>

#include "net/flow/NetEvents.h"
#include "net/shell/NetModule.h"
#include "storage/shell/HighScoreDialog.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/FakePorts.h"
#include "ui/shell/BoardGrid.h"
#include "ui/shell/FileFilter.h"
#include "ui/shell/NewGameDialog.h"
#include "ui/shell/Shape.h"

namespace kw::test {
namespace {

using shell::MainWindow;

// What HideGame must leave hidden, as the start-up test checks. The Chat button and the two
// waiting buttons are not in this list.
constexpr Control kGameControls[] = {
    Control::TurnMarker1,           Control::TurnMarker2,     Control::DonePlacingButton,
    Control::PlaceForMeButton,      Control::PlayButton,      Control::PlaceShipsBox,
    Control::AircraftCarrierButton, Control::KeelwarButton,   Control::CarrierButton,
    Control::SubmarineButton,       Control::DestroyerButton, Control::Player1Name,
    Control::Player2Name,           Control::Board1,          Control::Board2};

class MainWindowTest : public ShellFixture {
 protected:
  QPoint ClientPos(QWidget* w) { return w->mapTo(window().centralWidget(), QPoint(0, 0)); }

  // Shows the window and makes it the active one, so that focus and keys behave as on screen.
  void ShowActive() {
    program_->Start();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  }
  // Gives the keys the game was told of while F8 was pressed: one entry if the key got through to
  // it, none if a control kept it.
  std::vector<int> PressF8() {
    std::vector<int> keys;
    // The observer refers to this call's own vector, so it has to be taken off again before the
    // vector goes.
    window().keyDownObserver = [&keys](int key) { keys.push_back(key); };
    // QTest sends a key to the widget it is given, so the focus widget is looked up as a real key
    // press would find it. With no focus the window itself gets the key.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window();
    QTest::keyClick(target, Qt::Key_F8);
    window().keyDownObserver = nullptr;
    // An F8 that reached the game opened the New Game dialog; the window is active again after.
    window().activateWindow();
    // The next call may follow at once, and the focus can only be judged while the window is
    // active.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
    return keys;
  }
};

// Each control the game names, and the object name of the widget that is that control.
constexpr std::pair<Control, const char*> kControlWidgets[] = {
    {Control::TurnMarker1, "ShapeP1"},
    {Control::TurnMarker2, "ShapeP2"},
    {Control::Player1Name, "lblPlayer1"},
    {Control::Player2Name, "lblPlayer2"},
    {Control::Board1, "Board1"},
    {Control::Board2, "Board2"},
    {Control::DonePlacingButton, "btnDonePlacing"},
    {Control::PlaceShipsBox, "gbPlace"},
    {Control::AircraftCarrierButton, "btnACarrier"},
    {Control::KeelwarButton, "btnKeelWar"},
    {Control::CarrierButton, "btnCarrier"},
    {Control::SubmarineButton, "btnSubmarine"},
    {Control::DestroyerButton, "btnDestroyer"},
    {Control::ChatButton, "btnChat"},
    {Control::PlaceForMeButton, "btnRandomPlace"},
    {Control::PlayButton, "btnPlay"}};
// SaveGameItem's value is the number of controls before it in the enum. A control added there
// without a row in the table stops the build here.
static_assert(std::size(kControlWidgets) == static_cast<std::size_t>(Control::SaveGameItem));

TEST_F(MainWindowTest, EveryControlMapsToTheWidgetOfItsName) {
  for (int i = 0; i < static_cast<int>(Control::SaveGameItem); ++i) {
    const auto control = static_cast<Control>(i);
    // The table is read by the control's value, so its rows must stand in the enum's order; a
    // swapped pair would otherwise be checked against the wrong names.
    ASSERT_EQ(kControlWidgets[i].first, control);
    QWidget* widget = window().ControlWidget(control);
    ASSERT_NE(widget, nullptr) << FakeUi::Name(control);
    EXPECT_EQ(widget->objectName().toStdString(), kControlWidgets[i].second);
    window().SetVisible(control, true);
    // isHidden tells the widget's own state. isVisible would be false throughout, as the window is
    // not shown in this test.
    EXPECT_FALSE(widget->isHidden()) << FakeUi::Name(control);
    window().SetVisible(control, false);
    EXPECT_TRUE(widget->isHidden()) << FakeUi::Name(control);
    window().SetEnabled(control, false);
    EXPECT_FALSE(widget->isEnabled()) << FakeUi::Name(control);
    // Left enabled on purpose: the ship buttons come after their group box in the table, and a
    // child of a disabled box counts as disabled whatever its own setting.
    window().SetEnabled(control, true);
    EXPECT_TRUE(widget->isEnabled()) << FakeUi::Name(control);
  }
  // Save Game is a menu action and no widget, so it stands outside the loop and is reached through
  // SetEnabled alone.
  window().SetEnabled(Control::SaveGameItem, true);
  EXPECT_TRUE(window().saveGameItem->isEnabled());
}

TEST_F(MainWindowTest, StartUpShowsOnlyTheMenuTitleRulesAndStatus) {
  // The text the window is built with; Start replaces it with the hint checked further down.
  EXPECT_EQ(window().StatusText(), "Test Text");
  program_->Start();
  logic().HideGame();
  for (Control control : kGameControls)
    EXPECT_TRUE(window().ControlWidget(control)->isHidden()) << FakeUi::Name(control);
  // The casts give the list a single element type, which the range loop needs since the members
  // are of different widget classes.
  for (QWidget* shown :
       {static_cast<QWidget*>(window().title), static_cast<QWidget*>(window().boardFrame1),
        static_cast<QWidget*>(window().boardFrame2), static_cast<QWidget*>(window().statusLine)})
    EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();

  const QString status = "Click on File or press F8 to start new game.";
  EXPECT_EQ(window().StatusText(), status);
  // The status is repeated in both the accessible name and the description, so the two must follow
  // the text shown.
  EXPECT_EQ(window().statusLine->accessibleName(), status);
  EXPECT_EQ(window().statusLine->accessibleDescription(), status);
  EXPECT_FALSE(window().saveGameItem->isEnabled());
  EXPECT_FALSE(window().playButton->isEnabled());
  EXPECT_EQ(window().windowTitle(), "Keel War");
}

TEST_F(MainWindowTest, ControlsSitWhereTheLayoutPutsThem) {
  program_->Start();
  struct Case {
    QWidget* widget;
    QRect client;  // in the client area below the menu; ship buttons in their group box
  };
  const MainWindow& w = window();
  const Case cases[] = {
      {w.turnMarker1, {19, 64, 244, 35}},
      {w.turnMarker2, {439, 64, 244, 35}},
      {w.title, {369, 1, 321, 49}},
      {w.boardFrame1, {16, 48, 672, 4}},
      {w.player2Name, {446, 66, 233, 31}},
      {w.boardFrame2, {16, 376, 672, 4}},
      {w.player1Name, {21, 66, 230, 31}},
      {w.Board1, {20, 104, 242, 241}},
      {w.Board2, {440, 104, 243, 243}},
      {w.donePlacingButton, {296, 320, 121, 26}},
      {w.placeShipsBox, {287, 95, 138, 186}},
      {w.aircraftCarrierButton, {10, 20, 118, 26}},
      {w.keelwarButton, {10, 52, 118, 27}},
      {w.carrierButton, {10, 85, 118, 26}},
      {w.submarineButton, {10, 117, 118, 27}},
      {w.destroyerButton, {10, 150, 118, 26}},
      {w.chatButton, {296, 63, 121, 26}},
      {w.placeForMeButton, {296, 347, 121, 26}},
      {w.playButton, {296, 295, 121, 26}},
      {w.tryNowButton, {232, 383, 121, 26}},
      {w.giveUpButton, {359, 383, 121, 26}},
  };
  // geometry() is relative to the widget's parent, so one comparison serves both the controls in
  // the client area and the ship buttons, which count from their box's corner.
  for (const Case& c : cases)
    EXPECT_EQ(c.widget->geometry(), c.client) << c.widget->objectName().toStdString();
  // The status bar fills the client area's bottom 30 pixels, 716 wide from y = 413.
  const QWidget* client = w.centralWidget();
  EXPECT_EQ(client->size(), QSize(716, 413));
  // The bar's geometry is in the window's coordinates, so the central widget's top, which lies
  // below the menu, is added to the 413 pixels of client area above the bar.
  EXPECT_EQ(w.statusLine->geometry(),
            QRect(0, client->geometry().top() + 413, 716, MainWindow::kStatusHeight));
  EXPECT_EQ(w.width(), MainWindow::kClientWidth);
  // The menu's height depends on the system's font, so it is read from the menu bar. The client
  // area keeps its fixed height and the window grows around it.
  EXPECT_EQ(w.height(), w.menuBar()->height() + MainWindow::kClientHeight);
}

TEST_F(MainWindowTest, TheShipBoxHasItsTitleOnceShown) {
  window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  window().SetVisible(Control::PlaceShipsBox, true);
  EXPECT_EQ(window().placeShipsBox->title(), "Place Ships");
  EXPECT_EQ(window().placeShipsBox->accessibleName(), "Place Ships");
}

TEST_F(MainWindowTest, FontsAreNearestFacesAtTheirCharacterHeights) {
  const MainWindow& w = window();
  struct Case {
    QWidget* widget;
    int pixels;
    bool bold;
    QFont::StyleHint kind;
  };
  // The sizes are in pixels, so they do not vary with the screen's resolution setting. The style
  // hint is compared, not the family, because the face found for it differs between systems.
  const Case cases[] = {
      {w.title, 37, true, QFont::Serif},
      {w.player1Name, 27, true, QFont::Serif},
      {w.player2Name, 27, true, QFont::Serif},
      {w.playButton, 11, true, QFont::SansSerif},
      {w.tryNowButton, 11, true, QFont::SansSerif},
      {w.placeShipsBox, 11, true, QFont::SansSerif},
      {w.aircraftCarrierButton, 11, true, QFont::SansSerif},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.widget->font().pixelSize(), c.pixels) << c.widget->objectName().toStdString();
    EXPECT_EQ(c.widget->font().bold(), c.bold);
    EXPECT_EQ(c.widget->font().styleHint(), c.kind);
  }
  // Asked for without a name, this is the first label found in the status bar, the one whose font
  // the status text is judged by.
  const QFont status = w.statusLine->findChild<QLabel*>()->font();
  EXPECT_EQ(status.pixelSize(), 15);
  EXPECT_FALSE(status.bold());
  // The menus: the system's size, regular, in the status text's face.
  const QFont menu = w.menuBar()->font();
  // In points, unlike the fixed pixel sizes above, so the menus follow the text size the player
  // has set for the system.
  EXPECT_EQ(menu.pointSizeF(), QApplication::font().pointSizeF());
  EXPECT_FALSE(menu.bold());
  // QFontInfo tells the font really used after matching. Two requests that are written differently
  // can still end in the same face, and that is what is compared.
  EXPECT_EQ(QFontInfo(menu).family(), QFontInfo(status).family());
  EXPECT_EQ(QFontInfo(menu).styleName(), QFontInfo(status).styleName());
  // Each popup is a widget of its own with its own font, so the bar's being right does not settle
  // theirs.
  for (const QMenu* popup : {w.fileMenu, w.optionsMenu, w.helpMenu}) EXPECT_EQ(popup->font(), menu);
}

TEST_F(MainWindowTest, AccessibleNamesAreCaptionsOrControlNames) {
  const MainWindow& w = window();
  const std::pair<QWidget*, QString> cases[] = {
      {w.Board1, "Player 1's board"},
      {w.Board2, "Player 2's board"},
      {w.turnMarker1, "ShapeP1"},
      {w.turnMarker2, "ShapeP2"},
      {w.boardFrame1, "Shape1"},
      {w.boardFrame2, "Shape2"},
      {w.title, "K e e l   W a r"},
      {w.placeShipsBox, "Place Ships"},
      {w.aircraftCarrierButton, "Aircraft Carrier"},
      {w.keelwarButton, "KeelWar"},
      {w.donePlacingButton, "Done Placing"},
      {w.placeForMeButton, "Place for me"},
      {w.playButton, "Play"},
      {w.chatButton, "Chat"},
      {w.tryNowButton, "Try Now"},
      {w.giveUpButton, "Give Up"},
  };
  // Two checks for each widget: the property that was set, and what the accessibility interface
  // gives out. The lines and markers, having no caption, go by their object names.
  for (const auto& [widget, name] : cases) {
    EXPECT_EQ(widget->accessibleName(), name);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), name);
  }
  // A caption set by the game becomes the accessible name too.
  logic().match().SetName(1, "Ann");
  logic().match().SetName(2, "Battle Bob");
  // The names were set in the match only; ShowGame is what brings them into the labels, so it has
  // to come after them.
  logic().ShowGame();
  EXPECT_EQ(w.player1Name->text(), "Ann");
  EXPECT_EQ(w.player1Name->accessibleName(), "Ann");
  EXPECT_EQ(w.player2Name->accessibleName(), "Battle Bob");
  window().SetStatus("Let us Play");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(w.statusLine)->text(QAccessible::Name),
            "Let us Play");
}

TEST_F(MainWindowTest, MenuHasItsItemsInOrderAndNoShortcuts) {
  const QList<QAction*> top = window().menuBar()->actions();
  // Asserted, as the three lines below index the list.
  ASSERT_EQ(top.size(), 3);
  EXPECT_EQ(top[0]->text(), "&File");
  EXPECT_EQ(top[1]->text(), "&Options");
  EXPECT_EQ(top[2]->text(), "Help");
  QStringList file;
  for (QAction* a : window().fileMenu->actions()) {
    // Separators have no text, so a dash stands for them and one list comparison covers both the
    // items and the places where they are divided.
    file << (a->isSeparator() ? "-" : a->text());
    EXPECT_TRUE(a->shortcut().isEmpty());
  }
  EXPECT_EQ(file, (QStringList{"&New Game", "&Load Game", "&Save Game", "-", "&Top Scores", "-",
                               "&Quit"}));
  for (QAction* a : window().optionsMenu->actions()) EXPECT_TRUE(a->shortcut().isEmpty());
  ASSERT_EQ(window().helpMenu->actions().size(), 1);
  EXPECT_EQ(window().helpMenu->actions()[0]->text(), "&About");
  EXPECT_TRUE(window().helpMenu->actions()[0]->shortcut().isEmpty());
}

// Stands in for the part of the game that waits for a dropped friend.
class CountingReconnection final : public ReconnectionEvents {
 public:
  // The window's clicks are run through this gate. The test holds the same one and can keep it
  // busy to see a click wait.
  EventGate& Gate() override { return gate; }
  void OnAlarm() override {}
  void OnTryNow() override { ++tryNow; }
  void OnGiveUp() override { ++giveUp; }

  EventGate gate;
  int tryNow = 0;
  int giveUp = 0;
};

TEST_F(MainWindowTest, TheWaitingButtonsShowOnlyWhenAskedAndTheirClicksReachTheReconnection) {
  CountingReconnection reconnection;
  window().Attach(reconnection);
  ShowActive();
  struct Case {
    Control control;
    const char* name;
    const char* caption;
    Qt::Key accessKey;
    // A pointer to the member that counts this button's clicks, so the same loop body can check
    // either button against its own counter.
    int CountingReconnection::*count;
  };
  const Case cases[] = {
      {Control::TryNowButton, "btnTryNow", "&Try Now", Qt::Key_T, &CountingReconnection::tryNow},
      {Control::GiveUpButton, "btnGiveUp", "&Give Up", Qt::Key_G, &CountingReconnection::giveUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* button = qobject_cast<QPushButton*>(window().ControlWidget(c.control));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), c.name);
    EXPECT_EQ(button->text(), c.caption);
    EXPECT_TRUE(button->isHidden()) << "hidden from the start";
    // The button's width is fixed by the layout, so a longer caption would be cut off. The size
    // hint is the width the caption needs.
    EXPECT_LE(button->sizeHint().width(), button->width()) << "its caption fits";

    window().SetVisible(c.control, true);
    EXPECT_TRUE(button->isVisible());
    // Through the gate: a click while a handler runs waits for it to end.
    reconnection.gate.Run([&] {
      QTest::mouseClick(button, Qt::LeftButton);
      EXPECT_EQ(reconnection.*c.count, 0);
    });
    // The click kept back was handed on as Run ended, before the test let Qt handle further
    // events: 0 inside the handler, 1 straight after it.
    EXPECT_EQ(reconnection.*c.count, 1);
    // The access key presses it the way a click does, once the button has shown itself down.
    QTest::keyClick(&window(), c.accessKey, Qt::AltModifier);
    // The access key's click ends on a timer, so events must be processed until the count goes
    // from 1 to 2.
    EXPECT_TRUE(QTest::qWaitFor([&] { return reconnection.*c.count == 2; }))
        << "its access key presses it";

    window().SetVisible(c.control, false);
    EXPECT_TRUE(button->isHidden());
  }
  // Two buttons, each pressed once by mouse and once by key: 2 + 2. A click that also reached the
  // other button's handler would make the sum larger.
  EXPECT_EQ(reconnection.tryNow + reconnection.giveUp, 4) << "each click reached its own";
  // A caption the game sets keeps the access key out of the name a screen reader reads.
  window().SetCaption(Control::GiveUpButton, "&Give Up");
  EXPECT_EQ(window().giveUpButton->accessibleName(), "Give Up");
}

// Alt and a letter presses one thing only: no two buttons of the window, and no two menus of its
// bar, have the same access key.
TEST_F(MainWindowTest, NoTwoButtonsOrMenusShareAnAccessKey) {
  QStringList texts;
  // Hidden buttons are found too, so two that share a key are caught even if they are never on
  // show together.
  for (const QPushButton* button : window().findChildren<QPushButton*>()) texts << button->text();
  for (const QAction* menu : window().menuBar()->actions()) texts << menu->text();
  std::map<QChar, QString> taken;
  for (const QString& text : texts) {
    const qsizetype at = text.indexOf('&');
    // Skips texts without an access key: no ampersand, one at the very end, or a doubled one,
    // which Qt shows as a plain ampersand. For "&Try Now" the mark is at 0 and the key is the T
    // after it.
    if (at < 0 || at + 1 >= text.size() || text[at + 1] == '&') continue;
    // Alt with a letter is the same key in either case, so "&Play" and a caption marked at a small
    // p would clash.
    const QChar key = text[at + 1].toLower();
    // emplace leaves an entry that is already there, so on a clash fresh is false and it points to
    // the text that took the key first. The message can then name both.
    const auto [it, fresh] = taken.emplace(key, text);
    EXPECT_TRUE(fresh) << text.toStdString() << " and " << it->second.toStdString();
  }
  // Shows that the loop really met the waiting buttons. Had it found no texts at all, the checks
  // inside it would have passed without testing anything.
  EXPECT_EQ(taken.count('t'), 1u);
  EXPECT_EQ(taken.count('g'), 1u);
}

// The menu bar is no control: a menu closed with one Escape leaves the bar highlighted, and F8
// still reaches the game, and the bar lets the keys go.
TEST_F(MainWindowTest, F8ReachesTheGameAfterAMenuIsClosedWithOneEscape) {
  ShowActive();
  QTest::keyClick(&window(), Qt::Key_F, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
  // While a menu is open the popup has the keyboard, so Escape is sent to it and not to the
  // window.
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
  // The state this test is about. If the bar did not keep the focus, the F8 below would prove no
  // more than one pressed with no menu used.
  ASSERT_EQ(QApplication::focusWidget(), window().menuBar()) << "the bar keeps the keys";
  EXPECT_EQ(PressF8(), std::vector<int>{kKeyF8});
  // The bar must not take the focus back once the window is active again after the dialog, or the
  // keys that follow would go to the menus.
  EXPECT_NE(QApplication::focusWidget(), window().menuBar());
}

TEST_F(MainWindowTest, F8ReachesTheGameOnlyWhileNoControlHasTheFocus) {
  ShowActive();
  EXPECT_EQ(PressF8(), std::vector<int>{kKeyF8});

  logic().ShowGame();
  window().donePlacingButton->setFocus();
  // A widget that is hidden or disabled does not get the focus, so this makes sure that the empty
  // result below is the button's doing.
  ASSERT_EQ(QApplication::focusWidget(), window().donePlacingButton);
  EXPECT_TRUE(PressF8().empty());

  // Hiding the focused control leaves the focus with no control.
  window().SetVisible(Control::DonePlacingButton, false);
  // Left to itself, Qt passes the focus of a hidden widget to the next one in the tab order, and
  // that control would then keep F8 from the game.
  EXPECT_EQ(PressF8(), std::vector<int>{kKeyF8});

  // A click on a grid gives it the focus.
  QTest::mouseClick(window().Board1, Qt::LeftButton, {}, QPoint(10, 10));
  // Nothing but the click could have brought the focus here: the button that had it was hidden and
  // F8 had just reached the game.
  ASSERT_EQ(QApplication::focusWidget(), window().Board1);
  EXPECT_TRUE(PressF8().empty());

  // A box does not hand the focus to a control when it closes.
  window().SetVisible(Control::Board1, false);
  window().ShowBox("text", "caption", BoxKind::Plain, BoxButtons::Ok);
  EXPECT_EQ(PressF8(), std::vector<int>{kKeyF8});
}

TEST_F(MainWindowTest, MessageBoxesShowTextCaptionIconAndAnswer) {
  struct Case {
    BoxKind kind;
    BoxButtons buttons;
    QMessageBox::StandardButton press;
    QMessageBox::Icon icon;
    Answer answer;
  };
  const Case cases[] = {
      {BoxKind::Plain, BoxButtons::YesNo, QMessageBox::No, QMessageBox::NoIcon, Answer::No},
      {BoxKind::Plain, BoxButtons::YesNo, QMessageBox::Yes, QMessageBox::NoIcon, Answer::Yes},
      {BoxKind::Information, BoxButtons::Ok, QMessageBox::Ok, QMessageBox::Information, Answer::Ok},
      {BoxKind::Error, BoxButtons::Ok, QMessageBox::Ok, QMessageBox::Critical, Answer::Ok},
  };
  for (const Case& c : cases) {
    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // Runs while the box is open. It notes what the box shows for the checks below and presses the
    // button that ends the modal call.
    window().modalHook = [&](QDialog& dialog) {
      // A cast to a reference throws when the dialog is of another class, so a wrong kind of box
      // cannot pass unnoticed.
      auto& box = dynamic_cast<QMessageBox&>(dialog);
      text = box.text();
      caption = box.windowTitle();
      icon = box.icon();
      buttons = static_cast<int>(box.buttons().size());
      box.button(c.press)->click();
    };
    EXPECT_EQ(window().ShowBox("Are you sure.  This will end your current game?", "Notice", c.kind,
                               c.buttons),
              c.answer);
    EXPECT_EQ(text, "Are you sure.  This will end your current game?");
    EXPECT_EQ(caption, "Notice");
    EXPECT_EQ(icon, c.icon);
    // The count shows that the box offers no further button, such as a Cancel beside Yes and No.
    EXPECT_EQ(buttons, c.buttons == BoxButtons::YesNo ? 2 : 1);
  }
}

TEST_F(MainWindowTest, InputBoxGivesTheTextOrNothingWhenCancelled) {
  window().modalHook = [](QDialog& dialog) {
    auto& box = dynamic_cast<QInputDialog&>(dialog);
    // AskText takes the caption, the prompt and the first value, in that order. Here the prompt is
    // empty and the question stands in the caption.
    EXPECT_EQ(box.windowTitle(), "Please enter your name: ");
    EXPECT_EQ(box.labelText(), "");
    EXPECT_EQ(box.textValue(), "Player1");
    // The input dialog has no length limit of its own to ask for, so the limit is read from the
    // line edit inside it.
    QLineEdit* edit = box.findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->maxLength(), 255);
    box.setTextValue("Ann");
    box.accept();
  };
  EXPECT_EQ(window().AskText("Please enter your name: ", "", "Player1"), "Ann");
  window().modalHook = [](QDialog& dialog) { dialog.reject(); };
  // Cancelling gives no value at all, which the caller can tell from a text left empty and
  // accepted.
  EXPECT_EQ(window().AskText("Please enter your name: ", "", "Player1"), std::nullopt);
}

// The filter is a row of fields split at each bar, a description and then its masks. Semicolons
// between masks become blanks and pairs are joined with two semicolons:
// "Games|*.kwr;*.bak|All|*.*" gives two entries. A description with no mask after it gives none.
TEST(FileFilterTest, TranslatesDescriptionAndMaskPairs) {
  const std::pair<std::string_view, QString> cases[] = {
      {"KeelWar Files|*.kwr", "KeelWar Files (*.kwr)"},
      {"Games|*.kwr;*.bak|All|*.*", "Games (*.kwr *.bak);;All (*.*)"},
      {"", ""},
      {"Dangling", ""},
  };
  for (const auto& [filter, qt] : cases) EXPECT_EQ(shell::QtFileFilter(filter), qt) << filter;
}

TEST_F(MainWindowTest, FileDialogsUseTitleFilterAndDefaultExtension) {
  // A full path, so the name chosen in the dialog and the one returned do not depend on the folder
  // the dialog happens to open in.
  const QString folder = QDir::currentPath();
  window().modalHook = [&](QDialog& dialog) {
    auto& box = dynamic_cast<QFileDialog&>(dialog);
    EXPECT_EQ(box.windowTitle(), "Save Ship Data As");
    EXPECT_EQ(box.nameFilters(), QStringList{"KeelWar Files (*.kwr)"});
    // The port is given ".kwr" with its dot, while Qt reports the suffix without one.
    EXPECT_EQ(box.defaultSuffix(), "kwr");
    EXPECT_TRUE(box.testOption(QFileDialog::DontConfirmOverwrite));
    // Chosen without an extension, so that the ".kwr" in the path returned can only come from the
    // default suffix.
    box.selectFile(folder + "/game");
    // QFileDialog makes accept protected, but it is public in QDialog. The call is virtual, so the
    // file dialog's own accept still runs.
    static_cast<QDialog&>(box).accept();
  };
  const auto saved = window().AskSavePath("Save Ship Data As", "KeelWar Files|*.kwr", ".kwr");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(QString::fromStdString(*saved), folder + "/game.kwr");

  window().modalHook = [&](QDialog& dialog) {
    auto& box = dynamic_cast<QFileDialog&>(dialog);
    EXPECT_EQ(box.windowTitle(), "Open Ship Data");
    EXPECT_EQ(box.acceptMode(), QFileDialog::AcceptOpen);
    box.selectFile(folder + "/missing.kwr");  // a name that does not exist is accepted
    // A dialog set to take existing files only would refuse this name with a warning and stay
    // open.
    static_cast<QDialog&>(box).accept();
  };
  const auto opened = window().AskOpenPath("Open Ship Data", "KeelWar Files|*.kwr");
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(QString::fromStdString(*opened), folder + "/missing.kwr");

  window().modalHook = [](QDialog& dialog) { dialog.reject(); };
  EXPECT_EQ(window().AskOpenPath("Open Ship Data", "KeelWar Files|*.kwr"), std::nullopt);
}

// Load Game opens on both kinds of saved game; each kind alone stays in the list after it.
TEST_F(MainWindowTest, LoadGameShowsBothKindsOfSavedGameFirst) {
  QStringList filters;
  QString selected;
  window().modalHook = [&](QDialog& dialog) {
    auto& box = dynamic_cast<QFileDialog&>(dialog);
    filters = box.nameFilters();
    selected = box.selectedNameFilter();
    // Rejected once the filters are noted, so no game is loaded and the match stays as it was.
    dialog.reject();
  };
  // Goes the player's way, from the menu item through the game to the dialog. The modal call ends
  // before trigger returns, so both variables are filled by then.
  window().loadGameItem->trigger();
  EXPECT_EQ(filters, (QStringList{"KeelWar Games (*.kwr *.kwi)", "KeelWar Files (*.kwr)",
                                  "KeelWar Internet Games (*.kwi)"}));
  // The combined filter must be the one in force when the dialog opens, not merely the first in
  // the list.
  EXPECT_EQ(selected, "KeelWar Games (*.kwr *.kwi)");
}

TEST_F(MainWindowTest, NewGameDialogIsMadeAfreshForEachCall) {
  // QPointer turns null when its object is destroyed, which lets the test see that the dialog did
  // not outlive the call.
  QPointer<QDialog> first;
  window().modalHook = [&](QDialog& dialog) {
    first = &dialog;
    auto& newGame = dynamic_cast<shell::NewGameDialog&>(dialog);
    // Not the item a new dialog starts with, so the second call below would show a choice carried
    // over from this one.
    newGame.gameKinds->button(1)->click();
    newGame.okButton->click();
  };
  const NewGameResult chosen = window().AskNewGame();
  EXPECT_EQ(chosen.ChosenType, GameKind::MultiPlayer);
  EXPECT_FALSE(chosen.Cancelled);
  EXPECT_TRUE(first.isNull());  // destroyed when the call returned

  window().modalHook = [](QDialog& dialog) {
    // A fresh dialog starts with the first item again.
    EXPECT_TRUE(dynamic_cast<shell::NewGameDialog&>(dialog).gameKinds->button(0)->isChecked());
    dialog.close();
  };
  const NewGameResult closed = window().AskNewGame();
  EXPECT_EQ(closed.ChosenType, GameKind::None);
  EXPECT_TRUE(closed.Cancelled);
}

TEST_F(MainWindowTest, TopScoresShowsTheOneHighScoreDialogModally) {
  // Entered straight into the record the dialog reads, to have one line that is easy to count.
  logic().scores().record().Enter({"Ann", 5000, "t"});
  int shown = 0;
  window().modalHook = [&](QDialog& dialog) {
    ++shown;
    // Compared by address: unlike New Game, this dialog is one object that is shown again at each
    // call.
    EXPECT_EQ(&dialog, &program_->highScoreWindow());
    EXPECT_TRUE(dialog.isModal());
    program_->highScoreWindow().viewButton->click();
    dialog.close();
  };
  window().ShowHighScores();
  window().ShowHighScores();
  EXPECT_EQ(shown, 2);
  // One press in each of the two showings. The count of 2 shows that the text stays in the dialog
  // after it is closed and that the next press adds to it.
  EXPECT_EQ(program_->highScoreWindow().scoresText->toPlainText().count("Ann\t5000\tt"), 2);
}

TEST_F(MainWindowTest, ClosingRunsTheCloseHandlerOnce) {
  program_->Start();
  QSignalSpy closed(&window(), &MainWindow::formClosed);
  window().CloseWindow();
  // The window is already closed here. A second close must not send formClosed again, or what is
  // tied to it would run twice.
  window().close();
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(window().isVisible());
}

TEST(ProgramTest, MissingTuneStopsStartUpWithItsFileNamed) {
  TestMedia media;
  media.Remove(media::kTune);
  // Built on a media folder that lacks only the tune just removed, so the failure below can be
  // laid to that one file.
  shell::Program program(media.base(), [] { return &LinkedNetModule(); });
  std::string error;
  EXPECT_FALSE(program.Build(error));
  // Looks for the file's name within the message, leaving the wording around it free to change.
  EXPECT_NE(error.find("BackLoop8bit.wav"), std::string::npos) << error;
  // A failed Build must leave nothing on the screen, since the program goes no further.
  EXPECT_FALSE(program.mainWindow().isVisible());
}

}  // namespace
}  // namespace kw::test
