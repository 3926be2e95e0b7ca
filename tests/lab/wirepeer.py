"""A scripted friend that speaks Keel War's wire protocol (docs/protocol.md) and nothing else,
for a machine with no display. It sends its name and its whole fleet at once, and answers each
shot of the keelwar with one of its own. It fires at cells in a fixed order, from the
bottom-right corner, so it never sinks a whole fleet before the keelwar has fired 17 times.

    wirepeer.py ADDRESS NAME    joins the game hosted at ADDRESS
    wirepeer.py --host NAME     hosts, as a peer written from the document does: it listens on
                                the game port alone, on every address, for one connection; it
                                fires first, once the joiner is ready, and says "Well played!"
                                in the chat once its own fleet is sunk

Prints one line per event, for the test to read: "listening" (hosting), "connected",
"failed ERROR", "name NAME", "shot C R" for each shot received, "sunk", "invalid TEXT" for a
message it does not know (or a frame longer than the document allows), "closed".
"""
import socket
import struct
import sys

PORT = 7543
MAX_FRAME = 4096
# (wire code, c1, r1, c2, r2): the fleet this peer places, a ship on each even row.
FLEET = [(1, 0, 0, 4, 0), (3, 0, 2, 3, 2), (2, 0, 4, 2, 4), (4, 0, 6, 2, 6), (5, 0, 8, 1, 8)]
LAST_WORD = "Well played!"


def fleet_cells():
    return {(c, r1) for _, c1, r1, c2, _ in FLEET for c in range(c1, c2 + 1)}


def say(*words):
    print(*words, flush=True)


def send(sock, text):
    data = text.encode()
    sock.sendall(struct.pack(">I", len(data)) + data)


def frames(sock):
    buffer = b""
    while True:
        chunk = sock.recv(4096)
        if not chunk:
            return
        buffer += chunk
        while len(buffer) >= 4:
            (length,) = struct.unpack(">I", buffer[:4])
            if length > MAX_FRAME:
                say("invalid", f"a frame of {length} bytes")
                return  # the document drops the connection here
            if len(buffer) < 4 + length:
                break
            yield buffer[4:4 + length].decode(errors="replace")
            buffer = buffer[4 + length:]


def join(address):
    try:
        sock = socket.create_connection((address, PORT), timeout=10)
    except OSError as error:
        say("failed", error)
        return None
    sock.settimeout(None)
    return sock


def host():
    """Listens on the game port only, takes one connection and stops listening."""
    try:
        if socket.has_dualstack_ipv6():
            server = socket.create_server(("", PORT), family=socket.AF_INET6,
                                          dualstack_ipv6=True, backlog=1)
        else:
            server = socket.create_server(("", PORT), backlog=1)
    except OSError as error:
        say("failed", error)
        return None
    say("listening")
    with server:
        sock, _ = server.accept()
    return sock


def main(argv):
    hosting = argv[0] == "--host"
    name = argv[1]
    sock = host() if hosting else join(argv[0])
    if sock is None:
        return 1
    say("connected")
    send(sock, f"=OTH=N={name}=")
    for code, c1, r1, c2, r2 in FLEET:
        send(sock, f"=PLC=1={code}={c1}={r1}={c2}={r2}=")
    send(sock, "=OTH=R=")
    targets = [(c, r) for r in range(9, -1, -1) for c in range(9, -1, -1)]
    afloat = fleet_cells()

    def fire():
        column, row = targets.pop(0)
        send(sock, f"=MOV=1={column}={row}=")

    try:
        for text in frames(sock):
            fields = text[1:].split("=")
            if fields[:2] == ["OTH", "N"] and len(fields) > 2:
                say("name", fields[2])
            elif fields[0] == "MOV" and len(fields) >= 4:
                say("shot", fields[2], fields[3])
                afloat.discard((int(fields[2]), int(fields[3])))
                if not afloat:
                    say("sunk")  # the game is over: no shot after the end
                    if hosting:
                        send(sock, f"=MSG={name} says: \r\n{LAST_WORD}=")
                    continue
                fire()
            elif text == "=OTH=R=":
                if hosting:
                    fire()  # both are done: the host, player 1, fires first
            elif fields[0] not in ("PLC", "MSG"):
                say("invalid", text)
    except OSError:
        pass
    say("closed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
