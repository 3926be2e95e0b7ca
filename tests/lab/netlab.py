"""A home network in network namespaces on this machine: a router doing NAT with a real
miniupnpd (UPnP IGD and NAT-PMP, secure mode), two LAN machines each with its own avahi-daemon
and system D-Bus, and a machine across the internet.

    lan1 (eth0 192.168.77.10) --+
                                +-- br0 192.168.77.1 [router] wan0 11.77.0.1 -- wan (eth0 11.77.0.2)
    lan2 (eth0 192.168.77.20) --+

Nothing is added to the machine's own network namespace: every link is made inside the
namespaces, every daemon runs inside one, every name starts with "kwlab<pid>-", and all of it is
removed on exit. Leftovers of a run that was killed are removed when the next one starts.

Variants of the router:
  good           forwards; miniupnpd maps what a LAN machine asks for itself
  cannot-forward the WAN is in 100.64/10 (carrier-grade NAT): the IGD reports "not connected"
  refusal        secure mode, and lan2 has already mapped the game port to itself: a request of
                 lan1 for the same external port is refused (UPnP 718, NAT-PMP "refused")
  no-router      NAT as in good, but no miniupnpd at all

Lab.restart_router() restarts the router in the middle of a test as a home router restarts:
its mappings and the connections it tracked are gone, and it comes back a few seconds later.

Run alone: python3 tests/lab/netlab.py shell [VARIANT]  (root) opens a shell with the lab up,
printing how to enter each namespace; the lab goes away when the shell ends.
"""
import contextlib
import re
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import ctypes

PREFIX = "kwlab"
GAME_PORT = 7543
FAIR_PORT = 7544  # where two Keel War programs meet privately; mapped along with GAME_PORT
SKIP = 77

LAN_NET = "192.168.77"
LAN_ROUTER = f"{LAN_NET}.1"
LAN_ADDRESS = {"lan1": f"{LAN_NET}.10", "lan2": f"{LAN_NET}.20"}
WAN_NETS = {"good": "11.77.0", "refusal": "11.77.0", "no-router": "11.77.0",
            "cannot-forward": "100.64.77"}
VARIANTS = tuple(WAN_NETS)
NFT_TABLE = "kwlab"
# A chain of the lab's own, used only to see that nft monitor listens.
PROBE_CHAIN = "monitor_probe"

TOOLS = ("ip", "nft", "miniupnpd", "avahi-daemon", "dbus-daemon", "upnpc", "natpmpc",
         "avahi-browse", "avahi-publish", "mount", "conntrack")


class LabError(RuntimeError):
    pass


def missing():
    """Why the lab cannot run here, or None."""
    if os.geteuid() != 0:
        return "the lab needs root (network namespaces, nftables, daemons)"
    absent = [t for t in TOOLS if shutil.which(t) is None]
    if absent:
        return "missing " + ", ".join(absent)
    name = f"{PREFIX}{os.getpid()}-probe"
    probe = subprocess.run(["ip", "netns", "add", name], capture_output=True, text=True)
    if probe.returncode != 0:
        return "cannot make a network namespace: " + probe.stderr.strip()
    subprocess.run(["ip", "netns", "del", name], capture_output=True)
    return None


def skip_unless_possible():
    why = missing()
    if why:
        print(f"SKIPPED: {why}", flush=True)
        sys.exit(SKIP)


def _die_with_parent():
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


def _pid_alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    except PermissionError:
        return True
    return True


def _owner(name):
    """The pid in a lab name "kwlab<pid>-...", or None."""
    rest = name[len(PREFIX):]
    digits = rest.split("-", 1)[0]
    return int(digits) if name.startswith(PREFIX) and digits.isdigit() else None


def remove_leftovers():
    """Removes namespaces and folders of lab runs whose process is gone."""
    listing = subprocess.run(["ip", "netns", "list"], capture_output=True, text=True).stdout
    for line in listing.splitlines():
        name = line.split()[0] if line.split() else ""
        owner = _owner(name)
        if owner is None or _pid_alive(owner):
            continue
        pids = subprocess.run(["ip", "netns", "pids", name], capture_output=True,
                              text=True).stdout.split()
        for pid in pids:  # daemons of that dead run, still inside its namespace
            with contextlib.suppress(ProcessLookupError, ValueError):
                os.kill(int(pid), signal.SIGKILL)
        subprocess.run(["ip", "netns", "del", name], capture_output=True)
    tmp = tempfile.gettempdir()
    for entry in os.listdir(tmp):
        owner = _owner(entry)
        if owner is not None and not _pid_alive(owner):
            shutil.rmtree(os.path.join(tmp, entry), ignore_errors=True)


def wait_for(what, predicate, timeout=20.0, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise LabError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class Lab:
    def __init__(self, variant="good"):
        if variant not in VARIANTS:
            raise ValueError(f"unknown variant {variant!r}; one of {', '.join(VARIANTS)}")
        self.variant = variant
        self.tag = f"{PREFIX}{os.getpid()}"
        self.ns = {role: f"{self.tag}-{role}" for role in ("router", "lan1", "lan2", "wan")}
        wan = WAN_NETS[variant]
        self.external = f"{wan}.1"  # the router's WAN address
        self.wan_address = f"{wan}.2"
        self.address = dict(LAN_ADDRESS, router=LAN_ROUTER, wan=self.wan_address)
        self.dir = None
        self.procs = {}  # name -> (Popen, log file)
        self.made = []  # namespaces made, in order

    # ---- running things in a namespace -------------------------------------------------
    def prefix(self, role):
        return ["ip", "netns", "exec", self.ns[role]]

    def env(self, role, extra=None):
        """The environment of a process in a namespace: a LAN machine's own system bus."""
        env = dict(os.environ)
        env.pop("DBUS_SYSTEM_BUS_ADDRESS", None)
        if role in LAN_ADDRESS:
            env["DBUS_SYSTEM_BUS_ADDRESS"] = self.system_bus(role)
        env.update(extra or {})
        return env

    def system_bus(self, role):
        return f"unix:path={self.path(role, 'system_bus_socket')}"

    def run(self, role, argv, check=True, timeout=30, **kw):
        result = subprocess.run(self.prefix(role) + list(argv), env=self.env(role),
                                capture_output=True, text=True, timeout=timeout, **kw)
        if check and result.returncode != 0:
            raise LabError(f"{role}: {' '.join(argv)} exited {result.returncode}: "
                           f"{result.stderr.strip() or result.stdout.strip()}")
        return result

    def popen(self, role, argv, name, env=None, **kw):
        log = open(self.path(None, f"{name}.log"), "wb")
        proc = subprocess.Popen(self.prefix(role) + list(argv), env=env or self.env(role),
                                stdout=log, stderr=subprocess.STDOUT, preexec_fn=_die_with_parent,
                                **kw)
        self.procs[name] = (proc, log)
        return proc

    def path(self, role, name):
        folder = self.dir if role is None else os.path.join(self.dir, role)
        return os.path.join(folder, name)

    def log(self, name):
        with open(self.path(None, f"{name}.log"), "rb") as f:
            return f.read().decode(errors="replace")

    def stop(self, name):
        proc, log = self.procs.pop(name, (None, None))
        if proc is None:
            return
        if proc.poll() is None:
            proc.terminate()
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
        log.close()

    def _ip(self, role, *args):
        subprocess.run(["ip", "-n", self.ns[role], *args], check=True, capture_output=True)

    def _sysctl(self, role, setting):
        self.run(role, ["sysctl", "-q", "-w", setting])

    # ---- up and down -------------------------------------------------------------------
    def __enter__(self):
        # A test stopped by its time-out still takes the lab down on the way out.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
        try:
            self.up()
        except BaseException:
            self.down()
            raise
        return self

    def __exit__(self, *exc):
        self.down()
        return False

    def up(self):
        remove_leftovers()
        self.dir = tempfile.mkdtemp(prefix=f"{self.tag}-")
        for role in ("lan1", "lan2"):
            os.makedirs(os.path.join(self.dir, role, "run"))
        for role, name in self.ns.items():
            subprocess.run(["ip", "netns", "add", name], check=True, capture_output=True)
            self.made.append(name)
            self._ip(role, "link", "set", "lo", "up")
        self._links()
        self._firewall()
        for role in ("lan1", "lan2"):
            self._system_bus(role)
            self._avahi(role)
        if self.variant != "no-router":
            self._miniupnpd()
        if self.variant == "refusal":
            self._hold_port_for_lan2()
        for role in ("lan1", "lan2"):
            wait_for(f"avahi-daemon in {role}",
                     lambda: "Server startup complete" in self.log(f"avahi-{role}"))

    def down(self):
        for name in list(self.procs):
            self.stop(name)
        for name in reversed(self.made):
            pids = subprocess.run(["ip", "netns", "pids", name], capture_output=True,
                                  text=True).stdout.split()
            for pid in pids:  # anything a test left inside, e.g. a peer
                with contextlib.suppress(ProcessLookupError, ValueError):
                    os.kill(int(pid), signal.SIGKILL)
            subprocess.run(["ip", "netns", "del", name], capture_output=True)
        self.made = []
        if self.dir:
            shutil.rmtree(self.dir, ignore_errors=True)
            self.dir = None

    def _links(self):
        self._ip("router", "link", "add", "br0", "type", "bridge", "mcast_snooping", "0")
        self._ip("router", "addr", "add", f"{LAN_ROUTER}/24", "dev", "br0")
        self._ip("router", "link", "set", "br0", "up")
        for role, port in (("lan1", "l1"), ("lan2", "l2")):
            self._ip("router", "link", "add", port, "type", "veth", "peer", "name", "eth0",
                     "netns", self.ns[role])
            self._ip("router", "link", "set", port, "master", "br0", "up")
            self._ip(role, "addr", "add", f"{self.address[role]}/24", "dev", "eth0")
            self._ip(role, "link", "set", "eth0", "up")
            # SSDP and NAT-PMP find the router through the default route.
            self._ip(role, "route", "add", "default", "via", LAN_ROUTER)
        self._ip("router", "link", "add", "wan0", "type", "veth", "peer", "name", "eth0",
                 "netns", self.ns["wan"])
        self._ip("router", "addr", "add", f"{self.external}/24", "dev", "wan0")
        self._ip("router", "link", "set", "wan0", "up")
        self._ip("wan", "addr", "add", f"{self.wan_address}/24", "dev", "eth0")
        self._ip("wan", "link", "set", "eth0", "up")
        self._sysctl("router", "net.ipv4.ip_forward=1")
        if os.path.exists("/proc/sys/net/bridge/bridge-nf-call-iptables"):
            # With br_netfilter loaded, LAN to LAN frames would cross the forward chain.
            self._sysctl("router", "net.bridge.bridge-nf-call-iptables=0")
            self._sysctl("router", "net.bridge.bridge-nf-call-ip6tables=0")

    def _firewall(self):
        # miniupnpd only adds rules to chains that already exist: these are its chains, in the
        # table it is told to use, hooked in where a router's own rules would jump to them.
        rules = f"""
table inet {NFT_TABLE} {{
  chain forward {{
    type filter hook forward priority 0; policy drop;
    ct state established,related accept
    ct state invalid drop
    iifname "br0" oifname "wan0" accept
    jump miniupnpd
  }}
  chain miniupnpd {{
  }}
  chain prerouting {{
    type nat hook prerouting priority -100; policy accept;
    jump prerouting_miniupnpd
  }}
  chain postrouting {{
    type nat hook postrouting priority 100; policy accept;
    jump postrouting_miniupnpd
    oifname "wan0" masquerade
  }}
  chain prerouting_miniupnpd {{
  }}
  chain postrouting_miniupnpd {{
  }}
}}
"""
        path = self.path(None, "router.nft")
        with open(path, "w") as f:
            f.write(rules)
        self.run("router", ["nft", "-f", path])
        # A connection the router did not see start is not taken up midway, so a restart cuts
        # every connection through it, whichever end sends first afterwards.
        self._sysctl("router", "net.netfilter.nf_conntrack_tcp_loose=0")

    def _system_bus(self, role):
        socket_path = self.path(role, "system_bus_socket")
        config = self.path(role, "system-bus.conf")
        with open(config, "w") as f:
            f.write(f"""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path={socket_path}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
""")
        self.popen(role, ["dbus-daemon", f"--config-file={config}", "--nofork", "--nopidfile"],
                   f"dbus-{role}")
        wait_for(f"the system bus of {role}", lambda: os.path.exists(socket_path))

    def _avahi(self, role):
        config = self.path(role, "avahi-daemon.conf")
        with open(config, "w") as f:
            f.write(f"""[server]
host-name={self.tag}-{role}
use-ipv4=yes
use-ipv6=yes
allow-interfaces=eth0
enable-dbus=yes
ratelimit-interval-usec=1000000
ratelimit-burst=1000
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
""")
        # avahi-daemon keeps its socket and pid file in /run/avahi-daemon: this instance gets a
        # /run of its own, inside the mount namespace that "ip netns exec" makes for it.
        run = self.path(role, "run")
        script = 'mount --bind "$0" /run && exec avahi-daemon -f "$1" --no-drop-root --no-chroot --no-rlimits'
        self.popen(role, ["sh", "-c", script, run, config], f"avahi-{role}")

    def _miniupnpd(self):
        config = self.path(None, "miniupnpd.conf")
        with open(config, "w") as f:
            f.write(f"""ext_ifname=wan0
listening_ip=br0
http_port=5000
ipv6_disable=yes
enable_upnp=yes
enable_natpmp=yes
secure_mode=yes
system_uptime=no
notify_interval=60
clean_ruleset_interval=600
min_lifetime=120
max_lifetime=86400
lease_file={self.path(None, 'upnp.leases')}
uuid=4b1a7f0e-6e6f-4b9a-9c41-6b7765656c77
upnp_table_name={NFT_TABLE}
upnp_nat_table_name={NFT_TABLE}
upnp_forward_chain=miniupnpd
upnp_nat_chain=prerouting_miniupnpd
upnp_nat_postrouting_chain=postrouting_miniupnpd
allow 1024-65535 {LAN_NET}.0/24 1024-65535
deny 0-65535 0.0.0.0/0 0-65535
""")
        self.popen("router", ["miniupnpd", "-f", config, "-d", "-P",
                              self.path(None, "miniupnpd.pid")], "miniupnpd")
        wait_for("miniupnpd to listen", lambda: "Listening for NAT-PMP" in self.log("miniupnpd"))

    def _hold_port_for_lan2(self):
        """lan2 maps the game port to itself, as another game in the house would. In secure
        mode miniupnpd then refuses the same external port to lan1."""
        self.upnpc("lan2", "-e", "Keel War lan2", "-a", self.address["lan2"], str(GAME_PORT),
                   str(GAME_PORT), "TCP", "3600")
        if (GAME_PORT, self.address["lan2"], GAME_PORT) not in self.mappings():
            raise LabError(f"lan2's mapping is not on the router: {self.mappings()}")

    ROOT_DESC = f"http://{LAN_ROUTER}:5000/rootDesc.xml"

    def upnpc(self, role, *args, check=True):
        """upnpc in a namespace, told the router's description URL (no SSDP wait)."""
        return self.run(role, ["upnpc", "-u", self.ROOT_DESC, *args], check=check)

    # ---- what the router holds ---------------------------------------------------------
    def mappings(self):
        """The router's port forwards as (external port, internal address, internal port),
        read from its nftables rules."""
        out = self.run("router", ["nft", "list", "chain", "inet", NFT_TABLE,
                                  "prerouting_miniupnpd"]).stdout
        return [m for m in map(_forward, out.splitlines()) if m]

    @contextlib.contextmanager
    def watch_mappings(self):
        """Yields a list that gets (time.monotonic(), mapping) for each port forward added on
        the router from now on, as nft reports it: a mapping that lives for a moment only is
        seen too."""
        added = []
        listening = threading.Event()
        # Line by line, so that each time is that of the rule.
        proc = subprocess.Popen(self.prefix("router") + ["stdbuf", "-oL", "nft", "monitor",
                                                         "rules"],
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                preexec_fn=_die_with_parent)

        def read():
            for line in proc.stdout:
                if PROBE_CHAIN in line:
                    listening.set()
                    continue
                words = line.split()
                if words[:5] == ["add", "rule", "inet", NFT_TABLE, "prerouting_miniupnpd"]:
                    mapping = _forward(line)
                    if mapping:
                        added.append((time.monotonic(), mapping))

        reader = threading.Thread(target=read, daemon=True)
        reader.start()
        try:
            self._await_monitor(listening)
            yield added
        finally:
            proc.terminate()
            proc.wait()
            reader.join(timeout=5)

    def _await_monitor(self, listening, timeout=10.0):
        """nft monitor misses what happens before it has joined netlink, and it does not say
        when that is: rules go into a chain of our own until it reports one."""
        chain = ["inet", NFT_TABLE, PROBE_CHAIN]
        self.run("router", ["nft", "add", "chain", *chain])
        try:
            deadline = time.monotonic() + timeout
            while not listening.wait(0.1):
                if time.monotonic() > deadline:
                    raise LabError(f"nft monitor reported nothing in {timeout:.0f} s")
                self.run("router", ["nft", "add", "rule", *chain, "counter"])
        finally:
            self.run("router", ["nft", "flush", "chain", *chain])
            self.run("router", ["nft", "delete", "chain", *chain])

    # ---- a restart -----------------------------------------------------------------------
    def restart_router(self, down_for=4.0, meanwhile=None):
        """The router restarts as a home router does: miniupnpd stops and its mappings go with
        the lease file, the links go down and the connections the router tracked are
        forgotten; after down_for seconds the links come up and miniupnpd starts anew, with
        nothing mapped. meanwhile, if given, is called over and over while the router is off,
        so that a test sees what happens then. Returns the time (time.monotonic()) the links
        were up again."""
        self.stop("miniupnpd")
        with contextlib.suppress(FileNotFoundError):
            os.remove(self.path(None, "upnp.leases"))
        # A restarted router's firewall holds only its own rules again.
        for chain in ("miniupnpd", "prerouting_miniupnpd", "postrouting_miniupnpd"):
            self.run("router", ["nft", "flush", "chain", "inet", NFT_TABLE, chain])
        os.replace(self.path(None, "miniupnpd.log"), self.path(None, "miniupnpd-first.log"))
        for link in ("br0", "wan0"):
            self._ip("router", "link", "set", link, "down")
        self.run("router", ["conntrack", "-F"])
        back_at = time.monotonic() + down_for
        try:
            while time.monotonic() < back_at:  # the router is off
                if meanwhile:
                    meanwhile()
                time.sleep(min(0.05, max(0.0, back_at - time.monotonic())))
        finally:
            for link in ("br0", "wan0"):
                self._ip("router", "link", "set", link, "up")
            came_up = time.monotonic()
            self._miniupnpd()
        return came_up

    def connect(self, role, address, port, timeout=3.0):
        """True when a TCP connection from a namespace to address:port is accepted."""
        code = ("import socket,sys\n"
                "s=socket.create_connection((sys.argv[1],int(sys.argv[2])),float(sys.argv[3]))\n")
        return self.run(role, [sys.executable, "-c", code, address, str(port), str(timeout)],
                        check=False, timeout=timeout + 10).returncode == 0


def _forward(line):
    """The port forward of a line of nft's listing or monitor, or None."""
    words = line.split()
    if "dnat" not in words or "dport" not in words:
        return None
    eport = int(words[words.index("dport") + 1])
    host, _, port = words[-1].rpartition(":")
    return (eport, host, int(port))


def unescape(text):
    """avahi-browse -p writes some characters of a name as a backslash and three decimals."""
    return re.sub(r"\\(\d{3})", lambda m: chr(int(m.group(1))), text)


def browse(lab, role, service="_keelwar._tcp"):
    """The resolved entries that avahi-browse -rtp finds from a LAN machine, each as its
    fields (interface, protocol, name, type, domain, host, address, port, txt) after the "="."""
    out = lab.run(role, ["avahi-browse", "-rtp", service]).stdout
    return [[unescape(f) for f in line.split(";")[1:]] for line in out.splitlines()
            if line.startswith("=;")]


@contextlib.contextmanager
def listener(lab, role, port=GAME_PORT):
    """A TCP listener in a namespace that accepts and closes connections, for probing whether
    the router forwards a port."""
    code = ("import socket,sys\n"
            "s=socket.socket(socket.AF_INET6)\n"
            "s.setsockopt(socket.SOL_SOCKET,socket.SO_REUSEADDR,1)\n"
            "s.setsockopt(socket.IPPROTO_IPV6,socket.IPV6_V6ONLY,0)\n"
            "s.bind(('::',int(sys.argv[1])));s.listen(8)\n"
            "print('listening',flush=True)\n"
            "while True:\n c,_=s.accept();c.close()\n")
    name = f"listener-{role}-{port}"
    proc = lab.popen(role, [sys.executable, "-c", code, str(port)], name)
    try:
        wait_for(f"the listener in {role}", lambda: proc.poll() is not None
                 or "listening" in lab.log(name))
        if proc.poll() is not None:
            raise LabError(f"the listener in {role} ended: {lab.log(name)}")
        yield proc
    finally:
        lab.stop(name)


def main(argv):
    if len(argv) < 2 or argv[1] not in ("shell", "check"):
        print(__doc__)
        return 2
    why = missing()
    if why:
        print(f"The lab cannot run here: {why}")
        return SKIP
    if argv[1] == "check":
        print("The lab can run here.")
        return 0
    variant = argv[2] if len(argv) > 2 else "good"
    with Lab(variant) as lab:
        print(f"Lab '{variant}' is up in {lab.dir}. Enter a machine with:")
        for role, name in lab.ns.items():
            extra = (f"env DBUS_SYSTEM_BUS_ADDRESS={lab.system_bus(role)} "
                     if role in LAN_ADDRESS else "")
            print(f"  {role:6} {lab.address[role]:15} ip netns exec {name} {extra}bash")
        subprocess.run([os.environ.get("SHELL", "bash")], env=dict(os.environ, KW_LAB=lab.dir))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
