// Drawing on the grids' canvases, offscreen: a whole board picture as the game's repaint draws
// it, and a click on a grid until the window has repainted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "net/shell/NetModule.h"
#include "tests/shell/TestMedia.h"
#include "ui/GridGeometry.h"
#include "ui/flow/Game.h"
#include "ui/shell/BoardGrid.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Program.h"

namespace kw::bench {
namespace {

struct Ship {
  int c1, r1, c2, r2;
  std::uint8_t type;
};
constexpr Ship kFleet[] = {{0, 0, 0, 4, kAircraftCarrier},
                           {2, 2, 5, 2, kKeelwar},
                           {7, 1, 7, 3, kCarrier},
                           {3, 6, 5, 6, kSubmarine},
                           {9, 8, 9, 9, kDestroyer}};

// The program on generated pictures, with a game of both fleets and about sixty marks.
struct Scene {
  test::TestMedia media;
  std::unique_ptr<shell::Program> program;

  Scene() {
    program = std::make_unique<shell::Program>(media.base(), [] { return &LinkedNetModule(); });
    std::string error;
    if (!program->Build(error)) qFatal("%s", error.c_str());
    shell::MainWindow& w = program->mainWindow();
    w.modalHook = [](QDialog& dialog) { dialog.close(); };  // nothing may wait for a person
    Game& logic = program->logic();
    logic.painter().LoadPictures();
    Match match;
    match.SetKind(GameKind::MultiPlayer);
    match.SetName(1, "Player1");
    match.SetName(2, "Player2");
    for (int player : {1, 2}) {
      for (const Ship& ship : kFleet)
        match.Place(player, ship.type, {ship.c1, ship.r1}, {ship.c2, ship.r2});
      for (int i = 0; i < 30; ++i) {
        const int c = (i * 7) % kGridSize, r = (i * 3 + player) % kGridSize;
        if (match.cell(player, c, r).State == kUntouched) match.Fire(player, c, r, 0);
      }
    }
    match.BeginShooting();
    match.End();  // both fleets drawn
    logic.match() = match;
    logic.ShowGame();
    w.show();
    QApplication::processEvents();
  }
  shell::MainWindow& window() { return program->mainWindow(); }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

// What a full repaint of both boards asks of the canvases: both grids cleared cell by cell
// and refreshed, then every ship and every mark.
void DrawBothBoards(shell::MainWindow& w, const Match& match) {
  for (int player : {1, 2}) {
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r) {
        Rect cell = CellRect(player, c, r);
        cell.right += kGridLineWidth;
        cell.bottom += kGridLineWidth;
        w.ColorCell(player, cell, 0xFFFFFF);
      }
    w.RefreshGrid(player);
  }
  for (int player : {1, 2}) {
    for (const Ship& ship : kFleet) {
      const Rect a = CellRect(player, ship.c1, ship.r1);
      const Rect b = CellRect(player, ship.c2, ship.r2);
      const bool across = ship.c2 != ship.c1;
      const int slot = ship.type == kKeelwar           ? 4
                       : ship.type == kAircraftCarrier ? 0
                       : ship.type == kCarrier         ? 1
                       : ship.type == kSubmarine       ? 3
                                                       : 2;
      w.PaintPic(player, {a.left, a.top, b.right, b.bottom},
                 static_cast<Picture>(slot + (across ? 5 : 0)));
    }
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r) {
        const std::uint8_t state = match.cell(player, c, r).State;
        if (state == kHit) w.PaintPic(player, CellRect(player, c, r), Picture::Hit1);
        if (state == kMiss) w.PaintPic(player, CellRect(player, c, r), Picture::Miss1);
      }
  }
}

void BM_CanvasFullBoardPicture(benchmark::State& state) {
  Scene& scene = TheScene();
  for (auto _ : state) DrawBothBoards(scene.window(), scene.program->logic().match());
}
BENCHMARK(BM_CanvasFullBoardPicture)->Unit(benchmark::kMicrosecond);

// The core's own repaint on the same game, through the real port.
void BM_PaintGame(benchmark::State& state) {
  Scene& scene = TheScene();
  Game& logic = scene.program->logic();
  for (auto _ : state) logic.Repaint();
}
BENCHMARK(BM_PaintGame)->Unit(benchmark::kMicrosecond);

// A full board picture and the repaint that shows it.
void BM_DrawAndRepaint(benchmark::State& state) {
  Scene& scene = TheScene();
  for (auto _ : state) {
    DrawBothBoards(scene.window(), scene.program->logic().match());
    QApplication::processEvents();
  }
}
BENCHMARK(BM_DrawAndRepaint)->Unit(benchmark::kMicrosecond);

// A press on the own grid during play (it only repaints the boards), through the core, until
// the window has repainted.
void BM_ClickToRepaint(benchmark::State& state) {
  Scene& scene = TheScene();
  shell::BoardGrid* grid = scene.window().Board1;
  for (auto _ : state) {
    QTest::mousePress(grid, Qt::LeftButton, {}, QPoint(60, 60));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, QPoint(60, 60));
    grid->update();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_ClickToRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kw::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
