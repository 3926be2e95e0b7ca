// The New Game dialog: the kind of game, chosen with OK, or Cancel. It has no default and no
// cancel button: Enter presses only a focused button, Escape does nothing, and the close box
// counts as Cancel.
#pragma once

#include <QDialog>

#include "ui/flow/Ports.h"

class QButtonGroup;
class QPushButton;

namespace kw::shell {

class NewGameDialog : public QDialog {
  Q_OBJECT

 public:
  explicit NewGameDialog(QWidget* owner);

  NewGameResult result() const { return {ChosenType, Cancelled}; }

  GameKind ChosenType = GameKind::None;
  bool Cancelled = false;

  QButtonGroup* gameKinds = nullptr;
  QPushButton* okButton = nullptr;
  QPushButton* cancelButton = nullptr;

 public slots:
  void reject() override {}  // Escape must not close the dialog

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowScores();
  void Button2Click();
};

}  // namespace kw::shell
