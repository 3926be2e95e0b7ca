"""Screenshots of a single-player game in progress at Qt scale factors, to look at how the lines,
frames and pictures come out on scaled screens.

  python3 scripts/scale-shots.py --keelwar build/keelwar --media build/Media --out DIR [1 1.5 ...]

Each factor gets DIR/crisp_<factor>.png of the whole screen (1600 x 1200, with a window
manager): the fleet placed for the player, a few shots fired at Battle Bob's grid, which keeps
the focus and so shows its focus frame and cursor. --window crops each picture to the main
window; --prefix names the pictures <prefix><factor>.png instead.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import kwdriver as kd  # noqa: E402

kd.run_in_own_session()

SHOTS = [(0, 0), (1, 1), (2, 2), (3, 3), (4, 4), (5, 5), (6, 6), (7, 7), (8, 8), (9, 9),
         (0, 9), (9, 0), (4, 5), (5, 4)]


class Extents:
    def __init__(self, ext, factor):
        self.x, self.y = round(ext.x * factor), round(ext.y * factor)
        self.width, self.height = round(ext.width * factor), round(ext.height * factor)


class ScaledGame(kd.Game):
    """AT-SPI tells the places of the widgets in Qt's scaled pixels; X clicks in the screen's."""

    def __init__(self, args, xserver, label, factor):
        super().__init__(args, xserver, label)
        self.factor = factor

    def extents(self, acc):
        return Extents(super().extents(acc), self.factor)


def shoot(game, grid, column, row):
    x, y = game.cell_point(column, row)
    game.click(grid, round(x * game.factor), round(y * game.factor))
    # Battle Bob answers each shot at once; a box may come (a win), closed if it does.
    kd.time.sleep(1.0)
    for box in [w for w in game.top_windows() if kd.role_of(w) in ("alert", "dialog")]:
        game.close_box(box, kd.name_of(box))


def body(factor, out, prefix="crisp_", window=False):
    def inner(steps, servers, games):
        os.environ["QT_SCALE_FACTOR"] = factor
        game = ScaledGame(args, servers[0], f"shots{factor}", float(factor))
        games.append(game)
        game.seed_highscores()
        with steps("start"):
            game.start()
            game.main()
            game.wait_status("start prompt", lambda s: s.startswith("Click on File"))
        with steps("single-player game"):
            game.menu("File", "New Game")
            dialog = game.window("Keelwar - New Game")
            game.click_name("OK", "push button", root=dialog)
            game.window_gone("Keelwar - New Game")
            game.input_box("Please enter your name: ", "Anna")
            game.click_name("Place for me")
            game.click_name("Done Placing")
            game.click_name("Play", "push button")
            game.wait_status("'Let us Play'", lambda s: s == "Let us Play")
        with steps("shots"):
            grid = game.wait("Board2")
            for cell in SHOTS:
                shoot(game, grid, *cell)
        with steps("screenshot"):
            game.xdo("mousemove", "0", "0")
            path = os.path.join(out, f"{prefix}{factor}.png")
            servers[0].screenshot(path)
            if window:
                ext = game.extents(game.main())
                kd.subprocess.run(["mogrify", "-crop", f"{ext.width}x{ext.height}+{ext.x}+{ext.y}",
                                   "+repage", path], check=True, timeout=30)
    return inner


if __name__ == "__main__":
    import argparse
    parser = argparse.ArgumentParser()
    parser.add_argument("--keelwar", required=True)
    parser.add_argument("--media", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--prefix", default="crisp_")
    parser.add_argument("--window", action="store_true")
    parser.add_argument("factors", nargs="*", default=["1", "1.25", "1.5", "2"])
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    failed = 0

    class Server(kd.XServer):
        def __init__(self, window_manager=False):
            super().__init__(size="1600x1200x24", window_manager=window_manager)
    kd.XServer = Server
    for f in args.factors:
        failed |= kd.run(f"shots at {f}", body(f, args.out, args.prefix, args.window),
                         window_manager=True)
    sys.exit(failed)
