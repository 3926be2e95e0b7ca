"""Two keelwar processes, each on its own X display, play an internet game over 127.0.0.1 to its
end, then chat both ways and quit.

The host's player saw the joiner's fleet on the other screen, so the host fires only at those
cells and the game stays short; the joiner hunts around its hits. Both fleets are read from the
screens after "Place for me", and every shot must be reported alike on both machines and agree
with what was drawn.
"""
import os
import re
import sys

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kwdriver as kd  # noqa: E402
from kwdriver import FLEET_CELLS, HIGHSCORE  # noqa: E402
from tactics import Hunter, Knower  # noqa: E402

kd.run_in_own_session()

NAMES = {1: "Hanna", 2: "Jonas"}  # by role: 1 hosts, 2 joins
DIALOG = "it "
CHAT = "KeelChat"
PRIVATE = "This game is private. Your friend's window shows the same code: "
DISCONNECT_BOX = "Connection problem detected.  You are no longer connected."


def dialog_status(game, dialog):
    bar = next((a for a in kd.walk(dialog) if kd.role_of(a) == "status bar"), None)
    texts = [kd.name_of(a) for a in kd.walk(bar)] if bar is not None else []
    return next((t for t in texts if t), "")


def wait_dialog_status(game, dialog, text):
    kd.wait_for(f"'{text}' in the status bar of the Internet Game dialog",
                lambda: dialog_status(game, dialog) == text)


def my_turn(game):
    """The turn marker stands over the local fleet (the right grid) while the local player
    is to fire, over the left grid while the opponent is."""
    return game.find("ShapeP2") is not None and game.find("ShapeP1") is None


def memos(game, chat):
    """The chat window's log (read-only) and its input (editable)."""
    texts = [a for a in kd.walk(chat) if kd.role_of(a) == "text"]
    log = [a for a in texts if not a.getState().contains(kd.pyatspi.STATE_EDITABLE)]
    entry = [a for a in texts if a.getState().contains(kd.pyatspi.STATE_EDITABLE)]
    if len(log) != 1 or len(entry) != 1:
        raise kd.E2EError(f"the chat window has {len(log)} logs and {len(entry)} inputs")
    return log[0], entry[0]


def log_text(game, chat):
    return kd.text_of(memos(game, chat)[0]).replace("\u2029", "\n").replace("\r\n", "\n")


def send_chat(steps, sender, receiver, text):
    sname, rname = NAMES[sender.role], NAMES[receiver.role]
    line = f"{sname} says: \n{text}"
    with steps(f"{sname} sends a chat line"):
        chat = sender.window(CHAT)
        entry = memos(sender, chat)[1]
        sender.click(entry)
        sender.type(text)
        kd.wait_for(f"'{text}' typed into MemoMsg", lambda: kd.text_of(entry) == text)
        sender.click_name("Send", "push button", root=chat)
        kd.wait_for("MemoMsg emptied after Send", lambda: kd.text_of(entry) == "")
        kd.wait_for(f"the line in {sname}'s own log", lambda: line in log_text(sender, chat))
    with steps(f"{rname} reads the chat line"):
        chat = receiver.window(CHAT)  # a posted line brings the window up by itself
        try:
            kd.wait_for(f"the line in {rname}'s log", lambda: line in log_text(receiver, chat))
        except kd.E2EError as e:
            raise kd.E2EError(f"{e}; the log reads {log_text(receiver, chat)!r}") from None


def body(steps, servers, games, args):
    host = kd.Game(args, servers[0], "host")
    join = kd.Game(args, servers[1], "join")
    host.role, join.role = 1, 2
    games += [host, join]

    for g in (host, join):
        with steps(f"{g.label}: start keelwar and choose Internet Game"):
            g.seed_highscores()
            g.start()
            g.main()
            g.choose_internet_game()
            g.wait_status("'Internet Game'", lambda s: s == "Internet Game")

    with steps("host: Start a New Game and give the name"):
        dialog = host.window(DIALOG, "dialog")
        wait_dialog_status(host, dialog, "Ready.")
        host.click_name("Start a New Game", "push button", root=dialog)
        host.input_box("Name", NAMES[1])
        wait_dialog_status(host, dialog, "Listening...")
    with steps("join: Join a Friends Game and give the name"):
        dialog = join.window(DIALOG, "dialog")
        join.click_name("Join a Friends Game", "push button", root=dialog)
        join.input_box("Name", NAMES[2])
        wait_dialog_status(join, dialog, "Enter friends IP to join.")
        address = next(a for a in kd.walk(dialog) if kd.role_of(a) == "text" and kd.showing(a))
        if kd.text_of(address) != "127.0.0.1":
            raise kd.E2EError(f"the Friend's IP field holds {kd.text_of(address)!r}")
    with steps("join: Connect to 127.0.0.1"):
        join.click_name("Connect", "push button", root=dialog)
    for g in (host, join):
        with steps(f"{g.label}: the dialog closes on the connection and the game shows"):
            g.window_gone(DIALOG)
            g.wait("Player 2's board")
            g.wait("Chat", "push button")
            if g.find("Player 1's board") is not None:
                raise kd.E2EError("the opponent's grid shows before Play")
            other = NAMES[3 - g.role]
            g.wait(other, "label")  # the opponent's name came over the connection

    fleets = {}
    for g in (host, join):
        name = NAMES[g.role]
        with steps(f"{name}: Place for me"):
            g.click_name("Place for me")
            fleets[g.role] = g.fleet_drawn("Player 2's board")
        with steps(f"{name}: Done Placing"):
            g.click_name("Done Placing")
            if g is host:
                g.wait_status("waiting for the joiner",
                              lambda s: s == f"Waiting for {NAMES[2]} to finish placing")
    for g in (host, join):
        with steps(f"{NAMES[g.role]}: both ready"):
            g.wait_status("'Press Play to start the game.'",
                          lambda s: s == "Press Play to start the game.")
    with steps("both press Play"):
        for g in (host, join):
            g.click_name("Play", "push button")
        grids = {}
        for g in (host, join):
            g.wait_status("'Let us Play'", lambda s: s == "Let us Play")
            grids[g.role] = g.wait("Player 1's board")

    strategy = {1: Knower(fleets[2]), 2: Hunter(seed=7)}
    hits = {1: 0, 2: 0}
    tally = {1: 0, 2: 0}
    shots = 0
    shooter, target = host, join
    while True:
        me, you = NAMES[shooter.role], NAMES[target.role]
        cell = strategy[shooter.role].next()
        shots += 1
        expect_hit = cell in fleets[target.role]
        if expect_hit:
            hits[shooter.role] += 1
        final = hits[shooter.role] == FLEET_CELLS
        with steps(f"shot {shots}: {me} fires at {cell}"):
            if shots > 200:
                raise kd.E2EError("no winner after 200 shots")
            kd.wait_for(f"{me}'s turn", lambda: my_turn(shooter))
            shooter.click_cell(grids[shooter.role], *cell)
            if final:
                won = shooter.window("Congratulations", "alert", timeout=60)
                lost = target.window("Message", "alert", timeout=60)
            else:
                # Both machines hand the turn on: in a fair game the shooter's lands only once
                # the answer has come back.
                kd.wait_for(f"the turn to pass to {you}",
                            lambda: my_turn(target) and not my_turn(shooter))
            seen = {shooter.status(), target.status()}
            if len(seen) != 1:
                raise kd.E2EError(f"the two machines report the shot differently: {seen}")
            status = seen.pop()
            sunk = status.startswith(f"{me} you sunk {you}s ") and status.endswith("!")
            hit = status == "Hit!" or sunk
            if not hit and status != "Missed.":
                raise kd.E2EError(f"unexpected status after a shot: {status!r}")
            if hit != expect_hit:
                raise kd.E2EError(f"status {status!r}, but a ship is "
                                  f"{'' if expect_hit else 'not '}drawn in that cell")
            strategy[shooter.role].result(cell, hit)
            tally[shooter.role] += 1 if hit else -1
        if final:
            break
        shooter, target = target, shooter

    winner, loser = shooter, target
    score = max(0, 1000 * tally[winner.role])
    with steps(f"{NAMES[winner.role]} is told of the win, with the score"):
        text = winner.box_text(won)
        if text != f"{NAMES[winner.role]} you are the winner!":
            raise kd.E2EError(f"Congratulations box reads {text!r}")
        winner.close_box(won, "Congratulations")
        text = winner.answer_box("Keel War", role="alert")
        if text != str(score):
            raise kd.E2EError(f"score box reads {text!r}, expected {score}")
    with steps(f"{NAMES[loser.role]} is told of the defeat"):
        text = loser.box_text(lost)
        if text != f"{NAMES[loser.role]} you have been defeated!":
            raise kd.E2EError(f"defeat box reads {text!r}")
        loser.close_box(lost, "Message")

    with steps("host opens the chat window"):
        host.click_name("Chat", "push button")
        host.window(CHAT)
    send_chat(steps, host, join, "Well played, Jonas!")
    send_chat(steps, join, host, "Thanks. Again tomorrow?")
    with steps("both chat logs say the game was private, with the same code"):
        codes = []
        for g in (host, join):
            log = log_text(g, g.window(CHAT))
            found = re.findall(re.escape(PRIVATE) + r"(\d{3} \d{3})", log)
            if len(found) != 1:
                raise kd.E2EError(f"{g.label}'s chat log: {log!r}")
            codes += found
        if codes[0] != codes[1]:
            raise kd.E2EError(f"the two codes differ: {codes}")

    with steps("host: File > Quit"):
        host.menu("File", "Quit")
        code = host.wait_exit()
        if code != 0:
            raise kd.E2EError(f"host's exit code {code}")
    with steps("join: the host's leaving is reported"):
        text = join.answer_box("Error")
        if text != DISCONNECT_BOX:
            raise kd.E2EError(f"error box reads {text!r}")
        join.wait_status("disconnected", lambda s: s == "Connection Problem : Disconnected!")
    with steps("join: File > Quit"):
        join.menu("File", "Quit")
        code = join.wait_exit()
        if code != 0:
            raise kd.E2EError(f"joiner's exit code {code}")
    with steps(f"the winner's {HIGHSCORE} holds the win, the loser's is unchanged"):
        for g in (winner, loser):
            lines = open(g.path(HIGHSCORE), "rb").read().decode().split("\r\n")
            if len(lines) != 31 or lines[-1] != "":
                raise kd.E2EError(f"{g.label}'s {HIGHSCORE} has {len(lines) - 1} lines")
            first = (NAMES[g.role], str(score)) if g is winner and score > 0 else ("", "0")
            if (lines[0], lines[1]) != first or lines[3:30] != ["", "0", ""] * 9:
                raise kd.E2EError(f"{g.label}'s {HIGHSCORE}: {lines[:6]}...")
    print(f"  {NAMES[winner.role]} won with {score} after {shots} shots", flush=True)


if __name__ == "__main__":
    args = kd.arguments()
    sys.exit(kd.run("internet", lambda st, sv, g: body(st, sv, g, args), displays=2))
