#!/usr/bin/env python3
"""Times the real program's answer to keys on a generated area of 100,000
records, in a pseudo terminal of 80 x 25: from writing the key to the last
byte of its redraw. Prints each key's median and maximum against the goal
of one 60 Hz frame (16 ms), the Save key beside the time to the last write
of the area's file, and the memory the program took (VmHWM, and VmRSS
after a check and a list have closed) against the size of the file.
Timings on a shared machine are a benchmark, not a test: it fails only
when a key gets no redraw within a second.

    large_area_latency.py <path-to-areaforge> <folder-with-the-list-files>
"""
import ctypes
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

UP, DOWN, HOME, END = b"\x1bOA", b"\x1bOB", b"\x1bOH", b"\x1bOF"
PAGE_DOWN, ENTER, ESC = b"\x1b[6~", b"\r", b"\x1b"
F2, CTRL_Z, CTRL_Y, BACKSPACE = b"\x1bOQ", b"\x1a", b"\x19", b"\x7f"
QUIET = 0.06  # no byte for this long ends a redraw
ROUNDS = 3
GOAL_MS = 16.0
AREA = "LATENCY.ARE"
RECORDS = 100000

IN_MODIFY, IN_CLOSE_WRITE = 0x2, 0x8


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


class file_writes:
    """The writes into the files of a folder, as inotify reports them: the
    time of the last one of each file."""

    def __init__(self, folder):
        self.fd = -1
        self.last = {}
        try:
            libc = ctypes.CDLL(None, use_errno=True)
            self.fd = libc.inotify_init1(os.O_NONBLOCK)
            if self.fd >= 0 and libc.inotify_add_watch(
                    self.fd, folder.encode(), IN_MODIFY | IN_CLOSE_WRITE) < 0:
                os.close(self.fd)
                self.fd = -1
        except (OSError, AttributeError):
            self.fd = -1

    def take(self, at):
        try:
            data = os.read(self.fd, 65536)
        except OSError:
            return
        offset = 0
        while offset + 16 <= len(data):
            _, mask, _, length = struct.unpack_from("iIII", data, offset)
            name = data[offset + 16:offset + 16 + length].rstrip(b"\0")
            offset += 16 + length
            if mask & IN_MODIFY:
                self.last[name.decode("latin-1")] = at

    def forget(self):
        self.last = {}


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
        self.writes = file_writes(folder)

    def watched(self):
        return [self.fd] + ([self.writes.fd] if self.writes.fd >= 0 else [])

    def drain(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            ready, _, _ = select.select(self.watched(), [], [], 0.01)
            for fd in ready:
                if fd == self.writes.fd:
                    self.writes.take(time.monotonic())
                    continue
                try:
                    os.read(self.fd, 65536)
                except OSError:
                    return

    def answer(self, keys, marker=None):
        """(milliseconds from the keys to the last byte of the redraw,
        milliseconds to the first output that holds the marker), or None
        when nothing came within a second."""
        self.writes.forget()
        started = self.started = time.monotonic()
        os.write(self.fd, keys)
        # The writes into files come before the redraw, as they are made.
        while True:
            left = started + 1.0 - time.monotonic()
            ready, _, _ = select.select(self.watched(), [], [], max(0, left))
            if not ready:
                return None
            if self.fd in ready:
                break
            self.writes.take(time.monotonic())
        output = b""
        marked = None
        last = time.monotonic()
        while True:
            for fd in ready:
                now = time.monotonic()
                if fd == self.writes.fd:
                    self.writes.take(now)
                    continue
                try:
                    output += os.read(self.fd, 65536)
                except OSError:
                    return None
                last = now
                if marked is None and marker is not None and marker in output:
                    marked = (now - started) * 1000
            ready, _, _ = select.select(self.watched(), [], [], QUIET)
            if not ready:
                return (last - started) * 1000, marked
        return None

    def press(self, keys, pause=0.05):
        os.write(self.fd, keys)
        self.drain(pause)

    def status(self, field):
        """A field of /proc/PID/status in kilobytes, or None."""
        try:
            with open("/proc/%d/status" % self.pid) as f:
                for line in f:
                    if line.startswith(field + ":"):
                        return int(line.split()[1])
        except OSError:
            pass
        return None


def main():
    binary = os.path.abspath(sys.argv[1])
    lists = sys.argv[2]
    folder = tempfile.mkdtemp(prefix="areaforge-latency.")
    timings = {}
    last_write = []
    failures = []
    memory = {}
    try:
        for name in os.listdir(lists):
            if name.upper().endswith(".LST"):
                shutil.copy(os.path.join(lists, name), folder)
        with open(os.path.join(folder, AREA), "w") as f:
            f.write(generated_area(RECORDS // 5))
        file_size = os.path.getsize(os.path.join(folder, AREA))
        term = terminal(binary, folder, AREA)
        term.drain(3.0)  # the load, the check of the list files, the menu
        memory["after the load (VmRSS)"] = term.status("VmRSS")

        def timed(label, keys, marker=None):
            answered = term.answer(keys, marker)
            if answered is None:
                failures.append(label)
                answered = (1000.0, None)
            timings.setdefault(label, []).append(answered[0])
            return answered

        def dismiss(pause=0.1):
            term.press(b" ", pause)  # the message box of a search

        # The main menu: the check, then the save and its check.
        for _ in range(ROUNDS):
            timed("F2 in the main menu", F2)
            term.drain(0.05)
            timed("Esc from the findings list", ESC)
            term.drain(0.05)
        memory["after the findings list closed (VmRSS)"] = term.status(
            "VmRSS")
        term.press(HOME)
        term.press(DOWN * 3)  # Save Area
        for _ in range(ROUNDS):
            total, saved = timed("Save", ENTER, b"Saved")
            # The area's new file is written under a hidden name beside it;
            # its last write is what the Save key must wait for.
            area_writes = [t for n, t in term.writes.last.items()
                           if AREA in n and n != AREA]
            if saved is not None:
                timings.setdefault("Save: row 25 says Saved", []).append(saved)
            if area_writes:
                last_write.append((max(area_writes) - term.started) * 1000)
            term.drain(0.1)
            timed("F2 in the main menu after a save", F2)
            term.drain(0.05)
            timed("Esc from the findings list", ESC)
            term.drain(0.05)
            term.press(HOME)
            term.press(DOWN * 3)
        memory["after saves and checks (VmRSS)"] = term.status("VmRSS")

        # The area edit menu and its lists.
        term.press(HOME)
        term.press(DOWN * 2)
        term.press(ENTER, 0.3)
        lists_with_text = {1: "mobile", 2: "object", 3: "room"}
        names = {1: "mobiles", 2: "objects", 3: "rooms", 4: "mob resets",
                 5: "object resets", 6: "put resets"}
        # Found near the start and again near the end of the rows.
        searched = b"#1999"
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
                timed("F2 in list", F2)
                term.drain(0.05)
                timed("Esc from the findings list", ESC)
                term.drain(0.05)
                # "/" asks, Enter searches the rows.
                term.press(b"/", 0.1)
                term.press(searched, 0.1)
                timed("search (Enter after /)", ENTER)
                timed("n (search again)", b"n")
                term.drain(0.05)
                if entry in lists_with_text:
                    for digit in b"19999":
                        timed("digit in list", bytes([digit]))
                    for _ in range(5):
                        term.press(BACKSPACE)
                term.press(HOME)
                timed("open editor: " + names[entry], ENTER)
                if entry in lists_with_text:
                    term.press(b"1", 0.2)  # the text editor on the names
                    timed("key in text editor", b"x")
                    term.drain(0.05)
                    timed("Esc from text editor", ESC)
                term.drain(0.05)
                timed("Esc from editor: " + names[entry], ESC)
                term.drain(0.05)
                if entry in lists_with_text:
                    timed("Ctrl-Z in list", CTRL_Z)
                    term.drain(0.05)
                    timed("Ctrl-Y in list", CTRL_Y)
                    term.drain(0.05)
                timed("Esc from list: " + names[entry], ESC)
                term.drain(0.05)
        memory["after the lists closed (VmRSS)"] = term.status("VmRSS")
        # Other Options, Re-Vnum Area, Do Re-Vnum and the warning's Y.
        term.press(HOME)
        term.press(DOWN * 8)
        term.press(ENTER, 0.3)
        term.press(b"2", 0.5)
        term.press(b"V", 0.3)
        timed("re-vnum: Y", b"Y")
        term.drain(0.3)
        term.press(ESC, 0.3)  # Other Options back to the area edit menu
        term.press(ESC, 0.3)  # back to the main menu, bar on Edit
        term.press(HOME)
        term.press(DOWN * 4)
        term.press(ENTER, 0.5)  # Walk-Through Mode
        for _ in range(ROUNDS):
            timed("walk: look", b"look\r")
            timed("walk: north", b"north\r")
            timed("walk: map 10", b"map 10\r")
        term.press(b"quit\r", 0.3)
        memory["at the end (VmHWM)"] = term.status("VmHWM")
        term.press(HOME)
        term.press(END)
        term.press(ENTER, 0.3)  # Exit asks whether to save
        term.press(b"n", 0.5)
        term.press(b"y", 0.5)  # errors of the last check: exit anyway
        try:
            os.waitpid(term.pid, 0)
        except ChildProcessError:
            pass
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    print("%-36s %9s %9s  %s" % ("key (%s records)" % format(RECORDS, ","),
                                  "median", "maximum", "goal 16 ms"))
    for label, values in timings.items():
        worst = max(values)
        print("%-36s %6.1f ms %6.1f ms  %s"
              % (label, statistics.median(values), worst,
                 "over" if worst > GOAL_MS else "within"))
    if last_write:
        print("%-36s %6.1f ms %6.1f ms  (the goal for Saved: + 10 %%)"
              % ("Save: last write of the area file",
                 statistics.median(last_write), max(last_write)))
    megabytes = file_size / (1024.0 * 1024.0)
    print("area file: %.1f MB" % megabytes)
    for label, kilobytes in memory.items():
        if kilobytes is not None:
            print("memory %-40s %6.1f MB (%.1f x the file)"
                  % (label, kilobytes / 1024.0, kilobytes / 1024.0 / megabytes))
    if failures:
        sys.exit("FAIL: no redraw within a second: " + ", ".join(failures))
    print("PASS: every key answered")


main()
