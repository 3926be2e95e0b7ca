// The New Game and high-score dialogs on their own.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "storage/shell/HighScoreDialog.h"
#include "ui/shell/NewGameDialog.h"

namespace kw::test {
namespace {

using shell::NewGameDialog;

// The dialog is never shown here, so each value checked is one its construction has set. Equal
// minimum and maximum sizes are what keep the player from resizing it.
TEST(NewGameDialogTest, OpensWithItsLayoutAndTheFirstItemChosen) {
  NewGameDialog dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Keelwar - New Game");
  EXPECT_EQ(dialog.size(), QSize(276, 219));
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  EXPECT_EQ(dialog.font().pixelSize(), 14);
  EXPECT_EQ(dialog.okButton->geometry(), QRect(167, 138, 100, 31));
  EXPECT_EQ(dialog.cancelButton->geometry(), QRect(167, 177, 100, 31));
  EXPECT_EQ(dialog.findChild<QWidget*>("RadioGroup1")->geometry(), QRect(10, 79, 139, 129));
  QStringList items;
  for (QAbstractButton* item : dialog.gameKinds->buttons()) items << item->text();
  EXPECT_EQ(items, (QStringList{"Single Player", "Multi Player", "Internet Game"}));
  // The button ids are the items' places in the list, from 0. The first item is checked, yet the
  // result below is still None: a checked item alone is no answer.
  EXPECT_EQ(dialog.gameKinds->checkedId(), 0);
  // QDialog lets Enter press its default button from elsewhere in the dialog, so neither button
  // may be the default.
  EXPECT_FALSE(dialog.okButton->isDefault());
  EXPECT_FALSE(dialog.cancelButton->isDefault());
  EXPECT_EQ(dialog.result().ChosenType, GameKind::None);
  EXPECT_FALSE(dialog.result().Cancelled);
}

TEST(NewGameDialogTest, OkGivesTheChosenTypeAndCancelSetsCancelled) {
  // A new dialog for each item, so that one pass's result cannot stand in for the next one's.
  for (int item = 0; item < 3; ++item) {
    NewGameDialog dialog(nullptr);
    dialog.show();
    dialog.gameKinds->button(item)->click();
    dialog.okButton->click();
    EXPECT_FALSE(dialog.isVisible());
    // The kind is the button's id plus one: item 0 gives value 1 and item 2 gives value 3.
    EXPECT_EQ(dialog.result().ChosenType, static_cast<GameKind>(item + 1));
    EXPECT_FALSE(dialog.result().Cancelled);
  }
  NewGameDialog dialog(nullptr);
  dialog.show();
  dialog.cancelButton->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result().ChosenType, GameKind::None);
  EXPECT_TRUE(dialog.result().Cancelled);
}

TEST(NewGameDialogTest, EscapeAndAnUnfocusedEnterDoNothing) {
  NewGameDialog dialog(nullptr);
  dialog.show();
  QTest::keyClick(&dialog, Qt::Key_Escape);
  // A key its widget does not use goes on to the parent, so Escape is tried both on the dialog and
  // by way of an item.
  QTest::keyClick(dialog.gameKinds->button(1), Qt::Key_Escape);
  QTest::keyClick(dialog.gameKinds->button(0), Qt::Key_Return);
  // Return and Enter, the keypad's, are two different keys to Qt, and both must be ignored.
  QTest::keyClick(&dialog, Qt::Key_Enter);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.result().ChosenType, GameKind::None);
  EXPECT_FALSE(dialog.result().Cancelled);

  // Enter on a button presses that button only.
  QTest::keyClick(dialog.cancelButton, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(dialog.result().Cancelled);
  EXPECT_EQ(dialog.result().ChosenType, GameKind::None);
}

TEST(NewGameDialogTest, TheCloseBoxCountsAsCancel) {
  NewGameDialog dialog(nullptr);
  dialog.show();
  dialog.gameKinds->button(2)->click();
  // close() tells whether the widget took the close, so true means the dialog did not refuse it.
  // The item clicked before it must not show in the result.
  EXPECT_TRUE(dialog.close());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(dialog.result().Cancelled);
  EXPECT_EQ(dialog.result().ChosenType, GameKind::None);
}

TEST(HighScoreDialogTest, StartsEmptyAndEachPressAppendsTheTable) {
  HighScoreTable table;
  table[0] = {"Ann", 5000, "01/02/2026 10:00"};
  table[1] = {"Battle Bob", 3000, ""};
  shell::HighScoreDialog dialog(table);
  EXPECT_EQ(dialog.windowTitle(), "High Scores..LOSER!");
  EXPECT_EQ(dialog.size(), QSize(252, 241));
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  EXPECT_EQ(dialog.scoresText->geometry(), QRect(8, 8, 233, 185));
  EXPECT_EQ(dialog.viewButton->geometry(), QRect(88, 200, 89, 33));
  EXPECT_TRUE(dialog.scoresText->isReadOnly());
  EXPECT_EQ(dialog.scoresText->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(dialog.scoresText->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(dialog.scoresText->toPlainText(), "");

  dialog.viewButton->click();
  const QString once = dialog.scoresText->toPlainText();
  const QStringList lines = once.split('\n');
  // Ten line breaks split the text into eleven pieces: an empty one before the first break, then
  // table[0] in lines[1] down to the last entry in lines[10].
  ASSERT_EQ(lines.size(), 11);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "Ann\t5000\t01/02/2026 10:00");
  EXPECT_EQ(lines[2], "Battle Bob\t3000\t");
  // An entry nobody has filled is still written, with an empty name, a score of 0 and an empty
  // date between the tabs.
  EXPECT_EQ(lines[10], "\t0\t");

  table[2] = {"Cy", 2000, "x"};  // the table as it stands at each press
  dialog.viewButton->click();
  const QString twice = dialog.scoresText->toPlainText();
  // The second press adds below the first and leaves it as it was: two tables of ten line breaks
  // each make 20.
  EXPECT_TRUE(twice.startsWith(once));
  EXPECT_EQ(twice.count('\n'), 20);
  EXPECT_TRUE(twice.contains("Cy\t2000\tx"));
}

TEST(HighScoreDialogTest, OnlyTheCloseBoxClosesIt) {
  HighScoreTable table;
  shell::HighScoreDialog dialog(table);
  dialog.show();
  QTest::keyClick(&dialog, Qt::Key_Escape);
  dialog.viewButton->click();
  EXPECT_TRUE(dialog.isVisible());
  dialog.close();
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace kw::test
