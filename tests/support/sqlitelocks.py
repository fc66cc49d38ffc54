"""Who holds the locks of an SQLite database, and for how long, seen from
outside: the POSIX record locks of the file and of its shared-memory index
(/proc/locks), sampled every few milliseconds on a thread of the test.

SQLite's locks as they appear there:
- the database file, rollback journal: RESERVED (a write transaction) on byte
  0x40000001, PENDING on 0x40000000, SHARED (a read) or EXCLUSIVE (a commit)
  on the 510 bytes from 0x40000002 (in the log's mode a connection
  holds a read there while it is open: not counted);
- the index "-shm" of the write-ahead log: byte 120 the writer, 121 the
  checkpointer, 122 recovery, 123..127 the readers' marks (read: a read
  transaction), 128 the connection's presence.

A writer waits for a write lock held by another process (and, with the
rollback journal, for every read); a reader with the rollback journal waits
for a commit. Holds are measured per process and kind; the longest are
reported."""
import os
import threading
import time

PENDING = 0x40000000
RESERVED = PENDING + 1
SHARED_FIRST = PENDING + 2
SHARED_LAST = SHARED_FIRST + 509


def _kind(on_index, log_mode, start, end, write):
    if on_index:
        if start == 120:
            return "log write"
        if start == 121:
            return "checkpoint"
        if 123 <= start <= 127 and not write:
            return "log read"
        return None
    if start == RESERVED:
        return "write transaction"
    if start == PENDING:
        return "pending commit"
    if start >= SHARED_FIRST and end <= SHARED_LAST:
        if write:
            return "commit"
        # In the write-ahead log a connection holds it while it is open.
        return None if log_mode else "read"
    return None


class LockProbe:
    """Samples the locks of one database file (and its index) until stopped."""

    def __init__(self, database, interval=0.002):
        self.database = database
        self.interval = interval
        self.longest = {}  # (pid, kind) -> seconds
        self.samples = 0
        self._held = {}  # (pid, kind) -> since
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._run, daemon=True)

    def __enter__(self):
        self._thread.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def stop(self):
        self._stop.set()
        self._thread.join(timeout=10)
        now = time.monotonic()
        for key, since in self._held.items():
            self._note(key, now - since)
        self._held.clear()

    def _inodes(self):
        found = {}
        for suffix, on_index in (("", False), ("-shm", True)):
            try:
                found["%d" % os.stat(self.database + suffix).st_ino] = on_index
            except OSError:
                pass
        return found

    def _note(self, key, seconds):
        if seconds > self.longest.get(key, 0.0):
            self.longest[key] = seconds

    def _run(self):
        while not self._stop.is_set():
            inodes = self._inodes()
            log_mode = any(inodes.values())
            now = time.monotonic()
            current = set()
            try:
                with open("/proc/locks") as f:
                    lines = f.read().splitlines()
            except OSError:
                lines = []
            for line in lines:
                fields = line.split()
                if "->" in fields:  # a waiter, not a holder
                    continue
                if len(fields) < 8 or fields[1] != "POSIX":
                    continue
                inode = fields[5].rsplit(":", 1)[-1]
                if inode not in inodes:
                    continue
                end = fields[7]
                kind = _kind(inodes[inode], log_mode, int(fields[6]), int(end) if end != "EOF" else 1 << 62,
                             fields[3] == "WRITE")
                if kind:
                    current.add((int(fields[4]), kind))
            for key in current:
                self._held.setdefault(key, now)
            for key in list(self._held):
                if key not in current:
                    self._note(key, now - self._held.pop(key))
            self.samples += 1
            time.sleep(self.interval)

    def report(self, names):
        """Lines "who kind: seconds", the longest first: the named processes
        each on their own, all others as "others"."""
        longest = {}
        for (pid, kind), seconds in self.longest.items():
            who = "%s (%d)" % (names[pid], pid) if pid in names else "others"
            longest[(who, kind)] = max(seconds, longest.get((who, kind), 0.0))
        return ["%s %s: %.3f s" % (who, kind, seconds)
                for (who, kind), seconds in sorted(longest.items(), key=lambda item: -item[1])]

    def longest_of(self, pids, kinds):
        """The longest hold of the given kinds by the given processes."""
        return max([s for (pid, kind), s in self.longest.items() if pid in pids and kind in kinds], default=0.0)
