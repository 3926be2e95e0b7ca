"""The documented peer hosts, the real keelwar joins: wirepeer.py listens in the WAN on the game
port alone, as a peer written from docs/protocol.md does, and the real keelwar on lan1 joins it
through the home router. The keelwar finds no fair port there and plays the documented
protocol: a whole game that the keelwar wins, every message of it one the peer knows, and no
word of a private game in the keelwar's chat log.

    test_lab_peer_hosts.py --keelwar PROGRAM --media FOLDER
"""
import os
import sys

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import netlab  # noqa: E402

netlab.skip_unless_possible()
import labgame as lg  # noqa: E402
from labgame import kd  # noqa: E402
import wirepeer  # noqa: E402

kd.run_in_own_session(private_network=False)

PEER, PLAYER = "Vera", "Jonas"  # the hosting peer, the joining keelwar's player


def body(steps, servers, games, args, lab):
    peer = lg.Peer(lab, "wan", None, PEER)
    try:
        with steps("the peer listens on the game port, and nothing on the fair port"):
            peer.wait("listening")
            if lab.connect("wan", lab.wan_address, netlab.FAIR_PORT):
                raise kd.E2EError(f"something listens on port {netlab.FAIR_PORT} in the WAN")
        join = lg.lab_game(args, servers[0], lab, "lan1", "join")
        games.append(join)
        lg.open_internet_game(steps, join)
        lg.join_game(steps, join, PLAYER, lab.wan_address)
        with steps("join: the connection is made and the peer's game shows"):
            peer.wait("connected")
            join.window_gone(lg.DIALOG)
            join.wait(PEER, "label")  # the peer's name came over the connection
            peer.wait(f"name {PLAYER}")
        lg.beats_peer(steps, join, peer, PLAYER)
        with steps("join: the chat log holds the peer's last word, and no private line"):
            said = f"{PEER} says: \n{wirepeer.LAST_WORD}"
            try:
                kd.wait_for("the peer's line in the chat log", lambda: said in lg.chat_log(join))
            except kd.E2EError as e:
                raise kd.E2EError(f"{e}; the log reads {lg.chat_log(join)!r}") from None
            log = lg.chat_log(join)
            if lg.PRIVATE in log or lg.INVALID_NOTE in log:
                raise kd.E2EError(f"the chat log reads {log!r}")
        lg.quit_game(steps, join)
        with steps("the peer sees the connection closed, having known every message"):
            peer.wait("closed")
            if peer.invalid():
                raise kd.E2EError(f"the peer did not know {peer.invalid()}")
    finally:
        peer.stop()


def main():
    args = kd.arguments()
    with netlab.Lab("good") as lab:
        return kd.run("lab peer hosts", lambda st, sv, g: body(st, sv, g, args, lab))


if __name__ == "__main__":
    sys.exit(main())
