// The real program hosting while another program holds the game's port on 127.0.0.1.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include "tests/shell/PrivateNetwork.h"
#include "net/NetTexts.h"
#include "net/shell/InternetDialog.h"
#include "tests/shell/ShellFixture.h"
#include "ui/shell/NewGameDialog.h"

namespace kw::test {
namespace {

// Runs the whole program from the fixture and reaches the dialog's widgets by object name. A name
// that matches no widget of the type gives null.
class PortTaken : public ShellFixture {
 protected:
  shell::MainWindow& Window() { return window(); }
  InternetDialog& Dialog() { return program_->internetDialog(); }
  QPushButton* Button(const char* name) { return Dialog().findChild<QPushButton*>(name); }
  QLabel* Label(const char* name) { return Dialog().findChild<QLabel*>(name); }
};

TEST_F(PortTaken, TheHostPanelStopsWaitingAndTheBoxNamesTheCause) {
  KW_NEEDS_PRIVATE_NETWORK();
  QTcpServer occupant;
  // Taking the port first is what makes the program's own listen fail. If something else already
  // has it, the cause would be out of the test's hands, so it skips.
  if (!occupant.listen(QHostAddress::LocalHost, net::kGamePort))
    GTEST_SKIP() << "port " << net::kGamePort << " on 127.0.0.1 is already held by something "
                 << "else, so this test cannot take it itself";

  std::string box, label2AtBox, statusAtBox;
  // Starts as true, so the false expected below has to come from the hook's reading.
  bool label3AtBox = true;
  // Called for each modal dialog and answers it by its type: choose an internet game, give a name,
  // then record and accept the box. Clicks on the Internet Game dialog are queued with a zero
  // timer, so they run after the hook has returned. Unexpected dialogs are closed so that none
  // holds up the test.
  window().modalHook = [&](QDialog& dialog) {
    if (auto* newGame = dynamic_cast<shell::NewGameDialog*>(&dialog)) {
      // Button ids count from 0 while the enum is shifted by one: a kind with value 3 is the
      // button with id 2.
      newGame->gameKinds->button(static_cast<int>(GameKind::Internet) - 1)->click();
      newGame->okButton->click();
      // Once the Internet Game dialog is up, the player hosts.
      QTimer::singleShot(0, &Dialog(),
                         [this] { QTest::mouseClick(Button("btnNew"), Qt::LeftButton); });
    } else if (auto* input = dynamic_cast<QInputDialog*>(&dialog)) {
      input->setTextValue("Anna");
      input->accept();
    } else if (auto* message = dynamic_cast<QMessageBox*>(&dialog)) {
      // Everything is read while the box is still up, which shows that the panel had already
      // stopped waiting by then.
      box = message->text().toStdString();
      label2AtBox = Label("Label2")->text().toStdString();
      label3AtBox = Label("Label3")->isVisible();
      statusAtBox = Dialog().statusText().toStdString();
      message->accept();
      // The player leaves the dialog.
      QTimer::singleShot(0, &Dialog(), [this] {
        QTest::mouseClick(Button("btnBack"), Qt::LeftButton);
        QTest::mouseClick(Button("btnCancel"), Qt::LeftButton);
      });
    } else {
      dialog.close();
    }
  };
  logic().gate().Run([this] { logic().NewGame(); });

  EXPECT_EQ(box, "Cannot wait for your opponent to connect.  10048  -  Address already in use");
  EXPECT_EQ(statusAtBox, "10048  -  Address already in use");
  EXPECT_EQ(label2AtBox, "Keelwar cannot wait for your opponent to connect.");
  EXPECT_FALSE(label3AtBox);
  EXPECT_EQ(window().StatusText().toStdString(), "Connection Problem : Cannot wait for opponent!");
  EXPECT_FALSE(Dialog().isVisible());
  // The failed attempt must leave the other program's listener undisturbed.
  EXPECT_TRUE(occupant.isListening());
}

}  // namespace
}  // namespace kw::test
