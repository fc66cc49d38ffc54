"""What the Python tests that start the real programs share: a home of the
test's own and the processes of a program started under it."""
import os
import tempfile


def isolated_environment(prefix):
    """A new folder with the home, XDG and runtime folders of one test run,
    and a copy of this process's environment that points at them."""
    home = tempfile.mkdtemp(prefix=prefix)
    env = dict(os.environ)
    for name, sub in (("HOME", ""), ("XDG_DATA_HOME", "data"), ("XDG_CONFIG_HOME", "config"),
                      ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "runtime")):
        path = os.path.join(home, sub)
        os.makedirs(path, mode=0o700, exist_ok=True)
        env[name] = path
    return home, env


def processes_of(program, runtime, argument=None):
    """Ids of the live processes running the given program whose runtime
    folder is the given one; with an argument, only those started with it."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            if os.path.realpath(f"/proc/{entry}/exe") != os.path.realpath(program):
                continue
            with open(f"/proc/{entry}/environ", "rb") as f:
                variables = f.read().split(b"\0")
            with open(f"/proc/{entry}/stat", "rb") as f:
                zombie = b") Z " in f.read()
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                arguments = f.read().split(b"\0")
        except OSError:
            continue
        if argument is not None and argument.encode() not in arguments:
            continue
        if ("XDG_RUNTIME_DIR=" + runtime).encode() in variables and not zombie:
            found.append(int(entry))
    return found
