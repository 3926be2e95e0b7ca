// The high-score dialog. It is created hidden at start-up and kept for the whole run; each press
// of its button appends the table as it stands. No button closes it, only the close box.
#pragma once

#include <QDialog>

#include "storage/HighScoreTable.h"

class QPlainTextEdit;
class QPushButton;

namespace kw::shell {

class HighScoreDialog : public QDialog {
  Q_OBJECT

 public:
  // The table is read at each press; it lives in the main window's logic for the whole run.
  explicit HighScoreDialog(const HighScoreTable& table, QWidget* parent = nullptr);

  QPlainTextEdit* scoresText = nullptr;
  QPushButton* viewButton = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void StartUp();
  void ShowScores();

  const HighScoreTable& table_;
};

}  // namespace kw::shell
