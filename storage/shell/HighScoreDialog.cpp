#include "storage/shell/HighScoreDialog.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/shell/Fonts.h"
#include "ui/shell/Translated.h"
#include "ui/shell/WindowFit.h"

namespace kw::shell {
namespace {

// Tab stops every eight average characters, as a plain text box has them, at whatever size the
// box's font is drawn: a screen with too little room draws the dialog smaller.
class TabStops : public QObject {
 public:
  explicit TabStops(QPlainTextEdit* edit) : QObject(edit), edit_(edit) {
    Set();
    edit->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == edit_ && event->type() == QEvent::FontChange) Set();
    return QObject::eventFilter(watched, event);
  }

 private:
  void Set() { edit_->setTabStopDistance(QFontMetricsF(edit_->font()).averageCharWidth() * 8); }

  QPlainTextEdit* edit_;
};

}  // namespace

HighScoreDialog::HighScoreDialog(const HighScoreTable& table, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      table_(table) {
  setObjectName("HighScoreDialog");
  setWindowTitle(shell::T(KW_TR("High Scores..LOSER!")));
  setFont(SansFont(11));
  setFixedSize(252, 241);
  move(192, 107);
  KeepOnScreen(this, WindowLayout::Fixed);

  scoresText = new QPlainTextEdit("edit1", this);
  scoresText->setObjectName("edit1");
  scoresText->setGeometry(8, 8, 233, 185);
  scoresText->setReadOnly(true);
  scoresText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scoresText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scoresText->setAccessibleName(shell::T(KW_TR("High scores")));
  new TabStops(scoresText);

  viewButton = new QPushButton(shell::T(KW_TR("View High Scores")), this);
  viewButton->setObjectName("Button1");
  viewButton->setGeometry(88, 200, 89, 33);
  viewButton->setAccessibleName(viewButton->text());
  connect(viewButton, &QPushButton::clicked, this, &HighScoreDialog::ShowScores);

  StartUp();
}

// Only the close box closes the dialog.
void HighScoreDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void HighScoreDialog::StartUp() { scoresText->clear(); }

// The dialog is modal and opened from inside the Top Scores handler, so the table cannot change
// while it is up; the press only reads it.
void HighScoreDialog::ShowScores() {
  QString added = QString::fromStdString(displayScores(table_));
  added.replace("\r\n", "\n");
  scoresText->setPlainText(scoresText->toPlainText() + added);
}

}  // namespace kw::shell
