/*
 * Shows the choice, host and join panels of one modal dialog and turns clicks into events for the
 * attached logic. The constructor creates all three panels at once in the same area and enters
 * their controls in a table indexed by InternetControl; the logic then picks what is seen through
 * SetVisible. User actions, the close box and Escape among them, reach the logic through its gate
 * and close nothing by themselves. RunModal blocks until the logic calls Close.
 */
#include "net/shell/InternetDialog.h"

#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QStringList>

#include "net/NetTexts.h"
#include "net/flow/NetEvents.h"
#include "ui/shell/Accessible.h"
#include "ui/shell/Fonts.h"
#include "ui/shell/Translated.h"
#include "ui/shell/WindowFit.h"

namespace kw {

namespace {

constexpr int kClientWidth = 230;
// Below the panels' own controls, from y 214: the router's line on the host panel, the games
// on the local network on the join panel.
constexpr int kClientHeight = 338;
// The status bar starts at y 338 - 19 = 319, just under the lowest label, which ends at 298 + 17 =
// 315.
constexpr int kStatusHeight = 19;
const char* const kYourIpHint = KW_TR("Give this to your friend so they can join your game!");

// For text shown as it comes, such as addresses and found games; fixed captions go through
// shell::T instead. The length is passed because a string_view need not end in a null.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect geometry, bool bold, bool wrap) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(wrap);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

QFrame* MakeRule(QWidget* parent, QRect geometry) {
  auto* rule = new QFrame(parent);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  rule->setGeometry(geometry);
  return rule;
}

}  // namespace

InternetDialog::InternetDialog(QWidget* parent, std::function<std::string()> machineAddresses)
    : QDialog(parent), machineAddresses_(std::move(machineAddresses)) {
  setObjectName("InternetDialog");
  setWindowTitle("it ");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);
  move(424, 126);
  shell::KeepOnScreen(this, shell::WindowLayout::Fixed);
  setFont(shell::SansFont(11));

  auto* title =
      MakeLabel(this, shell::T(KW_TR("Internet Game")), QRect(8, 8, 155, 33), true, false);
  title->setObjectName("StaticText1");
  title->setFont(shell::SansFont(20, true));
  MakeRule(this, QRect(11, 42, 206, 4))->setObjectName("Shape1");

  auto* group = new QGroupBox(shell::T(KW_TR("Options")), this);
  group->setGeometry(8, 56, 209, 145);
  // A child of the group, so its place counts from the group's corner: y 96 is y 152 in the
  // dialog, between the Join button's end at 137 and Cancel at 160.
  MakeRule(group, QRect(16, 96, 177, 4))->setObjectName("Bevel1");

  // The buttons belong to the dialog, not to the group box they appear in. Hiding the group leaves
  // them visible, so each has its own entry in the control table. Being created after the group,
  // they lie above it.
  auto button = [this](const QString& caption, QRect geometry) {
    auto* b = new QPushButton(caption, this);
    b->setGeometry(geometry);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in the address field
    // or the games list would then press one of them.
    b->setAutoDefault(false);
    return b;
  };
  QPushButton* hostButton = button(shell::T(KW_TR("Start a &New Game")), QRect(24, 80, 177, 25));
  QPushButton* joinButton =
      button(shell::T(KW_TR("&Join a Friends Game")), QRect(24, 112, 177, 25));
  QPushButton* cancelButton = button(shell::T(KW_TR("Cancel")), QRect(117, 160, 84, 25));

  // The host and join panels start here and overlap the choice panel. Nothing in the constructor
  // hides a control, so the logic has to set the visibility of each panel before the dialog is
  // shown.
  QLabel* yourAddressCaption =
      MakeLabel(this, shell::T(KW_TR("Your IP :")), QRect(8, 56, 57, 17), true, false);
  // The width, 230 - 64 - 4 = 162, leaves a margin of 4 pixels at the right edge.
  yourAddress_ = MakeLabel(this, "     ", QRect(64, 56, kClientWidth - 64 - 4, 13), true, false);
  hostProgress_ =
      MakeLabel(this, shell::T(net::kHostWaitingText), QRect(16, 80, 177, 49), false, true);
  QLabel* label3 = MakeLabel(
      this, shell::T(KW_TR("For your opponent to connect he or she must have your IP number.  ")),
      QRect(16, 128, 185, 57), false, true);
  QLabel* label4 =
      MakeLabel(this, shell::T(KW_TR("Friend's IP :")), QRect(8, 64, 73, 17), true, false);
  friendAddress_ = new QLineEdit(Text(net::kDefaultHostIp), this);
  friendAddress_->setGeometry(80, 64, 121, 21);
  friendAddress_->setAccessibleName(shell::T(KW_TR("Friend's IP address")));
  QLabel* label5 =
      MakeLabel(this,
                shell::T(KW_TR("To connect to a friends game you must enter their IP address.     "
                               "        To get their IP address you will have to contact them.")),
                QRect(8, 96, 209, 89), false, true);
  QPushButton* connectButton = button(shell::T(KW_TR("&Connect")), QRect(24, 184, 81, 25));
  QPushButton* backButton = button(shell::T(KW_TR("C&ancel")), QRect(120, 184, 81, 25));
  // Takes the same place as the found games' caption below; the two are meant for different
  // panels.
  routerNote_ =
      MakeLabel(this, Text(net::RouterRefusedText()), QRect(8, 214, 214, 60), false, true);
  QLabel* foundGamesCaption =
      MakeLabel(this, shell::T(net::kGamesHeading), QRect(8, 214, 214, 17), false, false);
  foundGames_ = new QListWidget(this);
  foundGames_->setGeometry(8, 232, 214, 64);
  foundGames_->setSelectionMode(QAbstractItemView::SingleSelection);
  foundGames_->setAccessibleName(shell::T(net::kGamesHeading));
  // The list handles its own key presses, so the dialog sees Space only by filtering them first.
  foundGames_->installEventFilter(this);
  foundGamesCaption->setBuddy(foundGames_);
  QLabel* localSearchNote =
      MakeLabel(this, shell::T(net::kLocalSearchUnavailable), QRect(8, 298, 214, 17), false, false);
  // Tab would otherwise follow the order of creation and reach the list only after Connect and
  // Cancel.
  setTabOrder(friendAddress_, foundGames_);
  setTabOrder(foundGames_, connectButton);
  for (QWidget* hinted : {static_cast<QWidget*>(yourAddressCaption),
                          static_cast<QWidget*>(yourAddress_), static_cast<QWidget*>(label4)})
    hinted->setToolTip(shell::T(kYourIpHint));

  auto* bar = new QStatusBar(this);
  bar->setObjectName("StatusBar1");
  bar->setSizeGripEnabled(false);
  bar->setGeometry(0, kClientHeight - kStatusHeight, kClientWidth, kStatusHeight);
  status_ = new QLabel(shell::T(net::kStatusReady), bar);
  status_->setTextFormat(Qt::PlainText);
  bar->addWidget(status_, 1);

  using C = InternetControl;
  // Each pair carries its own index, so the order here is free. A control left out would keep a
  // null entry, which SetVisible skips without a word.
  const std::pair<C, QWidget*> named[] = {{C::ChoicePanel, group},
                                          {C::HostButton, hostButton},
                                          {C::JoinButton, joinButton},
                                          {C::CancelButton, cancelButton},
                                          {C::YourAddressCaption, yourAddressCaption},
                                          {C::YourAddress, yourAddress_},
                                          {C::HostProgress, hostProgress_},
                                          {C::HostAdvice, label3},
                                          {C::FriendAddressCaption, label4},
                                          {C::FriendAddress, friendAddress_},
                                          {C::JoinAdvice, label5},
                                          {C::ConnectButton, connectButton},
                                          {C::BackButton, backButton},
                                          {C::RouterNote, routerNote_},
                                          {C::FoundGamesCaption, foundGamesCaption},
                                          {C::FoundGames, foundGames_},
                                          {C::LocalSearchNote, localSearchNote}};
  // Indexed by the enum's value, so these must stay in the order of InternetControl.
  static const char* const kNames[] = {
      "GroupBox1", "btnNew",    "btnJoin",  "btnCancel", "Label1",        "lblYourIP",
      "Label2",    "Label3",    "Label4",   "txtHostIP", "Label5",        "btnConnect",
      "btnBack",   "lblRouter", "lblGames", "lstGames",  "lblLocalSearch"};
  // Catches a control added without a name, but not two names in the wrong order.
  static_assert(std::size(kNames) == static_cast<std::size_t>(C::kCount));
  for (const auto& [c, widget] : named) {
    controls_[static_cast<int>(c)] = widget;
    widget->setObjectName(kNames[static_cast<int>(c)]);
  }
  shell::SetStatusText(bar, status_, status_->text());
  shell::NameControlsForAccessibility(this);

  connect(hostButton, &QPushButton::clicked, this,
          [this] { Forward(&InternetDialogEvents::OnHost); });
  connect(joinButton, &QPushButton::clicked, this,
          [this] { Forward(&InternetDialogEvents::OnJoin); });
  connect(connectButton, &QPushButton::clicked, this,
          [this] { Forward(&InternetDialogEvents::OnConnect); });
  connect(backButton, &QPushButton::clicked, this,
          [this] { Forward(&InternetDialogEvents::OnBack); });
  connect(cancelButton, &QPushButton::clicked, this,
          [this] { Forward(&InternetDialogEvents::OnCancel); });
  // A click, or Enter on the entry the arrows moved to; Space too (eventFilter).
  connect(foundGames_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ChooseGame(foundGames_->row(item)); });
  connect(foundGames_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { ChooseGame(foundGames_->row(item)); });
}

// The index is the row in the list, which is the position in the entries last given to
// SetFoundGames. A row of -1, no entry, is dropped.
void InternetDialog::ChooseGame(int index) {
  if (index < 0) return;
  InternetDialogEvents& logic = *logic_;
  logic.Gate().Run([&logic, index] { logic.OnFoundGameChosen(index); });
}

bool InternetDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == foundGames_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space && foundGames_->currentRow() >= 0) {
    ChooseGame(foundGames_->currentRow());
    // The key is used up here, so the list does not also handle it as a selection key. With no
    // current entry, Space goes on to the list as usual.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// The current entry is remembered by its text, since clear() deletes the items and a game may
// change rows. With B current in {A, B}, a new list {B, C} makes B current again at row 0; if B is
// gone, no entry is made current here. Among equal texts the last one wins.
void InternetDialog::SetFoundGames(const std::vector<std::string>& entries) {
  const QString chosen =
      foundGames_->currentItem() ? foundGames_->currentItem()->text() : QString();
  foundGames_->clear();
  for (const std::string& entry : entries) {
    auto* item = new QListWidgetItem(Text(entry), foundGames_);
    if (item->text() == chosen) foundGames_->setCurrentItem(item);
  }
}

void InternetDialog::SetFriendAddress(std::string_view text) {
  friendAddress_->setText(Text(text));
}

// One path for all events without arguments. The closure holds the logic and the handler, not the
// dialog.
void InternetDialog::Forward(void (InternetDialogEvents::*handler)()) {
  InternetDialogEvents& logic = *logic_;
  logic.Gate().Run([&logic, handler] { (logic.*handler)(); });
}

void InternetDialog::SetVisible(InternetControl c, bool visible) {
  if (QWidget* widget = control(c)) widget->setVisible(visible);
}

void InternetDialog::SetHostProgress(std::string_view caption) {
  hostProgress_->setText(shell::T(caption));
}

void InternetDialog::SetStatus(std::string_view text) {
  shell::SetStatusText(status_->parentWidget(), status_, shell::T(text));
}

QString InternetDialog::statusText() const { return status_->text(); }

std::string InternetDialog::FriendAddress() const {
  // Spaces around a pasted address are cut off; beyond that the text is not checked here.
  return friendAddress_->text().trimmed().toStdString();
}

void InternetDialog::SetYourAddress(std::string_view text) { yourAddress_->setText(Text(text)); }

std::string InternetDialog::MachineAddresses() const {
  // The function is optional: without one the answer is an empty string.
  return machineAddresses_ ? machineAddresses_() : std::string();
}

void InternetDialog::Close() {
  // Set around done() so that a close event arriving meanwhile is accepted, not reported to the
  // logic as another Cancel. It calls done() directly because reject() is overridden to forward
  // OnCancel and would not end the dialog.
  closingByFlow_ = true;
  done(QDialog::Accepted);
  closingByFlow_ = false;
}

void InternetDialog::RunModal() { exec(); }

// The close box and Escape count as Cancel; the flow then closes the dialog itself.
void InternetDialog::closeEvent(QCloseEvent* event) {
  if (closingByFlow_) {
    event->accept();
    return;
  }
  // The window stays open until the logic answers the Cancel by calling Close().
  event->ignore();
  Forward(&InternetDialogEvents::OnCancel);
}

// The base version is left out on purpose: it would end the modal loop before the logic had dealt
// with the Cancel.
void InternetDialog::reject() { Forward(&InternetDialogEvents::OnCancel); }

}  // namespace kw
