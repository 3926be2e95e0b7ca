// Accessible names, so that screen readers and scripted players find every control: its
// caption where it has one, else its name (Board1, MemoWindow, ...).
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace kw::shell {

// Names every control below `root` that has no accessible name yet.
inline void NameControlsForAccessibility(QWidget* root) {
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (!w->accessibleName().isEmpty() || w->objectName().isEmpty()) continue;
    QString caption;
    if (auto* button = qobject_cast<QAbstractButton*>(w))
      caption = button->text();
    else if (auto* group = qobject_cast<QGroupBox*>(w))
      caption = group->title();
    else if (auto* label = qobject_cast<QLabel*>(w))
      caption = label->text();
    caption.remove('&');
    w->setAccessibleName(caption.trimmed().isEmpty() ? w->objectName() : caption);
  }
}

// A status bar reads as its current text.
inline void SetStatusText(QWidget* bar, QLabel* text, const QString& shown) {
  text->setText(shown);
  for (QWidget* w : {bar, static_cast<QWidget*>(text)}) {
    w->setAccessibleName(shown);
    w->setAccessibleDescription(shown);
  }
}

}  // namespace kw::shell
