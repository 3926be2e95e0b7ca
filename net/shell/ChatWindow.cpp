/*
 * Builds a fixed-size window with a read-only log, a message box and a Send button, and passes
 * text both ways between the user and the attached chat logic. Incoming lines and status texts
 * arrive through AppendLine and SetStatus; a typed message leaves through OnSend and the logic's
 * gate. Attach must come before the first click on Send, which uses the logic.
 */
#include "net/shell/ChatWindow.h"

#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextCursor>
#include <algorithm>

#include "net/NetTexts.h"
#include "net/flow/NetEvents.h"
#include "ui/shell/Accessible.h"
#include "ui/shell/Fonts.h"
#include "ui/shell/Translated.h"
#include "ui/shell/WindowFit.h"

namespace kw {

namespace {

constexpr int kClientWidth = 336;
constexpr int kClientHeight = 263;
constexpr int kStatusHeight = 19;

}  // namespace

ChatWindow::ChatWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("ChatWindow");
  setWindowTitle("KeelChat");
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);
  move(23, 330);
  shell::KeepOnScreen(this, shell::WindowLayout::Fixed);
  setFont(shell::SansFont(11));

  auto* to = new QLabel(shell::T(KW_TR("To:")), this);
  to->setObjectName("LabelTo");
  QFont bold = to->font();
  bold.setBold(true);
  // Set before the geometry below, because sizeHint() measures with the label's current font and
  // bold text is wider.
  to->setFont(bold);
  // Wider where a language's word is longer; nothing else is on its row.
  to->setGeometry(8, 8, std::max(24, to->sizeHint().width()), 16);

  auto* rule = new QFrame(this);
  rule->setObjectName("Shape1");
  rule->setFrameShape(QFrame::HLine);
  rule->setGeometry(8, 28, 250, 4);

  // The log starts with one empty line, and every posted text goes below it.
  log_ = new QPlainTextEdit(this);
  log_->setObjectName("MemoWindow");
  log_->setGeometry(8, 40, 321, 129);
  log_->setReadOnly(true);
  log_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  log_->setToolTip(shell::T(KW_TR("Enter message below to post message.")));
  // Tab passes the log by, while a click still gives it the focus for selecting and copying.
  log_->setFocusPolicy(Qt::ClickFocus);
  log_->setAccessibleName(shell::T(KW_TR("Chat log")));

  message_ = new QPlainTextEdit(this);
  message_->setObjectName("MemoMsg");
  message_->setGeometry(8, 184, 241, 49);
  message_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab moves on to Send instead of typing a tab character.
  message_->setTabChangesFocus(true);
  message_->setAccessibleName(shell::T(KW_TR("Your message")));

  send_ = new QPushButton(shell::T(KW_TR("&Send")), this);
  send_->setObjectName("btnSend");
  send_->setGeometry(264, 188, 57, 41);
  connect(send_, &QPushButton::clicked, this, &ChatWindow::OnSend);
  setTabOrder(message_, send_);
  message_->setFocus();

  auto* bar = new QStatusBar(this);
  bar->setObjectName("StatusBar1");
  bar->setSizeGripEnabled(false);
  bar->setGeometry(0, kClientHeight - kStatusHeight, kClientWidth, kStatusHeight);
  status_ = new QLabel(shell::T(net::kChatOnline), bar);
  status_->setTextFormat(Qt::PlainText);
  bar->addWidget(status_, 1);
  shell::SetStatusText(bar, status_, status_->text());
  shell::NameControlsForAccessibility(this);
}

void ChatWindow::AppendLine(std::string_view text) {
  // As it is: the core gives its own notes translated, and a friend's line is never read as one
  // of ours.
  QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // Pairs go first: the other way round, "a\r\nb" would become "a\n\nb" and show an empty line.
  line.replace("\r\n", "\n");
  line.replace('\r', '\n');
  // A cursor of its own writes at the end wherever the user's cursor stands; read-only stops
  // typing, not this.
  QTextCursor cursor(log_->document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertBlock();
  cursor.insertText(line);  // plain text: nothing in it is read as markup
  // Replaces the user's cursor, so a selection in the log is dropped when a line arrives.
  log_->setTextCursor(cursor);
  log_->ensureCursorVisible();
}

void ChatWindow::SetStatus(std::string_view text) {
  shell::SetStatusText(status_->parentWidget(), status_, shell::T(text));
}

QString ChatWindow::statusText() const { return status_->text(); }

void ChatWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  hide();
}

void ChatWindow::OnSend() {
  // Line ends go out as CR LF, which AppendLine turns back. An empty message is forwarded too; the
  // logic decides about it.
  const std::string text = message_->toPlainText().replace('\n', "\r\n").toStdString();
  ChatEvents& logic = *logic_;
  logic.Gate().Run([&logic, text] { logic.OnSend(text); });
  message_->clear();
  message_->setFocus();
}

}  // namespace kw
