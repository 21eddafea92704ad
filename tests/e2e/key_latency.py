#!/usr/bin/env python3
"""Times how fast the real program answers Esc and an arrow key in a
pseudo terminal of 80 x 25. curses waits a second after a lone Esc unless
the program shortens that wait, so a slow Esc shows at once.

    key_latency.py <path-to-areaforge> <folder-with-the-list-files>
"""
import os
import pty
import select
import struct
import sys
import time

import fcntl
import termios


def main():
    binary, folder = sys.argv[1], sys.argv[2]
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(folder)
        env = {k: v for k, v in os.environ.items()
               if k not in ("ESCDELAY", "LC_ALL")}
        env.update(TERM="xterm-256color", LANG="C.UTF-8")
        os.execve(binary, [binary], env)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))

    def drain(seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            ready, _, _ = select.select([fd], [], [], 0.01)
            if ready:
                try:
                    os.read(fd, 65536)
                except OSError:
                    return

    def answer_ms(keys):
        """Milliseconds from sending the keys to the first redraw."""
        started = time.monotonic()
        os.write(fd, keys)
        ready, _, _ = select.select([fd], [], [], 5)
        if not ready:
            return None
        try:
            os.read(fd, 65536)
        except OSError:  # the program has gone
            return None
        return (time.monotonic() - started) * 1000

    drain(2.0)  # the start-up check and the first drawing of the menu
    arrows, escapes = [], []
    for _ in range(3):
        os.write(fd, b"\x1bOB")  # Down: the bar leaves "Exit"
        drain(0.3)
        arrows.append(answer_ms(b"\x1bOB"))
        drain(0.3)
        escapes.append(answer_ms(b"\x1b"))  # Esc: the bar goes to "Exit"
        drain(0.3)
    os.write(fd, b"\r")  # Enter on "Exit"
    drain(0.5)
    _, status = os.waitpid(pid, 0)

    if None in arrows or None in escapes:
        sys.exit("FAIL: the program did not answer a key")
    best_arrow, best_escape = min(arrows), min(escapes)
    print("arrow %.0f ms, Esc %.0f ms" % (best_arrow, best_escape))
    if best_escape >= 500:
        sys.exit("FAIL: Esc took %.0f ms to reach the program" % best_escape)
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        sys.exit("FAIL: Exit did not end the program with status 0")
    print("PASS: Esc answers without the terminal's delay")


main()
