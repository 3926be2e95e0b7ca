"""Options > Music off, by keys, is remembered across a restart: the item reads as unchecked over
AT-SPI and no tune reaches SDL's disk audio driver, whose output file holds the mixed sound.
Sound Effects stays on."""
import os
import sys
import time

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kwdriver as kd  # noqa: E402

kd.run_in_own_session()

RATE_BYTES = 22050 * 2  # a second of the output: 16-bit mono at 22050 Hz
SETTINGS = os.path.join("keelwar", "keelwar.conf")  # below XDG_CONFIG_HOME


def loudest(path, start=0):
    """The largest sample in the output from a byte offset on, and the bytes read."""
    with open(path, "rb") as f:
        f.seek(start)
        data = f.read()
    data = data[:len(data) // 2 * 2]
    samples = memoryview(data).cast("h")
    return max((abs(x) for x in samples), default=0), len(data)


def size(path):
    return os.path.getsize(path) if os.path.exists(path) else 0


def options(game):
    """Opens Options with Alt+O; the two items by their names."""
    game.key("alt+o")
    effects = game.wait("Sound Effects", "menu item")
    music = game.wait("Music", "menu item")
    return effects, music


def start(game, output):
    game.env["SDL_AUDIODRIVER"] = "disk"
    game.env["SDL_DISKAUDIOFILE"] = game.path(output)
    game.start()
    game.main()


def body(steps, servers, games, args):
    game = kd.Game(args, servers[0], "options")
    games.append(game)
    game.seed_highscores()
    first, second = game.path("first.raw"), game.path("second.raw")

    with steps("start keelwar on the disk audio driver"):
        start(game, "first.raw")
    with steps("the tune is heard"):
        kd.wait_for("the tune in the output", lambda: loudest(first)[0] > 1000, timeout=30)
    with steps("Alt+O: both items checked; M turns the music off"):
        effects, music = options(game)
        if not (kd.checked(effects) and kd.checked(music)):
            raise kd.E2EError("Sound Effects and Music are not both checked at first")
        game.key("m")
        kd.wait_for("Music unchecked", lambda: not kd.checked(music))
        if not kd.checked(effects):
            raise kd.E2EError("Sound Effects was turned off with Music")
    with steps("the tune stops at once"):
        # What the device had taken before the key is still being written; past that, silence.
        time.sleep(0.5)
        mark = size(first)
        kd.wait_for("a second more of output", lambda: size(first) >= mark + RATE_BYTES)
        peak, _ = loudest(first, mark)
        if peak != 0:
            raise kd.E2EError(f"sound after the music was turned off, peak {peak}")
    with steps("File > Quit by keys"):
        game.quit_by_keys()
    with steps("the choice is in the user's settings folder"):
        text = open(os.path.join(game.configdir, SETTINGS)).read()
        if "Music=false" not in text or "Effects=true" not in text:
            raise kd.E2EError(f"{SETTINGS} reads {text!r}")

    with steps("restart with the same settings folder"):
        start(game, "second.raw")
    with steps("Alt+O: Music unchecked, Sound Effects checked"):
        effects, music = options(game)
        if kd.checked(music) or not kd.checked(effects):
            raise kd.E2EError(f"after the restart: Sound Effects {kd.checked(effects)}, "
                              f"Music {kd.checked(music)}")
        game.key("Escape")
    with steps("no tune is written, also after the audio has come up"):
        kd.wait_for("three seconds of output", lambda: size(second) >= 3 * RATE_BYTES)
        peak, length = loudest(second)
        if peak != 0:
            raise kd.E2EError(f"sound in {length} bytes of output, peak {peak}")
    with steps("File > Quit by keys"):
        game.quit_by_keys()


if __name__ == "__main__":
    args = kd.arguments()
    sys.exit(kd.run("options", lambda st, sv, g: body(st, sv, g, args), window_manager=True))
