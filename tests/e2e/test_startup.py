"""keelwar starts with its main window "Keel War" and the start prompt, and File > Quit ends it
and writes the high-score table back."""
import os
import sys

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kwdriver as kd  # noqa: E402

kd.run_in_own_session()

START_PROMPT = "Click on File or press F8 to start new game."
GAME_CONTROLS = ["Player 1's board", "Player 2's board", "ShapeP1", "ShapeP2", "Done Placing",
                 "Place for me", "Play", "Place Ships", "Chat"]


def body(steps, servers, games, args):
    game = kd.Game(args, servers[0], "startup")
    games.append(game)
    game.seed_highscores()
    seeded = open(game.path("highscore.txt.txt"), "rb").read()

    with steps("start keelwar and wait for its window 'Keel War'"):
        game.start()
        game.main()
    with steps("read the start prompt in the status bar"):
        game.wait_status(f"'{START_PROMPT}'", lambda s: s == START_PROMPT)
    with steps("no game controls before the first game"):
        shown = [name for name in GAME_CONTROLS if game.find(name) is not None]
        if shown:
            raise kd.E2EError(f"shown before any game: {shown}")
        if game.window_names() != ["Keel War"]:
            raise kd.E2EError(f"windows at start: {game.window_names()}")
    with steps("File > Quit"):
        game.menu("File", "Quit")
    with steps("keelwar ends after Quit"):
        code = game.wait_exit()
        if code != 0:
            raise kd.E2EError(f"exit code {code}")
    with steps("the high-score table is written back unchanged"):
        written = open(game.path("highscore.txt.txt"), "rb").read()
        if written != seeded:
            raise kd.E2EError(f"high-score file changed: {written!r}")


if __name__ == "__main__":
    args = kd.arguments()
    sys.exit(kd.run("startup", lambda st, sv, g: body(st, sv, g, args)))
