/*
 * Lays out a fixed-size dialog with three radio buttons, OK and Cancel, and records the answer in
 * two fields that result() returns together. OK turns the checked button's id into a GameKind;
 * Cancel and the close box set Cancelled instead. These three ways out end in done(), because
 * reject() is overridden to do nothing.
 */
#include "ui/shell/NewGameDialog.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "ui/shell/Fonts.h"
#include "ui/shell/Shape.h"
#include "ui/shell/Translated.h"
#include "ui/shell/WindowFit.h"

namespace kw::shell {
namespace {

// A caption's position here becomes its radio button's id and, plus one, its GameKind, so the
// order must follow that enum.
constexpr const char* kGameTypes[] = {KW_TR("Single Player"), KW_TR("Multi Player"),
                                      KW_TR("Internet Game")};

template <typename W>
W* Place(W* widget, const char* name, int x, int y, int w, int h) {
  widget->setObjectName(name);
  widget->setGeometry(x, y, w, h);
  return widget;
}

}  // namespace

NewGameDialog::NewGameDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
  setObjectName("NewGameDialog");
  setWindowTitle(T(KW_TR("Keelwar - New Game")));
  setFont(SansFont(14));
  setFixedSize(276, 219);
  move(412, 296);
  KeepOnScreen(this, WindowLayout::Fixed);

  auto* title = Place(new QLabel(T(KW_TR("Start New Game")), this), "StaticText1", 10, 10, 180, 33);
  title->setFont(SansFont(23));
  title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A static text sizes itself to its caption, so a wider face than the designed one still fits.
  title->resize(std::max(title->width(), title->sizeHint().width()), title->height());
  title->setAccessibleName(title->text());
  Place(new Shape(this), "Shape1", 14, 49, 214, 5)->setAccessibleName("Shape1");

  auto* group = Place(new QGroupBox(T(KW_TR("Game Type")), this), "RadioGroup1", 10, 79, 139, 129);
  group->setAccessibleName(group->title());
  gameKinds = new QButtonGroup(this);
  constexpr int kItemTop = 22;
  // Splits what is left below the group's title, less 4 pixels at the bottom, into three rows:
  // (129 - 22 - 4) / 3 = 34, so the rows start at 22, 56 and 90 and end at 124.
  const int pitch = (group->height() - kItemTop - 4) / 3;
  for (int i = 0; i < 3; ++i) {
    auto* item = new QRadioButton(T(kGameTypes[i]), group);
    item->setGeometry(8, kItemTop + i * pitch, group->width() - 16, pitch);
    item->setAccessibleName(item->text());
    gameKinds->addButton(item, i);
  }
  gameKinds->button(0)->setChecked(true);

  okButton = Place(new QPushButton(T(KW_TR("OK")), this), "Button1", 167, 138, 100, 31);
  cancelButton = Place(new QPushButton(T(KW_TR("Cancel")), this), "Button2", 167, 177, 100, 31);
  for (QPushButton* button : {okButton, cancelButton}) {
    button->setAccessibleName(button->text());
    button->setDefault(false);
    button->setAutoDefault(true);  // Enter presses the button while it has the focus
  }
  connect(okButton, &QPushButton::clicked, this, &NewGameDialog::ShowScores);
  connect(cancelButton, &QPushButton::clicked, this, &NewGameDialog::Button2Click);
}

void NewGameDialog::ShowScores() {
  const int index = gameKinds->checkedId();
  // Ids count from 0, and the kinds a player can choose from 1: Internet Game has id 2 and gives
  // the GameKind of value 3. With no button checked, checkedId() is -1 and ChosenType keeps its
  // value.
  if (index >= 0 && index <= 2) ChosenType = static_cast<GameKind>(index + 1);
  done(Accepted);
}

void NewGameDialog::Button2Click() {
  Cancelled = true;
  done(Rejected);
}

// Enter pressed on a radio button arrives here; QDialog's own handler would then click whichever
// button is the default, and auto-default buttons can become that without being focused.
void NewGameDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
      event->accept();  // only a focused button acts on these, and it already has
      return;
    default: QDialog::keyPressEvent(event);
  }
}

void NewGameDialog::closeEvent(QCloseEvent* event) {
  Cancelled = true;
  event->accept();
  // QDialog's close handler goes through reject(), which is empty here and would leave the dialog
  // open, so done() is called directly.
  done(Rejected);
}

}  // namespace kw::shell
