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

kd.run_in_own_session()

HOST, FRIEND = "Hanna", "Walt"
VARIANTS = ("good", "fair") + tuple(v for v in netlab.VARIANTS if v != "good")
PORT = netlab.GAME_PORT
FAIR_PORT = netlab.FAIR_PORT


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


def fair(steps, host, lab, join):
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
    lg.play_to_end(steps, host, join, (HOST, FRIEND))
    with steps("both chat logs say the game was private, with the same code"):
        codes = {}
        for game in (host, join):
            log = lg.chat_log(game)
            found = lg.private_codes(log)
            if len(found) != 1:
                raise kd.E2EError(f"{game.label}'s chat log reads {log!r}")
            codes[game.label] = found[0]
        if len(set(codes.values())) != 1:
            raise kd.E2EError(f"the codes differ: {codes}")
    lg.quit_game(steps, host)
    with steps("join: the host's leaving is reported"):
        join.answer_box("Error")
    lg.quit_game(steps, join)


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
    case = {"good": good, "fair": fair}.get(args.variant, refused)
    with netlab.Lab("good" if args.variant == "fair" else args.variant) as lab:
        def body(steps, servers, games):
            host = lg.lab_game(args, servers[0], lab, "lan1", "host")
            games.append(host)
            if case is fair:
                join = lg.lab_game(args, servers[1], lab, "wan", "join")
                games.append(join)
                case(steps, host, lab, join)
            else:
                case(steps, host, lab)
        displays = 2 if case is fair else 1
        code = kd.run(f"lab router {args.variant}", body, displays=displays)
        if code:
            for name in ("miniupnpd",):
                if name in lab.procs:
                    print(f"--- {name}, last lines:\n" + "\n".join(
                        lab.log(name).splitlines()[-15:]), flush=True)
        return code


if __name__ == "__main__":
    sys.exit(main())
