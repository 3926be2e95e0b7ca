"""Drives the real keelwar program the way a player does: real X input with xdotool, and the
widgets found by their accessible names over AT-SPI.

Each Game runs one keelwar process in its own working folder on the given X display. The
caller provides the X server and the D-Bus session (see run_e2e.sh).
"""
import os
import shutil
import subprocess
import tempfile
import time

import pyatspi

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


class E2EError(AssertionError):
    pass


def wait_for(what, predicate, timeout=30.0, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise E2EError(f"timed out waiting for {what}")
        time.sleep(interval)


def walk(acc):
    yield acc
    try:
        count = acc.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = acc.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield from walk(child)


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


class Game:
    def __init__(self, build, display, workdir=None, name="keelwar", env=None):
        self.build = build
        self.display = display
        self.own_workdir = workdir is None
        self.workdir = workdir or tempfile.mkdtemp(prefix="kw_e2e_")
        media = os.path.join(self.workdir, "Media")
        if not os.path.lexists(media):
            os.symlink(os.path.join(build, "Media"), media)
        self.env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SDL_AUDIODRIVER="dummy")
        if env:
            self.env.update(env)
        self.proc = None
        self.app = None

    # ---- process -------------------------------------------------------------------------
    def seed_highscores(self):
        subprocess.run([os.path.join(ROOT, "scripts", "seed-highscores.sh"), self.workdir], check=True)

    def start(self):
        self.proc = subprocess.Popen([os.path.join(self.build, "keelwar")], cwd=self.workdir,
                                     env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        pid = self.proc.pid

        def find_app():
            desk = pyatspi.Registry.getDesktop(0)
            for i in range(desk.childCount):
                app = desk.getChildAtIndex(i)
                try:
                    if app is not None and app.get_process_id() == pid:
                        return app
                except Exception:
                    pass
            return None

        self.app = wait_for("keelwar on the accessibility bus", find_app)
        self.window("Keel War")
        return self

    def wait_exit(self, timeout=20):
        return self.proc.wait(timeout=timeout)

    def kill(self):
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()

    def cleanup(self):
        self.kill()
        if self.own_workdir:
            shutil.rmtree(self.workdir, ignore_errors=True)

    # ---- finding -------------------------------------------------------------------------
    def find(self, name, role=None, root=None, visible=True):
        for acc in walk(root or self.app):
            try:
                if acc.name != name:
                    continue
                if role and acc.getRoleName() != role:
                    continue
            except Exception:
                continue
            if visible and not showing(acc):
                continue
            return acc
        return None

    def wait(self, name, role=None, timeout=30.0):
        return wait_for(f"'{name}'", lambda: self.find(name, role), timeout)

    def window(self, title, timeout=30.0):
        def top():
            for i in range(self.app.childCount):
                w = self.app.getChildAtIndex(i)
                if w is not None and w.name == title and showing(w):
                    return w
            return None
        return wait_for(f"window '{title}'", top, timeout)

    def windows(self):
        out = []
        for i in range(self.app.childCount):
            w = self.app.getChildAtIndex(i)
            if w is not None and showing(w):
                out.append(w.name)
        return out

    def status(self):
        acc = self.find_status_bar()
        return acc.name if acc else None

    def find_status_bar(self):
        main = self.window("Keel War")
        for acc in walk(main):
            try:
                if acc.getRoleName() == "status bar":
                    return acc
            except Exception:
                pass
        return None

    def wait_status(self, predicate, timeout=30.0):
        return wait_for("status text", lambda: (lambda s: s if s is not None and predicate(s) else None)(
            self.status()), timeout)

    # ---- input ---------------------------------------------------------------------------
    def xdo(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def centre(self, acc):
        ext = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return ext.x + ext.width // 2, ext.y + ext.height // 2, ext

    def click(self, acc, dx=None, dy=None, button=1):
        x, y, ext = self.centre(acc)
        if dx is not None:
            x, y = ext.x + dx, ext.y + dy
        self.xdo("mousemove", "--sync", str(x), str(y))
        self.xdo("click", str(button))

    def click_name(self, name, role=None):
        self.click(self.wait(name, role))

    def key(self, *keys):
        self.xdo("key", "--clearmodifiers", *keys)

    def type(self, text):
        self.xdo("type", "--delay", "5", text)

    def click_cell(self, grid_name, column, row, button=1):
        grid = self.wait(grid_name)
        # Cells are 23 px with a 1 px line after each, inside a 1 px frame.
        self.click(grid, 1 + 24 * column + 11, 1 + 24 * row + 11, button)
