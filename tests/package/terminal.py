#!/usr/bin/env python3
"""terminal.py TRANSCRIPT PROGRAM [ARGUMENT...]

Runs PROGRAM on a new pseudo-terminal as an operator at a terminal would: each line of the standard
input is typed, then Enter, once the program shows a prompt (what it wrote last ends with ": ").
Everything the terminal showed, echo included, goes to the file TRANSCRIPT. The exit code is the
program's; 124 when it waits more than 30 seconds for a prompt or to end.
"""
import os
import pty
import select
import sys
import time

LIMIT = 30.0


def main():
    transcript_path, command = sys.argv[1], sys.argv[2:]
    answers = sys.stdin.read().splitlines()
    pid, fd = pty.fork()
    if pid == 0:
        try:
            os.execvp(command[0], command)
        finally:
            os._exit(127)

    shown = b""
    since_answer = b""
    ended = False
    deadline = time.monotonic() + LIMIT
    while not ended:
        if answers and since_answer.endswith(b": "):
            # The prompt is written once echo is off: what is typed now shows only if echo is on.
            os.write(fd, answers.pop(0).encode() + b"\r")
            since_answer = b""
            deadline = time.monotonic() + LIMIT
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            os.kill(pid, 9)
            os.waitpid(pid, 0)
            open(transcript_path, "wb").write(shown)
            return 124
        ready, _, _ = select.select([fd], [], [], remaining)
        if not ready:
            continue
        try:
            data = os.read(fd, 4096)
        except OSError:  # EIO: the program closed the terminal
            data = b""
        if not data:
            ended = True
        shown += data
        since_answer += data
    _, status = os.waitpid(pid, 0)
    open(transcript_path, "wb").write(shown)
    return os.waitstatus_to_exitcode(status)


if __name__ == "__main__":
    sys.exit(main())
