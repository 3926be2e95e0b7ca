// The Options menu: its two items, their keys, what they switch, and the settings file that
// keeps them between runs, in a settings folder of each test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "net/shell/NetModule.h"
#include "tests/shell/TestMedia.h"
#include "ui/MainWindowTexts.h"
#include "ui/flow/Game.h"
#include "ui/flow/SoundSwitch.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/PlayerSettings.h"
#include "ui/shell/Program.h"

namespace kw::test {
namespace {

using shell::Program;

// Gives each test an empty settings folder, so that a second Launch within a test finds just what
// the first one saved. The folder lives as long as the fixture, and its path must be set before a
// program is built.
class SoundOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config_.isValid());
    // setPath acts on QSettings objects made afterwards, not on those that exist already.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_.path());
  }
  void TearDown() override {
    // Back to the folder the test main put in XDG_CONFIG_HOME, because this path is global to the
    // process and config_ is about to be deleted.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       qEnvironmentVariable("XDG_CONFIG_HOME"));
  }

  // The program as it starts: built, StartUp run, its window shown.
  std::unique_ptr<Program> Launch() {
    auto program = std::make_unique<Program>(media_.base(), [] { return &LinkedNetModule(); });
    std::string error;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function with a
    // result cannot do.
    EXPECT_TRUE(program->Build(error)) << error;
    // Set before Start, so that a modal dialog opened during start-up closes instead of waiting
    // for a player.
    program->mainWindow().modalHook = [](QDialog& dialog) { dialog.close(); };
    program->Start();
    return program;
  }
  static SoundChoice Ticked(Program& program) {
    return {.effects = program.mainWindow().soundEffectsItem->isChecked(),
            .music = program.mainWindow().musicItem->isChecked()};
  }
  // On Unix the native format keeps a user's settings in a folder named for the organization and a
  // file named for the application.
  QString SettingsFile() const { return config_.path() + "/keelwar/keelwar.conf"; }

  TestMedia media_;
  QTemporaryDir config_;
};

TEST_F(SoundOptionsTest, TheMenuFollowsFileWithBothItemsTickedAtFirst) {
  auto program = Launch();
  shell::MainWindow& w = program->mainWindow();
  const QList<QAction*> top = w.menuBar()->actions();
  ASSERT_GE(top.size(), 2);
  EXPECT_EQ(top[0]->text(), "&File");
  EXPECT_EQ(top[1]->text(), "&Options");
  EXPECT_EQ(top[1]->menu(), w.optionsMenu);
  // The order counts: the checks below reach the two sound items by index, 0 and 1, both in the
  // menu and among its accessible children.
  ASSERT_EQ(w.optionsMenu->actions(),
            (QList<QAction*>{w.soundEffectsItem, w.musicItem, w.sharperBobItem,
                             w.languageMenu->menuAction()}));
  EXPECT_EQ(w.soundEffectsItem->text(), "Sound &Effects");
  EXPECT_EQ(w.musicItem->text(), "&Music");
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(w.optionsMenu);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->childCount(), 4);
  for (int i = 0; i < 2; ++i) {
    QAction* item = w.optionsMenu->actions()[i];
    EXPECT_TRUE(item->isCheckable());
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(item->shortcut().isEmpty());
    // A screen reader reads the tick.
    EXPECT_TRUE(menu->child(i)->state().checkable);
    EXPECT_TRUE(menu->child(i)->state().checked);
  }
  // A default SoundChoice stands for both sounds on, which the other tests rely on when they
  // compare with it.
  EXPECT_EQ(program->soundSwitch().choice(), SoundChoice{});
  // Nothing is written before the player changes something.
  EXPECT_FALSE(QFile::exists(SettingsFile()));
  w.musicItem->setChecked(false);
  // The same accessible interface is asked again, so it must report the current tick and not the
  // one from when it was fetched.
  EXPECT_FALSE(menu->child(1)->state().checked);
}

TEST_F(SoundOptionsTest, TheChoiceSurvivesARestart) {
  // The cases share one settings folder, so each starts from what the one before saved. The first
  // changes effects alone, the second flips both, the third turns effects off with music already
  // off, and the last flips both back on.
  const SoundChoice cases[] = {
      {.effects = false, .music = true},
      {.effects = true, .music = false},
      {.effects = false, .music = false},
      {.effects = true, .music = true},  // and back on
  };
  for (const SoundChoice& choice : cases) {
    SCOPED_TRACE(testing::Message() << "effects " << choice.effects << ", music " << choice.music);
    {
      // The inner block destroys this program before the next is launched, so the choice can reach
      // the second one through the settings file alone.
      auto program = Launch();
      program->mainWindow().soundEffectsItem->setChecked(choice.effects);
      program->mainWindow().musicItem->setChecked(choice.music);
      EXPECT_EQ(program->soundSwitch().choice(), choice);
    }
    auto program = Launch();
    EXPECT_EQ(Ticked(*program), choice);
    EXPECT_EQ(program->soundSwitch().choice(), choice);
  }
  EXPECT_TRUE(QFile::exists(SettingsFile())) << "in the user's settings folder";
  EXPECT_FALSE(QFile::exists(QString::fromStdString((media_.base() / "keelwar.conf").string())));
}

TEST_F(SoundOptionsTest, TheTuneTurnedOffIsNotHeardWhenTheAudioComesUpLater) {
  {
    auto program = Launch();
    // The audio starts after the first frame; the tune with it.
    QTRY_VERIFY_WITH_TIMEOUT(program->sounds().TunePlaying(), 10000);
    program->mainWindow().musicItem->setChecked(false);
    EXPECT_FALSE(program->sounds().TunePlaying()) << "stopped at once";
    program->mainWindow().musicItem->setChecked(true);
    EXPECT_TRUE(program->sounds().TunePlaying()) << "and started again";
    // Leaves the music off in the settings, which is what the second program starts with.
    program->mainWindow().musicItem->setChecked(false);
  }
  auto program = Launch();
  // Must come straight after Launch, before events are processed: the waits below run the event
  // loop, and the audio start comes with it.
  EXPECT_FALSE(program->sounds().AudioStartAsked()) << "the audio is not up yet";
  QTRY_VERIFY_WITH_TIMEOUT(program->sounds().AudioStartAsked(), 10000);
  // The test main selects SDL's dummy driver when the environment names none, so the audio comes
  // up without a sound card.
  ASSERT_EQ(program->sounds().output(), shell::SdlSound::Output::Dummy);  // and now it is
  // Without this wait the next check could pass merely because the news of the start was still
  // queued; a tune started by mistake would show within it.
  QTest::qWait(100);  // the start is told to the window's thread
  EXPECT_FALSE(program->sounds().TunePlaying());
  // Turning the music on now must start the tune, which proves that the silence above came from
  // the setting and not from dead audio.
  program->mainWindow().musicItem->setChecked(true);
  EXPECT_TRUE(program->sounds().TunePlaying());
}

TEST_F(SoundOptionsTest, AltOOpensTheMenuAndEachItemHasItsKey) {
  auto program = Launch();
  shell::MainWindow& w = program->mainWindow();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  const std::pair<Qt::Key, QAction*> keys[] = {{Qt::Key_E, w.soundEffectsItem},
                                               {Qt::Key_M, w.musicItem}};
  // Both items start ticked, so one press each turns them off. The menu has to be visible before
  // it gets the letter, and it closes after the choice, so the second pass opens it anew.
  for (auto [key, item] : keys) {
    SCOPED_TRACE(item->text().toStdString());
    QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(w.optionsMenu->isVisible());
    QTest::keyClick(w.optionsMenu, key);
    QTRY_VERIFY(!w.optionsMenu->isVisible());
    EXPECT_FALSE(item->isChecked());
  }
  EXPECT_EQ(program->soundSwitch().choice(), (SoundChoice{.effects = false, .music = false}));
}

// Two values are followed here: chosenLevel() changes with the menu item at once, while level() is
// that of the current game and keeps its value until another begins.
TEST_F(SoundOptionsTest, TheSharperBattleBobIsChosenFromTheMenuForTheNextGameAndKept) {
  {
    auto program = Launch();
    shell::MainWindow& w = program->mainWindow();
    EXPECT_EQ(w.sharperBobItem->text(), "Sharper &Battle Bob");
    EXPECT_TRUE(w.sharperBobItem->isCheckable());
    EXPECT_FALSE(w.sharperBobItem->isChecked()) << "Battle Bob as he has always been, at first";
    EXPECT_EQ(program->logic().turns().chosenLevel(), BobLevel::Classic);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(w.optionsMenu->isVisible());
    QTest::keyClick(w.optionsMenu, Qt::Key_B);
    QTRY_VERIFY(w.sharperBobItem->isChecked());
    EXPECT_EQ(program->logic().turns().chosenLevel(), BobLevel::Sharp);
    // The game under way keeps the level it began with, so the menu cannot change an opponent in
    // the middle of a game.
    EXPECT_EQ(program->logic().turns().level(), BobLevel::Classic) << "from the next game on";
    EXPECT_EQ(program->soundSwitch().choice(), SoundChoice{}) << "the sound is untouched";
  }
  auto program = Launch();
  EXPECT_TRUE(program->mainWindow().sharperBobItem->isChecked());
  // The saved choice is read before the first game's level is set, so after a restart both values
  // agree.
  EXPECT_EQ(program->logic().turns().level(), BobLevel::Sharp) << "the first game's";
  program->mainWindow().sharperBobItem->setChecked(false);
  EXPECT_EQ(program->logic().turns().chosenLevel(), BobLevel::Classic);
  // Read while the program is still running: the choice is written when the item changes, not at
  // exit.
  EXPECT_EQ(shell::ReadBobLevel(), BobLevel::Classic);
}

// A language is kept for the next start, and a settings file that cannot take it says so
// instead of promising it.
TEST_F(SoundOptionsTest, TheLanguageChosenIsKeptOrTheBoxSaysItIsNot) {
  for (const bool writable : {true, false}) {
    SCOPED_TRACE(writable ? "a settings folder" : "a file in the folder's place");
    QTemporaryDir config;
    // Replaces the folder SetUp chose, since each pass needs one of its own: a language kept in
    // the first pass would otherwise be found in the second.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    if (!writable) {
      // A plain file with the folder's name keeps the settings folder from being created, so the
      // write fails even for root, whom permissions would not stop.
      QFile file(config.path() + "/keelwar");
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto program = Launch();
    shell::MainWindow& w = program->mainWindow();
    QString said;
    // This takes the place of the hook from Launch, so it has to close the dialog as well;
    // otherwise trigger() below would wait on the box.
    w.modalHook = [&said](QDialog& dialog) {
      if (auto* box = qobject_cast<QMessageBox*>(&dialog)) said = box->text();
      dialog.close();
    };
    QAction* german = nullptr;
    // Found by the language code in the item's data, so the test does not depend on how the menu
    // spells the name.
    for (QAction* item : w.languageMenu->actions())
      if (item->data().toString() == "de") german = item;
    ASSERT_NE(german, nullptr);
    german->trigger();
    EXPECT_EQ(said.toStdString(),
              std::string(writable ? kLanguageNextStartText : kLanguageNotKeptText));
    // A language that could not be stored reads back as empty, in line with what the box said.
    EXPECT_EQ(shell::ReadLanguage(), writable ? "de" : "");
  }
}

// Whatever is wrong with the settings file, the game starts with both on and goes on when they
// are changed.
TEST_F(SoundOptionsTest, ABadOrUnwritableSettingsFileNeverStopsTheGame) {
  struct Case {
    const char* what;
    // A std::function, because some of the cases capture the write helper; a plain function
    // pointer could not hold those.
    std::function<void(const QString& folder)> spoil;  // the folder that holds the file
    bool keeps;                                        // a change is remembered
  };
  auto write = [](const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  const Case cases[] = {
      {"missing", [](const QString&) {}, true},
      {"garbage",
       [&](const QString& folder) {
         QDir().mkpath(folder);
         // The length is given because the first byte is zero, where a plain C string would end.
         write(folder + "/keelwar.conf",
               QByteArray("\x00\xff[Sound\nEffects=perhaps\nMusic=\x01\x02\n=\n[[", 34));
       },
       true},
      {"values that are no yes or no",
       [&](const QString& folder) {
         QDir().mkpath(folder);
         write(folder + "/keelwar.conf", "[Sound]\nEffects=perhaps\nMusic=\n");
       },
       true},
      {"a folder in the file's place",
       [](const QString& folder) { QDir().mkpath(folder + "/keelwar.conf"); }, false},
      {"a file in the folder's place",
       [&](const QString& folder) { write(folder, "not a folder"); }, false},
      {"a read-only folder",
       [&](const QString& folder) {
         QDir().mkpath(folder);
         // Reading and entering the folder stay allowed, but no file can be created in it.
         QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
       },
       ::geteuid() == 0},  // the superuser writes there all the same
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const QString folder = config.path() + "/keelwar";
    c.spoil(folder);
    {
      auto program = Launch();
      EXPECT_TRUE(program->mainWindow().isVisible());
      // Values that cannot be understood count as missing, so both items come up ticked in each
      // case.
      EXPECT_EQ(Ticked(*program), SoundChoice{});
      EXPECT_EQ(program->soundSwitch().choice(), SoundChoice{});
      program->mainWindow().musicItem->setChecked(false);
      EXPECT_FALSE(program->soundSwitch().choice().music) << "the change holds for this run";
      // The result tells whether the choice was stored. Where it was not, the running program
      // still follows the change, as the line above checks.
      EXPECT_EQ(shell::WriteSoundChoice(program->soundSwitch().choice()), c.keeps);
    }
    auto program = Launch();
    // The music was turned off in the first run. If that was kept, the tick is gone now; if not,
    // the default brings it back.
    EXPECT_EQ(Ticked(*program).music, !c.keeps);
    // Nothing can be deleted from a folder without write permission, and config removes its whole
    // tree at the end of the pass.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
}

}  // namespace
}  // namespace kw::test
