"""Games on the local network, with the lab's two avahi-daemons (netlab.py): the real keelwar
hosts on lan1, and avahi-browse on lan2 finds its _keelwar._tcp service, named after the host's
player, while it listens, and no longer once a friend has connected. A second keelwar on lan2
lists the game under that name, joins by choosing it, and the two play to the end.

    test_lab_dnssd.py --keelwar PROGRAM --media FOLDER
"""
import os
import sys

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import netlab  # noqa: E402

netlab.skip_unless_possible()
import labgame as lg  # noqa: E402
from labgame import kd  # noqa: E402

kd.run_in_own_session(private_network=False)

NAMES = ("Hanna Berg", "Jonas")  # host, joiner; a blank in the service name on purpose
PORT = str(netlab.GAME_PORT)


def announced(lab):
    """What lan2's avahi-browse resolves of the host's service: (address, port) over IPv4."""
    return [(e[6], e[7]) for e in netlab.browse(lab, "lan2")
            if e[2] == NAMES[0] and e[1] == "IPv4"]


def body(steps, servers, games, args, lab):
    host = lg.lab_game(args, servers[0], lab, "lan1", "host")
    join = lg.lab_game(args, servers[1], lab, "lan2", "join")
    games += [host, join]
    lan1 = lab.address["lan1"]

    hosting = lg.open_internet_game(steps, host)
    with steps("avahi-browse on lan2 finds nothing before the host listens"):
        if announced(lab):
            raise kd.E2EError(f"a service is announced already: {announced(lab)}")
    with steps("host: Start a New Game and give the name"):
        host.click_name("Start a New Game", "push button", root=hosting)
        lg.give_name(host, NAMES[0])
        lg.wait_dialog_status(hosting, "Listening...")
    with steps("avahi-browse on lan2 finds the host's service under the player's name"):
        found = kd.wait_for("the service in lan2's browser", lambda: announced(lab))
        if found != [(lan1, PORT)]:
            raise kd.E2EError(f"the service resolves to {found}")

    joining = lg.open_internet_game(steps, join)
    with steps("join: Join a Friends Game and give the name"):
        join.click_name("Join a Friends Game", "push button", root=joining)
        lg.give_name(join, NAMES[1])
        lg.wait_dialog_status(joining, "Enter friends IP to join.")
    with steps("join: lstGames lists the host's game under the player's name"):
        join.wait(lg.GAMES_HEADING, "label", root=joining)
        entry = join.wait(NAMES[0], "list item", root=joining)
        if join.find(lg.SEARCH_UNAVAILABLE, root=joining) is not None:
            raise kd.E2EError("the join panel says the local search is not available")
    with steps("join: choosing the game fills Friend's IP with the host's address"):
        join.click(entry)
        address = next(a for a in kd.walk(joining) if kd.role_of(a) == "text" and kd.showing(a))
        kd.wait_for(f"{lan1} in Friend's IP", lambda: kd.text_of(address) == lan1)
    with steps("join: Connect"):
        join.click_name("Connect", "push button", root=joining)
    for g, other in ((host, NAMES[1]), (join, NAMES[0])):
        with steps(f"{g.label}: the dialog closes on the connection and the game shows"):
            g.window_gone(lg.DIALOG)
            g.wait(other, "label")
    with steps("avahi-browse on lan2 no longer finds the service"):
        kd.wait_for("the service to leave lan2's browser", lambda: not announced(lab))

    lg.play_to_end(steps, host, join, NAMES)

    lg.quit_game(steps, host)
    with steps("join: the host's leaving is reported"):
        join.answer_box("Error")
    lg.quit_game(steps, join)


def main():
    args = kd.arguments()
    with netlab.Lab("good") as lab:
        return kd.run("lab dns-sd", lambda st, sv, g: body(st, sv, g, args, lab), displays=2)


if __name__ == "__main__":
    sys.exit(main())
