"""The real keelwar on a machine of the lab: started in a LAN namespace with that machine's
system bus, driven over AT-SPI with kwdriver, against a scripted wire peer or a second keelwar.
"""
import os
import re
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import kwdriver as kd  # noqa: E402
import netlab  # noqa: E402
from tactics import Hunter, Knower  # noqa: E402
import wirepeer  # noqa: E402

DIALOG = "it "
PORTS = f"{netlab.GAME_PORT} and {netlab.FAIR_PORT}"
ROUTER_LINE = (f"Your router did not open ports {PORTS}. "
               f"Forward TCP ports {PORTS} to this computer by hand.")
GAMES_HEADING = "Games on your network:"
SEARCH_UNAVAILABLE = "Local network search is not available."
CHAT = "KeelChat"
PRIVATE = "This game is private. Your friend's window shows the same code: "
INVALID_NOTE = "An invalid message from the opponent was ignored."
ROUTER_DEADLINE_S = 3.0  # the whole router attempt gives up after this


def waiting_text(name):
    """The status bar of a fair game whose connection dropped."""
    return f"Connection lost. Waiting for {name} to come back."


def back_text(name):
    """The chat line of a dropped fair game that met again."""
    return f"{name} is back. The game goes on."


def lab_game(args, server, lab, role, label):
    game = kd.Game(args, server, label)
    game.launcher = lab.prefix(role)
    game.env["DBUS_SYSTEM_BUS_ADDRESS"] = lab.system_bus(role)
    # Empty: the router is found as at home, by SSDP and the default route's gateway.
    game.env["KW_IGD_URL"] = ""
    game.env["KW_NATPMP_GATEWAY"] = ""
    return game


class Peer:
    """wirepeer.py in a namespace; its lines are collected as they come. It joins the game at
    address, or hosts one where address is None."""

    def __init__(self, lab, role, address, name):
        self.lines = []
        where = "--host" if address is None else address
        self.proc = subprocess.Popen(
            lab.prefix(role) + [sys.executable, os.path.join(HERE, "wirepeer.py"), where, name],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
            preexec_fn=netlab._die_with_parent)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.proc.stdout:
            self.lines.append(line.rstrip("\n"))

    def count(self, prefix):
        return sum(1 for line in list(self.lines) if line.startswith(prefix))

    def wait(self, line, count=1, timeout=30.0):
        try:
            kd.wait_for(f"the peer's line '{line}'", lambda: self.count(line) >= count, timeout)
        except kd.E2EError as e:
            raise kd.E2EError(f"{e}; it said {self.lines[-5:]}") from None

    def invalid(self):
        """The lines of messages the peer did not know."""
        return [line for line in list(self.lines) if line.startswith("invalid")]

    def stop(self):
        kd._stop(self.proc)


def dialog_status(dialog):
    bar = next((a for a in kd.walk(dialog) if kd.role_of(a) == "status bar"), None)
    texts = [kd.name_of(a) for a in kd.walk(bar)] if bar is not None else []
    return next((t for t in texts if t), "")


def wait_dialog_status(dialog, text, timeout=30.0):
    kd.wait_for(f"'{text}' in the status bar of the Internet Game dialog",
                lambda: dialog_status(dialog) == text, timeout)


def open_internet_game(steps, game):
    with steps(f"{game.label}: start keelwar and choose Internet Game"):
        game.seed_highscores()
        game.start()
        game.main()
        game.choose_internet_game()
        dialog = game.window(DIALOG, "dialog")
        wait_dialog_status(dialog, "Ready.")
        return dialog


def give_name(game, name):
    """Answers the Name box; returns the time just before its OK was clicked."""
    box = game.window("Name")
    edit = kd.wait_for("the edit field of 'Name'",
                       lambda: next((a for a in kd.walk(box) if kd.role_of(a) == "text"), None))
    game.click(edit)
    game.key("ctrl+a")
    game.type(name)
    kd.wait_for(f"'{name}' in the edit field", lambda: kd.text_of(edit) == name)
    ok = game.wait("OK", "push button", root=box)
    started = time.monotonic()
    game.click(ok)
    return started


def join_game(steps, game, name, address):
    """From the Internet Game dialog: Join a Friends Game, the name, the address, Connect."""
    dialog = game.window(DIALOG, "dialog")
    with steps(f"{game.label}: Join a Friends Game and give the name"):
        game.click_name("Join a Friends Game", "push button", root=dialog)
        give_name(game, name)
        wait_dialog_status(dialog, "Enter friends IP to join.")
    with steps(f"{game.label}: Connect to {address}"):
        field = next(a for a in kd.walk(dialog) if kd.role_of(a) == "text" and kd.showing(a))
        game.click(field)
        game.key("ctrl+a")
        game.type(address)
        kd.wait_for(f"{address} in Friend's IP", lambda: kd.text_of(field) == address)
        game.click_name("Connect", "push button", root=dialog)


def chat_log(game):
    """What the chat window's log reads, one line a paragraph; the Chat button brings the
    window up where it is not."""
    if CHAT not in game.window_names():
        game.click_name("Chat", "push button")
    chat = game.window(CHAT)
    logs = [a for a in kd.walk(chat) if kd.role_of(a) == "text"
            and not a.getState().contains(kd.pyatspi.STATE_EDITABLE)]
    if len(logs) != 1:
        raise kd.E2EError(f"the chat window shows {len(logs)} read-only texts")
    return re.sub("\u2029|\r\n|\r", "\n", kd.text_of(logs[0]))


def move_chat_aside(game):
    """Moves the chat window off the main window, as a player would: a line the program posts
    brings it to the front, where it may cover the lower rows of a board."""
    chat = game.window(CHAT)
    main = game.extents(game.main())
    x = main.x + main.width + 8
    game.xdo("search", "--sync", "--name", f"^{CHAT}$", "windowmove", str(x), str(main.y))
    kd.wait_for("the chat window beside the main window", lambda: game.extents(chat).x >= x)


def private_codes(log):
    """The codes of the lines that say the game was private, each "ddd ddd"."""
    return re.findall("^" + re.escape(PRIVATE) + r"(\d{3} \d{3})$", log, re.MULTILINE)


def router_line(dialog):
    """lblRouter, found whether or not it shows: its accessible name is its one text."""
    return kd.wait_for("lblRouter", lambda: next(
        (a for a in kd.walk(dialog) if kd.name_of(a) == ROUTER_LINE), None))


def your_ip(dialog, own_address):
    """The words of lblYourIP: the shown label that lists this machine's own address."""
    label = next((a for a in kd.walk(dialog) if kd.role_of(a) == "label" and kd.showing(a)
                  and own_address in (kd.name_of(a) or "").split()), None)
    return (kd.name_of(label) or "").split() if label is not None else None


def my_turn(game):
    return game.find("ShapeP2") is not None and game.find("ShapeP1") is None


def place_and_play(steps, game, name, waiting_for=None):
    with steps(f"{name}: Place for me and Done Placing"):
        game.wait("Player 2's board")
        game.click_name("Place for me")
        fleet = game.fleet_drawn("Player 2's board")
        game.click_name("Done Placing")
        if waiting_for:
            game.wait_status("waiting for the joiner",
                             lambda s: s == f"Waiting for {waiting_for} to finish placing")
    return fleet


def press_play(steps, games):
    with steps("both ready, Play"):
        for g in games:
            g.wait_status("'Press Play to start the game.'",
                          lambda s: s == "Press Play to start the game.")
            g.click_name("Play", "push button")
        for g in games:
            g.wait_status("'Let us Play'", lambda s: s == "Let us Play")
        return [g.wait("Player 1's board") for g in games]


def beats_peer(steps, game, peer, name):
    """The keelwar, host or joiner, knows the peer's fleet and sinks it; the peer answers every
    shot but the last (a hosting peer fires first). Ends once the keelwar has closed its win
    and score boxes."""
    place_and_play(steps, game, name)
    (grid,) = press_play(steps, [game])
    targets = sorted(wirepeer.fleet_cells())
    for shot, cell in enumerate(targets, 1):
        with steps(f"shot {shot}: {name} fires at {cell}"):
            kd.wait_for(f"{name}'s turn", lambda: my_turn(game))
            game.click_cell(grid, *cell)
            peer.wait("shot ", count=shot)
    with steps(f"{name} is told of the win, with the score"):
        peer.wait("sunk")
        won = game.window("Congratulations", "alert", timeout=60)
        text = game.box_text(won)
        if text != f"{name} you are the winner!":
            raise kd.E2EError(f"Congratulations box reads {text!r}")
        game.close_box(won, "Congratulations")
        score = game.answer_box("Keel War", role="alert")
        if score != str(1000 * len(targets)):
            raise kd.E2EError(f"score box reads {score!r}")


class Duel:
    """Two keelwars in an internet game, placed and on Play, then played a shot at a time: the
    host saw the joiner's fleet and fires only at it, the joiner hunts. names: host's and
    joiner's."""

    def __init__(self, steps, host, join, names):
        self.steps = steps
        self.fleets = {host: place_and_play(steps, host, names[0], waiting_for=names[1]),
                       join: place_and_play(steps, join, names[1])}
        self.grids = dict(zip((host, join), press_play(steps, [host, join])))
        self.strategy = {host: Knower(self.fleets[join]), join: Hunter(seed=7)}
        self.hits = {host: 0, join: 0}
        self.name = {host: names[0], join: names[1]}
        self.shooter, self.target = host, join
        self.shots = 0
        self.boxes = None  # the winner's and the loser's box, once the game is won

    def shoot(self):
        """One shot of the player on turn. Returns True when it won the game; else the turn
        has passed on both machines."""
        shooter, target, name = self.shooter, self.target, self.name
        if self.shots == 200:
            raise kd.E2EError("no winner after 200 shots")
        self.shots += 1
        cell = self.strategy[shooter].next()
        expect_hit = cell in self.fleets[target]
        self.hits[shooter] += expect_hit
        with self.steps(f"shot {self.shots}: {name[shooter]} fires at {cell}"):
            kd.wait_for(f"{name[shooter]}'s turn", lambda: my_turn(shooter))
            shooter.click_cell(self.grids[shooter], *cell)
            if self.hits[shooter] == kd.FLEET_CELLS:
                self.boxes = (shooter.window("Congratulations", "alert", timeout=60),
                              target.window("Message", "alert", timeout=60))
                return True
            # Both machines hand the turn on: in a fair game the shooter's lands only once the
            # answer has come back.
            kd.wait_for(f"the turn to pass to {name[target]}",
                        lambda: my_turn(target) and not my_turn(shooter))
            status = shooter.status()
            hit = status == "Hit!" or status.startswith(f"{name[shooter]} you sunk")
            if hit != expect_hit:
                raise kd.E2EError(f"status {status!r} after a shot at {cell}")
            self.strategy[shooter].result(cell, hit)
        self.shooter, self.target = target, shooter
        return False

    def play(self, shots):
        """Up to this many shots; returns True when the game was won meanwhile."""
        return any(self.shoot() for _ in range(shots))

    def finish(self):
        """Plays on to the end and checks that the win and the defeat are told; returns the
        winner."""
        while self.boxes is None:
            self.shoot()
        won, lost = self.boxes
        winner, loser, name = self.shooter, self.target, self.name
        with self.steps("the end: the win and the defeat are told"):
            if winner.box_text(won) != f"{name[winner]} you are the winner!":
                raise kd.E2EError(f"Congratulations box reads {winner.box_text(won)!r}")
            winner.close_box(won, "Congratulations")
            winner.answer_box("Keel War", role="alert")
            if loser.box_text(lost) != f"{name[loser]} you have been defeated!":
                raise kd.E2EError(f"defeat box reads {loser.box_text(lost)!r}")
            loser.close_box(lost, "Message")
        return winner


def play_to_end(steps, host, join, names):
    """Two keelwars play an internet game to its end (see Duel); returns the winner."""
    return Duel(steps, host, join, names).finish()


def quit_game(steps, game):
    with steps(f"{game.label}: File > Quit"):
        game.menu("File", "Quit")
        code = game.wait_exit()
        if code != 0:
            raise kd.E2EError(f"{game.label}'s exit code {code}")
