// Keel War in each language it ships: through a whole game and in every window, nothing the
// player reads is left in English where the language has a translation, and the files the game
// writes are the same as in English.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/shell/PrivateNetwork.h"
#include "net/NetTexts.h"
#include "net/shell/ChatWindow.h"
#include "net/shell/InternetDialog.h"
#include "net/shell/NetModule.h"
#include "net/shell/TcpTransport.h"
#include "storage/HighScoreRecord.h"
#include "storage/shell/HighScoreDialog.h"
#include "support/Fleets.h"
#include "tests/shell/Languages.h"
#include "tests/shell/TestMedia.h"
#include "ui/MainWindowTexts.h"
#include "ui/flow/Game.h"
#include "ui/shell/Accessible.h"
#include "ui/shell/BoardGrid.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/NewGameDialog.h"
#include "ui/shell/Program.h"
#include "ui/shell/QtClock.h"

namespace kw::test {
namespace {

using shell::MainWindow;
using shell::Program;

constexpr const char* kPlayerName = "Ann";

// The Internet Game dialog's panels on real TCP, on free loopback ports only.
std::unique_ptr<Network> LoopbackTransport(TransportEvents& logic) {
  auto transport = std::make_unique<TcpTransport>(0, 1000, QHostAddress::LocalHost, 0, 100);
  transport->Attach(logic);
  return transport;
}

const NetModule* LoopbackNet() {
  static const NetModule module{&LoopbackTransport, LinkedNetModule().machineAddresses,
                                LinkedNetModule().crypto};
  return &module;
}

// Every text the player has been shown, each with where it was first seen.
class Shown {
 public:
  void Add(const QString& text, const std::string& where) {
    if (!text.trimmed().isEmpty()) texts_.emplace(text, where);
  }

  // The window's title and what its controls shown show, say and hint.
  void AddWindow(const QWidget& window, const std::string& when) {
    QList<const QWidget*> widgets{&window};
    for (const QWidget* w : window.findChildren<QWidget*>()) widgets << w;
    for (const QWidget* w : widgets) {
      if (!w->isVisible() || w->window() != &window) continue;
      const std::string where = window.objectName().toStdString() + " " + when + ", " +
                                w->metaObject()->className() + " " + w->objectName().toStdString();
      if (w->isWindow()) Add(w->windowTitle(), where + " title");
      Add(w->toolTip(), where + " tool tip");
      Add(w->accessibleName(), where + " accessible name");
      Add(w->accessibleDescription(), where + " accessible description");
      if (auto* label = qobject_cast<const QLabel*>(w)) Add(label->text(), where);
      if (auto* button = qobject_cast<const QAbstractButton*>(w)) Add(button->text(), where);
      if (auto* group = qobject_cast<const QGroupBox*>(w)) Add(group->title(), where);
      if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
        Add(edit->text(), where);
        Add(edit->placeholderText(), where + " placeholder");
      }
      if (auto* text = qobject_cast<const QPlainTextEdit*>(w)) Add(text->toPlainText(), where);
      if (auto* list = qobject_cast<const QListWidget*>(w))
        for (int i = 0; i < list->count(); ++i) Add(list->item(i)->text(), where);
      if (auto* combo = qobject_cast<const QComboBox*>(w))
        for (int i = 0; i < combo->count(); ++i) Add(combo->itemText(i), where);
    }
  }

  // Each menu of the bar and each of its items, the menus within included.
  void AddMenus(const QMenuBar& bar) {
    for (const QAction* action : bar.actions()) AddAction(*action, "menu bar");
  }

  const std::map<QString, std::string>& texts() const { return texts_; }
  bool Has(const QString& text) const { return texts_.count(text) > 0; }

 private:
  void AddAction(const QAction& action, const std::string& where) {
    if (action.isSeparator()) return;
    Add(action.text(), where);
    if (const QMenu* menu = action.menu()) {
      Add(menu->title(), where);
      for (const QAction* item : menu->actions())
        AddAction(*item, "menu " + menu->objectName().toStdString());
    }
  }

  std::map<QString, std::string> texts_;
};

// An English text of the game that the language translates.
struct Source {
  QString english;
  QRegularExpression filled;  // a pattern's English with any parts put in; none for a plain text
  bool phrase;                // words enough that no translation holds them by chance
};

std::vector<Source> TranslatedSources(const QString& language) {
  std::vector<Source> sources;
  for (const QString& english : SourceTexts(language)) {
    if (Translated(english) == english) continue;
    Source source{english, {}, false};
    static const QRegularExpression part("%\\d");
    if (english.contains(part)) {
      // Held against a text only where its own words are enough to tell it: "%1s %2" is not.
      QString words = english;
      words.remove(part);
      if (words.count(QRegularExpression("[A-Za-z]")) >= 4) {
        QStringList literals = english.split(part);
        for (QString& literal : literals) literal = QRegularExpression::escape(literal);
        source.filled = QRegularExpression("^" + literals.join("(.+)") + "$");
      }
    } else {
      const QString trimmed = english.trimmed();
      source.phrase =
          trimmed.count(' ') >= 2 && trimmed.size() >= 12 && !Translated(english).contains(trimmed);
    }
    sources.push_back(std::move(source));
  }
  return sources;
}

// How the text shows English that the language translates; "" where it shows none.
std::string EnglishIn(const QString& text, const std::vector<Source>& sources,
                      const QStringList& names) {
  for (const QString& line : QStringList{text} + text.split('\n')) {
    if (names.contains(line.trimmed())) continue;
    if (Translated(line) != line) return "is a text the language translates";
    for (const Source& source : sources) {
      const QString english = source.english;
      if (line == QString(english).remove('&') && english.contains('&'))
        return "is \"" + english.toStdString() + "\" without its key";
      if (!source.filled.pattern().isEmpty() && source.filled.match(line).hasMatch())
        return "is \"" + english.toStdString() + "\" filled in";
      if (source.phrase && line.contains(english.trimmed()))
        return "holds \"" + english.trimmed().toStdString() + "\"";
    }
  }
  return "";
}

class TranslationTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(config_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_.path());
    savedDir_ = QDir::currentPath();
    QDir::setCurrent(folder_.path());  // where the high-score file is
    // Each effect that waits would hold the game up for its length: with none, it goes on at
    // once.
    for (std::string_view effect : media::kEffects) media_.Remove(effect);
  }
  void TearDown() override {
    shell::AccessibleEventWatcher() = nullptr;
    QDir::setCurrent(savedDir_);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       qEnvironmentVariable("XDG_CONFIG_HOME"));
  }

  // The program as it starts, in the language installed: built, started, its window shown.
  std::unique_ptr<Program> Launch(const NetModule* net) {
    auto program = std::make_unique<Program>(media_.base(), [net] { return net; });
    std::string error;
    EXPECT_TRUE(program->Build(error)) << error;
    program->mainWindow().modalHook = [](QDialog& dialog) { dialog.close(); };
    program->Start();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&program->mainWindow()));
    return program;
  }

  struct Files {
    QByteArray game;    // a game saved while it is played
    QByteArray scores;  // the high-score file with a win
  };
  // The files the game writes, in the language installed.
  Files Written() {
    auto program = Launch(nullptr);
    Game& logic = program->logic();
    StartPlaying(logic, GameKind::SinglePlayer, kPlayerName);
    for (auto [column, row] : {Cell{5, 1}, Cell{5, 2}, Cell{0, 9}, Cell{7, 3}})
      logic.match().Fire(2, column, row, 1);
    const QString saved = folder_.filePath("game.kwr");
    program->mainWindow().modalHook = [&saved](QDialog& dialog) {
      if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        files->selectFile(saved);
        QMetaObject::invokeMethod(files, "accept");
      }
      dialog.close();
    };
    logic.gate().Run([&logic] { logic.saves().SaveToFile(); });
    const QString scores = folder_.filePath("scores.txt");
    HighScoreRecord& record = logic.scores().record();
    record = HighScoreRecord(scores.toStdString());
    // At a time of its own: the date is written as the desktop's locale has it, whatever the
    // language (TheClockTellsTheTimeAsTheDesktopDoes).
    record.Enter({kPlayerName, 17000, "01/02/2027 03:04"});
    EXPECT_EQ(record.Save(), std::nullopt);
    Files files;
    for (auto [path, bytes] : {std::pair{saved, &files.game}, std::pair{scores, &files.scores}}) {
      QFile file(path);
      EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
      *bytes = file.readAll();
      file.close();
      QFile::remove(path);
    }
    return files;
  }

  TestMedia media_;
  QTemporaryDir folder_;
  QTemporaryDir config_;

 private:
  QString savedDir_;
};

// Installs the test's language; skips the test where the build compiles no translations.
#define KW_IN_LANGUAGE(variable)                          \
  Language variable(GetParam());                          \
  if (!variable.missing().empty()) {                      \
    if (kTranslationsBuilt) FAIL() << variable.missing(); \
    GTEST_SKIP() << variable.missing();                   \
  }                                                       \
  ASSERT_EQ(variable.failure(), "")

TEST_P(TranslationTest, NothingIsShownInEnglishWhereTheLanguageHasATranslation) {
  KW_NEEDS_PRIVATE_NETWORK();
  KW_IN_LANGUAGE(language);
  const std::vector<Source> sources = TranslatedSources(GetParam());
  ASSERT_FALSE(sources.empty()) << "the language translates no text of the game";

  Shown shown;
  // Every status text, of every window, as it changes.
  shell::AccessibleEventWatcher() = [&shown](QObject* object, QAccessible::Event) {
    if (auto* w = qobject_cast<QWidget*>(object); w && w->window()->isVisible())
      shown.Add(w->accessibleName(), w->window()->objectName().toStdString() + " status");
  };
  auto program = Launch(LoopbackNet());
  MainWindow& w = program->mainWindow();
  Game& logic = program->logic();
  const auto snapshot = [&](const std::string& when) { shown.AddWindow(w, when); };

  int kind = 0;  // the New Game dialog's choice: Single Player
  int boxes = 0;
  QString saveAs;  // where a save dialog saves; else it is cancelled
  // Each box is read and answered as a player would: the first choice, the name, Yes or OK.
  w.modalHook = [&](QDialog& dialog) {
    const std::string what = dialog.objectName().toStdString();
    shown.AddWindow(dialog, "up");
    snapshot("under " + what);
    if (auto* newGame = dynamic_cast<shell::NewGameDialog*>(&dialog)) {
      newGame->gameKinds->button(kind)->click();
      newGame->okButton->click();
    } else if (auto* input = qobject_cast<QInputDialog*>(&dialog)) {
      input->setTextValue(kPlayerName);
      input->accept();
    } else if (auto* scores = dynamic_cast<shell::HighScoreDialog*>(&dialog)) {
      scores->viewButton->click();
      shown.AddWindow(dialog, "viewed");
      dialog.close();
    } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      ++boxes;
      QAbstractButton* yes = box->button(QMessageBox::Yes);
      (yes ? yes : box->button(QMessageBox::Ok))->click();
    } else if (auto* files = qobject_cast<QFileDialog*>(&dialog);
               files && files->acceptMode() == QFileDialog::AcceptSave && !saveAs.isEmpty()) {
      files->selectFile(saveAs);
      QMetaObject::invokeMethod(files, "accept");
    } else {
      dialog.reject();
    }
  };
  snapshot("at the start");
  shown.AddMenus(*w.menuBar());

  // A whole game against Battle Bob.
  w.newGameItem->trigger();
  snapshot("placing");
  w.placeForMeButton->click();
  snapshot("placed");
  w.donePlacingButton->click();
  snapshot("done placing");
  w.playButton->click();
  snapshot("playing");
  // Saved while it is played: the chat window comes up to say where.
  saveAs = folder_.filePath("played.kwr");
  w.saveGameItem->trigger();
  saveAs.clear();
  ASSERT_TRUE(QFile::exists(folder_.filePath("played.kwr")));
  shown.AddWindow(program->chatWindow(), "after the save");
  for (int cell = 0; cell < kGridSize * kGridSize && !logic.match().over(); ++cell) {
    emit w.Board2->mouseDown(CellX(cell % kGridSize), CellY(cell / kGridSize));
    snapshot("playing");
  }
  ASSERT_TRUE(logic.match().over()) << "someone has won";
  snapshot("after the game");
  // A dropped internet game waits for the friend.
  for (Control c : {Control::TryNowButton, Control::GiveUpButton, Control::ChatButton})
    w.SetVisible(c, true);
  snapshot("waiting");
  for (Control c : {Control::TryNowButton, Control::GiveUpButton, Control::ChatButton})
    w.SetVisible(c, false);

  // The Internet Game dialog on each of its panels.
  InternetDialog& internet = program->internetDialog();
  const auto child = [&internet](const char* name) { return internet.findChild<QWidget*>(name); };
  const auto press = [&child](const char* name) {
    if (auto* button = qobject_cast<QPushButton*>(child(name))) button->click();
  };
  class WhenShown : public QObject {
   public:
    explicit WhenShown(std::function<void()> run) : run_(std::move(run)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Show && run_)
        QTimer::singleShot(0, this, [run = std::exchange(run_, nullptr)] { run(); });
      return QObject::eventFilter(watched, event);
    }

   private:
    std::function<void()> run_;
  };
  WhenShown panels([&] {
    shown.AddWindow(internet, "choosing");
    press("btnNew");
    // The router is asked for the port, on a loopback address where nothing answers.
    EXPECT_TRUE(QTest::qWaitFor([&] { return child("lblRouter")->isVisible(); }, 10'000))
        << "the router's note";
    shown.AddWindow(internet, "hosting");
    press("btnBack");
    press("btnJoin");
    shown.AddWindow(internet, "joining");
    const int before = boxes;
    press("btnConnect");
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxes > before; }, 10'000)) << "the failure's box";
    shown.AddWindow(internet, "after a failed connect");
    press("btnBack");
    press("btnCancel");
    if (internet.isVisible()) internet.Close();
  });
  internet.installEventFilter(&panels);
  kind = 2;
  w.newGameItem->trigger();
  internet.removeEventFilter(&panels);
  EXPECT_TRUE(shown.Has(Translated(QString::fromUtf8(net::kStatusListening.data()))))
      << "the host panel was up";

  // The chat window, as the Chat button shows it, with a line said.
  logic.gate().Run([&logic] { logic.chat().Show(); });
  ChatWindow& chat = program->chatWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&chat));
  chat.messageText()->setPlainText("ahoy");
  chat.sendButton()->click();
  shown.AddWindow(chat, "up");
  chat.close();

  // Top Scores, About, the file dialogs and the language chosen.
  w.topScoresItem->trigger();
  w.aboutItem->trigger();
  w.loadGameItem->trigger();
  w.languageMenu->actions().back()->trigger();
  snapshot("at the end");
  shown.AddMenus(*w.menuBar());

  // The texts were seen: the game's own, as the language has them.
  for (std::string_view seen : {kStartNewGameStatus, kLetUsPlayText}) {
    EXPECT_TRUE(shown.Has(Translated(QString::fromUtf8(seen.data(), seen.size()))))
        << std::string(seen);
  }

  const QStringList names = {kPlayerName, QString::fromUtf8(kBattleBobName.data()),
                             QString::fromUtf8(kPlayer1Name.data()),
                             QString::fromUtf8(kPlayer2Name.data())};
  std::string english;
  for (const auto& [text, where] : shown.texts()) {
    const std::string why = EnglishIn(text, sources, names);
    if (!why.empty()) english += "\n  " + where + ": \"" + text.toStdString() + "\" " + why;
  }
  EXPECT_EQ(english, "") << "English where " << GetParam() << " has a translation";
}

TEST_P(TranslationTest, TheFilesAreTheSameAsInEnglish) {
  Files english;
  {
    Language language("en");
    english = Written();
  }
  KW_IN_LANGUAGE(language);
  const Files translated = Written();
  EXPECT_FALSE(english.game.isEmpty());
  EXPECT_FALSE(english.scores.isEmpty());
  EXPECT_EQ(translated.game, english.game) << "the saved game";
  EXPECT_EQ(translated.scores, english.scores) << "the high-score file";
}

// A win's date and time is written as the desktop's locale has it (LC_TIME), not as the
// language chosen for the texts.
TEST_P(TranslationTest, TheClockTellsTheTimeAsTheDesktopDoes) {
  shell::QtClock clock;
  // Read between two English readings of the same minute, so that the clock did not move on.
  for (int tries = 0; tries < 3; ++tries) {
    const std::string before = clock.NowText();
    std::string translated;
    {
      KW_IN_LANGUAGE(language);
      translated = clock.NowText();
    }
    if (clock.NowText() != before) continue;
    EXPECT_EQ(translated, before);
    return;
  }
  FAIL() << "the minute turned at each of three readings";
}

INSTANTIATE_TEST_SUITE_P(Shipped, TranslationTest,
                         ::testing::ValuesIn(std::begin(kShippedLanguages) + 1,
                                             std::end(kShippedLanguages)),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
}  // namespace kw::test
