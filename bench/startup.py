#!/usr/bin/env python3
"""Whole-process figures for keelwar beside a bare Qt 6 window, under Xvfb.

  bench/startup.py [BUILD_DIR] [--runs N]

Start-up is exec until the main window has been drawn once (each program leaves at its first
paint when KW_EXIT_WHEN_SHOWN is set). Peak RSS and idle CPU come from a normal run of keelwar,
idle for a while with its tune playing. Medians over the runs are printed, with the ratio.
"""
import argparse
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def start_xvfb():
    for display in range(90, 140):
        if os.path.exists(f"/tmp/.X11-unix/X{display}"):
            continue
        proc = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display}"):
                return proc, f":{display}"
            time.sleep(0.05)
        proc.kill()
    sys.exit("could not start Xvfb")


def run_once(cmd, env, cwd):
    before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    t0 = time.perf_counter()
    subprocess.run(cmd, env=env, cwd=cwd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=60)
    elapsed = time.perf_counter() - t0
    return elapsed, before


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


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", "build"))
    ap.add_argument("--runs", type=int, default=21)  # start-up comes in ~50 ms steps under Xvfb
    ap.add_argument("--idle-seconds", type=float, default=10.0)
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    keelwar = os.path.join(build, "keelwar")
    bare = os.path.join(build, "bench", "bare", "bare_window")
    for exe in (keelwar, bare):
        if not os.access(exe, os.X_OK):
            sys.exit(f"missing {exe}: build first (cmake --build {build})")

    xvfb, display = start_xvfb()
    workdir = tempfile.mkdtemp(prefix="kw_startup_")
    try:
        os.symlink(os.path.join(build, "Media"), os.path.join(workdir, "Media"))
        subprocess.run([os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts",
                                     "seed-highscores.sh"), workdir], check=True)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", KW_EXIT_WHEN_SHOWN="1")
        env.setdefault("SDL_AUDIODRIVER", "dummy")

        times = {"keelwar": [], "bare": []}
        for _ in range(args.runs):  # interleaved, so drift hits both alike
            for name, exe in (("bare", bare), ("keelwar", keelwar)):
                times[name].append(run_once([exe], env, workdir)[0])

        idle_env = dict(env)
        del idle_env["KW_EXIT_WHEN_SHOWN"]
        game = subprocess.Popen([keelwar], env=idle_env, cwd=workdir, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        time.sleep(3.0)
        cpu0, t0 = proc_cpu_seconds(game.pid), time.perf_counter()
        time.sleep(args.idle_seconds)
        cpu1, t1 = proc_cpu_seconds(game.pid), time.perf_counter()
        hwm = proc_hwm_kib(game.pid)
        game.terminate()
        game.wait(timeout=10)

        k = statistics.median(times["keelwar"])
        b = statistics.median(times["bare"])
        print(f"runs: {args.runs}")
        print(f"start-up keelwar median: {k * 1000:.1f} ms")
        print(f"start-up bare Qt window median: {b * 1000:.1f} ms")
        print(f"start-up ratio: {k / b:.2f} (target <= 1.5)")
        print(f"peak RSS keelwar: {hwm / 1024:.1f} MB (target < 40)")
        print(f"idle CPU keelwar: {100 * (cpu1 - cpu0) / (t1 - t0):.2f} % of one core (target < 2)")
    finally:
        xvfb.kill()
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
