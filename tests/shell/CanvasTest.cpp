// The grids' canvases as the drawing routines leave them, read back pixel by pixel.
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include "support/Position.h"
#include "tests/shell/ShellFixture.h"
#include "ui/GridGeometry.h"
#include "ui/shell/BoardGrid.h"
#include "ui/shell/PictureSet.h"

namespace kw::test {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;

// The smallest rectangle holding every canvas pixel of the colour; null when there is none.
QRect Extent(const QImage& canvas, QRgb colour) {
  QRect box;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if (canvas.pixel(x, y) == (colour | 0xFF000000u)) box |= QRect(x, y, 1, 1);
  return box;
}

// The ship rectangle spanning two cells, as the drawing routines build it.
Rect Span(int player, int c1, int r1, int c2, int r2) {
  const Rect a = CellRect(player, c1, r1);
  const Rect b = CellRect(player, c2, r2);
  return {a.left, a.top, b.right, b.bottom};
}

class CanvasTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    LoadAllPictures();
  }
  const QImage& Canvas(int player) {
    return (player == 1 ? window().Board1 : window().Board2)->canvas();
  }
};

// Start-up's "Cannot load the picture" boxes are counted into `count`; every box is closed.
void CountPictureBoxesOf(shell::MainWindow& window, int& count) {
  window.modalHook = [&count](QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog))
      count += box->text().startsWith("Cannot load the picture");
    dialog.close();
  };
}

TEST_F(CanvasTest, FreshGridIsWhiteWithALineAfterEveryCell) {
  EXPECT_EQ(Canvas(1).size(), QSize(240, 239));
  EXPECT_EQ(Canvas(2).size(), QSize(241, 241));
  EXPECT_EQ(window().Board1->size(), QSize(242, 241));
  EXPECT_EQ(window().Board2->size(), QSize(243, 243));
  for (int player : {1, 2}) {
    const QImage& canvas = Canvas(player);
    EXPECT_EQ(canvas.pixel(0, 0), kWhite);
    EXPECT_EQ(canvas.pixel(22, 22), kWhite);
    EXPECT_EQ(canvas.pixel(24, 24), kWhite);
    EXPECT_EQ(canvas.pixel(23, 5), shell::BoardGrid::kLineColour);
    EXPECT_EQ(canvas.pixel(5, 23), shell::BoardGrid::kLineColour);
    EXPECT_EQ(canvas.pixel(9 * 24 + 23, 100), shell::BoardGrid::kLineColour);
  }
}

TEST_F(CanvasTest, ShipPicturesFillTheirRectangleExactly) {
  struct Case {
    int c1, r1, c2, r2;
    Picture picture;
    QRect area;  // 23 x 95 at (72, 48) and 119 x 23 at (24, 168)
  };
  const Case cases[] = {
      {3, 2, 3, 5, Picture::NS_Sub, QRect(72, 48, 23, 95)},
      {1, 7, 5, 7, Picture::WE_Aircraft, QRect(24, 168, 119, 23)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.picture));
    window().RefreshGrid(1);
    window().PaintPic(1, Span(1, c.c1, c.r1, c.c2, c.r2), c.picture);
    const QRect body = Extent(Canvas(1), BodyColour(c.picture));
    // The body reaches the rectangle's right, top and bottom edges and nothing beyond them;
    // its left edge is the picture's transparent first column.
    EXPECT_EQ(body.right(), c.area.right());
    EXPECT_EQ(body.top(), c.area.top());
    EXPECT_EQ(body.bottom(), c.area.bottom());
    EXPECT_GT(body.left(), c.area.left());
    EXPECT_LT(body.left(), c.area.left() + c.area.width() / 3);
    // The picture covers the lines between its cells; where it is transparent, white and the
    // grid lines show through.
    EXPECT_EQ(Canvas(1).pixel(c.area.left(), c.area.top() + 5), kWhite);
    EXPECT_EQ(Canvas(1).pixel(c.area.right(), c.area.bottom() + 1) | 0xFF000000u,
              shell::BoardGrid::kLineColour);
  }
  // A grid line crossing the transparent column of the vertical ship stays a grid line.
  window().RefreshGrid(1);
  window().PaintPic(1, Span(1, 3, 2, 3, 5), Picture::NS_Sub);
  EXPECT_EQ(Canvas(1).pixel(72, 71), shell::BoardGrid::kLineColour);
  EXPECT_EQ(Canvas(1).pixel(80, 71), BodyColour(Picture::NS_Sub));
}

TEST_F(CanvasTest, MarkOnAShipLetsTheShipShowAroundIt) {
  window().PaintPic(2, Span(2, 2, 4, 6, 4), Picture::WE_Keelwar);
  window().PaintPic(2, CellRect(2, 4, 4), Picture::Hit1);
  const QImage& canvas = Canvas(2);
  EXPECT_EQ(canvas.pixel(96 + 11, 96 + 11), BodyColour(Picture::Hit1));
  EXPECT_EQ(canvas.pixel(96 + 1, 96 + 1), BodyColour(Picture::WE_Keelwar));
  const QRect mark = Extent(canvas, BodyColour(Picture::Hit1));
  EXPECT_TRUE(QRect(97, 97, 21, 21).contains(mark)) << mark.x() << "," << mark.width();
}

TEST_F(CanvasTest, ColorCellFillsTheCellAndItsLinesUntilTheGridIsRefreshed) {
  window().ColorCell(1, {0, 0, 24, 24}, 0x112233);
  EXPECT_EQ(Canvas(1).pixel(0, 0), qRgb(0x11, 0x22, 0x33));
  EXPECT_EQ(Canvas(1).pixel(23, 23), qRgb(0x11, 0x22, 0x33));
  EXPECT_EQ(Canvas(1).pixel(24, 24), kWhite);
  EXPECT_EQ(Canvas(2).pixel(0, 0), kWhite);
  window().RefreshGrid(1);
  EXPECT_EQ(Canvas(1).pixel(0, 0), kWhite);
  EXPECT_EQ(Canvas(1).pixel(23, 5), shell::BoardGrid::kLineColour);
}

// Until a grid is first drawn on it has no canvas, and keeps the cells filled on it until it is
// shown: what the screen shows must be the same as with a canvas from the start.
TEST_F(CanvasTest, CellsFilledOnAFreshGridShowOnTheScreen) {
  shell::BoardGrid* grid = window().Board1;
  auto shown = [grid](int x, int y) {
    const int f = shell::BoardGrid::kFrame;
    return grid->grab().toImage().pixel(x + f, y + f);
  };
  EXPECT_EQ(shown(5, 5), kWhite);
  EXPECT_EQ(shown(23, 5), shell::BoardGrid::kLineColour);
  window().ColorCell(1, {0, 0, 24, 24}, 0x112233);
  window().ColorCell(1, {48, 0, 72, 24}, 0x445566);
  EXPECT_EQ(shown(5, 5), qRgb(0x11, 0x22, 0x33));
  EXPECT_EQ(shown(23, 5), qRgb(0x11, 0x22, 0x33));
  EXPECT_EQ(shown(50, 5), qRgb(0x44, 0x55, 0x66));
  EXPECT_EQ(shown(30, 5), kWhite);
  window().RefreshGrid(1);
  EXPECT_EQ(shown(5, 5), kWhite);
  EXPECT_EQ(shown(23, 5), shell::BoardGrid::kLineColour);
  // Far more fills than a repaint makes, with no repaint between them, come out the same.
  for (int i = 0; i < 1000; ++i) window().ColorCell(2, {0, 0, 24, 24}, 0x000000u + i);
  EXPECT_EQ(Canvas(2).pixel(5, 5), qRgb(0x00, 0x03, 0xE7));
}

TEST_F(CanvasTest, AReleasedOrUnreadablePictureIsNeverDrawn) {
  const std::string_view miss = media::kPictures[static_cast<int>(Picture::Miss1)];
  media_.Remove(miss);
  EXPECT_FALSE(window().LoadPicture(Picture::Miss1, miss));
  EXPECT_TRUE(
      window().LoadPicture(Picture::Hit1, media::kPictures[static_cast<int>(Picture::Hit1)]));
  window().ReleasePictures();
  window().ReleasePictures();
  const QImage before = Canvas(1).copy();
  for (int i = 0; i <= static_cast<int>(Picture::kCount); ++i)
    window().PaintPic(1, CellRect(1, i % 10, i / 10), static_cast<Picture>(i));
  EXPECT_EQ(Canvas(1), before);
}

// Without its mark pictures the program still shows every shot: a plain mark of its own.
class MissingMarksTest : public ShellFixture {
 protected:
  void SetUp() override {
    for (Picture mark : {Picture::Hit1, Picture::Miss1, Picture::Position})
      media_.Remove(media::kPictures[static_cast<int>(mark)]);
    ShellFixture::SetUp();
  }
};

TEST_F(MissingMarksTest, AShotCellDiffersFromWaterWithoutTheMarkPictures) {
  int pictureBoxes = 0;
  CountPictureBoxesOf(window(), pictureBoxes);
  program_->Start();
  EXPECT_EQ(pictureBoxes, 3) << "one box for each missing picture";

  // A hit on a ship and a miss on each board, and an end point offered while placing. With the
  // hand-over box up no fleet is shown, so each cell shows its mark alone.
  struct Case {
    int player, column, row;
    std::uint8_t state;
  };
  const Case cases[] = {
      {1, 2, 3, kHit}, {1, 5, 5, kMiss}, {1, 9, 9, kCandidate}, {2, 0, 0, kHit}, {2, 7, 1, kMiss}};
  logic().match() = Position(GameKind::MultiPlayer)
                        .Ship(1, {kDestroyer, 2, 3, 3, 3})
                        .Ship(2, {kDestroyer, 0, 0, 1, 0})
                        .Shot(1, 2, 3)
                        .Shot(1, 5, 5)
                        .EndPoints(1, 9, 8, 1)
                        .Shot(2, 0, 0)
                        .Shot(2, 7, 1)
                        .Turn(1);
  logic().turns().RestoreHandOver(true);
  logic().Repaint();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.player) + ": " + std::to_string(c.column) + "," +
                 std::to_string(c.row));
    ASSERT_EQ(logic().match().cell(c.player, c.column, c.row).State, c.state);
    ASSERT_FALSE(logic().view().grid(c.player).fleetShown);
    const QImage& canvas = (c.player == 1 ? window().Board1 : window().Board2)->canvas();
    const Rect cell = CellRect(c.player, c.column, c.row);
    EXPECT_NE(canvas.pixel(cell.left + 11, cell.top + 11), kWhite);
    EXPECT_EQ(canvas.pixel(cell.left, cell.top), kWhite) << "the mark stays inside its cell";
  }
}

// A mark is read from its file at its first draw: gone by then, the shot still shows.
using LateMarksTest = ShellFixture;
TEST_F(LateMarksTest, AMarkWhoseFileIsGoneByItsFirstDrawStillShows) {
  int pictureBoxes = 0;
  CountPictureBoxesOf(window(), pictureBoxes);
  program_->Start();
  EXPECT_EQ(pictureBoxes, 0);
  media_.Remove(media::kPictures[static_cast<int>(Picture::Hit1)]);
  // A hit on player 2's ship, whose fleet player 1's screen does not show.
  logic().match() =
      Position(GameKind::MultiPlayer).Ship(2, {kDestroyer, 4, 4, 5, 4}).Shot(2, 4, 4).Turn(1);
  ASSERT_FALSE(logic().view().grid(2).fleetShown);
  logic().Repaint();
  const Rect cell = CellRect(2, 4, 4);
  EXPECT_NE(window().Board2->canvas().pixel(cell.left + 11, cell.top + 11), kWhite);
}

// Loading checks that the file reads as a picture; its pixels are read at the first draw, so a
// file changed in between is drawn as it is then, and one gone by then is not drawn at all.
TEST(PictureSetTest, APictureIsReadFromItsFileWhenFirstDrawn) {
  enum class Change { None, Rewritten, Removed };
  struct Case {
    const char* name;
    Change change;
  };
  const Case cases[] = {
      {"unchanged", Change::None}, {"rewritten", Change::Rewritten}, {"removed", Change::Removed}};
  constexpr QRgb kOther = 0xFF102030u;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestMedia media;
    const std::string_view hit = media::kPictures[static_cast<int>(Picture::Hit1)];
    shell::PictureSet pictures;
    ASSERT_TRUE(pictures.Load(Picture::Hit1, hit, media.base()));
    if (c.change == Change::Rewritten) {
      QImage other(24, 24, QImage::Format_RGB32);  // another size, another colour
      other.fill(kKeyColour);
      other.setPixel(12, 12, kOther);
      ASSERT_TRUE(other.save(media.File(hit), "BMP"));
    } else if (c.change == Change::Removed) {
      media.Remove(hit);
    }
    const QImage* drawn = pictures.Stretched(Picture::Hit1, 24, 24);
    if (c.change == Change::Removed) {
      EXPECT_EQ(drawn, nullptr);
      continue;
    }
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->pixel(12, 12),
              c.change == Change::Rewritten ? kOther : BodyColour(Picture::Hit1));
    EXPECT_EQ(drawn->pixel(0, 0), 0u) << "the key colour is transparent";
  }
}

// A file that is not a picture, or one cut short in its header, is refused at loading.
TEST(PictureSetTest, AFileThatIsNotAPictureIsNotLoaded) {
  TestMedia media;
  const std::string_view hit = media::kPictures[static_cast<int>(Picture::Hit1)];
  QFile file(media.File(hit));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray whole = file.readAll();
  file.close();
  for (const QByteArray& bytes : {QByteArray("not a picture"), whole.left(10), QByteArray()}) {
    SCOPED_TRACE(bytes.size());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    shell::PictureSet pictures;
    EXPECT_FALSE(pictures.Load(Picture::Hit1, hit, media.base()));
    EXPECT_FALSE(pictures.IsLoaded(Picture::Hit1));
  }
}

TEST(BoardGridTest, AnyButtonReportsThePointInClientCoordinatesAndTakesTheFocus) {
  shell::BoardGrid grid(1, nullptr);
  QSignalSpy spy(&grid, &shell::BoardGrid::mouseDown);
  QTest::mousePress(&grid, Qt::LeftButton, {}, QPoint(31, 51));
  QTest::mousePress(&grid, Qt::RightButton, {}, QPoint(1, 1));
  ASSERT_EQ(spy.count(), 2);
  EXPECT_EQ(spy.at(0), (QList<QVariant>{30, 50}));
  EXPECT_EQ(spy.at(1), (QList<QVariant>{0, 0}));
  EXPECT_EQ(grid.cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(grid.focusPolicy() & Qt::ClickFocus);
}

// The grid draws over its whole area, as it tells Qt it does: a pixel it leaves would show
// whatever was there before, as after the layout is scrolled on a scaled screen.
TEST(BoardGridTest, PaintsEveryPixelOfItsAreaAtEveryScale) {
  constexpr QRgb kStale = 0xFFFF00FFu;
  for (int player : {1, 2}) {
    shell::BoardGrid grid(player, nullptr);
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
      SCOPED_TRACE(std::to_string(player) + " at " + std::to_string(ratio));
      QImage screen((QSizeF(grid.size()) * ratio).toSize(), QImage::Format_RGB32);
      screen.setDevicePixelRatio(ratio);
      screen.fill(kStale);
      grid.render(&screen, QPoint(), QRegion(), QWidget::RenderFlags());
      int stale = 0;
      for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) stale += screen.pixel(x, y) == kStale;
      EXPECT_EQ(stale, 0);
      if (ratio == 1.0) {
        // Unscaled, a one-pixel frame round the canvas.
        EXPECT_EQ(screen.pixel(0, 0), qRgb(100, 100, 100));
        EXPECT_EQ(screen.pixel(grid.width() - 1, grid.height() - 1), qRgb(100, 100, 100));
        EXPECT_EQ(screen.pixel(1, 1), grid.canvas().pixel(0, 0));
        EXPECT_EQ(screen.pixel(grid.width() - 2, grid.height() - 2),
                  grid.canvas().pixel(grid.canvas().width() - 1, grid.canvas().height() - 1));
      }
    }
  }
}

}  // namespace
}  // namespace kw::test
