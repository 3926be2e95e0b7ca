"""A whole single-player game won with the keyboard alone: every step is a key press (xdotool
key or type, never a click), and every result is read over AT-SPI, as a screen-reader user
would hear it: the focused control, the grids' description of the cursor's cell, the status and
the boxes' texts.

The player places the fleet by hand with the grid's cursor, saves the game with the keyboard,
and reads Battle Bob's fleet from the saved file, so that the game is short and always won.
Before each shot the right grid must say nothing of the ship under the cursor.

With KW_KEYBOARD_SHOT set to a file name, the window is saved there while the cursor is on the
Carrier's end point (the picture in docs/).
"""
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kwdriver as kd  # noqa: E402
from kwdriver import HIGHSCORE  # noqa: E402

kd.run_in_own_session()

NAME = "Anna"
SAVE_DIALOG = "Save Ship Data As"
SAVED = "keys.kwr"
# Ship button, its length; each ship lies along a row from column A.
FLEET = [("Aircraft Carrier", 5, 0), ("KeelWar", 4, 2), ("Carrier", 3, 4), ("Submarine", 3, 6),
         ("Destroyer", 2, 8)]
SHIP_NAMES = {"Aircraft Carrier": "Aircraft Carrier", "KeelWar": "Keelwar",
              "Carrier": "Carrier", "Submarine": "Submarine", "Destroyer": "Destroyer"}


def cell_name(column, row):
    return f"{'ABCDEFGHIJ'[column]}{row + 1}"


def focused(game, root):
    for acc in kd.walk(root):
        try:
            if acc.getState().contains(kd.pyatspi.STATE_FOCUSED):
                return acc
        except Exception:
            continue
    return None


def tab_to(game, name, root, role=None, limit=30):
    """Presses Tab until the control of that name has the focus."""
    for _ in range(limit):
        acc = focused(game, root)
        if acc is not None and kd.name_of(acc) == name and (role is None
                                                            or kd.role_of(acc) == role):
            return acc
        game.key("Tab")
        kd.time.sleep(0.05)
    raise kd.E2EError(f"Tab never reached '{name}'")


def description(acc):
    try:
        return acc.description
    except Exception:
        return None


def move_cursor(game, grid, column, row):
    """Moves a grid's cursor with the arrow keys, reading where it is from what the grid says."""
    target = cell_name(column, row) + ","
    for _ in range(30):
        said = description(grid) or ""
        match = re.match(r"([A-J])(\d+),", said)
        if not match:
            raise kd.E2EError(f"the grid says {said!r}, not a cell")
        if said.startswith(target):
            return said
        c, r = "ABCDEFGHIJ".index(match.group(1)), int(match.group(2)) - 1
        keys = (["Right"] * (column - c) + ["Left"] * (c - column) + ["Down"] * (row - r)
                + ["Up"] * (r - row))
        game.key(*keys)
        kd.wait_for(f"the cursor to leave {match.group(0)}",
                    lambda: not (description(grid) or "").startswith(match.group(0)),
                    timeout=10)
    raise kd.E2EError(f"the cursor did not reach {target}")


def snapshot(game, window, path):
    """For the documentation: the window with the focus frame and the cursor on a grid."""
    kd.time.sleep(0.5)  # the repaint after the last key
    ext = game.extents(window)
    subprocess.run(["import", "-display", game.xserver.display, "-window", "root", "-crop",
                    f"{ext.width}x{ext.height}+{ext.x}+{ext.y}", "+repage", path],
                   check=True, timeout=30)


def saved_fleet(path):
    """Cells of board 2 that hold a ship in a saved game: 600 bytes a board, 60 a column,
    6 a cell, the ship code first."""
    data = open(path, "rb").read()
    if len(data) != 1268:
        raise kd.E2EError(f"{path} has {len(data)} bytes")
    return sorted((c, r) for c in range(10) for r in range(10)
                  if data[600 + 60 * c + 6 * r] != 0)


def body(steps, servers, games, args):
    game = kd.Game(args, servers[0], "keyboard")
    games.append(game)
    game.seed_highscores()

    with steps("start keelwar"):
        game.start()
        main = game.main()
        game.wait_status("start prompt", lambda s: s.startswith("Click on File"))
        # Keys go to the active window; the window manager activates it once it is mapped.
        kd.wait_for("the main window active",
                    lambda: main.getState().contains(kd.pyatspi.STATE_ACTIVE))
    with steps("F8, then Tab and Space on OK of the New Game dialog"):
        game.key("F8")
        dialog = game.window("Keelwar - New Game")
        checked = game.wait("Single Player", "radio button", root=dialog)
        if not checked.getState().contains(kd.pyatspi.STATE_CHECKED):
            raise kd.E2EError("Single Player is not the chosen game")
        tab_to(game, "OK", dialog, "push button")
        game.key("space")
        game.window_gone("Keelwar - New Game")
    with steps("type the name and Enter"):
        box = game.window("Please enter your name: ")
        kd.wait_for("the name field focused", lambda: kd.role_of(focused(game, box)) == "text")
        game.key("ctrl+a")
        game.type(NAME)
        game.key("Return")
        game.window_gone("Please enter your name: ")
        game.wait_status("'Single Player Game'", lambda s: s == "Single Player Game")
        game.wait("Player 1's board")

    own = {}
    for button, length, row in FLEET:
        with steps(f"place the {button} at A{row + 1} by keys"):
            tab_to(game, button, main, "push button")
            game.key("space")
            grid = tab_to(game, "Player 1's board", main)
            said = move_cursor(game, grid, 0, row)
            if said != f"{cell_name(0, row)}, water":
                raise kd.E2EError(f"the free anchor cell reads {said!r}")
            game.key("Return")
            game.wait_status("the end point prompt", lambda s: s == (
                f"{NAME} select the end point for your {SHIP_NAMES[button]}."))
            said = move_cursor(game, grid, length - 1, row)
            if said != f"{cell_name(length - 1, row)}, end point":
                raise kd.E2EError(f"the offered end reads {said!r}")
            if button == "Carrier" and os.environ.get("KW_KEYBOARD_SHOT"):
                snapshot(game, main, os.environ["KW_KEYBOARD_SHOT"])
            game.key("Return")
            game.wait_status("placed", lambda s: s.startswith("Click on the menu to place"))
            kd.wait_for(f"{cell_name(length - 1, row)} to read as the ship", lambda: description(
                grid) == f"{cell_name(length - 1, row)}, your {SHIP_NAMES[button]}")
            own.update({(c, row): button for c in range(length)})
    with steps("the fleet is drawn where the keys put it"):
        drawn = game.fleet_drawn("Player 1's board")
        if drawn != set(own):
            raise kd.E2EError(f"ships drawn at {sorted(drawn)}")
    with steps("Done Placing, then Play"):
        tab_to(game, "Done Placing", main, "push button")
        game.key("space")
        game.wait_status("'Press Play to start the game.'",
                         lambda s: s == "Press Play to start the game.")
        tab_to(game, "Play", main, "push button")
        game.key("space")
        game.wait_status("'Let us Play'", lambda s: s == "Let us Play")
    with steps(f"File > Save Game by keys as {SAVED}"):
        game.key("alt+f")
        game.wait("Save Game", "menu item")
        game.key("s")
        save = game.window(SAVE_DIALOG, "dialog")
        kd.wait_for("the file name field focused",
                    lambda: kd.role_of(focused(game, save)) == "text")
        game.type(SAVED)
        game.key("Return")
        game.window_gone(SAVE_DIALOG, "dialog")
        kd.wait_for(f"{SAVED} written", lambda: os.path.exists(game.path(SAVED))
                    and os.path.getsize(game.path(SAVED)) == 1268)
        targets = saved_fleet(game.path(SAVED))
        if len(targets) != kd.FLEET_CELLS:
            raise kd.E2EError(f"Battle Bob's fleet has {len(targets)} cells")

    with steps("Tab to Board2"):
        grid = tab_to(game, "Player 2's board", main)
    box = None
    for shot, (column, row) in enumerate(targets, 1):
        with steps(f"shot {shot}: Enter on {cell_name(column, row)}"):
            said = move_cursor(game, grid, column, row)
            if said != f"{cell_name(column, row)}, unknown":
                raise kd.E2EError(f"Battle Bob's hidden ship reads {said!r}")
            game.key("Return")
            if shot < len(targets):
                kd.wait_for(f"{cell_name(column, row)} to read as hit",
                            lambda: description(grid) == f"{cell_name(column, row)}, hit")
            else:
                box = game.window("Congratulations", "alert")
    with steps("the win, answered with Enter"):
        text = game.box_text(box)
        if text != f"{NAME} you are the winner!":
            raise kd.E2EError(f"Congratulations box reads {text!r}")
        game.key("Return")
        game.window_gone("Congratulations", "alert")
        score_box = game.window("Keel War", "alert")
        score = game.box_text(score_box)
        if not score.isdigit() or int(score) <= 0:
            raise kd.E2EError(f"score box reads {score!r}")
        game.key("Return")
        game.window_gone("Keel War", "alert")
    with steps("File > Top Scores by keys, View High Scores, closed with Alt+F4"):
        game.key("alt+f")
        game.wait("Top Scores", "menu item")
        game.key("t")
        scores = game.window("High Scores..LOSER!", "dialog")
        tab_to(game, "View High Scores", scores, "push button")
        game.key("space")
        kd.wait_for(f"{NAME} in the table", lambda: any(
            NAME in (kd.text_of(a) or "") for a in kd.walk(scores) if kd.role_of(a) == "text"))
        # The box has no button to close it and ignores Escape; the window manager's close key
        # closes it as its close box does.
        game.key("alt+F4")
        game.window_gone("High Scores..LOSER!", "dialog")
    with steps("File > Quit by keys"):
        game.quit_by_keys()
    with steps(f"{HIGHSCORE} holds the win"):
        lines = open(game.path(HIGHSCORE), "rb").read().decode().split("\r\n")
        if (lines[0], lines[1]) != (NAME, score):
            raise kd.E2EError(f"first entry {lines[0:3]}")
    print(f"  {NAME} won with {score} after {len(targets)} shots", flush=True)


if __name__ == "__main__":
    args = kd.arguments()
    sys.exit(kd.run("keyboard", lambda st, sv, g: body(st, sv, g, args), window_manager=True))
