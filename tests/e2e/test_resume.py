"""An internet game between two keelwar programs over 127.0.0.1 that stops and goes on again.

Both save the fair game after a few shots, quit, and two new programs load the files: the host's
waits, the joiner's asks where to join, and the game goes on to its end with the right winner
and score. On the way, the connection is cut under the running game (ss -K, as root, where the
kernel can destroy sockets), while new connections to the game's ports are refused for a while
(nft): both programs wait, the joiner's Try Now, pressed as Alt+T, makes an attempt at once,
and once the ports are open again it brings the friend back.

The host's player saw the joiner's fleet on the other screen, so the host fires only at those
cells; the joiner hunts around its hits.
"""
import os
import re
import shutil
import socket
import stat
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kwdriver as kd  # noqa: E402
from kwdriver import FLEET_CELLS, HIGHSCORE  # noqa: E402
from tactics import Hunter, Knower  # noqa: E402
from test_internet import (CHAT, DIALOG, DISCONNECT_BOX, NAMES, PRIVATE, log_text,  # noqa: E402
                           my_turn, wait_dialog_status)

kd.run_in_own_session()

SAVE_DIALOG = "Save Ship Data As"
OPEN_DIALOG = "Open Ship Data"
JOIN_AGAIN = "Join Again"
FIRST_LINE = "Keel War internet game"
FAIR_PORT, PORT = 7544, 7543
SHOTS_BEFORE_SAVE = 6  # three each
SHOTS_BEFORE_DROP = 4
# nft table that holds back new connections to the game's ports while the friend is away. Its
# block ends by itself, should this test be killed before it lifts it.
TABLE = "kw_e2e_resume"
BLOCK_SECONDS = 120


def waiting_text(name):
    return f"Connection lost. Waiting for {name} to come back."


def back_text(name):
    return f"{name} is back. The game goes on."


def codes_in(game):
    return re.findall(re.escape(PRIVATE) + r"(\d{3} \d{3})", log_text(game, game.window(CHAT)))


def chat_log(game):
    try:
        return log_text(game, game.window(CHAT, timeout=0))
    except Exception:
        return None


# ---- cutting the connection ---------------------------------------------------------------

def nft(script):
    return subprocess.run(["nft", "-f", "-"], input=script, capture_output=True, text=True,
                          timeout=30)


def why_no_drop():
    """None when this machine can cut a loopback connection and hold back new ones, else the
    reason it cannot."""
    if os.geteuid() != 0:
        return "cutting a connection (ss -K) needs root"
    for tool in ("ss", "nft"):
        if shutil.which(tool) is None:
            return f"no {tool} here"
    with socket.create_server(("127.0.0.1", 0)) as server:
        port = server.getsockname()[1]
        with socket.create_connection(("127.0.0.1", port), timeout=5) as client:
            accepted, _ = server.accept()
            with accepted:
                subprocess.run(["ss", "-K", "state", "established", "dst", "127.0.0.1", "dport",
                                "=", f":{port}"], capture_output=True, timeout=30)
                client.settimeout(5)
                try:
                    if client.recv(1) != b"":
                        return "ss -K left a probe connection open"
                except socket.timeout:
                    return "ss -K cannot destroy sockets in this kernel (no sock_destroy)"
                except OSError:
                    pass  # destroyed: ECONNABORTED
    nft(f"delete table inet {TABLE}\n")  # one that a killed run left
    probe = nft(f"add table inet {TABLE}\ndelete table inet {TABLE}\n")
    if probe.returncode != 0:
        return f"nft cannot add a table: {probe.stderr.strip()}"
    return None


class Block:
    """Refuses new connections to the game's ports on the loopback; counts the attempts on the
    fair port."""

    def __enter__(self):
        syn = "tcp flags & (syn | ack) == syn"
        done = nft(f"""table inet {TABLE} {{
  set ports {{ type inet_service; flags timeout; }}
  chain input {{
    type filter hook input priority filter; policy accept;
    iifname "lo" tcp dport {FAIR_PORT} tcp dport @ports {syn} counter reject with tcp reset
    iifname "lo" tcp dport @ports {syn} reject with tcp reset
  }}
}}
add element inet {TABLE} ports {{ {FAIR_PORT} timeout {BLOCK_SECONDS}s, \
{PORT} timeout {BLOCK_SECONDS}s }}
""")
        if done.returncode != 0:
            raise kd.E2EError(f"nft: {done.stderr.strip()}")
        return self

    def attempts(self):
        out = subprocess.run(["nft", "list", "chain", "inet", TABLE, "input"],
                             capture_output=True, text=True, timeout=30).stdout
        found = re.search(r"counter packets (\d+)", out)
        if not found:
            raise kd.E2EError(f"no counter in the nft chain: {out!r}")
        return int(found.group(1))

    def lift(self):
        nft(f"delete table inet {TABLE}\n")

    def __exit__(self, *exc):
        self.lift()
        return False


def cut_connection():
    """Destroys both ends of the game's connection; returns how many sockets went."""
    killed = 0
    for side in (["dst", "127.0.0.1", "dport", "=", f":{FAIR_PORT}"],
                 ["src", "127.0.0.1", "sport", "=", f":{FAIR_PORT}"]):
        out = subprocess.run(["ss", "-K", "-H", "state", "established", *side],
                             capture_output=True, text=True, timeout=30).stdout
        killed += len([line for line in out.splitlines() if line.strip()])
    return killed


# ---- the players --------------------------------------------------------------------------

class Play:
    """Where the game stands, as the two scripted players see it."""

    def __init__(self, host, join, fleets):
        self.players = {1: host, 2: join}
        self.fleets = fleets
        self.strategy = {1: Knower(fleets[2]), 2: Hunter(seed=7)}
        self.hits = {1: 0, 2: 0}
        self.tally = {1: 0, 2: 0}
        self.shots = 0
        self.on_turn = 1
        self.grids = {}
        self.boxes = None  # the winner's and the loser's boxes, once the game is won

    def find_grids(self):
        for role, g in self.players.items():
            self.grids[role] = g.wait("Player 1's board")


def fire(steps, play):
    """One shot by the player on turn; True when it won the game."""
    shooter, target = play.players[play.on_turn], play.players[3 - play.on_turn]
    me, you = NAMES[shooter.role], NAMES[target.role]
    cell = play.strategy[shooter.role].next()
    play.shots += 1
    expect_hit = cell in play.fleets[target.role]
    final = expect_hit and play.hits[shooter.role] + 1 == FLEET_CELLS
    with steps(f"shot {play.shots}: {me} fires at {cell}"):
        if play.shots > 200:
            raise kd.E2EError("no winner after 200 shots")
        # A posted chat line brings the chat window up over the boards.
        if CHAT in shooter.window_names():
            shooter.move_aside(CHAT)
        kd.wait_for(f"{me}'s turn", lambda: my_turn(shooter))
        shooter.click_cell(play.grids[shooter.role], *cell)
        if final:
            play.boxes = (shooter.window("Congratulations", "alert", timeout=60),
                          target.window("Message", "alert", timeout=60))
        else:
            # In a fair game the shooter's turn passes only once the answer has come back.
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
        play.strategy[shooter.role].result(cell, hit)
        play.tally[shooter.role] += 1 if hit else -1
        play.hits[shooter.role] += 1 if hit else 0
    if not final:
        play.on_turn = 3 - play.on_turn
    return final


def quit_program(steps, game, expect_box=None):
    """File > Quit, answering the box that comes (checked against expect_box when given); the
    program must end cleanly."""
    with steps(f"{game.label}: File > Quit"):
        if expect_box is not None:
            text = game.answer_box("Error")
            if text != expect_box:
                raise kd.E2EError(f"error box reads {text!r}")
        game.menu("File", "Quit")
        for _ in range(3):
            box = kd.wait_for("the program to end or a box", lambda: game.proc.poll() is not None
                              or next((w for w in game.top_windows()
                                       if kd.role_of(w) == "alert"), None))
            if box is True:
                break
            print(f"  {game.label}: box at Quit: {game.box_text(box)!r}", flush=True)
            game.close_box(box, kd.name_of(box))
        code = game.wait_exit()
        if code != 0:
            raise kd.E2EError(f"{game.label}'s exit code {code}")


def start(steps, game):
    with steps(f"{game.label}: start keelwar"):
        game._status_bar = None  # a restart has a new window
        game.start()
        game.main()
        game.wait_status("start prompt", lambda s: s.startswith("Click on File"))


def connect(steps, host, join):
    for g in (host, join):
        start(steps, g)
        with steps(f"{g.label}: choose Internet Game"):
            g.choose_internet_game()
    with steps("host: Start a New Game and give the name"):
        dialog = host.window(DIALOG, "dialog")
        wait_dialog_status(host, dialog, "Ready.")
        host.click_name("Start a New Game", "push button", root=dialog)
        host.input_box("Name", NAMES[1])
        wait_dialog_status(host, dialog, "Listening...")
    with steps("join: Join a Friends Game, give the name, connect to 127.0.0.1"):
        dialog = join.window(DIALOG, "dialog")
        join.click_name("Join a Friends Game", "push button", root=dialog)
        join.input_box("Name", NAMES[2])
        wait_dialog_status(join, dialog, "Enter friends IP to join.")
        address = next(a for a in kd.walk(dialog) if kd.role_of(a) == "text" and kd.showing(a))
        if kd.text_of(address) != "127.0.0.1":
            raise kd.E2EError(f"the Friend's IP field holds {kd.text_of(address)!r}")
        join.click_name("Connect", "push button", root=dialog)
    for g in (host, join):
        with steps(f"{g.label}: the game shows"):
            g.window_gone(DIALOG)
            g.wait("Player 2's board")
            g.wait(NAMES[3 - g.role], "label")
    with steps("both chat logs say the game is private, with the same code"):
        codes = []
        for g in (host, join):
            g.click_name("Chat", "push button")
            found = kd.wait_for(f"{g.label}'s private code", lambda: codes_in(g))
            if len(found) != 1:
                raise kd.E2EError(f"{g.label}'s chat log: {log_text(g, g.window(CHAT))!r}")
            codes += found
            g.move_aside(CHAT)
        if codes[0] != codes[1]:
            raise kd.E2EError(f"the two codes differ: {codes}")


def place_and_play(steps, host, join):
    fleets = {}
    for g in (host, join):
        with steps(f"{g.label}: Place for me, Done Placing"):
            g.click_name("Place for me")
            fleets[g.role] = g.fleet_drawn("Player 2's board")
            g.click_name("Done Placing")
    with steps("both press Play"):
        for g in (host, join):
            g.wait_status("'Press Play to start the game.'",
                          lambda s: s == "Press Play to start the game.")
        for g in (host, join):
            g.click_name("Play", "push button")
        for g in (host, join):
            g.wait_status("'Let us Play'", lambda s: s == "Let us Play")
    play = Play(host, join, fleets)
    play.find_grids()
    return play


def save(steps, game, path):
    with steps(f"{game.label}: File > Save Game as {os.path.basename(path)}"):
        game.menu("File", "Save Game")
        game.choose_file(SAVE_DIALOG, path)
        kd.wait_for(f"'File saved as: {path}' in the chat log",
                    lambda: f"File saved as: {path}" in log_text(game, game.window(CHAT)))
    with steps(f"{game.label}: {os.path.basename(path)} is the owner's alone, an internet game"):
        mode = stat.S_IMODE(os.stat(path).st_mode)
        if mode != 0o600:
            raise kd.E2EError(f"{path} has mode {mode:o}")
        with open(path, "rb") as f:
            first = f.readline().rstrip(b"\r\n")
        if first != FIRST_LINE.encode():
            raise kd.E2EError(f"{path} starts {first!r}")


def wait_back(steps, play, times):
    """Both chat logs tell that the friend is back, for the times-th time, with the same new
    private code, and the turn is where it was."""
    host, join = play.players[1], play.players[2]
    for g in (host, join):
        with steps(f"{g.label}: '{back_text(NAMES[3 - g.role])}' in the chat log"):
            line = back_text(NAMES[3 - g.role])
            try:
                kd.wait_for(f"the line '{line}'",
                            lambda: log_text(g, g.window(CHAT)).count(line) == times)
            except kd.E2EError as e:
                raise kd.E2EError(f"{e}; the log reads {chat_log(g)!r}") from None
            g.move_aside(CHAT)
    with steps("the new private code is the same on both"):
        last = [codes_in(g)[-1:] for g in (host, join)]
        if not last[0] or last[0] != last[1]:
            raise kd.E2EError(f"the last private codes: {last}")
    with steps(f"{NAMES[play.on_turn]} is still on turn"):
        shooter, target = play.players[play.on_turn], play.players[3 - play.on_turn]
        kd.wait_for("the turn markers", lambda: my_turn(shooter) and not my_turn(target))
        shooter.wait_status("'Let us Play'", lambda s: s == "Let us Play")
        target.wait_status("waiting for the shot",
                           lambda s: s == f"Waiting for {NAMES[shooter.role]} to fire.")


def waiting_buttons(game):
    """Whether Try Now and Give Up show, by their accessible names."""
    return (game.find("Try Now", "push button") is not None,
            game.find("Give Up", "push button") is not None)


def saved_quit_loaded(steps, play, folder):
    host, join = play.players[1], play.players[2]
    paths = {g.role: os.path.join(folder, f"{g.label}.kwi") for g in (host, join)}
    for g in (host, join):
        save(steps, g, paths[g.role])
    quit_program(steps, host)
    with steps("join: told that the host saved and left, with nothing to wait for"):
        left = f"{NAMES[1]} saved the game and left."
        join.wait_status("the host's leaving", lambda s: s == left)
        kd.wait_for("the line in the chat", lambda: left in (log_text(join, join.window(CHAT)) or ""))
        if waiting_buttons(join) != (False, False):
            raise kd.E2EError(f"Try Now, Give Up shown: {waiting_buttons(join)}")
    quit_program(steps, join)

    for g in (host, join):
        start(steps, g)
    with steps("host: File > Load Game; it waits for the joiner"):
        host.menu("File", "Load Game")
        host.choose_file(OPEN_DIALOG, paths[1])
        host.wait_status("waiting for the load",
                         lambda s: s == f"Waiting for {NAMES[2]} to load this game too.")
        if waiting_buttons(host) != (False, True):
            raise kd.E2EError(f"Try Now, Give Up shown: {waiting_buttons(host)}")
    with steps("join: File > Load Game; Join Again offers the saved address"):
        join.menu("File", "Load Game")
        join.choose_file(OPEN_DIALOG, paths[2])
        box = join.window(JOIN_AGAIN, timeout=30)
        if CHAT in join.window_names():
            join.move_aside(CHAT)  # the load's notes bring it up
        text = join.box_text(box)
        if text != "Enter friends IP to join:":
            raise kd.E2EError(f"the Join Again box reads {text!r}")
        edit = kd.wait_for("its edit field",
                           lambda: next((a for a in kd.walk(box) if kd.role_of(a) == "text"),
                                        None))
        if kd.text_of(edit) != "127.0.0.1":
            raise kd.E2EError(f"the Join Again box offers {kd.text_of(edit)!r}")
        join.input_box(JOIN_AGAIN, "127.0.0.1")
    wait_back(steps, play, 1)
    play.find_grids()


def dropped(steps, play):
    host, join = play.players[1], play.players[2]
    with Block() as block:
        with steps("cut the connection with ss -K"):
            killed = cut_connection()
            if killed == 0:
                raise kd.E2EError("ss -K found no connection on port 7544")
        for g in (host, join):
            with steps(f"{g.label}: waits for the friend, Give Up shown"):
                g.wait_status("waiting for the friend",
                              lambda s: s == waiting_text(NAMES[3 - g.role]))
                expected = (g is join, True)
                if waiting_buttons(g) != expected:
                    raise kd.E2EError(f"Try Now, Give Up shown: {waiting_buttons(g)}, "
                                      f"expected {expected}")
        with steps("join: tries again by itself, refused while the ports are held back"):
            # After five tries the next waits 30 s, after six 60 s: an attempt that comes at
            # once is Try Now's.
            kd.wait_for("five attempts on the fair port", lambda: block.attempts() >= 5,
                        timeout=60)
            before = block.attempts()
        with steps("join: Alt+T makes an attempt at once"):
            join.focus_main()
            join.key("alt+t")
            kd.wait_for("a sixth attempt", lambda: block.attempts() > before, timeout=20)
            join.wait_status("still waiting", lambda s: s == waiting_text(NAMES[1]))
        with steps("the ports open again; Alt+T brings the host back"):
            block.lift()
            join.focus_main()
            join.key("alt+t")
    wait_back(steps, play, 2)
    for g in (host, join):
        with steps(f"{g.label}: Try Now and Give Up are gone"):
            kd.wait_for("the waiting buttons hidden", lambda: waiting_buttons(g) == (False, False))


def body(steps, servers, games, args):
    host = kd.Game(args, servers[0], "host")
    join = kd.Game(args, servers[1], "join")
    host.role, join.role = 1, 2
    games += [host, join]
    folder = tempfile.mkdtemp(prefix="kw_e2e_saves_")
    no_drop = why_no_drop()
    try:
        for g in (host, join):
            g.seed_highscores()
        connect(steps, host, join)
        play = place_and_play(steps, host, join)
        while play.shots < SHOTS_BEFORE_SAVE:
            fire(steps, play)
        saved_quit_loaded(steps, play, folder)
        for _ in range(SHOTS_BEFORE_DROP):
            fire(steps, play)
        if no_drop:
            print(f"  SKIPPED the dropped connection: {no_drop}", flush=True)
        else:
            dropped(steps, play)
        while not fire(steps, play):
            pass
    except Exception:
        for g in (host, join):
            print(f"  {g.label}: chat log {chat_log(g)!r}", flush=True)
        raise
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    winner, loser = play.players[play.on_turn], play.players[3 - play.on_turn]
    won, lost = play.boxes
    score = max(0, 1000 * play.tally[winner.role])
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
    quit_program(steps, host)
    # The game is over: a drop now ends it as always.
    quit_program(steps, join, expect_box=DISCONNECT_BOX)
    with steps(f"the winner's {HIGHSCORE} holds the win, the loser's is unchanged"):
        for g in (winner, loser):
            lines = open(g.path(HIGHSCORE), "rb").read().decode().split("\r\n")
            if len(lines) != 31 or lines[-1] != "":
                raise kd.E2EError(f"{g.label}'s {HIGHSCORE} has {len(lines) - 1} lines")
            first = (NAMES[g.role], str(score)) if g is winner and score > 0 else ("", "0")
            if (lines[0], lines[1]) != first or lines[3:30] != ["", "0", ""] * 9:
                raise kd.E2EError(f"{g.label}'s {HIGHSCORE}: {lines[:6]}...")
    print(f"  {NAMES[winner.role]} won with {score} after {play.shots} shots", flush=True)


if __name__ == "__main__":
    args = kd.arguments()
    sys.exit(kd.run("resume", lambda st, sv, g: body(st, sv, g, args), displays=2,
                    window_manager=True))
