// The program's style puts off making the menu bar's extension icons until they are drawn; drawn,
// they are the base style's own, and every other icon comes straight from the base style.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QToolButton>

#include "ui/shell/AppStyle.h"

namespace kw::test {
namespace {

QImage Drawn(const QIcon& icon, QIcon::Mode mode = QIcon::Normal) {
  return icon.pixmap(QSize(16, 16), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(AppStyleTest, IconsDrawAsTheBaseStylesOwn) {
  shell::AppStyle style;
  QStyle* base = style.baseStyle();
  for (QStyle::StandardPixmap which :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
        QStyle::SP_MessageBoxCritical, QStyle::SP_ArrowRight}) {
    SCOPED_TRACE(which);
    const QIcon icon = style.standardIcon(which);
    const QIcon expected = base->standardIcon(which);
    ASSERT_FALSE(expected.isNull());
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.actualSize(QSize(16, 16)), expected.actualSize(QSize(16, 16)));
    EXPECT_EQ(Drawn(icon), Drawn(expected));
    EXPECT_EQ(Drawn(icon, QIcon::Disabled), Drawn(expected, QIcon::Disabled));
  }
}

TEST(AppStyleTest, AMenuBarTooNarrowForItsMenusShowsTheExtensionIcon) {
  QMenuBar bar;
  bar.setStyle(qApp->style());
  for (const char* title : {"&File", "&Edit", "&View", "&Help"}) bar.addMenu(title);
  bar.resize(40, bar.sizeHint().height());
  bar.show();
  QApplication::processEvents();
  QToolButton* extension = bar.findChild<QToolButton*>("qt_menubar_ext_button");
  ASSERT_NE(extension, nullptr);
  EXPECT_TRUE(extension->isVisible());
  EXPECT_EQ(Drawn(extension->icon()),
            Drawn(static_cast<QProxyStyle*>(qApp->style())
                      ->baseStyle()
                      ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)));
}

}  // namespace
}  // namespace kw::test
