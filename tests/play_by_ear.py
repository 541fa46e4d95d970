# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole game of Vantorix by ear, as a blind player would.

Runs inside an X server and a private D-Bus session (see
play_by_ear_in_xvfb.sh). Starts the accessibility bus (AT-SPI), the Orca screen reader
(headless: it writes what it would say to its debug file) and the game, then
plays with keys only and chooses each next guess only from what Orca says,
until the galaxy is found; then presses Play again. Before the first guess it
checks the accessible tree against the screen: the views under the scope are
not there, and the compass is one object. After guesses and after the find it
asks Orca to read the status bar, and at the end it holds the tree that a
client which has followed the whole game keeps against a fresh client's.

It plays on a desktop in one language, English unless another is named: the
game and Orca both speak it, and the test listens for the words of the game's
own catalogue (window/translations) and of Orca's and AT-SPI's catalogues.

It also measures what Orca says per ordinary guess, as espeak-ng would say it
at Orca's default rate in that language, and prints the figures: a
benchmark, never a verdict.

Every wait is for a condition, with a timeout far beyond what a loaded
machine needs: a broken game fails by never saying the awaited words.
"""

import array
import gettext
import glob
import os
import pty
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import wave
import xml.etree.ElementTree

TIMEOUT = 60.0
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?\s*$")
CATALOGUES = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "window", "translations")
# Where Orca (Python's gettext) and the role names it asks ATK for (C's
# gettext) find their catalogues.
SYSTEM_CATALOGUES = "/usr/share/locale"
DIRECTIONS = ("Straight up", "Up and to the right", "To the right", "Down and to the right",
              "Straight down", "Down and to the left", "To the left", "Up and to the left")
# Orca's default rate, 50, is speech-dispatcher's +2: espeak-ng's 170 words a
# minute at 0 and 449 at +100 make it 175.
ESPEAK_RATE = "175"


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


def game_texts(language):
    """Every text of the game, (context, English) to the forms the game says it
    in, in the language: each catalogue lists every text and translates it
    into its own language (English's translates only its plurals)."""
    texts = {}
    for path in sorted(glob.glob(os.path.join(CATALOGUES, "vantorix_*.ts"))):
        own = os.path.basename(path) == f"vantorix_{language}.ts"
        for context in xml.etree.ElementTree.parse(path).getroot().iter("context"):
            for message in context.iter("message"):
                text = (context.findtext("name"), message.findtext("source"))
                translation = message.find("translation")
                forms = [form.text for form in translation.iter("numerusform")] or [translation.text]
                if own and all(forms):
                    texts[text] = forms
                else:
                    texts.setdefault(text, [text[1]])
    return texts


def filled(sentence, *parts, count=None):
    """A sentence of Qt's catalogue with its %1, %2... and %n filled in."""
    return re.sub(r"%(\d|n)", lambda m: str(count) if m.group(1) == "n" else parts[int(m.group(1)) - 1], sentence)


class Words:
    """What the test listens for, in the language of the desktop: the game's
    sentences and names as its catalogue has them, and Orca's messages, key
    names and role names as Orca looks them up in its own catalogue and ATK's."""

    def __init__(self, language):
        self.texts = game_texts(language)
        self.orcas = gettext.translation("orca", SYSTEM_CATALOGUES, [language], fallback=True)
        self.roles = gettext.translation("at-spi2-core", SYSTEM_CATALOGUES, [language], fallback=True)
        self.directions = {self.game("Accessibility", d): d for d in DIRECTIONS}
        self.title = self.game("Vantorix", "Vantorix By Quillaby")
        # The sky views' names, the only names the game writes in lower case
        # in English: they end a sentence ("row 15: the galaxy.").
        self.views = {self.game(context, english) for context, english in self.texts
                      if context == "Accessibility" and english[:1].islower()}
        # The arrival's parts are the groups arrival1 to arrival5, the
        # find's find1 to find5, wherever the language puts them.
        direction = "|".join(map(re.escape, self.directions))
        number = r"\d+"
        view = "|".join(map(re.escape, self.views))
        self.arrival = self.pattern(self.game("Narration", "%1. Guess %2, column %3 row %4: %5."),
                                    direction, number, number, number, view, name="arrival")
        self.find = self.pattern(self.game("Narration", "%1! Guess %2, column %3 row %4: %5. Play again is next: "
                                                        "press Tab."),
                                 re.escape(self.game("Accessibility", "Found")), number, number, number,
                                 re.escape(self.game("Accessibility", "the galaxy")), name="find")
        # The count, 0, takes one of the language's plural forms; which
        # one is the in-process translation test's concern.
        new_game = self.forms("Narration", "New game. Guesses: %n. Column holds %1 and Row holds %2: press "
                                           "Control+A, then type a number from 1 to 50.")
        self.new_game = "|".join(self.pattern(form, "1", "1", count=0) for form in dict.fromkeys(new_game))
        self.status_bar = " (?:" + "|".join(map(re.escape, {self.role("statusbar"), self.role("status bar")})) + ")"
        # Orca's own words, not the game's: the keys it echoes and its
        # messages about selected text; and what the player asked for
        # (title, status bar).
        selected = re.escape(self.orcas.pgettext("text", "selected"))
        own = [r"\d+", "[a-z]", *(re.escape(self.orca(key)) for key in
                                  ("tab", "space", "left control", "left shift", "insert", "enter")),
               rf"\S+ {selected}\.?", rf"{selected}\.?", re.escape(self.title), rf".*{self.status_bar}\.?",
               *(re.escape(self.orca(message).rstrip(".")) + r"\.?" for message in
                 ("entire document selected", "Selection deleted.", "Text unselected."))]
        self.orcas_own = re.compile("^(" + "|".join(own) + r")\s*$", re.IGNORECASE)
        # Pictures are the game's to name, in the status bar and its sentences.
        compass = {self.game("Accessibility", "Galaxy compass"), self.game("Vantorix", "Galaxy Compass")}
        self.pictures = re.compile(rf"\b{re.escape(self.role('image'))}\b|" + "|".join(map(re.escape, compass)),
                                   re.IGNORECASE)
        # espeak-ng names its voices as languages are written on the web.
        self.voice = language.replace("_", "-").lower()

    def forms(self, context, english):
        """A name or sentence of the game in each plural form of the language."""
        return self.texts.get((context, english), [english])

    def game(self, context, english):
        """A name or sentence of the game, as the game says it."""
        return self.forms(context, english)[0]

    @staticmethod
    def pattern(sentence, *parts, name=None, count=None):
        """A whole sentence of the game, its %1, %2... as the patterns given
        (with a name, as the groups name1, name2...), %n as the count."""
        def part(piece):
            if piece == "%n":
                return re.escape(str(count))
            if not re.fullmatch(r"%\d", piece):
                return re.escape(piece)
            return f"(?P<{name}{piece[1]}>{parts[int(piece[1]) - 1]})" if name else parts[int(piece[1]) - 1]
        return "^" + "".join(map(part, re.split(r"(%\d|%n)", sentence))) + "$"

    def orca(self, message):
        """One of Orca's own messages or key names."""
        return self.orcas.gettext(message)

    def role(self, name):
        """What Orca calls a role ("push button")."""
        return self.roles.gettext(name)

    def focus(self, name, role):
        """What Orca says first as a control takes the focus."""
        return "^" + re.escape(f"{name} {self.role(role)}")

    def warning(self, typed, now):
        """The warning box's text with what it also says, as the game joins them."""
        prompt = self.game("Vantorix", "The numers must be between 1 and 50")
        joint = " " if prompt.endswith((".", "!", "?")) else ". "
        also = filled(self.game("Narration", "Column %1 became %2."), typed, now)
        return "^" + re.escape(prompt + joint + also) + "$"


class Orca:
    """The screen reader, and what it has said so far, with when it said it."""

    def __init__(self, folder, env):
        """Orca on the desktop env describes, in its language (see desktop())."""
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
        self.spoken = []  # (time, utterance)
        self.lock = threading.Lock()
        self.process = subprocess.Popen(
            ["orca", "--debug-file", os.ttyname(screen)],
            env=dict(env, PATH=tools + os.pathsep + env["PATH"]),
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        self.heard = 0  # utterances already taken into account

    def _read(self):
        pending = ""
        while True:
            try:
                data = os.read(self.terminal, 65536)
            except OSError:
                return
            if not data:
                return
            now = time.monotonic()
            lines = (pending + data.decode("utf-8", errors="replace")).replace("\r", "").split("\n")
            pending = lines.pop()
            said = [(now, m.group(1)) for m in map(SPEECH.search, lines) if m]
            with self.lock:
                self.spoken.extend(said)

    def utterances(self):
        with self.lock:
            return [text for _, text in self.spoken]

    def timed(self):
        with self.lock:
            return list(self.spoken)

    def await_saying(self, pattern, what, timeout=TIMEOUT):
        """The first new utterance that matches; everything up to it is heard."""
        regex = re.compile(pattern)

        def said():
            spoken = self.timed()
            for i in range(self.heard, len(spoken)):
                match = regex.search(spoken[i][1])
                if match:
                    self.heard = i + 1
                    return match, spoken[i][0]
            return None

        return wait_until(f"Orca to say {what}", said, timeout)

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


def read_status_bar(orca, words, status):
    """Orca's read-status-bar command (Orca+KP_Enter twice) says the status.

    Orca takes the two presses as one command only when it handles them
    within half a second of each other; on a loaded machine it may not, and
    reads the title alone. The player, and the test, then press again."""
    for _ in range(10):
        keys("keydown", "Insert", "key", "KP_Enter", "key", "KP_Enter", "keyup", "Insert")
        try:
            heard, _ = orca.await_saying(words.status_bar + r"\.?$", "the status bar", timeout=10)
            break
        except Failure:
            continue
    else:
        raise Failure("Orca never read the status bar")
    if not heard.string.startswith(status):
        raise Failure(f"the status bar reads '{heard.string}', not '{status}'")
    print(f"  status bar: {heard.string}")


def windows_of(pid):
    """The program's windows on screen."""
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                          capture_output=True, text=True).stdout.split()


def window_of(pid):
    return wait_until("the game's window", lambda: next(iter(windows_of(pid)), None))


def accessible_window():
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "Vantorix" and app.childCount > 0:
            return app[0]
    return None


def in_view(accessible):
    """What a screen reader's flat review reads: showing and visible."""
    import pyatspi
    states = accessible.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def view_of(window):
    """The window's objects in view, as role and name, front to back."""
    return [f"{c.getRoleName()}: {c.name}" for c in window if c is not None and in_view(c)]


def check_tree_at_start(words):
    """What the screen shows at the start, and nothing else, is in view."""
    window = wait_until("the game in the accessibility tree", accessible_window)
    if window.getRoleName() != "frame" or window.name != words.title:
        raise Failure(f"the window reads as {window.getRoleName()} '{window.name}'")
    children = [c for c in window if c is not None]
    views = [c.name for c in children if c.getRoleName() == "image" and c.name in words.views]
    if views:
        raise Failure(f"views under the scope are in the tree at the start: {views}")
    if not any(c.name == words.game("Accessibility", "Scope") and in_view(c) for c in children):
        raise Failure("the scope is not in view")
    compasses = [c for c in children if c.description == words.game("Accessibility", "Galaxy compass")]
    if len(compasses) != 1:
        raise Failure(f"expected one compass, found {len(compasses)}")
    # The game starts with the guess (1, 1): the galaxy lies there, right of it or below it.
    compass = compasses[0]
    if compass.name not in (words.game("Accessibility", face) for face in
                            ("Found", "To the right", "Straight down", "Down and to the right")) \
            or not in_view(compass):
        raise Failure(f"the compass at the start reads '{compass.name}'")
    print(f"tree at the start: a frame, no view under the scope, one compass: '{compass.name}'")
    return compass.name


def counter_and_again(words):
    window = accessible_window()
    counter = next(c for c in window
                   if c is not None and c.description == words.game("Accessibility", "Guesses in this game"))
    again = [c for c in window
             if c is not None and c.name == words.game("Accessibility", "Play again") and in_view(c)]
    return counter.name, bool(again)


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


class Speech:
    """How long espeak-ng takes to say an utterance at Orca's default rate,
    in the voice of the desktop's language."""

    def __init__(self, folder, words):
        self.wav = os.path.join(folder, "utterance.wav")
        self.voice = words.voice
        self.orcas_own = words.orcas_own
        self.known = {}

    def words(self, text):
        """Seconds until the last word ends, the silence after it left out."""
        if text not in self.known:
            subprocess.run(["espeak-ng", "-v", self.voice, "-s", ESPEAK_RATE, "-w", self.wav, text],
                           check=True)
            with wave.open(self.wav) as sound:
                samples = array.array("h", sound.readframes(sound.getnframes()))
                rate = sound.getframerate()
            loud = [i for i, sample in enumerate(samples) if abs(sample) > 300]
            self.known[text] = (loud[-1] + 1) / rate if loud else 0.0
        return self.known[text]

    def games(self, utterances):
        return [u for u in utterances if not self.orcas_own.match(u)]


def play(orca, game, window, words, speech):
    """A whole game from the keyboard, each guess chosen by what Orca said last.

    The first guess types a column out of range, to hear the warning box and
    close it with Space; the scope then goes to the nearest column there is.
    Returns the number of guesses and the speech figures of the ordinary ones.
    """
    columns, rows = Range(), Range()
    figures = []
    begin = orca.heard
    for guess in range(1, 21):
        column, row = columns.middle(), rows.middle()
        typed_column = 0 if guess == 1 else column
        type_number(typed_column)
        keys("key", "Tab")
        orca.await_saying(words.focus(words.game("Accessibility", "Row"), "text"), "that the Row box has the focus")
        type_number(row)
        keys("key", "Tab")
        orca.await_saying(words.focus(words.game("Accessibility", "Go"), "push button"), "that Go has the focus")
        pressed = time.monotonic()
        keys("key", "space")
        if typed_column == 0:
            orca.await_saying(f"^{re.escape(words.role('alert'))} Vantorix", "that an alert is open")
            orca.await_saying(words.warning("0", "1"), "the warning in full")
            orca.await_saying(words.focus(words.game("Message box", "OK"), "push button"), "that OK has the focus")
            keys("key", "space")
            # With no window manager on this X server, nothing gives the
            # focus back to the game's window once the box has gone; a
            # desktop does that itself. Given while the box is still open
            # (a loaded machine closes it late), the game would pass the
            # focus on to the box and lose it with the box.
            wait_until("the warning box to close", lambda: windows_of(game.pid) == [window])
            keys("windowfocus", "--sync", window)
            column = 1
        match, said_at = orca.await_saying(f"{words.arrival}|{words.find}", f"what guess {guess} found")
        print(f"guess {guess}: {match.string}")
        found = match.group("find1") is not None
        numbers = match.group("find2", "find3", "find4") if found else match.group("arrival2", "arrival3", "arrival4")
        if tuple(map(int, numbers)) != (guess, column, row):
            raise Failure(f"the sentence does not name guess {guess} at column {column} row {row}")
        if found:
            read_status_bar(orca, words, match.string)
            return guess, figures
        if typed_column != 0:
            direction = match.group("arrival1") + "."
            said = speech.games(orca.utterances()[begin:orca.heard])
            figures.append((said_at - pressed + speech.words(direction), sum(map(speech.words, said)), said))
        begin = orca.heard
        where = words.directions[match.group("arrival1")].lower()
        rows.follow(row, "up" in where, "down" in where)
        columns.follow(column, "left" in where, "right" in where)
        if guess <= 2:
            read_status_bar(orca, words, match.string)
        keys("key", "Tab")
        orca.await_saying(words.focus(words.game("Accessibility", "Column"), "text"),
                          "that the Column box has the focus again")
    raise Failure("twenty guesses by the compass did not find the galaxy")


def report_speech(figures):
    """The speech per ordinary guess, against its marks; figures, not verdicts."""
    if not figures:
        return
    to_direction = [f[0] for f in figures]
    total = [f[1] for f in figures]
    print(f"speech per ordinary guess ({len(figures)} guesses, espeak-ng at {ESPEAK_RATE} words a minute):")
    print(f"  Space on Go to the end of the direction: median {statistics.median(to_direction):.2f} s,"
          f" at most {max(to_direction):.2f} s (mark 2.5 s)")
    print(f"  all the game makes Orca say: median {statistics.median(total):.2f} s,"
          f" at most {max(total):.2f} s (mark 8 s)")
    print("  one guess: " + " | ".join(figures[-1][2]))


def listen(path, view_path):
    """Writes down, one a line, the changes the game reports to every client;
    on SIGUSR1, writes the window's objects in view as this client, which has
    followed every change, knows them."""
    import pyatspi
    from gi.repository import GLib
    out = open(path, "w", buffering=1, encoding="utf-8")

    def heard(event):
        try:
            out.write(f"{event.type} {event.detail1} {event.source.getRoleName()}: {event.source.name}\n")
        except Exception:  # an object gone by the time it is asked
            pass

    def write_view():
        with open(view_path + ".part", "w", encoding="utf-8") as view:
            view.write("\n".join(view_of(accessible_window())))
        os.rename(view_path + ".part", view_path)
        return True

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing",
                                           "object:property-change:accessible-name", "object:children-changed")
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, write_view)
    pyatspi.Registry.start()


def check_view_kept(listener, view_path, expected):
    """The tree a client that followed the game keeps is the screen's tree.

    Comets cross the window meanwhile, and a loaded machine may answer a
    question late: the two views are taken again until they agree."""
    def kept_and_fresh():
        if os.path.exists(view_path):
            os.remove(view_path)
        listener.send_signal(signal.SIGUSR1)
        kept = wait_until("the listener's view of the window",
                          lambda: os.path.exists(view_path) and open(view_path, encoding="utf-8").read())
        return kept.split("\n"), view_of(accessible_window())

    views = []

    def agree():
        views.append(kept_and_fresh())
        kept, fresh = views[-1]
        return kept == fresh and all(e in fresh for e in expected)

    try:
        wait_until("the kept and the fresh view to agree", agree)
    except Failure:
        kept, fresh = views[-1]
        raise Failure(f"a client that followed the game keeps {kept}, a fresh one finds {fresh}; expected {expected}")
    print(f"tree after the find, kept and fresh alike ({len(views)} look(s)): {', '.join(expected)} in view")


def check_changes_reported(path, words, guesses):
    """The scope and the compass report a change per guess, not per tick."""
    with open(path, encoding="utf-8") as log:
        changes = log.read().splitlines()
    scope = [c for c in changes if c.endswith("image: " + words.game("Accessibility", "Scope"))]
    faces = [*words.directions, words.game("Accessibility", "Found")]
    compass = [c for c in changes if any(c.endswith("image: " + face) for face in faces)]
    if len(scope) < 2:
        raise Failure("the listener heard nothing of the scope")
    if len(scope) > 2 * guesses + 2:
        raise Failure(f"the scope reported {len(scope)} changes in {guesses} guesses")
    if len(compass) > guesses + 1:
        raise Failure(f"the compass reported {len(compass)} changes in {guesses} guesses")
    print(f"reported in {guesses} guesses: {len(scope)} changes of the scope, {len(compass)} of the compass")


def desktop(language, locale, folder):
    """The settings of a desktop in the language, for Orca and the game alike.

    Orca takes its messages from the first of LANGUAGE, LC_ALL, LC_MESSAGES
    and LANG that is set (Python's gettext), the role names it asks ATK for
    the same way but only under a locale the C library has (C's gettext), and
    the voice it would ask its speech server for from LC_ALL (Python's
    locale.getdefaultlocale()); the game follows the same settings as Qt
    reads them. All three are set, so that none of the machine's reaches
    either program. A locale the machine lacks is built here."""
    settings = {"LANGUAGE": language, "LC_ALL": locale, "LANG": locale}
    known = subprocess.run(["locale", "-a"], capture_output=True, text=True, check=True).stdout.lower().split()
    if locale.lower().replace("utf-8", "utf8") not in known:
        locales = os.path.join(folder, "locales")
        os.mkdir(locales)
        subprocess.run(["localedef", "-i", locale.split(".")[0], "-f", "UTF-8", os.path.join(locales, locale)],
                       check=True)
        settings["LOCPATH"] = locales
    return settings


def main():
    if sys.argv[1] == "--listen":
        return listen(sys.argv[2], sys.argv[3])
    program, language, locale = sys.argv[1:4]
    words = Words(language)
    with tempfile.TemporaryDirectory(prefix="vantorix-by-ear-") as folder:
        # Orca and the game keep no settings of the machine's user.
        env = dict(os.environ, HOME=folder, XDG_CONFIG_HOME=os.path.join(folder, "config"),
                   XDG_DATA_HOME=os.path.join(folder, "data"), XDG_CACHE_HOME=os.path.join(folder, "cache"),
                   XDG_RUNTIME_DIR=os.path.join(folder, "run"))
        os.mkdir(env["XDG_RUNTIME_DIR"], 0o700)
        os.environ.update(env)
        on_desktop = dict(env, **desktop(language, locale, folder))
        started = []
        orca = None
        try:
            # Asking for its address starts the accessibility bus, as a
            # desktop session would on the first request.
            wait_until("the accessibility bus", lambda: subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                 "org.a11y.Bus.GetAddress"], capture_output=True, env=env).returncode == 0)

            orca = Orca(folder, on_desktop)
            orca.await_saying("^" + re.escape(words.orca("Screen reader on.")), "that it is on")
            changes = os.path.join(folder, "changes.log")
            view = os.path.join(folder, "view.txt")
            listener = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--listen", changes, view],
                                        env=env)
            started.append(listener)

            game = subprocess.Popen([program], env=dict(on_desktop, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            started.append(game)
            window = window_of(game.pid)
            keys("windowfocus", "--sync", window)
            orca.await_saying(words.new_game, "that a new game has begun")
            compass = check_tree_at_start(words)
            read_status_bar(orca, words, filled(words.game(
                "Narration", "%1. No guesses yet; the scope is at column %2 row %3."), compass, "1", "1"))

            guesses, figures = play(orca, game, window, words, Speech(folder, words))
            play_again = words.game("Accessibility", "Play again")
            check_view_kept(listener, view, [f"image: {words.game('Accessibility', 'the galaxy')}",
                                             f"image: {words.game('Accessibility', 'Great Job!')}",
                                             f"push button: {play_again}"])

            keys("key", "Tab")
            orca.await_saying(words.focus(play_again, "push button"), "that Play again has the focus")
            keys("key", "space")
            orca.await_saying(words.new_game, "that a new game has begun again")
            wait_until("a new game: the counter at 0 and Play again gone",
                       lambda: counter_and_again(words) == ("0", False))
            print(f"found in {guesses} guesses; Play again started a new game")
            check_changes_reported(changes, words, guesses)

            spoken = orca.utterances()
            go_help = words.game("Accessibility", "Send the scope to the typed column and row")
            help_heard = [s for s in spoken if s.startswith(go_help)]
            if len(help_heard) != 1:
                raise Failure(f"Go's help was heard {len(help_heard)} times in one game")
            pictures = [s for s in spoken if words.pictures.search(s)]
            if pictures:
                raise Failure(f"Orca spoke of pictures on its own: {pictures}")
            report_speech(figures)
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
