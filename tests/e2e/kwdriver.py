"""Drives the real keelwar program the way a player does: real X input with xdotool, and the
widgets found by their accessible names over AT-SPI.

A test script calls run_in_own_session() first: it re-runs the script in a network namespace
with only loopback, so that no packet leaves the machine, and there inside its own D-Bus
session, where the accessibility registry is started on demand. XServer starts an Xvfb on a
free display; each Game runs one keelwar process on it in its own working folder.

Clicks always go through xdotool at a control's screen extents: an AT-SPI action that opens a
modal box would not return until the box is closed.
"""
import argparse
import atexit
import contextlib
import ctypes
import importlib.util
import os
import re
import resource
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# An IGD description on a loopback port where nothing listens.
NOWHERE_IGD_URL = "http://127.0.0.1:1/rootDesc.xml"

HERE = os.path.dirname(os.path.realpath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SKIP = 77  # CTest's SKIP_RETURN_CODE for these tests
PRIVATE_NETWORK = os.path.join(ROOT, "tests", "in-private-network.sh")

HIGHSCORE = "highscore.txt.txt"
FLEET_CELLS = 17  # cells of the five ships: 5, 4, 3, 3 and 2

# Cells are 23 px with a 1 px line after each, inside a 1 px frame.
CELL_PITCH = 24
CELL_SIZE = 23
GRID_FRAME = 1

pyatspi = None  # imported once the script runs on its own session bus


class E2EError(AssertionError):
    pass


# ---- session ------------------------------------------------------------------------------

def run_in_own_session(private_network=True):
    """Re-executes the calling script in a network namespace of its own with only loopback
    (tests/in-private-network.sh), then under dbus-run-session, or exits with SKIP when a tool
    the tests need is missing or no such namespace can be made. The lab passes
    private_network=False: it puts each program into a namespace of the lab's own network."""
    global pyatspi
    if private_network and os.environ.get("KW_PRIVATE_NETWORK") != "1":
        sys.stdout.flush()
        os.execv(PRIVATE_NETWORK, [PRIVATE_NETWORK, sys.executable, *sys.argv])
    if os.environ.get("KW_E2E_SESSION") != "1":
        missing = [t for t in ("dbus-run-session", "Xvfb", "xdotool", "import", "xprop")
                   if shutil.which(t) is None]
        if importlib.util.find_spec("pyatspi") is None:
            missing.append("pyatspi (python3-pyatspi) for " + sys.executable)
        if missing:
            print("SKIPPED: missing " + ", ".join(missing), flush=True)
            sys.exit(SKIP)
        # A runtime folder of its own: the accessibility bus puts its socket there, and would
        # otherwise share one fixed path with every other session of this user.
        env = dict(os.environ, KW_E2E_SESSION="1",
                   XDG_RUNTIME_DIR=tempfile.mkdtemp(prefix="kw_e2e_run_"))
        os.execvpe("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv], env)
    runtime = os.environ.get("XDG_RUNTIME_DIR", "")
    if os.path.basename(runtime).startswith("kw_e2e_run_"):
        atexit.register(shutil.rmtree, runtime, True)
    import pyatspi as module
    pyatspi = module


def _die_with_parent():
    # Children must not outlive a test that is killed by its time-out.
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


def _stop(proc, timeout=5.0):
    if proc is None or proc.poll() is not None:
        return
    proc.terminate()
    try:
        proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


# ---- steps and waits ----------------------------------------------------------------------

class Steps:
    """Names the step under way, so that a failure says where it happened; times the run."""

    def __init__(self, test):
        self.test = test
        self.current = None
        self.started = time.monotonic()

    @contextlib.contextmanager
    def __call__(self, name):
        self.current = name
        yield
        self.current = None

    def elapsed(self):
        return time.monotonic() - self.started


def wait_for(what, predicate, timeout=30.0, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise E2EError(f"timed out after {timeout:.0f} s waiting for {what}")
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


def checked(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_CHECKED)
    except Exception:
        return False


def enabled(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_ENABLED)
    except Exception:
        return False


def name_of(acc):
    try:
        return acc.name
    except Exception:
        return None


def role_of(acc):
    try:
        return acc.getRoleName()
    except Exception:
        return None


def text_of(acc):
    """The text of a text widget (a memo), else its accessible name."""
    try:
        text = acc.queryText()
        return text.getText(0, text.characterCount)
    except Exception:
        return name_of(acc)


# ---- the X server -------------------------------------------------------------------------

class XServer:
    """An Xvfb on a display number that it picks itself (-displayfd), so tests never collide."""

    def __init__(self, size="1280x1024x24", window_manager=False):
        self.size = size
        self.window_manager = window_manager
        self.proc = None
        self.wm = None
        self.display = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size, "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=_die_with_parent)
        os.close(write_end)
        try:
            number = b""
            deadline = time.monotonic() + 30
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([read_end], [], [], left)[0]:
                    raise E2EError("Xvfb did not report its display within 30 s")
                chunk = os.read(read_end, 16)
                if not chunk:
                    raise E2EError(f"Xvfb ended at start (exit {self.proc.wait()})")
                number += chunk
        finally:
            os.close(read_end)
        self.display = ":" + number.decode().strip()
        if self.window_manager:
            self.wm = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=self.display),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                       preexec_fn=_die_with_parent)
            # A window mapped before the manager runs may be left unmanaged and never get the
            # focus: wait until the manager has announced itself on the root window.
            wait_for("the window manager", self._wm_running, timeout=30)
        return self

    def _wm_running(self):
        if self.wm.poll() is not None:
            raise E2EError(f"the window manager ended at start (exit {self.wm.returncode})")
        out = subprocess.run(["xprop", "-display", self.display, "-root",
                              "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True,
                             timeout=30).stdout
        return "window id" in out

    def __exit__(self, *exc):
        _stop(self.wm)
        _stop(self.proc)
        return False

    def screenshot(self, path):
        subprocess.run(["import", "-display", self.display, "-window", "root", path],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)

    def pixels(self, x, y, width, height):
        """The screen's pixels in a rectangle, as rows of (r, g, b)."""
        out = subprocess.run(
            ["import", "-display", self.display, "-window", "root", "-crop",
             f"{width}x{height}+{x}+{y}", "+repage", "-depth", "8", "ppm:-"],
            capture_output=True, check=True, timeout=30).stdout
        # Binary PPM: "P6", width, height, maximum, each after white space, then the samples.
        fields, pos = [], 0
        while len(fields) < 4:
            while out[pos:pos + 1].isspace():
                pos += 1
            start = pos
            while not out[pos:pos + 1].isspace():
                pos += 1
            fields.append(out[start:pos])
        pos += 1
        w, h = int(fields[1]), int(fields[2])
        if fields[0] != b"P6" or (w, h) != (width, height):
            raise E2EError(f"unexpected screen capture {fields[:3]}")
        data = out[pos:pos + 3 * w * h]
        return [[tuple(data[3 * (r * w + c):3 * (r * w + c) + 3]) for c in range(w)]
                for r in range(h)]


# ---- one keelwar process ------------------------------------------------------------------

def arguments():
    """The command line of every test: the program to drive and its Media folder."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--keelwar", required=True, help="the keelwar program")
    parser.add_argument("--media", required=True, help="the Media folder it reads")
    return parser.parse_args()


class Game:
    def __init__(self, args, xserver, label="keelwar"):
        self.program = os.path.abspath(args.keelwar)
        self.xserver = xserver
        self.label = label
        self.workdir = tempfile.mkdtemp(prefix=f"kw_e2e_{label}_")
        os.symlink(os.path.abspath(args.media), os.path.join(self.workdir, "Media"))
        # The user's settings too are the test's own: none is read from or left in the home,
        # and the game's folder holds only what the game itself writes there.
        self.configdir = tempfile.mkdtemp(prefix=f"kw_e2e_{label}_config_")
        self.env = dict(os.environ, DISPLAY=xserver.display, QT_QPA_PLATFORM="xcb",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SDL_AUDIODRIVER="dummy",
                        XDG_CONFIG_HOME=self.configdir)
        self.env.pop("KW_MEDIA_DIR", None)
        self.env.pop("KW_EXIT_WHEN_SHOWN", None)
        # Hosting asks the router for the port and searches the local network: here neither
        # goes past 127.0.0.1, unless the caller sets up a network of its own (an empty
        # KW_IGD_URL discovers the router as the program does).
        self.env.setdefault("KW_IGD_URL", NOWHERE_IGD_URL)
        self.env.setdefault("KW_NATPMP_GATEWAY", "127.0.0.1")
        self.env.setdefault("DBUS_SYSTEM_BUS_ADDRESS",
                            "unix:path=" + os.path.join(self.workdir, "no-system-bus"))
        self.proc = None
        self.app = None
        self.log = None
        self._status_bar = None
        self.file_size_limit = None  # bytes, as ulimit -f sets it, for the program alone
        self.launcher = []  # a command that runs the program, e.g. in a network namespace

    # ---- process -----------------------------------------------------------------------
    def seed_highscores(self):
        subprocess.run([os.path.join(ROOT, "scripts", "seed-highscores.sh"), self.workdir],
                       check=True)

    def path(self, name):
        return os.path.join(self.workdir, name)

    def start(self):
        # A second start in the same folder (a restart) adds to the first one's output.
        self.log = open(self.path("keelwar.log"), "ab")
        limit = self.file_size_limit

        def prepare():
            _die_with_parent()
            if limit is not None:
                hard = resource.getrlimit(resource.RLIMIT_FSIZE)[1]
                resource.setrlimit(resource.RLIMIT_FSIZE, (limit, hard))

        self.proc = subprocess.Popen([*self.launcher, self.program], cwd=self.workdir,
                                     env=self.env, stdout=self.log, stderr=subprocess.STDOUT,
                                     preexec_fn=prepare)
        pid = self.proc.pid

        def find_app():
            if self.proc.poll() is not None:
                raise E2EError(f"keelwar ended at start with exit code {self.proc.returncode}")
            desk = pyatspi.Registry.getDesktop(0)
            for i in range(desk.childCount):
                app = desk.getChildAtIndex(i)
                try:
                    if app is not None and app.get_process_id() == pid:
                        return app
                except Exception:
                    pass
            return None

        self.app = wait_for("keelwar on the accessibility bus", find_app, timeout=60)
        return self

    def wait_exit(self, timeout=30):
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise E2EError(f"keelwar did not end within {timeout} s")

    def quit_by_keys(self):
        """File > Quit with the keyboard alone; the program must end cleanly."""
        self.key("alt+f")
        self.wait("Quit", "menu item")
        self.key("q")
        code = self.wait_exit()
        if code != 0:
            raise E2EError(f"exit code {code}")

    def choose_internet_game(self):
        """From the start prompt, F8 and Internet Game in the New Game dialog."""
        self.wait_status("start prompt", lambda s: s.startswith("Click on File"))
        self.key("F8")
        new_game = self.window("Keelwar - New Game")
        self.click_name("Internet Game", "radio button", root=new_game)
        self.click_name("OK", "push button", root=new_game)
        self.window_gone("Keelwar - New Game")

    def cleanup(self, keep=False):
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        if self.log:
            self.log.close()
        if not keep:
            shutil.rmtree(self.workdir, ignore_errors=True)
            shutil.rmtree(self.configdir, ignore_errors=True)

    # ---- finding -----------------------------------------------------------------------
    def top_windows(self):
        out = []
        try:
            count = self.app.childCount
        except Exception:
            return out
        for i in range(count):
            try:
                w = self.app.getChildAtIndex(i)
            except Exception:
                continue
            if w is not None and showing(w):
                out.append(w)
        return out

    def window(self, title, role=None, timeout=30.0):
        """A shown top-level window by its title; role tells the main window ("frame") from a
        box with the same title ("alert")."""
        return wait_for(f"window '{title}'",
                        lambda: next((w for w in self.top_windows() if name_of(w) == title
                                      and (role is None or role_of(w) == role)), None),
                        timeout)

    def window_gone(self, title, role=None, timeout=30.0):
        wait_for(f"window '{title}' to close",
                 lambda: all(name_of(w) != title or (role is not None and role_of(w) != role)
                             for w in self.top_windows()), timeout)

    def window_names(self):
        return [name_of(w) for w in self.top_windows()]

    def find(self, name, role=None, root=None, visible=True):
        for acc in walk(root or self.main()):
            if name_of(acc) != name:
                continue
            if role and role_of(acc) != role:
                continue
            if visible and not showing(acc):
                continue
            return acc
        return None

    def wait(self, name, role=None, root=None, timeout=30.0, need_enabled=False):
        def ready():
            acc = self.find(name, role, root)
            return acc if acc is not None and (not need_enabled or enabled(acc)) else None
        return wait_for(f"control '{name}'", ready, timeout)

    def main(self, timeout=30.0):
        return self.window("Keel War", "frame", timeout)

    def status(self, timeout=30.0):
        # The status bar stays the same object for the whole run; finding it once saves a walk
        # of the window per reading.
        if self._status_bar is None or not showing(self._status_bar):
            self._status_bar = next(
                (a for a in walk(self.main(timeout)) if role_of(a) == "status bar"), None)
        return name_of(self._status_bar) if self._status_bar is not None else None

    def wait_status(self, what, predicate, timeout=30.0):
        def check():
            s = self.status()
            return s if s is not None and predicate(s) else None
        try:
            return wait_for(f"status {what}", check, timeout)
        except E2EError as e:
            raise E2EError(f"{e}; the status reads {self.status()!r}") from None

    def box_text(self, box):
        """The message of a message box: its labels' names, skipping an empty icon label."""
        texts = [name_of(a) for a in walk(box) if role_of(a) == "label" and name_of(a)]
        return "\n".join(texts)

    # ---- input -------------------------------------------------------------------------
    def xdo(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True, timeout=30)

    def extents(self, acc):
        ext = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if ext.width <= 0 or ext.height <= 0:
            raise E2EError(f"'{name_of(acc)}' has no area on the screen")
        return ext

    def click(self, acc, dx=None, dy=None, button=1):
        ext = self.extents(acc)
        x, y = ext.x + ext.width // 2, ext.y + ext.height // 2
        if dx is not None:
            x, y = ext.x + dx, ext.y + dy
        self.xdo("mousemove", "--sync", str(x), str(y), "click", "--delay", "1", str(button))

    def click_name(self, name, role=None, root=None, timeout=30.0):
        self.click(self.wait(name, role, root, timeout, need_enabled=True))

    def key(self, *keys):
        self.xdo("key", "--clearmodifiers", *keys)

    def type(self, text):
        self.xdo("type", "--delay", "5", text)

    def cell_point(self, column, row):
        return (GRID_FRAME + CELL_PITCH * column + CELL_SIZE // 2,
                GRID_FRAME + CELL_PITCH * row + CELL_SIZE // 2)

    def click_cell(self, grid, column, row, button=1):
        """Clicks a cell of a grid, given by its name or its accessible."""
        if isinstance(grid, str):
            grid = self.wait(grid)
        self.click(grid, *self.cell_point(column, row), button=button)

    def menu(self, menu, item):
        """Opens a menu of the menu bar with a click and clicks one of its items."""
        self.click(self.wait(menu, "menu item"))
        self.click(self.wait(item, "menu item"))

    # ---- boxes -------------------------------------------------------------------------
    def answer_box(self, title, button="OK", role="alert", timeout=30.0):
        """Waits for a message box, returns its text, and closes it with one of its buttons."""
        box = self.window(title, role, timeout)
        text = self.box_text(box)
        self.close_box(box, title, button, role)
        return text

    def close_box(self, box, title, button="OK", role="alert"):
        self.click(self.wait(button, "push button", root=box))
        self.window_gone(title, role)

    def input_box(self, title, text, timeout=30.0):
        """Types an answer into an input box, replacing its default, and presses OK."""
        box = self.window(title, timeout=timeout)
        edit = wait_for(f"the edit field of '{title}'",
                        lambda: next((a for a in walk(box) if role_of(a) == "text"), None))
        self.click(edit)
        self.key("ctrl+a")
        self.type(text)
        wait_for(f"'{text}' in the edit field of '{title}'", lambda: text_of(edit) == text)
        self.click(self.wait("OK", "push button", root=box))
        self.window_gone(title)

    # ---- files and windows -------------------------------------------------------------
    def choose_file(self, title, path):
        """Types a path into the file dialog of that title and presses Return."""
        dialog = self.window(title, "dialog")
        edit = wait_for("the file name field", lambda: next(
            (a for a in walk(dialog) if role_of(a) == "text" and showing(a)), None))
        self.click(edit)
        self.key("ctrl+a")
        self.type(path)
        wait_for(f"'{path}' typed", lambda: text_of(edit) == path)
        self.key("Return")
        self.window_gone(title, "dialog")

    def x_window(self, title):
        """The X window of this program's top-level window of that title."""
        def find():
            found = subprocess.run(["xdotool", "search", "--name", f"^{re.escape(title)}$"],
                                   env=self.env, capture_output=True, text=True,
                                   timeout=30).stdout.split()
            for window in found:
                owner = subprocess.run(["xprop", "-id", window, "_NET_WM_PID"], env=self.env,
                                       capture_output=True, text=True, timeout=30).stdout
                if owner.strip().endswith(f"= {self.proc.pid}"):
                    return window
            return None
        return wait_for(f"the X window '{title}'", find)

    def move_aside(self, title):
        """Moves a window of the program off the main window, to its right, so that clicks
        on the main window reach it."""
        def clear():
            window = self.window(title)
            main = self.extents(self.main())
            return self.extents(window).x >= main.x + main.width
        if not clear():
            main = self.extents(self.main())
            self.xdo("windowmove", self.x_window(title), str(main.x + main.width + 40), "0")
            wait_for(f"'{title}' beside the main window", clear, timeout=10)

    def focus_main(self):
        """Gives the main window the keyboard focus, with a click on its status bar."""
        def active():
            try:
                return self.main().getState().contains(pyatspi.STATE_ACTIVE)
            except Exception:
                return False
        if not active():
            bar = next(a for a in walk(self.main()) if role_of(a) == "status bar")
            self.click(bar)
            wait_for("the main window active", active, timeout=10)

    # ---- boards ------------------------------------------------------------------------
    def ship_cells(self, grid_name):
        """Cells of a grid that show part of a ship picture: any cell whose inside is not all
        white. Call while no shot marks are drawn."""
        grid = self.wait(grid_name)
        ext = self.extents(grid)
        pixels = self.xserver.pixels(ext.x, ext.y, ext.width, ext.height)
        cells = set()
        for column in range(10):
            for row in range(10):
                x0 = GRID_FRAME + CELL_PITCH * column
                y0 = GRID_FRAME + CELL_PITCH * row
                inside = (pixels[y][x] for y in range(y0 + 2, y0 + CELL_SIZE - 2)
                          for x in range(x0 + 2, x0 + CELL_SIZE - 2))
                if any(p != (255, 255, 255) for p in inside):
                    cells.add((column, row))
        return cells

    def fleet_drawn(self, grid_name, timeout=10.0):
        """The cells of a whole fleet as drawn on a grid, once the drawing is complete."""
        def complete():
            cells = self.ship_cells(grid_name)
            return cells if len(cells) == FLEET_CELLS else None
        return wait_for(f"{FLEET_CELLS} ship cells drawn on {grid_name}", complete, timeout)


# ---- running a test -----------------------------------------------------------------------

def describe(game):
    """Prints what a game shows: its windows, the text of any box, and the status."""
    try:
        for w in game.top_windows():
            text = game.box_text(w) if role_of(w) in ("alert", "dialog") else ""
            print(f"  {game.label}: window '{name_of(w)}' ({role_of(w)})"
                  + (f" reading {text!r}" if text else ""), flush=True)
        print(f"  {game.label}: status {game.status(timeout=0)!r}", flush=True)
    except Exception:
        pass


def run(test, body, displays=1, window_manager=False):
    """Runs body(steps, servers, games) on its own X servers and reports either the failing
    step with what was on the screen, or the time taken. The body appends each Game it starts
    to games; they are killed and their folders removed here (kept after a failure)."""
    steps = Steps(test)
    games = []
    with contextlib.ExitStack() as stack:
        try:
            servers = [stack.enter_context(XServer(window_manager=window_manager))
                       for _ in range(displays)]
            body(steps, servers, games)
        except Exception as error:  # noqa: BLE001 - every failure is reported the same way
            where = steps.current or "setting up"
            print(f"FAILED: {test}: step '{where}': {type(error).__name__}: {error}", flush=True)
            for g in games:
                describe(g)
                try:
                    shot = g.path("failure.png")
                    g.xserver.screenshot(shot)
                    print(f"  {g.label}: screen in {shot}, output in {g.path('keelwar.log')}",
                          flush=True)
                except Exception:
                    pass
            for g in games:
                g.cleanup(keep=True)
            return 1
        for g in games:
            g.cleanup()
    print(f"PASSED: {test} in {steps.elapsed():.1f} s", flush=True)
    return 0
