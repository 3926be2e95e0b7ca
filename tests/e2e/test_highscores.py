"""No won score is lost: two keelwar programs in one folder each win a game, and after both
quit, in either order, the file holds both wins and the older entries; a SIGTERM (a logout)
while the win's box is up, and a SIGHUP or SIGINT with no box up, close the program as its
close box does, so the table is written and the exit is clean.

Each win is one shot: a saved game in which Battle Bob has one ship cell left is loaded, and
that cell is clicked."""
import os
import signal
import struct
import subprocess
import sys

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kwdriver as kd  # noqa: E402
from kwdriver import HIGHSCORE  # noqa: E402

kd.run_in_own_session()

OPEN_DIALOG = "Open Ship Data"
# File code, length, column: each ship stands in its own column from row 0.
FLEET = [(1, 5, 0), (2, 3, 2), (3, 4, 4), (4, 2, 6), (5, 3, 8)]
LAST_CELL = (6, 1)  # the Destroyer's second cell, not yet hit
OLDER = [("Carl", 3000, "noon"), ("Dora", 500, "dusk")]


def saved_game(name):
    """A single-player game in play, Battle Bob's fleet all hit but for LAST_CELL."""
    cells = bytearray(1200)
    for p in (1, 2):
        for c in range(10):
            for r in range(10):
                at = 600 * (p - 1) + 60 * c + 6 * r
                cells[at:at + 6] = bytes([0, 0, 255, 255, 255, 255])
        for code, length, column in FLEET:
            for r in range(length):
                at = 600 * (p - 1) + 60 * column + 6 * r
                hit = p == 2 and (column, r) != LAST_CELL
                cells[at:at + 6] = bytes([code, 1 if hit else 0, column, 0, column, length - 1])

    def name_field(text):
        raw = text.encode("latin-1")
        return bytes([len(raw)]) + raw.ljust(20, b"\0")

    record = bytes(cells) + b"\x01" + name_field(name) + name_field("Battle Bob") + b"\0"
    record += struct.pack("<ii", 1, 2)
    record += bytes(5) + bytes([1, 1, 1, 0, 1])  # Bob's ships sunk but the Destroyer
    record += bytes([0, 0, 0, 0, 0, 0])  # single player, placing done, not over, not shown
    assert len(record) == 1268
    return record


def table_text(entries):
    rows = entries + [("", 0, "")] * (10 - len(entries))
    return b"".join(b"%s\r\n%d\r\n%s\r\n" % (n.encode(), s, t.encode()) for n, s, t in rows)


def read_table(game):
    lines = open(game.path(HIGHSCORE), "rb").read().decode().split("\r\n")
    if len(lines) != 31 or lines[-1] != "":
        raise kd.E2EError(f"{HIGHSCORE} has {len(lines) - 1} lines, not 30")
    return [(lines[i], int(lines[i + 1])) for i in range(0, 30, 3)]


def prepare(args, server, label, folder=None):
    """A program not yet started, in its own folder or in another program's."""
    game = kd.Game(args, server, label)
    if folder is not None:
        os.unlink(os.path.join(game.workdir, "Media"))
        os.rmdir(game.workdir)
        game.workdir = folder
    return game


def start(game):
    game.start()
    game.main()
    game.wait_status("start prompt", lambda s: s.startswith("Click on File"))


def write_files(folder, names):
    with open(os.path.join(folder, HIGHSCORE), "wb") as f:
        f.write(table_text(OLDER))
    for name in names:
        with open(os.path.join(folder, f"{name}.kwr"), "wb") as f:
            f.write(saved_game(name))


def load(game, file_name):
    game.menu("File", "Load Game")
    dialog = game.window(OPEN_DIALOG, "dialog")
    edit = kd.wait_for("the file name field", lambda: next(
        (a for a in kd.walk(dialog) if kd.role_of(a) == "text" and kd.showing(a)), None))
    game.click(edit)
    game.type(file_name)
    kd.wait_for(f"'{file_name}' typed", lambda: kd.text_of(edit) == file_name)
    game.key("Return")
    game.window_gone(OPEN_DIALOG, "dialog")
    game.wait("Player 2's board")


def fire_winning_shot(game, name):
    game.click_cell("Player 2's board", *LAST_CELL)
    text = game.answer_box("Congratulations")
    if text != f"{name} you are the winner!":
        raise kd.E2EError(f"Congratulations box reads {text!r}")


def win(game, name):
    fire_winning_shot(game, name)
    text = game.answer_box("Keel War")
    if text != "1000":
        raise kd.E2EError(f"score box reads {text!r}")


def raise_window(game):
    """Puts the program's main window above the other program's, which stands in the same
    place. (xdotool's own --pid search finds every program's windows here.)"""
    found = subprocess.run(["xdotool", "search", "--name", "^Keel War$"], env=game.env,
                           capture_output=True, text=True, timeout=30).stdout.split()
    for window in found:
        owner = subprocess.run(["xprop", "-id", window, "_NET_WM_PID"], env=game.env,
                               capture_output=True, text=True, timeout=30).stdout
        if owner.strip().endswith(f"= {game.proc.pid}"):
            game.xdo("windowraise", window)
            return
    raise kd.E2EError("the program's main window is not on the screen")


def quit_game(game):
    game.menu("File", "Quit")
    code = game.wait_exit()
    if code != 0:
        raise kd.E2EError(f"exit code {code}")


def expect_table(game, expected):
    table = read_table(game)
    if table[:len(expected)] != expected:
        raise kd.E2EError(f"the table reads {table}, expected it to start {expected}")


def body(steps, servers, games, args):
    server = servers[0]
    for order in ("Anna", "Bert"), ("Bert", "Anna"):
        with steps(f"two programs in one folder; {order[0]} will quit first"):
            first = prepare(args, server, "anna")
            second = prepare(args, server, "bert", first.workdir)
            games.extend([first, second])
            write_files(first.workdir, ("Anna", "Bert"))
            players = {"Anna": first, "Bert": second}
        for name, game in players.items():
            with steps(f"{name} starts, loads a game and wins it with one shot"):
                start(game)
                load(game, f"{name}.kwr")
                win(game, name)
        for name in order:
            with steps(f"{name} quits"):
                raise_window(players[name])
                quit_game(players[name])
        with steps("the file holds both wins and the older entries"):
            # Anna won first, so her equal score stands above Bert's.
            expect_table(first, [("Carl", 3000), ("Anna", 1000), ("Bert", 1000), ("Dora", 500),
                                 ("", 0)])
        for game in (first, second):
            game.cleanup()
            games.remove(game)

    with steps("SIGTERM while the win's score box is up"):
        game = prepare(args, server, "sigterm")
        games.append(game)
        write_files(game.workdir, ("Anna",))
        start(game)
        load(game, "Anna.kwr")
        fire_winning_shot(game, "Anna")
        game.window("Keel War", "alert")
        game.proc.send_signal(signal.SIGTERM)
        code = game.wait_exit()
        if code != 0:
            raise kd.E2EError(f"exit code {code} after SIGTERM")
        expect_table(game, [("Carl", 3000), ("Anna", 1000), ("Dora", 500)])
    for number in (signal.SIGHUP, signal.SIGINT):
        with steps(f"{number.name} with no box up: the table is written and the exit clean"):
            os.unlink(game.path(HIGHSCORE))
            game.start()
            text = game.answer_box("Keel War")  # up before the main window
            if text != "File not found.":
                raise kd.E2EError(f"start-up box reads {text!r}")
            game.main()
            game.wait_status("start prompt", lambda s: s.startswith("Click on File"))
            game.proc.send_signal(number)
            code = game.wait_exit()
            if code != 0:
                raise kd.E2EError(f"exit code {code} after {number.name}")
            expect_table(game, [("", 0)] * 10)


if __name__ == "__main__":
    args = kd.arguments()
    sys.exit(kd.run("highscores", lambda st, sv, g: body(st, sv, g, args)))
