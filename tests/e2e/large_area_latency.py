#!/usr/bin/env python3
"""Times the real program's answer to keys on a generated area of 100,000
records, in a pseudo terminal of 80 x 25: from writing the key to the last
byte of its redraw. Prints a table of median and maximum per key; fails
only when a key gets no redraw within a second.

    large_area_latency.py <path-to-areaforge> <folder-with-the-list-files>
"""
import os
import pty
import random
import select
import shutil
import statistics
import struct
import sys
import tempfile
import time

import fcntl
import termios

DOWN, HOME, END = b"\x1bOB", b"\x1bOH", b"\x1bOF"
PAGE_DOWN, ENTER, ESC = b"\x1b[6~", b"\r", b"\x1b"
QUIET = 0.06  # no byte for this long ends a redraw
ROUNDS = 3


def generated_area(n):
    """n mobiles, n objects, n rooms and 2n resets, in shuffled order, rooms
    with long descriptions."""
    rng = random.Random(12345)
    vnums = list(range(1, n + 1))
    out = ["#AREA {1 50} Latency Area~\n\n#MOBILES\n"]
    rng.shuffle(vnums)
    for v in vnums:
        out.append("#%d\nguard~\na guard~\nA guard stands here.\n~\n"
                   "He looks bored.\n~\n1 0 0 S\n5 0 0 0d0+0 0d0+0\n0 0\n"
                   "8 8 1\n" % v)
    out.append("#0\n\n#OBJECTS\n")
    rng.shuffle(vnums)
    for v in vnums:
        out.append("#%d\nsword~\na sword~\nA sword lies here.~\n~\n5 0 8193\n"
                   "0 1 6 3\n10 1000 0\nA\n18 2\nE\nsword~\nIt is sharp.\n~\n"
                   % v)
    out.append("#0\n\n#ROOMS\n")
    rng.shuffle(vnums)
    description = "An ordinary room.\n" + (
        "The walls of this ordinary room are bare and grey, and the floor "
        "is swept clean.\n" * 12)
    for v in vnums:
        out.append("#%d\nA Room~\n%s~\n0 0 1\nD0\n~\n~\n0 0 %d\nS\n"
                   % (v, description, v % n + 1))
    out.append("#0\n\n#RESETS\n")
    for v in vnums:
        out.append("M 0 %d 1 %d\nO 0 %d 1 %d\n" % (v, v, v, v))
    out.append("S\n\n#SHOPS\n0\n\n#SPECIALS\nS\n\n#$\n")
    return "".join(out)


class terminal:
    def __init__(self, binary, folder, area):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(folder)
            env = {k: v for k, v in os.environ.items()
                   if k not in ("ESCDELAY", "LC_ALL")}
            env.update(TERM="xterm-256color", LANG="C.UTF-8")
            os.execve(binary, [binary, area], env)
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ,
                    struct.pack("HHHH", 25, 80, 0, 0))

    def drain(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            ready, _, _ = select.select([self.fd], [], [], 0.01)
            if ready:
                try:
                    os.read(self.fd, 65536)
                except OSError:
                    return

    def answer_ms(self, keys):
        """Milliseconds from the keys to the last byte of the redraw, or
        None when nothing came within a second."""
        started = time.monotonic()
        os.write(self.fd, keys)
        ready, _, _ = select.select([self.fd], [], [], 1.0)
        if not ready:
            return None
        last = time.monotonic()
        while True:
            try:
                os.read(self.fd, 65536)
            except OSError:
                return None
            last = time.monotonic()
            ready, _, _ = select.select([self.fd], [], [], QUIET)
            if not ready:
                return (last - started) * 1000

    def press(self, keys, pause=0.05):
        os.write(self.fd, keys)
        self.drain(pause)


def main():
    binary = os.path.abspath(sys.argv[1])
    lists = sys.argv[2]
    folder = tempfile.mkdtemp(prefix="areaforge-latency.")
    timings = {}
    failures = []
    try:
        for name in os.listdir(lists):
            if name.upper().endswith(".LST"):
                shutil.copy(os.path.join(lists, name), folder)
        with open(os.path.join(folder, "LATENCY.ARE"), "w") as f:
            f.write(generated_area(20000))
        term = terminal(binary, folder, "LATENCY.ARE")
        term.drain(3.0)  # the load, the check of the list files, the menu

        def timed(label, keys):
            ms = term.answer_ms(keys)
            if ms is None:
                failures.append(label)
                ms = 1000.0
            timings.setdefault(label, []).append(ms)

        # Main menu: Home, then down to "Edit Current Area".
        term.press(HOME)
        term.press(DOWN + DOWN)
        term.press(ENTER, 0.3)
        lists_with_text = {1: "mobile", 2: "object", 3: "room"}
        names = {1: "mobiles", 2: "objects", 3: "rooms", 4: "mob resets",
                 5: "object resets", 6: "put resets"}
        for _ in range(ROUNDS):
            for entry in range(1, 7):
                term.press(HOME)
                term.press(DOWN * entry)
                timed("open list: " + names[entry], ENTER)
                if entry == 6:  # no put resets: the list is empty
                    term.drain(0.1)
                    timed("Esc from list: " + names[entry], ESC)
                    continue
                timed("PgDn in list", PAGE_DOWN)
                timed("End in list", END)
                timed("open editor: " + names[entry], ENTER)
                if entry in lists_with_text:
                    term.press(b"1", 0.2)  # the text editor on the names
                    timed("key in text editor", b"x")
                    term.drain(0.05)
                    timed("Esc from text editor", ESC)
                term.drain(0.05)
                timed("Esc from editor: " + names[entry], ESC)
                term.drain(0.05)
                timed("Esc from list: " + names[entry], ESC)
                term.drain(0.05)
        term.press(ESC, 0.2)  # back to the main menu, bar on Edit
        term.press(HOME)
        term.press(DOWN * 4)
        term.press(ENTER, 0.5)  # Walk-Through Mode
        for _ in range(ROUNDS):
            timed("walk: look", b"look\r")
            timed("walk: north", b"north\r")
        term.press(b"quit\r", 0.3)
        term.press(HOME)
        term.press(END)
        term.press(ENTER, 0.3)  # Exit asks whether to save
        term.press(b"n", 0.5)
        try:
            os.waitpid(term.pid, 0)
        except ChildProcessError:
            pass
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    print("%-32s %8s %8s" % ("key (100,000 records)", "median", "maximum"))
    for label, values in timings.items():
        print("%-32s %6.1f ms %6.1f ms"
              % (label, statistics.median(values), max(values)))
    if failures:
        sys.exit("FAIL: no redraw within a second: " + ", ".join(failures))
    print("PASS: every key answered")


main()
