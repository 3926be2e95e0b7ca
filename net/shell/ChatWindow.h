// The chat window, the program's message log. It only shows, grows and forwards:
// what a line says and when it is sent is the chat log's (ChatLog).
#pragma once

#include <QWidget>

#include "ui/flow/Ports.h"
#include "ui/shell/LogicLink.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kw {

class ChatEvents;

class ChatWindow : public QWidget, public ChatUi {
  Q_OBJECT

 public:
  explicit ChatWindow(QWidget* parent = nullptr);
  void Attach(ChatEvents& logic) { logic_.Attach(logic); }

  void AppendLine(std::string_view text) override;
  bool IsVisible() const override { return isVisible(); }
  void Show() override { show(); }
  void BringToFront() override { raise(); }
  void SetStatus(std::string_view text) override;

  QPlainTextEdit* logText() const { return log_; }
  QPlainTextEdit* messageText() const { return message_; }
  QPushButton* sendButton() const { return send_; }
  QString statusText() const;

 protected:
  void closeEvent(QCloseEvent* event) override;  // only hides; the log stays

 private:
  void OnSend();

  shell::LogicLink<ChatEvents> logic_{"ChatWindow"};
  QPlainTextEdit* log_ = nullptr;
  QPlainTextEdit* message_ = nullptr;
  QPushButton* send_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace kw
