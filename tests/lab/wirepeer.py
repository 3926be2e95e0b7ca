"""A scripted joiner that speaks Keel War's wire protocol (docs/protocol.md), for a friend on
a machine with no display: it connects, sends its name and its whole fleet at once, and answers
each shot of the host with one of its own. It fires at cells in a fixed order, from the
bottom-right corner, so it never sinks a whole fleet before the host has fired 17 times.

    wirepeer.py ADDRESS NAME

Prints one line per event, for the test to read: "connected", "failed ERROR", "name NAME",
"shot C R" for each shot received, "invalid TEXT", "closed".
"""
import socket
import struct
import sys

PORT = 7543
# (wire code, c1, r1, c2, r2): the fleet this peer places, a ship on each even row.
FLEET = [(1, 0, 0, 4, 0), (3, 0, 2, 3, 2), (2, 0, 4, 2, 4), (4, 0, 6, 2, 6), (5, 0, 8, 1, 8)]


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
            if len(buffer) < 4 + length:
                break
            yield buffer[4:4 + length].decode(errors="replace")
            buffer = buffer[4 + length:]


def main(address, name):
    try:
        sock = socket.create_connection((address, PORT), timeout=10)
    except OSError as error:
        say("failed", error)
        return 1
    sock.settimeout(None)
    say("connected")
    send(sock, f"=OTH=N={name}=")
    for code, c1, r1, c2, r2 in FLEET:
        send(sock, f"=PLC=1={code}={c1}={r1}={c2}={r2}=")
    send(sock, "=OTH=R=")
    targets = [(c, r) for r in range(9, -1, -1) for c in range(9, -1, -1)]
    afloat = fleet_cells()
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
                    continue
                column, row = targets.pop(0)
                send(sock, f"=MOV=1={column}={row}=")
            elif fields[0] not in ("PLC", "MSG") and text != "=OTH=R=":
                say("invalid", text)
    except OSError:
        pass
    say("closed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
