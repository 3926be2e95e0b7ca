// Accessible names, so that screen readers and scripted players find every control: its
// caption where it has one, else its name. A control that takes the focus and has no caption
// is given a name of its own, in the player's language, that says what it is ("Chat log"); the
// name fallback is for the rules and frames only. A label is read as the text it shows at the
// time, so it is given no fixed name.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <functional>

namespace kw::shell {

// Names every control below `root` that has no accessible name yet.
inline void NameControlsForAccessibility(QWidget* root) {
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (!w->accessibleName().isEmpty() || w->objectName().isEmpty()) continue;
    if (qobject_cast<QLabel*>(w)) continue;  // read as its text, which the game may change
    QString caption;
    if (auto* button = qobject_cast<QAbstractButton*>(w))
      caption = button->text();
    else if (auto* group = qobject_cast<QGroupBox*>(w))
      caption = group->title();
    caption.remove('&');
    w->setAccessibleName(caption.trimmed().isEmpty() ? w->objectName() : caption);
  }
}

// Sees each accessibility event the shell raises itself. Tests watch here: offscreen there is
// no screen reader, and Qt passes no event on.
using AccessibleEventWatch = std::function<void(QObject*, QAccessible::Event)>;
inline AccessibleEventWatch& AccessibleEventWatcher() {
  static AccessibleEventWatch watch;
  return watch;
}

inline void RaiseAccessibleEvent(QWidget* widget, QAccessible::Event type) {
  if (const AccessibleEventWatch& watch = AccessibleEventWatcher()) watch(widget, type);
  QAccessibleEvent event(widget, type);
  QAccessible::updateAccessibility(&event);
}

// A status bar reads as its current text, and each new text is announced, the same text again
// too: a second "Hit!" is news.
inline void SetStatusText(QWidget* bar, QLabel* text, const QString& shown) {
  text->setText(shown);
  for (QWidget* w : {bar, static_cast<QWidget*>(text)}) {
    w->setAccessibleName(shown);
    w->setAccessibleDescription(shown);
  }
  RaiseAccessibleEvent(bar, QAccessible::NameChanged);
}

}  // namespace kw::shell
