// Late-bound chat, network and Internet dialog ports. MainLogic is built with the main window,
// which comes first in the creation order, before the Internet dialog, the chat window and the
// transport exist; so it holds these, and each forwards to its target once Program has set it
// (and does nothing while it is unset, as during shutdown).
#pragma once

#include "ui/flow/Ports.h"

namespace kw::shell {

class ChatPort : public ChatUi {
 public:
  ChatUi* target = nullptr;

  void AppendLine(std::string_view text) override {
    if (target) target->AppendLine(text);
  }
  bool IsVisible() const override { return target && target->IsVisible(); }
  void Show() override {
    if (target) target->Show();
  }
  void BringToFront() override {
    if (target) target->BringToFront();
  }
  void SetStatus(std::string_view text) override {
    if (target) target->SetStatus(text);
  }
};

class NetworkPort : public Network {
 public:
  Network* target = nullptr;

  bool IsOpen() const override { return target && target->IsOpen(); }
  bool Send(std::string_view text) override { return target && target->Send(text); }
  void Listen() override {
    if (target) target->Listen();
  }
  void Connect(std::string_view ipv4) override {
    if (target) target->Connect(ipv4);
  }
  void Close() override {
    if (target) target->Close();
  }
};

class InternetPort : public InternetUi {
 public:
  InternetUi* target = nullptr;

  void SetVisible(InternetControl c, bool v) override {
    if (target) target->SetVisible(c, v);
  }
  void SetLabel2(std::string_view t) override {
    if (target) target->SetLabel2(t);
  }
  void SetStatus(std::string_view t) override {
    if (target) target->SetStatus(t);
  }
  std::string HostIP() const override { return target ? target->HostIP() : std::string(); }
  void SetYourIP(std::string_view t) override {
    if (target) target->SetYourIP(t);
  }
  std::string MachineAddresses() const override {
    return target ? target->MachineAddresses() : std::string();
  }
  void Close() override {
    if (target) target->Close();
  }
  void RunModal() override {
    if (target) target->RunModal();
  }
};

}  // namespace kw::shell
