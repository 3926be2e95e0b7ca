// The Internet Game dialog: host or join, a name, the host's address. The flow is
// the game's (InternetSession); this window only shows what it is told and forwards the clicks.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "ui/flow/Ports.h"
#include "ui/shell/LogicLink.h"

class QLabel;
class QListWidget;
class QLineEdit;
class QPushButton;
class QGroupBox;
class QStatusBar;
class QFrame;

namespace kw {

class InternetDialogEvents;

class InternetDialog : public QDialog, public InternetUi {
  Q_OBJECT

 public:
  // The machine's addresses come from the network module (net/shell/NetModule.h).
  explicit InternetDialog(QWidget* parent = nullptr,
                        std::function<std::string()> machineAddresses = {});
  void Attach(InternetDialogEvents& logic) { logic_.Attach(logic); }

  void SetVisible(InternetControl control, bool visible) override;
  void SetHostProgress(std::string_view caption) override;
  void SetStatus(std::string_view text) override;
  std::string FriendAddress() const override;
  void SetYourAddress(std::string_view text) override;
  std::string MachineAddresses() const override;
  void SetFriendAddress(std::string_view text) override;
  void SetFoundGames(const std::vector<std::string>& entries) override;
  void Close() override;
  void RunModal() override;

  QWidget* control(InternetControl c) const { return controls_[static_cast<int>(c)]; }
  QString statusText() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;  // Escape
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Forward(void (InternetDialogEvents::*handler)());
  void ChooseGame(int index);

  shell::LogicLink<InternetDialogEvents> logic_{"InternetDialog"};
  std::array<QWidget*, static_cast<int>(InternetControl::kCount)> controls_{};
  QLabel* hostProgress_ = nullptr;
  QLabel* yourAddress_ = nullptr;
  QLineEdit* friendAddress_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* routerNote_ = nullptr;
  QListWidget* foundGames_ = nullptr;
  bool closingByFlow_ = false;
  std::function<std::string()> machineAddresses_;
};

}  // namespace kw
