"""Two scripted players play a multi-player game at one keelwar to a win, with real clicks on
the real window, then quit; highscore.txt.txt then holds the win.

Player 1 hunts: it reads "Hit!" or "Missed." after each shot and searches around its hits.
Player 2 saw player 1's fleet on the screen while it was placed (hot seat), so it fires only at
those cells and the game stays short. Both fleets are read from the screen after "Place for
me", and every shot's reported result must agree with what was drawn.
"""
import os
import re
import sys

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kwdriver as kd  # noqa: E402
from kwdriver import HIGHSCORE  # noqa: E402
from tactics import Hunter, Knower  # noqa: E402

kd.run_in_own_session()

NAMES = {1: "Anna Lee", 2: "Carl"}
SHIP_NAMES = {"Keelwar", "Aircraft Carrier", "Carrier", "Submarine", "Destroyer"}


def place(steps, game, player, grid):
    name = NAMES[player]
    with steps(f"{name}: Place for me"):
        game.click_name("Place for me")
        game.wait_status("what to do next once every ship is placed",
                         lambda s: s == "All your ships are placed.  Press Done Placing.")
        for ship in ("Aircraft Carrier", "KeelWar", "Carrier", "Submarine", "Destroyer"):
            kd.wait_for(f"ship button '{ship}' disabled",
                        lambda: not kd.enabled(game.wait(ship, "push button")))
    with steps(f"{name}: read the fleet drawn on {grid}"):
        fleet = game.fleet_drawn(grid)
    with steps(f"{name}: Done Placing"):
        game.click_name("Done Placing")
    return fleet


def body(steps, servers, games, args):
    game = kd.Game(args, servers[0], "multiplayer")
    games.append(game)
    game.seed_highscores()

    with steps("start keelwar"):
        game.start()
        game.main()
        game.wait_status("start prompt", lambda s: s.startswith("Click on File"))
    with steps("F8 opens the New Game dialog"):
        game.key("F8")
        dialog = game.window("Keelwar - New Game")
    with steps("choose Multi Player and OK"):
        game.click_name("Multi Player", "radio button", root=dialog)
        kd.wait_for("Multi Player checked", lambda: game.find(
            "Multi Player", "radio button", root=dialog).getState().contains(
                kd.pyatspi.STATE_CHECKED))
        game.click_name("OK", "push button", root=dialog)
        game.window_gone("Keelwar - New Game")
    with steps("name boxes"):
        game.input_box("Please enter player ones name: ", NAMES[1])
        game.input_box("Please enter player twos name: ", NAMES[2])
        game.wait_status("player 1's placing prompt",
                         lambda s: s == f"{NAMES[1]} place your ships.")

    fleets = {1: place(steps, game, 1, "Player 1's board")}
    with steps("placement passes to player 2"):
        game.wait_status("player 2's placing prompt",
                         lambda s: s == f"{NAMES[2]} place your ships.")
        kd.wait_for("Board1 hidden and Board2 shown",
                    lambda: game.find("Player 1's board") is None and game.find("Player 2's board") is not None)
    fleets[2] = place(steps, game, 2, "Player 2's board")
    with steps("both fleets placed"):
        game.wait_status("'Press Play to start the game.'",
                         lambda s: s == "Press Play to start the game.")
    with steps("Play"):
        game.click_name("Play", "push button")
        game.wait_status("'Let us Play'", lambda s: s == "Let us Play")
    with steps("Play hands the screen to player 1"):
        box = kd.wait_for("the 'End Turn' box", lambda: next(
            (w for w in game.top_windows() if kd.name_of(w) == "End Turn"), None))
        text = game.box_text(box)
        if text != f"{NAMES[1]} are you ready?":
            raise kd.E2EError(f"hand-over box reads {text!r}")
        game.close_box(box, "End Turn")
        grids = {n: game.wait(f"Player {n}'s board") for n in (1, 2)}

    shooters = {1: Hunter(seed=6), 2: Knower(fleets[1])}
    tally = {1: 0, 2: 0}
    sunk = {1: [], 2: []}
    shots = 0
    player = 1
    winner = None
    while winner is None:
        other = 3 - player
        cell = shooters[player].next()
        shots += 1
        with steps(f"shot {shots}: {NAMES[player]} fires at Board{other} {cell}"):
            if shots > 200:
                raise kd.E2EError("no winner after 200 shots")
            game.click_cell(grids[other], *cell)
            box = kd.wait_for("the 'End Turn' or 'Congratulations' box", lambda: next(
                (w for w in game.top_windows()
                 if kd.name_of(w) in ("End Turn", "Congratulations")), None))
            status = game.status()
            expect_hit = cell in fleets[other]
            sunk_text = re.fullmatch(
                re.escape(f"{NAMES[player]} you sunk {NAMES[other]}s ") + "(.+)!", status)
            if sunk_text:
                ship = sunk_text.group(1)
                if ship not in SHIP_NAMES or ship in sunk[player]:
                    raise kd.E2EError(f"sinking reported again or unknown: {status!r}")
                sunk[player].append(ship)
            hit = status == "Hit!" or sunk_text is not None
            if not hit and status != "Missed.":
                raise kd.E2EError(f"unexpected status after a shot: {status!r}")
            if hit != expect_hit:
                raise kd.E2EError(f"status {status!r}, but a ship is {'' if expect_hit else 'not '}"
                                  f"drawn in that cell")
            shooters[player].result(cell, hit)
            tally[player] += 1 if hit else -1
            title = kd.name_of(box)
            text = game.box_text(box)
            if title == "End Turn":
                if text != f"{NAMES[other]} are you ready?":
                    raise kd.E2EError(f"hand-over box reads {text!r}")
                game.close_box(box, "End Turn")
            else:
                winner = player
                if text != f"{NAMES[player]} you are the winner!":
                    raise kd.E2EError(f"Congratulations box reads {text!r}")
                game.close_box(box, "Congratulations")
        player = other

    score = max(0, 1000 * tally[winner])
    with steps(f"score box of {NAMES[winner]}"):
        text = game.answer_box("Keel War", role="alert")
        if text != str(score):
            raise kd.E2EError(f"score box reads {text!r}, expected {score}")
        if sorted(sunk[winner]) != sorted(SHIP_NAMES):
            raise kd.E2EError(f"sinkings reported to the winner: {sunk[winner]}")
    with steps("File > Quit after the win"):
        game.menu("File", "Quit")
        code = game.wait_exit()
        if code != 0:
            raise kd.E2EError(f"exit code {code}")
    with steps(f"{HIGHSCORE} holds the win"):
        data = open(game.path(HIGHSCORE), "rb").read()
        if not data.endswith(b"\r\n"):
            raise kd.E2EError(f"{HIGHSCORE} does not end with CR LF")
        lines = data.decode().split("\r\n")[:-1]
        if len(lines) != 30:
            raise kd.E2EError(f"{HIGHSCORE} has {len(lines)} lines, not 30")
        # The seeded table is all zeros: a win above 0 takes the first entry, a win of 0 none.
        first = (NAMES[winner], str(score)) if score > 0 else ("", "0")
        if (lines[0], lines[1]) != first:
            raise kd.E2EError(f"first entry {lines[0:3]}, expected name and score {first}")
        rest = lines[3:]
        if rest != ["", "0", ""] * 9:
            raise kd.E2EError(f"entries 2 to 10 changed: {rest}")
    print(f"  {NAMES[winner]} (player {winner}) won with {score} after {shots} shots",
          flush=True)


if __name__ == "__main__":
    args = kd.arguments()
    sys.exit(kd.run("multiplayer", lambda st, sv, g: body(st, sv, g, args)))
