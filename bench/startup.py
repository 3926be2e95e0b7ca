#!/usr/bin/env python3
"""Whole-process figures for keelwar beside a bare Qt 6 window, under Xvfb.

  bench/startup.py [BUILD_DIR] [--runs N] [--idle-seconds S] [--keelwar EXE] [--also EXE]
                   [--audio-driver NAME] [--sound-server {both,none,pulse}] [--list-libraries]

Start-up is exec until the main window has been drawn once (each program leaves at its first
paint when KW_EXIT_WHEN_SHOWN is set); the runs alternate bare, keelwar, bare, ... so that
the machine's load hits both alike. Peak RSS, idle CPU and the shared libraries mapped come
from a normal run of each program, idle for a while (keelwar with its tune playing).

Both programs get a session bus of their own and no accessibility bus: without a session bus
libdbus may start dbus-launch at every launch, and with an accessibility bus up Qt registers
every widget with it.

--also measures another build of keelwar in the same interleaving (an older one, say), and
--audio-driver sets SDL_AUDIODRIVER for every run. The default, "auto", leaves it unset, as a
player's machine has it: keelwar then loads SDL only where it finds somewhere to play, and the
output says whether it did. "dummy" always loads SDL, to measure the sound stack itself.

Every figure is taken twice by default (--sound-server both): on this machine as it is, with
no sound server, and again with a PulseAudio server of the script's own, as on a desktop: a
private user-level server with a null sink, its sockets in a temporary XDG_RUNTIME_DIR, killed
afterwards. "none" or "pulse" takes one case alone. Without pulseaudio installed the second
case is left out, with a word (scripts/deps.sh lists the bench's packages).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def start_xvfb():
    """An Xvfb on a display it picks itself (-displayfd), so that no stale socket is in the way."""
    read_end, write_end = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        proc.kill()
        sys.exit("could not start Xvfb")
    return proc, f":{number}"


def start_session_bus():
    proc = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    address = proc.stdout.readline().strip()
    if not address:
        proc.kill()
        sys.exit("could not start a session bus (dbus-daemon)")
    return proc, address


def start_pulseaudio(folder):
    """A PulseAudio server of its own with a null sink, as a desktop's sound server; returns the
    process and what a client's environment needs to find it, or None where it cannot start."""
    if not shutil.which("pulseaudio"):
        return None, None
    runtime = os.path.join(folder, "run")
    os.makedirs(runtime, mode=0o700)
    server_env = dict(os.environ, XDG_RUNTIME_DIR=runtime,
                      PULSE_RUNTIME_PATH=os.path.join(runtime, "pulse"),
                      PULSE_STATE_PATH=os.path.join(folder, "state"),
                      HOME=folder)  # its cookie and settings stay in the folder too
    for name in ("PULSE_SERVER", "DBUS_SESSION_BUS_ADDRESS", "DISPLAY"):
        server_env.pop(name, None)
    # -n: no default.pa, only the two modules; --system=no lets root run it as a user's server.
    proc = subprocess.Popen(["pulseaudio", "-n", "--daemonize=no", "--system=no",
                             "--exit-idle-time=-1", "--use-pid-file=no", "--disallow-exit",
                             "--log-target=stderr", "--log-level=error",
                             "-L", "module-null-sink",
                             "-L", "module-native-protocol-unix auth-anonymous=1"],
                            env=server_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    socket = os.path.join(runtime, "pulse", "native")
    deadline = time.monotonic() + 10
    while not os.path.exists(socket):
        if proc.poll() is not None or time.monotonic() > deadline:
            proc.kill()
            proc.wait()
            return None, None
        time.sleep(0.05)
    # Found as a desktop's server is found, through the runtime folder; the cookie is the
    # folder's, so that the user's own is neither read nor written.
    client_env = {"XDG_RUNTIME_DIR": runtime, "PULSE_COOKIE": os.path.join(folder, "cookie")}
    return proc, client_env


def run_once(cmd, env, cwd):
    """Wall time of one run, and its own peak RSS in KiB."""
    t0 = time.perf_counter()
    proc = subprocess.Popen(cmd, env=env, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.perf_counter() - t0
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"{cmd[0]} exited with {proc.returncode}")
    return elapsed, usage.ru_maxrss


def proc_cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = os.sysconf("SC_CLK_TCK")
    return (int(fields[11]) + int(fields[12])) / ticks


def proc_hwm_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def proc_libraries(pid):
    """The shared objects mapped into the process, by path."""
    libs = set()
    with open(f"/proc/{pid}/maps") as f:
        for line in f:
            parts = line.split(maxsplit=5)
            if len(parts) == 6 and ".so" in os.path.basename(parts[5]):
                libs.add(parts[5].strip())
    return libs


def idle_figures(programs, env, cwd, seconds):
    """Starts every program at once, lets them idle, and reads CPU, peak RSS and libraries."""
    procs = {name: subprocess.Popen([exe], env=env, cwd=cwd, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL) for name, exe in programs}
    try:
        time.sleep(3.0)
        cpu0 = {name: proc_cpu_seconds(p.pid) for name, p in procs.items()}
        t0 = time.perf_counter()
        time.sleep(seconds)
        t1 = time.perf_counter()
        figures = {}
        for name, p in procs.items():
            if p.poll() is not None:
                sys.exit(f"{name} ended while idling")
            figures[name] = {
                "cpu": (proc_cpu_seconds(p.pid) - cpu0[name]) / (t1 - t0),
                "hwm": proc_hwm_kib(p.pid),
                "libs": proc_libraries(p.pid),
            }
        return figures
    finally:
        for p in procs.values():
            p.terminate()
        for p in procs.values():
            p.wait(timeout=10)


def measure(programs, env, workdir, args, also):
    times = {name: [] for name, _ in programs}
    rss = {name: [] for name, _ in programs}
    for _ in range(args.runs):  # interleaved, so drift hits all alike
        for name, exe in programs:
            elapsed, maxrss = run_once([exe], env, workdir)
            times[name].append(elapsed)
            rss[name].append(maxrss)

    idle_env = dict(env)
    del idle_env["KW_EXIT_WHEN_SHOWN"]
    idle = idle_figures(programs, idle_env, workdir, args.idle_seconds)

    k = statistics.median(times["keelwar"])
    b = statistics.median(times["bare"])
    kh, bh = idle["keelwar"]["hwm"] / 1024, idle["bare"]["hwm"] / 1024
    klibs, blibs = idle["keelwar"]["libs"], idle["bare"]["libs"]
    sdl = any("libSDL2" in os.path.basename(lib) for lib in klibs)
    print(f"runs: {args.runs} interleaved, audio driver {args.audio_driver}: "
          f"{'SDL loaded' if sdl else 'nowhere to play found, SDL not loaded'}")
    print(f"start-up keelwar median: {k * 1000:.1f} ms (min {min(times['keelwar']) * 1000:.1f})")
    print(f"start-up bare Qt window median: {b * 1000:.1f} ms (min {min(times['bare']) * 1000:.1f})")
    print(f"start-up ratio: {k / b:.2f} (target <= 1.25)")
    print(f"peak RSS at the first frame, median: keelwar {statistics.median(rss['keelwar']) / 1024:.1f} MB, "
          f"bare {statistics.median(rss['bare']) / 1024:.1f} MB")
    print(f"peak RSS after {args.idle_seconds:.0f} s idle: keelwar {kh:.1f} MB, bare {bh:.1f} MB, "
          f"difference {kh - bh:+.1f} MB (target <= +6)")
    print(f"idle CPU keelwar: {100 * idle['keelwar']['cpu']:.2f} % of one core (target < 1)")
    print(f"shared libraries mapped: keelwar {len(klibs)}, bare {len(blibs)}, "
          f"only in keelwar {len(klibs - blibs)}")
    if also:
        a = statistics.median(times["also"])
        ah = idle["also"]["hwm"] / 1024
        print(f"also {also}: start-up median {a * 1000:.1f} ms, ratio {a / b:.2f}; peak RSS at the "
              f"first frame {statistics.median(rss['also']) / 1024:.1f} MB, after idling {ah:.1f} MB "
              f"({ah - bh:+.1f}); idle CPU {100 * idle['also']['cpu']:.2f} %; "
              f"shared libraries {len(idle['also']['libs'])}")
    if args.list_libraries:
        for lib in sorted(klibs - blibs):
            print(f"  {lib}")
    sys.stdout.flush()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", "build"))
    ap.add_argument("--runs", type=int, default=21)  # start-up comes in ~50 ms steps under Xvfb
    ap.add_argument("--idle-seconds", type=float, default=10.0)
    ap.add_argument("--keelwar", help="the program to measure (default: BUILD_DIR/keelwar)")
    ap.add_argument("--also", help="another keelwar, measured in the same interleaving")
    ap.add_argument("--audio-driver", default=os.environ.get("SDL_AUDIODRIVER", "auto"))
    ap.add_argument("--sound-server", choices=("both", "none", "pulse"), default="both",
                    help="measure without a sound server, with a PulseAudio one, or both")
    ap.add_argument("--list-libraries", action="store_true",
                    help="also print the shared libraries that only keelwar maps")
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    keelwar = os.path.abspath(args.keelwar) if args.keelwar else os.path.join(build, "keelwar")
    bare = os.path.join(build, "bench", "bare", "bare_window")
    also = os.path.abspath(args.also) if args.also else None
    for exe in (keelwar, bare) + ((also,) if also else ()):
        if not os.access(exe, os.X_OK):
            sys.exit(f"missing {exe}: build first (cmake --build {build})")

    xvfb, display = start_xvfb()
    bus, bus_address = start_session_bus()
    workdir = tempfile.mkdtemp(prefix="kw_startup_")
    try:
        os.symlink(os.path.join(build, "Media"), os.path.join(workdir, "Media"))
        subprocess.run([os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts",
                                     "seed-highscores.sh"), workdir], check=True)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", KW_EXIT_WHEN_SHOWN="1",
                   DBUS_SESSION_BUS_ADDRESS=bus_address, NO_AT_BRIDGE="1", QT_ACCESSIBILITY="0")
        for name in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                     "SDL_AUDIODRIVER"):
            env.pop(name, None)
        if args.audio_driver != "auto":
            env["SDL_AUDIODRIVER"] = args.audio_driver

        programs = [("bare", bare), ("keelwar", keelwar)] + ([("also", also)] if also else [])
        cases = ["none", "pulse"] if args.sound_server == "both" else [args.sound_server]
        for case in cases:
            if case == "none":
                print("== No sound server")
                measure(programs, env, workdir, args, also)
                continue
            folder = tempfile.mkdtemp(prefix="kw_pulse_")
            server, client_env = start_pulseaudio(folder)
            try:
                if not server:
                    print("== With a PulseAudio server: left out, pulseaudio is not installed or "
                          "did not start (scripts/deps.sh, KW_BENCH_PACKAGES)")
                    continue
                print("== With a PulseAudio server (a null sink)")
                measure(programs, dict(env, **client_env), workdir, args, also)
            finally:
                if server:
                    server.kill()
                    server.wait()
                shutil.rmtree(folder, ignore_errors=True)
    finally:
        # Terminated, not killed: Xvfb then removes its socket and lock file.
        xvfb.terminate()
        bus.kill()
        xvfb.wait()
        bus.wait()
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
