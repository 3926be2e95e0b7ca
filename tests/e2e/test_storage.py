"""keelwar under a file-size limit (ulimit -f 1): a saved game and the high-score table that do
not fit fail with "Disk full.", the program goes on and quits normally, the old high-score file
is kept, and no temporary file is left in the folder."""
import os
import sys

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kwdriver as kd  # noqa: E402
from kwdriver import HIGHSCORE  # noqa: E402

kd.run_in_own_session()

LIMIT = 1024  # ulimit -f 1
SAVE_DIALOG = "Save Ship Data As"


def error_box(game):
    """The text of the next error box, which is closed; fails at once if keelwar ends."""
    def box_or_end():
        if game.proc.poll() is not None:
            return True
        return next((w for w in game.top_windows()
                     if kd.name_of(w) == "Keel War" and kd.role_of(w) == "alert"), None)
    kd.wait_for("an error box", box_or_end)
    if game.proc.poll() is not None:
        raise kd.E2EError(f"keelwar ended with exit code {game.proc.returncode}")
    return game.answer_box("Keel War")


def body(steps, servers, games, args):
    game = kd.Game(args, servers[0], "storage")
    games.append(game)
    # Ten long names: the table is larger than the limit, the saved game's 1268 bytes are too.
    table = b"".join(b"%s\r\n%d\r\nnoon\r\n" % (b"n" * 200, 1000 * (10 - i)) for i in range(10))
    with open(game.path(HIGHSCORE), "wb") as f:
        f.write(table)
    game.file_size_limit = LIMIT

    with steps("start keelwar under the file-size limit"):
        game.start()
        game.main()
        game.wait_status("start prompt", lambda s: s.startswith("Click on File"))
    with steps("a single-player game: F8, OK, a name"):
        game.key("F8")
        dialog = game.window("Keelwar - New Game")
        game.click_name("OK", "push button", root=dialog)
        game.window_gone("Keelwar - New Game")
        game.input_box("Please enter your name: ", "Anna")
    with steps("Place for me, Done Placing, Play"):
        game.click_name("Place for me")
        game.click_name("Done Placing")
        game.click_name("Play", "push button")
        game.wait_status("'Let us Play'", lambda s: s == "Let us Play")
    with steps("File > Save Game as harbour.kwr"):
        game.menu("File", "Save Game")
        save = game.window(SAVE_DIALOG, "dialog")
        edit = kd.wait_for("the file name field", lambda: next(
            (a for a in kd.walk(save) if kd.role_of(a) == "text" and kd.showing(a)), None))
        game.click(edit)
        game.type("harbour.kwr")
        kd.wait_for("'harbour.kwr' typed", lambda: kd.text_of(edit) == "harbour.kwr")
        game.key("Return")
        game.window_gone(SAVE_DIALOG, "dialog")
    with steps("the save fails with 'Disk full.' and the program goes on"):
        text = error_box(game)
        if text != "Disk full.":
            raise kd.E2EError(f"error box reads {text!r}")
        game.wait_status("the game still in play", lambda s: s == "Let us Play")
    with steps("nothing is left of the save in the folder"):
        left = sorted(n for n in os.listdir(game.workdir) if n not in ("Media", "keelwar.log"))
        if left != [HIGHSCORE]:
            raise kd.E2EError(f"folder holds {left}")
    with steps("File > Quit: the table does not fit either"):
        game.menu("File", "Quit")
        text = error_box(game)
        if text != "Disk full.":
            raise kd.E2EError(f"error box at Quit reads {text!r}")
    with steps("keelwar ends normally, the old table kept whole"):
        code = game.wait_exit()
        if code != 0:
            raise kd.E2EError(f"exit code {code}")
        with open(game.path(HIGHSCORE), "rb") as f:
            if f.read() != table:
                raise kd.E2EError("the high-score file changed")
        left = sorted(n for n in os.listdir(game.workdir) if n not in ("Media", "keelwar.log"))
        if left != [HIGHSCORE]:
            raise kd.E2EError(f"folder holds {left}")


if __name__ == "__main__":
    args = kd.arguments()
    sys.exit(kd.run("storage", lambda st, sv, g: body(st, sv, g, args)))
