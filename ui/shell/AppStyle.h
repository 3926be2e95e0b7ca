// The program's style: the platform's own, except that the menu bar's extension-button icons
// are made when they are first drawn. Made at once, as the menu bar does when it is built, each
// is read through the image plugins, every one of which Qt loads to ask whether it knows the
// file: several milliseconds before the first frame, for a button that shows only when the
// menus do not fit.
#pragma once

#include <QProxyStyle>

namespace kw::shell {

class AppStyle : public QProxyStyle {
  Q_OBJECT

 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace kw::shell
