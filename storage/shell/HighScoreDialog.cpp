#include "storage/shell/HighScoreDialog.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/shell/Fonts.h"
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
  setWindowTitle("High Scores..LOSER!");
  setFont(SansFont(11));
  setFixedSize(252, 241);
  move(192, 107);
  KeepOnScreen(this, WindowLayout::Fixed);

  edit1 = new QPlainTextEdit("edit1", this);
  edit1->setObjectName("edit1");
  edit1->setGeometry(8, 8, 233, 185);
  edit1->setReadOnly(true);
  edit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit1->setAccessibleName("edit1");
  new TabStops(edit1);

  Button1 = new QPushButton("View High Scores", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(88, 200, 89, 33);
  Button1->setAccessibleName(Button1->text());
  connect(Button1, &QPushButton::clicked, this, &HighScoreDialog::Button1Click);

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

void HighScoreDialog::StartUp() { edit1->clear(); }

// The dialog is modal and opened from inside the Top Scores handler, so the table cannot change
// while it is up; the press only reads it.
void HighScoreDialog::Button1Click() {
  QString added = QString::fromStdString(displayScores(table_));
  added.replace("\r\n", "\n");
  edit1->setPlainText(edit1->toPlainText() + added);
}

}  // namespace kw::shell
