"""The private network every test of the real program runs in: only loopback, up, checked before
the program starts; a namespace that leads anywhere else is refused, and without root the test
skips instead of running in the machine's own network.
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kwdriver as kd  # noqa: E402

WRAPPER = kd.PRIVATE_NETWORK
# Taken from the 192.0.2.0/24 block kept for documentation: no machine answers there.
OUTSIDE = "192.0.2.1"


def run(argv, **kw):
    return subprocess.run(argv, capture_output=True, text=True, timeout=60, **kw)


def expect(what, condition, detail=""):
    if not condition:
        raise AssertionError(f"{what}{': ' + str(detail) if detail else ''}")


def inside_sees_only_loopback():
    probe = ("ip -o link show; echo marker=$KW_PRIVATE_NETWORK; "
             f"ip route get {OUTSIDE} && echo reached; true")
    out = run([WRAPPER, "sh", "-c", probe])
    expect("the command runs", out.returncode == 0, out.stderr)
    links = [line for line in out.stdout.splitlines() if line[:1].isdigit()]
    expect("one link, loopback, up", len(links) == 1 and ": lo:" in links[0]
           and ",UP" in links[0], out.stdout)
    expect("the command knows it is inside", "marker=1" in out.stdout, out.stdout)
    expect("no route leads off the machine", "reached" not in out.stdout, out.stdout)


def a_way_out_is_refused():
    # A namespace of our own with a veth pair and a default route through it, as a machine's
    # own network has: the check must name them and fail, and the command must not run.
    script = ("ip link set lo up && ip link add kwout type veth peer name kwpeer && "
              "ip addr add 198.51.100.2/24 dev kwout && ip link set kwout up && "
              "ip link set kwpeer up && ip route add default via 198.51.100.1 && "
              f"{WRAPPER} --check")
    out = run(["unshare", "-n", "sh", "-c", script])
    expect("the check fails", out.returncode == 1, out.stdout + out.stderr)
    expect("it names the link", "kwout" in out.stderr, out.stderr)
    expect("it names the default route", "default via 198.51.100.1" in out.stderr, out.stderr)
    out = run(["unshare", "-n", "sh", "-c", f"ip link set lo up && {WRAPPER} --check"])
    expect("loopback alone passes", out.returncode == 0, out.stderr)


def without_root_it_skips():
    if shutil.which("setpriv") is None:
        print("  (setpriv missing: the case without root is not tried)")
        return
    folder = tempfile.mkdtemp(prefix="kw_private_")
    os.chmod(folder, 0o777)
    touched = os.path.join(folder, "ran")
    try:
        out = run(["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                   WRAPPER, "touch", touched])
        expect("the skip code", out.returncode == kd.SKIP, (out.returncode, out.stdout))
        expect("it says why", "needs root" in out.stdout, out.stdout)
        expect("the command did not run", not os.path.exists(touched))
    finally:
        shutil.rmtree(folder, True)


def the_e2e_harness_enters_it():
    # A test script's first call puts it in the private network, before the display starts.
    script = ("import sys, subprocess\nsys.path.insert(0, %r)\nimport kwdriver as kd\n"
              "kd.run_in_own_session()\n"
              "print(subprocess.run(['ip', '-o', 'link', 'show'], capture_output=True,"
              " text=True).stdout)\n") % os.path.dirname(os.path.abspath(__file__))
    with tempfile.NamedTemporaryFile("w", suffix=".py") as file:
        file.write(script)
        file.flush()
        out = run([sys.executable, file.name])
    if out.returncode == kd.SKIP:
        print("  (the e2e tools are missing: the harness case is not tried)")
        return
    expect("the script runs", out.returncode == 0, out.stderr)
    links = [line for line in out.stdout.splitlines() if line[:1].isdigit()]
    expect("the script sees loopback alone", len(links) == 1 and ": lo:" in links[0], out.stdout)


CASES = [inside_sees_only_loopback, a_way_out_is_refused, without_root_it_skips,
         the_e2e_harness_enters_it]


def main():
    if os.geteuid() != 0:
        print("SKIPPED: making network namespaces needs root", flush=True)
        return kd.SKIP
    failed = 0
    for case in CASES:
        try:
            case()
        except Exception as error:  # noqa: BLE001 - each case reports the same way
            failed += 1
            print(f"FAILED: {case.__name__}: {error}", flush=True)
            continue
        print(f"PASSED: {case.__name__}", flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
