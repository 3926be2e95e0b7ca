"""The lab itself, proved with the daemons' own command-line clients before any game runs in it:
each router variant answers upnpc and natpmpc as a home router of that kind does, forwarding is
real (a connection from the WAN reaches a LAN machine through a mapping, and not without one),
and DNS-SD crosses from one LAN machine to the other through the two avahi-daemons. A restarted
router has forgotten its mappings and maps again when asked.
"""
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import netlab  # noqa: E402
from netlab import GAME_PORT, LabError, listener, wait_for  # noqa: E402

netlab.skip_unless_possible()

PORT = str(GAME_PORT)


def natpmpc(lab, role, *args):
    return lab.run(role, ["natpmpc", "-g", netlab.LAN_ROUTER, *args], check=False)


def expect(what, condition, detail=""):
    if not condition:
        raise LabError(f"{what}{': ' + detail if detail else ''}")


def good(lab):
    lan1, lan2 = lab.address["lan1"], lab.address["lan2"]
    with listener(lab, "lan1"):
        expect("no way in from the WAN without a mapping",
               not lab.connect("wan", lab.external, GAME_PORT))
        # Found by SSDP, as a program finds it: needs the LAN's default route and multicast
        # across the bridge.
        out = lab.run("lan1", ["upnpc", "-e", "lab", "-a", lan1, PORT, PORT, "TCP", "600"]).stdout
        expect("upnpc finds the IGD and maps the port",
               f"external {lab.external}:{PORT} TCP is redirected to internal {lan1}:{PORT}" in out,
               out)
        listed = lab.upnpc("lan1", "-l").stdout
        expect("upnpc -l lists the mapping", f"{PORT}->{lan1}:{PORT}" in listed, listed)
        expect("the router's rules hold the mapping",
               (GAME_PORT, lan1, GAME_PORT) in lab.mappings(), str(lab.mappings()))
        expect("the WAN reaches lan1 through the mapping",
               lab.connect("wan", lab.external, GAME_PORT))
        lab.upnpc("lan1", "-d", PORT, "TCP")
        expect("the mapping is removed", lab.mappings() == [], str(lab.mappings()))
        expect("no way in once the mapping is removed",
               not lab.connect("wan", lab.external, GAME_PORT))

        out = natpmpc(lab, "lan1", "-a", PORT, PORT, "tcp", "600").stdout
        expect("NAT-PMP maps the port", f"Mapped public port {PORT} protocol TCP to local port "
               f"{PORT}" in out, out)
        expect("NAT-PMP tells the external address", f"Public IP address : {lab.external}" in out,
               out)
        expect("the router's rules hold the NAT-PMP mapping",
               (GAME_PORT, lan1, GAME_PORT) in lab.mappings(), str(lab.mappings()))
        natpmpc(lab, "lan1", "-a", PORT, PORT, "tcp", "0")
        expect("the NAT-PMP mapping is removed", lab.mappings() == [], str(lab.mappings()))

    refused = lab.upnpc("lan1", "-a", lan2, PORT, PORT, "TCP", "600", check=False).stdout
    expect("secure mode: lan1 cannot map a port to lan2", lab.mappings() == [],
           refused + str(lab.mappings()))
    with listener(lab, "wan", 8080):
        expect("a LAN machine reaches the WAN through NAT",
               lab.connect("lan1", lab.wan_address, 8080))


def cannot_forward(lab):
    lan1 = lab.address["lan1"]
    status = lab.run("lan1", ["upnpc", "-s"], check=False).stdout
    expect("the IGD reports that it is not connected",
           "Found a (not connected?) IGD" in status, status)
    out = lab.upnpc("lan1", "-a", lan1, PORT, PORT, "TCP", "600", check=False).stdout
    expect("nothing is mapped through a router that cannot forward", lab.mappings() == [],
           out + str(lab.mappings()))
    out = natpmpc(lab, "lan1", "-a", PORT, PORT, "tcp", "600")
    expect("NAT-PMP maps nothing either", lab.mappings() == [] and "Mapped public port" not in
           out.stdout, out.stdout + out.stderr)


def refusal(lab):
    lan1, lan2 = lab.address["lan1"], lab.address["lan2"]
    held = [(GAME_PORT, lan2, GAME_PORT)]
    expect("lan2 holds the game port", lab.mappings() == held, str(lab.mappings()))
    out = lab.upnpc("lan1", "-a", lan1, PORT, PORT, "TCP", "600", check=False).stdout
    expect("UPnP refuses lan1 the port that lan2 holds", "718" in out, out)
    expect("lan2's mapping is untouched", lab.mappings() == held, str(lab.mappings()))
    # NAT-PMP does not refuse: it offers another external port, which a friend would not know
    # to use. A program must take that as a refusal of the game port.
    out = natpmpc(lab, "lan1", "-a", PORT, PORT, "tcp", "600")
    expect("NAT-PMP does not give lan1 the game port", f"Mapped public port {PORT} " not in
           out.stdout and (GAME_PORT, lan1, GAME_PORT) not in lab.mappings(),
           out.stdout + out.stderr)
    expect("lan2's mapping survives NAT-PMP too", held[0] in lab.mappings(), str(lab.mappings()))


def no_router(lab):
    out = lab.run("lan1", ["upnpc", "-s"], check=False)
    expect("no IGD answers", "No IGD UPnP Device found" in out.stdout + out.stderr,
           out.stdout + out.stderr)
    out = natpmpc(lab, "lan1", "-a", PORT, PORT, "tcp", "600")
    expect("no NAT-PMP answer", "Mapped public port" not in out.stdout, out.stdout)
    with listener(lab, "lan1"):
        expect("lan2 still reaches lan1 across the bridge",
               lab.connect("lan2", lab.address["lan1"], GAME_PORT))


END = r"""
import socket, sys
if sys.argv[1] == "listen":
    server = socket.create_server(("", int(sys.argv[2])))
    print("listening", flush=True)
    conn, _ = server.accept()
else:
    conn = socket.create_connection((sys.argv[1], int(sys.argv[2])), 5)
print("connected", flush=True)
for line in sys.stdin:
    verb, _, arg = line.strip().partition(" ")
    try:
        if verb == "send":
            conn.sendall(arg.encode())
            print("sent", flush=True)
        else:
            conn.settimeout(float(arg))
            data = conn.recv(100)
            print("got " + data.decode() if data else "closed", flush=True)
    except socket.timeout:
        print("nothing", flush=True)
    except OSError as e:
        print("error " + type(e).__name__, flush=True)
"""


class End:
    """One end of a TCP connection held open in a namespace, told what to do line by line."""

    def __init__(self, lab, role, *where):
        self.proc = subprocess.Popen(lab.prefix(role) + [sys.executable, "-c", END, *where],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, text=True,
                                     preexec_fn=netlab._die_with_parent)

    def said(self):
        return self.proc.stdout.readline().strip()

    def ask(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        return self.said()

    def stop(self):
        self.proc.kill()
        self.proc.wait()


def restart_cuts(lab):
    """A connection through the router does not outlive its restart, whichever end sends
    first afterwards: the LAN end's bytes go nowhere, the WAN end is reset."""
    far = End(lab, "wan", "listen", "8080")
    near = None
    try:
        expect("the WAN end listens", far.said() == "listening")
        near = End(lab, "lan1", lab.wan_address, "8080")
        expect("lan1 connects through NAT", near.said() == "connected" and
               far.said() == "connected")
        expect("lan1 sends", near.ask("send before") == "sent")
        answer = far.ask("recv 5")
        expect("the WAN end gets it", answer == "got before", answer)
        lab.restart_router(down_for=1.0)
        expect("lan1 sends again", near.ask("send after") == "sent")
        answer = far.ask("recv 3")
        expect("nothing reaches the WAN end after the restart", answer == "nothing", answer)
        expect("the WAN end sends", far.ask("send late") == "sent")
        answer = far.ask("recv 5")
        expect("the router resets the WAN end", answer == "error ConnectionResetError", answer)
    finally:
        far.stop()
        if near:
            near.stop()


def restart(lab):
    lan1 = lab.address["lan1"]
    with listener(lab, "lan1"), lab.watch_mappings() as added:
        lab.upnpc("lan1", "-e", "lab", "-a", lan1, PORT, PORT, "TCP", "600")
        expect("the WAN reaches lan1 through the mapping",
               lab.connect("wan", lab.external, GAME_PORT))
        wait_for("the mapping in nft's monitor", lambda: added)
        expect("the monitor saw the mapping as added",
               [m for _, m in added] == [(GAME_PORT, lan1, GAME_PORT)], str(added))
        lab.restart_router(down_for=1.0)
        expect("the restarted router maps nothing", lab.mappings() == [], str(lab.mappings()))
        expect("its lease file is gone", not os.path.exists(lab.path(None, "upnp.leases")))
        listed = lab.upnpc("lan1", "-l", check=False).stdout
        expect("upnpc -l lists nothing", f"{PORT}->{lan1}:{PORT}" not in listed, listed)
        expect("no way in from the WAN", not lab.connect("wan", lab.external, GAME_PORT))
        with listener(lab, "wan", 8080):
            expect("lan1 reaches the WAN through NAT again",
                   lab.connect("lan1", lab.wan_address, 8080))
        lab.upnpc("lan1", "-e", "lab", "-a", lan1, PORT, PORT, "TCP", "600")
        expect("the WAN reaches lan1 through the new mapping",
               lab.connect("wan", lab.external, GAME_PORT))
        wait_for("the new mapping in nft's monitor", lambda: len(added) == 2)


def browse(lab, role):
    """The resolved entries of avahi-browse -rtp _keelwar._tcp, names unescaped."""
    return netlab.browse(lab, role)


def dns_sd(lab):
    name = "Probe Game"
    publisher = lab.popen("lan1", ["avahi-publish", "-s", name, "_keelwar._tcp", PORT],
                          "publisher")
    try:
        found = wait_for("the service in lan2's browser", lambda: [
            r for r in browse(lab, "lan2") if r[2] == name and r[1] == "IPv4"])
        expect("resolved to lan1's address and the game port",
               found[0][6] == lab.address["lan1"] and found[0][7] == PORT, str(found))
    finally:
        lab.stop("publisher")
    assert publisher.poll() is not None
    wait_for("the service to leave lan2's browser",
             lambda: all(r[2] != name for r in browse(lab, "lan2")))


CASES = [("good", good), ("good", dns_sd), ("good", restart), ("good", restart_cuts),
         ("cannot-forward", cannot_forward),
         ("refusal", refusal), ("no-router", no_router)]


def main():
    failed = 0
    for variant, case in CASES:
        title = f"{variant}: {case.__name__}"
        try:
            with netlab.Lab(variant) as lab:
                case(lab)
        except Exception as error:  # noqa: BLE001 - each case reports the same way
            failed += 1
            print(f"FAILED: {title}: {type(error).__name__}: {error}", flush=True)
            continue
        print(f"PASSED: {title}", flush=True)
    print(f"{len(CASES) - failed} passed, {failed} failed", flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
