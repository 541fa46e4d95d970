# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole game of Vantorix by ear, as a blind player would.

Runs inside an X server and a private D-Bus session (see
play_by_ear_in_xvfb.sh). Starts the accessibility bus (AT-SPI), the Orca screen reader
(headless: it writes what it would say to its debug file) and the game, then
plays with keys only and chooses each next guess only from what Orca says,
until the galaxy is found; then presses Play again. Before the first guess it
checks the accessible tree against the screen: the views under the scope are
not showing, and the compass is one object.

Every wait is for a condition, with a timeout far beyond what a loaded
machine needs: a broken game fails by never saying the awaited words.
"""

import os
import pty
import re
import subprocess
import sys
import tempfile
import threading
import time

TIMEOUT = 60.0
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?\s*$")
ANNOUNCEMENT = re.compile(r"^notification Guess (\d+), column (\d+) row (\d+): (.*)$")
DIRECTION = re.compile(r"The galaxy lies (.*)\.$")


class Failure(Exception):
    pass


def wait_until(what, condition, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"gave up waiting for {what}")
        time.sleep(0.1)


class Orca:
    """The screen reader, and what it has said so far."""

    def __init__(self, folder, env):
        # Orca refuses to start while another Orca of the same user runs (a
        # test running beside this one, or the user's own); it asks pgrep,
        # which here answers that there is none.
        tools = os.path.join(folder, "tools")
        os.mkdir(tools)
        with open(os.path.join(tools, "pgrep"), "w") as pgrep:
            pgrep.write("#!/bin/sh\nexit 1\n")
        os.chmod(os.path.join(tools, "pgrep"), 0o755)
        # Orca writes its debug file block by block, but line by line to a
        # terminal: it gets one, and a thread here reads what it writes.
        self.terminal, screen = pty.openpty()
        self.screen = screen
        self.text = []
        self.lock = threading.Lock()
        # What Orca adds of its own ("push button", "alert") is in the
        # machine's language; the test listens for the English words, so Orca
        # speaks English whatever the locale the game runs under.
        english = {"LANGUAGE": "en", "LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"}
        self.process = subprocess.Popen(
            ["orca", "--debug-file", os.ttyname(screen)],
            env=dict(env, PATH=tools + os.pathsep + env["PATH"], **english),
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        self.heard = 0  # utterances already taken into account

    def _read(self):
        while True:
            try:
                data = os.read(self.terminal, 65536)
            except OSError:
                return
            if not data:
                return
            with self.lock:
                self.text.append(data.decode("utf-8", errors="replace"))

    def utterances(self):
        with self.lock:
            lines = "".join(self.text).replace("\r", "").split("\n")
        return [m.group(1) for m in map(SPEECH.search, lines) if m]

    def await_saying(self, pattern, what):
        """The first new utterance that matches; everything up to it is heard."""
        regex = re.compile(pattern)

        def said():
            spoken = self.utterances()
            for i in range(self.heard, len(spoken)):
                match = regex.search(spoken[i])
                if match:
                    self.heard = i + 1
                    return match
            return None

        return wait_until(f"Orca to say {what}", said)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.screen)
        os.close(self.terminal)


def keys(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def type_number(number):
    keys("key", "ctrl+a")
    keys("type", str(number))


def window_of(pid):
    def found():
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                                capture_output=True, text=True)
        return result.stdout.split()[0] if result.stdout.split() else None
    return wait_until("the game's window", found)


def accessible_window():
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "Vantorix" and app.childCount > 0:
            return app[0]
    return None


def showing(accessible):
    import pyatspi
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def check_tree_at_start():
    """What the screen shows at the start, and nothing else, reads as showing."""
    window = wait_until("the game in the accessibility tree", accessible_window)
    children = [c for c in window if c is not None]
    by_description = {}
    for child in children:
        by_description.setdefault(child.description, []).append(child)

    for covered in ("The galaxy: a tilted spiral with pink-violet arms. Found!", "Empty sky, not a single star"):
        views = by_description.get(covered, [])
        if len(views) != 1:
            raise Failure(f"expected one view '{covered}', found {len(views)}")
        if showing(views[0]):
            raise Failure(f"the view '{covered}' under the scope reads as showing")
    shown_views = [c.description for c in children if c.name == "Sky view" and showing(c)]
    if shown_views:
        raise Failure(f"views read as showing at the start: {shown_views}")
    if not any(c.name == "Scope" and showing(c) for c in children):
        raise Failure("the scope does not read as showing")

    compasses = by_description.get("Galaxy compass", [])
    if len(compasses) != 1:
        raise Failure(f"expected one compass, found {len(compasses)}")
    compass = compasses[0]
    faces = [c.name for c in children if c.name.startswith("The galaxy lies") or c.name == "Found"]
    if faces != [compass.name]:
        raise Failure(f"the compass reads as more than one object: {faces}")
    # The game starts with the guess (1, 1): the galaxy lies there, right of it or below it.
    if compass.name not in ("Found", "The galaxy lies to the right", "The galaxy lies straight down",
                            "The galaxy lies down and to the right") or not showing(compass):
        raise Failure(f"the compass at the start reads '{compass.name}'")
    print(f"tree at the start: covered views not showing, one compass: '{compass.name}'")


def counter_and_again():
    window = accessible_window()
    counter = next(c for c in window if c is not None and c.description == "Guesses in this game")
    again = next(c for c in window if c is not None and c.name == "Play again")
    return counter.name, showing(again)


class Range:
    """What the compass has told of one axis so far."""

    def __init__(self):
        self.low, self.high = 1, 50

    def middle(self):
        return (self.low + self.high) // 2

    def follow(self, guessed, towards_low, towards_high):
        if towards_low:
            self.high = guessed - 1
        elif towards_high:
            self.low = guessed + 1
        else:
            self.low = self.high = guessed


def play(orca, window):
    """A whole game from the keyboard, each guess chosen by what Orca said last.

    The first guess types a column out of range, to hear the warning box and
    close it with Space; the scope then goes to the nearest column there is.
    """
    columns, rows = Range(), Range()
    for guess in range(1, 21):
        column, row = columns.middle(), rows.middle()
        typed_column = 0 if guess == 1 else column
        type_number(typed_column)
        keys("key", "Tab")
        orca.await_saying(r"^Row text", "that the Row box has the focus")
        type_number(row)
        keys("key", "Tab")
        orca.await_saying(r"^Go push button", "that Go has the focus")
        keys("key", "space")
        if typed_column == 0:
            orca.await_saying(r"^alert Vantorix", "that an alert is open")
            orca.await_saying(r"^The numers must be between 1 and 50", "the warning")
            orca.await_saying(r"^OK push button", "that OK has the focus")
            keys("key", "space")
            # With no window manager on this X server, nothing gives the
            # focus back to the game's window once the box has gone; a
            # desktop does that itself.
            keys("windowfocus", "--sync", window)
            column = 1
        match = orca.await_saying(ANNOUNCEMENT.pattern, f"what guess {guess} found")
        print(f"guess {guess}: {match.group(0)}")
        if (int(match.group(1)), int(match.group(2)), int(match.group(3))) != (guess, column, row):
            raise Failure(f"the announcement does not name guess {guess} at column {column} row {row}")
        found = match.group(4)
        if "It took" in found:
            if f"It took {guess} guess" not in found or "Play again" not in found:
                raise Failure(f"the find does not say how many guesses or where Play again is: {found}")
            return guess
        direction = DIRECTION.search(found)
        if not direction:
            raise Failure(f"no direction in '{found}'")
        where = direction.group(1)
        rows.follow(row, "up" in where, "down" in where)
        columns.follow(column, "left" in where, "right" in where)
        keys("key", "Tab")
        orca.await_saying(r"^Column text", "that the Column box has the focus again")
    raise Failure("twenty guesses by the compass did not find the galaxy")


def listen(path):
    """Writes down, one a line, the changes the game reports to every client."""
    import pyatspi
    out = open(path, "w", buffering=1, encoding="utf-8")

    def heard(event):
        try:
            out.write(f"{event.type} {event.detail1} {event.source.getRoleName()}: {event.source.name}\n")
        except Exception:  # an object gone by the time it is asked
            pass

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing",
                                           "object:property-change:accessible-name")
    pyatspi.Registry.start()


def check_changes_reported(path, guesses):
    """The scope and the compass report a change per guess, not per tick."""
    with open(path, encoding="utf-8") as log:
        changes = log.read().splitlines()
    scope = [c for c in changes if c.endswith("image: Scope")]
    compass = [c for c in changes if re.search(r"image: (The galaxy lies|Found$)", c)]
    if len(scope) < 2:
        raise Failure("the listener heard nothing of the scope")
    if len(scope) > 2 * guesses:
        raise Failure(f"the scope reported {len(scope)} changes in {guesses} guesses")
    if len(compass) > guesses + 1:
        raise Failure(f"the compass reported {len(compass)} changes in {guesses} guesses")
    print(f"reported in {guesses} guesses: {len(scope)} changes of the scope, {len(compass)} of the compass")


def main():
    if sys.argv[1] == "--listen":
        return listen(sys.argv[2])
    program = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="vantorix-by-ear-") as folder:
        # Orca and the game keep no settings of the machine's user.
        env = dict(os.environ, HOME=folder, XDG_CONFIG_HOME=os.path.join(folder, "config"),
                   XDG_DATA_HOME=os.path.join(folder, "data"), XDG_CACHE_HOME=os.path.join(folder, "cache"),
                   XDG_RUNTIME_DIR=os.path.join(folder, "run"))
        os.mkdir(env["XDG_RUNTIME_DIR"], 0o700)
        os.environ.update(env)
        started = []
        orca = None
        try:
            # Asking for its address starts the accessibility bus, as a
            # desktop session would on the first request.
            wait_until("the accessibility bus", lambda: subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                 "org.a11y.Bus.GetAddress"], capture_output=True, env=env).returncode == 0)

            orca = Orca(folder, env)
            orca.await_saying(r"^Screen reader on", "that it is on")
            changes = os.path.join(folder, "changes.log")
            listener = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--listen", changes], env=env)
            started.append(listener)

            game = subprocess.Popen([program], env=dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            started.append(game)
            window = window_of(game.pid)
            keys("windowfocus", "--sync", window)
            orca.await_saying(r"^Column text", "that the Column box has the focus")
            check_tree_at_start()

            guesses = play(orca, window)

            keys("key", "Tab")
            orca.await_saying(r"^Play again push button", "that Play again has the focus")
            keys("key", "space")
            wait_until("a new game: the counter at 0 and Play again gone",
                       lambda: counter_and_again() == ("0", False))
            print(f"found in {guesses} guesses; Play again started a new game")
            check_changes_reported(changes, guesses)

            spoken = orca.utterances()
            notifications = [s for s in spoken if s.startswith("notification ")]
            if len(notifications) != guesses:
                raise Failure(f"{len(notifications)} announcements for {guesses} guesses")
            pictures = [s for s in spoken if "compass" in s.lower() or "Sky view" in s or "image" in s]
            if pictures:
                raise Failure(f"Orca spoke of pictures on its own: {pictures}")
            print("Orca said:\n  " + "\n  ".join(spoken))
        except Failure as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            if orca:
                print("Orca said:\n  " + "\n  ".join(orca.utterances()), file=sys.stderr)
            return 1
        finally:
            if orca:
                orca.stop()
            for process in reversed(started):
                process.terminate()
                process.wait(timeout=10)
    return 0


if __name__ == "__main__":
    sys.exit(main())
