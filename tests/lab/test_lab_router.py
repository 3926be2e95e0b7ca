"""The real keelwar hosts on lan1, behind the lab's home router (netlab.py), one variant of the
router per run:

  good            the router maps the game port and the fair port beside it: lblYourIP shows
                  the router's external address first, a friend in the WAN joins through it and
                  loses a whole game, and once the friend has connected both mappings are gone:
                  a new connection from the WAN to the external port fails, though a program
                  listens there again.
  fair            the router maps both ports, as in good; a second real keelwar in the WAN
                  joins through the router's external address, the two play a whole game, and
                  both chat logs say it was private, with the same code.
  restart         as fair, but a few shots into the game the router restarts (its mappings and
                  tracked connections gone, its links down so long that both status bars say
                  the connection is lost while it is still down, and the host's own ask for
                  the ports goes unanswered): the host asks again and gets both mappings back,
                  the two meet again and play on to the end, and each chat log has a private
                  code per connection, the latest the same on both sides.
  cannot-forward  \\  the host keeps listening, lblRouter shows its line within 3 s of the
  refusal          > name box's OK, the window answers all the while, nothing is mapped to
  no-router       /   lan1, and a friend on lan2 joins by lan1's own address.

    test_lab_router.py --keelwar PROGRAM --media FOLDER --variant VARIANT
"""
import argparse
import os
import sys
import time

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import netlab  # noqa: E402

netlab.skip_unless_possible()
import labgame as lg  # noqa: E402
from labgame import kd  # noqa: E402

kd.run_in_own_session(private_network=False)

HOST, FRIEND = "Hanna", "Walt"
VARIANTS = ("good", "fair", "restart") + tuple(v for v in netlab.VARIANTS if v != "good")
TWO_GAMES = ("fair", "restart")
PORT = netlab.GAME_PORT
FAIR_PORT = netlab.FAIR_PORT
SHOTS_BEFORE_RESTART = 6  # three each: well into the game, far from its end
# A dead link is noticed after 20 s of silence, and a heartbeat goes every 5 s, so both notice
# 15 to 20 s after the router went down; the host then asks the router for the ports, giving
# up after 3 s. Down 26 s, the router is still off when that ask is over, so the mappings can
# only come back by the host asking again.
ROUTER_DOWN_S = 26.0
NOTICE_S = 30.0  # after the links are up, should the two not have noticed while it was down
MAPPED_S = 40.0  # after the host noticed; a waiting host asks the router again every 30 s
MET_S = 150.0  # after the mappings; the joiner's pauses between tries grow to 60 s


def start_hosting(steps, host, lab):
    dialog = lg.open_internet_game(steps, host)
    with steps("host: Start a New Game and give the name"):
        line = lg.router_line(dialog)
        if kd.showing(line):
            raise kd.E2EError("the router's line shows before the host listens")
        host.click_name("Start a New Game", "push button", root=dialog)
        started = lg.give_name(host, HOST)
    return dialog, line, started


def joined(steps, host, peer):
    with steps("the friend connects and the host's game shows"):
        peer.wait("connected")
        host.window_gone(lg.DIALOG)
        host.wait(FRIEND, "label")  # the friend's name came over the connection
        peer.wait(f"name {HOST}")


def good(steps, host, lab):
    lan1 = lab.address["lan1"]
    dialog, line, _ = start_hosting(steps, host, lab)
    both = sorted([(PORT, lan1, PORT), (FAIR_PORT, lan1, FAIR_PORT)])
    with steps("the router lists the mappings of both ports"):
        kd.wait_for("the mappings on the router",
                    lambda: all(m in lab.mappings() for m in both), timeout=10)
        listed = lab.upnpc("lan1", "-l").stdout
        for port in (PORT, FAIR_PORT):
            if f"{port}->{lan1}:{port}" not in listed:
                raise kd.E2EError(f"upnpc -l does not list {port}: {listed}")
        if sorted(lab.mappings()) != both:
            raise kd.E2EError(f"more than the game's two ports are mapped: {lab.mappings()}")
    with steps("lblYourIP shows the external address first, then lan1's own"):
        words = kd.wait_for("lblYourIP with the external address",
                            lambda: (lg.your_ip(dialog, lan1) or [None])[0] == lab.external
                            and lg.your_ip(dialog, lan1))
        if words.index(lan1) < 1:
            raise kd.E2EError(f"lblYourIP reads {words}")
        if kd.showing(line):
            raise kd.E2EError("the router's line shows though the port was mapped")
        lg.wait_dialog_status(dialog, "Listening...")
    peer = lg.Peer(lab, "wan", lab.external, FRIEND)
    try:
        joined(steps, host, peer)
        with steps("both mappings are removed once the friend has connected"):
            kd.wait_for("the mappings to go", lambda: lab.mappings() == [], timeout=10)
        lg.beats_peer(steps, host, peer, HOST)
        with steps("a new connection from the WAN to the external port fails"):
            # Something listens on lan1's game port again, so only the router can refuse.
            with netlab.listener(lab, "lan1"):
                if not lab.connect("lan2", lan1, PORT):
                    raise kd.E2EError("the probe on lan1 is not reachable from lan2")
                if lab.connect("wan", lab.external, PORT):
                    raise kd.E2EError("the WAN still reaches lan1 through the router")
        lg.quit_game(steps, host)
        with steps("the friend sees the connection closed"):
            peer.wait("closed")
        with steps("nothing is left mapped"):
            if lab.mappings():
                raise kd.E2EError(f"the router still maps {lab.mappings()}")
    finally:
        peer.stop()


def meet_fair(steps, host, lab, join):
    """The host on lan1 behind the router, the joiner in the WAN through the router's external
    address, until both games show. Returns the mappings the router had meanwhile."""
    lan1 = lab.address["lan1"]
    dialog, _, _ = start_hosting(steps, host, lab)
    both = sorted([(PORT, lan1, PORT), (FAIR_PORT, lan1, FAIR_PORT)])
    with steps("the router maps both ports to lan1"):
        kd.wait_for("the mappings on the router", lambda: sorted(lab.mappings()) == both,
                    timeout=10)
        lg.wait_dialog_status(dialog, "Listening...")
    lg.open_internet_game(steps, join)
    lg.join_game(steps, join, FRIEND, lab.external)
    for game, other in ((host, FRIEND), (join, HOST)):
        with steps(f"{game.label}: the dialog closes on the connection and the game shows"):
            game.window_gone(lg.DIALOG)
            game.wait(other, "label")  # the other's name came over the connection
    return both


def check_codes(steps, games, connections):
    """Each chat log has a private code line per connection, the latest the same on all."""
    with steps(f"the chat logs say the game was private, {connections} time(s), the latest "
               "code the same"):
        latest = {}
        for game in games:
            log = lg.chat_log(game)
            found = lg.private_codes(log)
            if len(found) != connections:
                raise kd.E2EError(f"{game.label}'s chat log reads {log!r}")
            if len(set(found)) != connections:
                raise kd.E2EError(f"{game.label} showed one code for two connections: {found}")
            latest[game.label] = found[-1]
        if len(set(latest.values())) != 1:
            raise kd.E2EError(f"the latest codes differ: {latest}")


def quit_both(steps, host, join):
    lg.quit_game(steps, host)
    with steps("join: the host's leaving is reported"):
        join.answer_box("Error")
    lg.quit_game(steps, join)


def fair(steps, host, lab, join):
    meet_fair(steps, host, lab, join)
    lg.play_to_end(steps, host, join, (HOST, FRIEND))
    check_codes(steps, (host, join), 1)
    quit_both(steps, host, join)


class Restart:
    """What both games and the router show after the router's restart, each thing with the
    time it was first seen. Every reading looks at all of it, so that nothing short-lived is
    missed while a step waits for something else."""

    def __init__(self, duel, lab, added, host, join):
        self.lab = lab
        self.added = added  # from lab.watch_mappings()
        self.friend = {host: FRIEND, join: HOST}  # whom each waits for
        # Back, each game says where the game stands: the shooter's turn.
        on_turn = duel.name[duel.shooter]
        self.back = {duel.shooter: "Let us Play", duel.target: f"Waiting for {on_turn} to fire."}
        self.seen = {}
        self.statuses = {}

    def look(self):
        now = time.monotonic()
        for game, friend in self.friend.items():
            status = game.status()
            self.statuses[game.label] = status
            if status == lg.waiting_text(friend):
                self.seen.setdefault((game, "lost"), now)
            elif (game, "lost") in self.seen and status == self.back[game]:
                self.seen.setdefault((game, "back"), now)

    def all(self, what):
        self.look()
        return all((game, what) in self.seen for game in self.friend)

    def mapped(self, both, since):
        """When the router had both mappings again, added after the time since."""
        self.look()
        times = {m: t for t, m in list(self.added) if t >= since}
        return max(times[m] for m in both) if all(m in times for m in both) else None

    def report(self, came_up, mapped=None):
        def at(t):
            return f"{t - came_up:+.1f} s" if t is not None else "not seen"
        figures = [f"{game.label} {what} {at(self.seen.get((game, what)))}"
                   for what in ("lost", "back") for game in self.friend]
        if mapped is not None:
            figures.insert(2, f"mappings back {at(mapped)}")
        print("  after the links came up: " + ", ".join(figures), flush=True)

    def diagnose(self):
        print(f"  statuses: {self.statuses}", flush=True)
        print(f"  mappings now: {self.lab.mappings()}; added since the restart: "
              f"{list(self.added)}", flush=True)
        for game in self.friend:
            try:
                print(f"  {game.label}'s chat log: {lg.chat_log(game)!r}", flush=True)
            except Exception as error:  # noqa: BLE001 - the failure itself is reported
                print(f"  {game.label}'s chat log unread: {error}", flush=True)


def restart(steps, host, lab, join):
    both = meet_fair(steps, host, lab, join)
    duel = lg.Duel(steps, host, join, (HOST, FRIEND))
    if duel.play(SHOTS_BEFORE_RESTART):
        raise kd.E2EError("the game was over before the router restarted")
    with lab.watch_mappings() as added:
        watch = Restart(duel, lab, added, host, join)
        came_up = mapped = None
        try:
            with steps("the router restarts: mappings and tracked connections gone, links down"):
                began = time.monotonic()
                # Both games are watched all the while the router is off.
                came_up = lab.restart_router(down_for=ROUTER_DOWN_S, meanwhile=watch.look)
                print(f"  the router was down {came_up - began:.1f} s", flush=True)
                if lab.mappings():
                    raise kd.E2EError(f"the restarted router maps {lab.mappings()}")
            with steps("both status bars said the connection is lost while the router was down"):
                kd.wait_for("the waiting text on both", lambda: watch.all("lost"),
                            timeout=NOTICE_S)
                for game in watch.friend:
                    early = came_up - watch.seen[(game, "lost")]
                    if early <= 0:
                        raise kd.E2EError(f"{game.label} noticed {-early:.1f} s after the "
                                          "router came up")
                # The ask on noticing, at most 3 s long, was over before the router was up.
                early = came_up - watch.seen[(host, "lost")]
                if early < lg.ROUTER_DEADLINE_S:
                    raise kd.E2EError(f"the host noticed only {early:.1f} s before the router "
                                      "came up: its first ask may have reached the router")
            with steps("the host asks again: the router maps both ports to lan1"):
                lost = watch.seen[(host, "lost")]
                mapped = kd.wait_for("both mappings back",
                                     lambda: watch.mapped(both, since=came_up),
                                     timeout=max(0.0, lost + MAPPED_S - time.monotonic()))
                print(f"  the mappings came back {mapped - lost:.1f} s after the host noticed",
                      flush=True)
                # A mapping the router made on its own would come before the host asked.
                if mapped < lost - 1.0:
                    raise kd.E2EError("the mappings came back before the host noticed")
            with steps("the two meet again, each where the game stood"):
                kd.wait_for("both games back", lambda: watch.all("back"), timeout=MET_S)
            with steps("the mappings go once the two have met"):
                kd.wait_for("the mappings to go", lambda: lab.mappings() == [], timeout=10)
        except Exception:
            watch.report(came_up or time.monotonic(), mapped)
            watch.diagnose()
            raise
    watch.report(came_up, mapped)
    with steps("both chat logs say the friend is back and the game goes on"):
        for game, friend in watch.friend.items():
            said = lg.back_text(friend)
            try:
                kd.wait_for(f"'{said}' in {game.label}'s chat log",
                            lambda: said in lg.chat_log(game), timeout=10)
            except kd.E2EError as e:
                raise kd.E2EError(f"{e}; it reads {lg.chat_log(game)!r}") from None
            lg.move_chat_aside(game)
    winner = duel.finish()
    if winner is not host:
        raise kd.E2EError(f"{winner.label} won, though the host knew the joiner's fleet")
    check_codes(steps, (host, join), 2)
    quit_both(steps, host, join)


def refused(steps, host, lab):
    lan1 = lab.address["lan1"]
    before = lab.mappings()
    dialog, line, started = start_hosting(steps, host, lab)
    with steps("the router's line shows within 3 s; the window answers meanwhile"):
        reads = 0
        while not kd.showing(line):
            # Each reading is answered by the program's UI thread.
            if lg.dialog_status(dialog) not in ("Ready.", "Listening..."):
                raise kd.E2EError(f"the dialog's status reads {lg.dialog_status(dialog)!r}")
            reads += 1
            if time.monotonic() - started > lg.ROUTER_DEADLINE_S:
                raise kd.E2EError(f"no router line {lg.ROUTER_DEADLINE_S} s after the name")
        print(f"  the line showed after {time.monotonic() - started:.2f} s, "
              f"{reads} readings of the window meanwhile", flush=True)
        if reads == 0:
            raise kd.E2EError("the window was not read while the router was asked")
        lg.wait_dialog_status(dialog, "Listening...")
        words = lg.your_ip(dialog, lan1)
        if not words or lab.external in words:
            raise kd.E2EError(f"lblYourIP reads {words}")
        if kd.name_of(line) != lg.ROUTER_LINE:
            raise kd.E2EError(f"lblRouter reads {kd.name_of(line)!r}")
    with steps("nothing is mapped to lan1"):
        if lab.mappings() != before:
            raise kd.E2EError(f"the router's mappings went from {before} to {lab.mappings()}")
    peer = lg.Peer(lab, "lan2", lan1, FRIEND)
    try:
        joined(steps, host, peer)
    finally:
        peer.stop()
    with steps("host: the friend's leaving is reported"):
        host.answer_box("Error")
    lg.quit_game(steps, host)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--keelwar", required=True)
    parser.add_argument("--media", required=True)
    parser.add_argument("--variant", required=True, choices=VARIANTS)
    args = parser.parse_args()
    case = {"good": good, "fair": fair, "restart": restart}.get(args.variant, refused)
    two = args.variant in TWO_GAMES
    with netlab.Lab("good" if two else args.variant) as lab:
        def body(steps, servers, games):
            host = lg.lab_game(args, servers[0], lab, "lan1", "host")
            games.append(host)
            if two:
                join = lg.lab_game(args, servers[1], lab, "wan", "join")
                games.append(join)
                case(steps, host, lab, join)
            else:
                case(steps, host, lab)
        code = kd.run(f"lab router {args.variant}", body, displays=2 if two else 1)
        if code:
            for name in ("miniupnpd-first", "miniupnpd"):
                if os.path.exists(lab.path(None, f"{name}.log")):
                    print(f"--- {name}, last lines:\n" + "\n".join(
                        lab.log(name).splitlines()[-15:]), flush=True)
        return code


if __name__ == "__main__":
    sys.exit(main())
