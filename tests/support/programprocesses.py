"""What the Python tests that start the real programs share: a home of the
test's own, the processes of a program started under it, and the dashboard
with its job manager started on the test's X display."""
import os
import pwd
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time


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


def job_names(database, table):
    """The names of the jobs in a table of the job database ("NewJobs" or
    "Jobs"), in the order they came; none while there is no database. Read
    only, as another program beside the two would."""
    if not os.path.exists(database):
        return []
    connection = sqlite3.connect("file:%s?mode=ro" % database, uri=True, timeout=30)
    try:
        return [name for (name,) in connection.execute("SELECT Name FROM %s ORDER BY ID" % table)]
    finally:
        connection.close()

class DashboardWithJobManager:
    """The dashboard started with its job manager (--jm) on the test's X
    display (Xvfb, the xcb platform), in a home of the test's own: the
    programs and the CUPS backend of the build, the folder of the test's
    screenshots (emptied first), the dashboard's log, waits that end when the
    dashboard does, jobs printed through the backend.

    Made before anything else of the test: without a display and the X
    libraries the test is skipped (exit code 77). Used in a with block: its
    start waits until the dashboard takes print data and the job manager's
    window is shown; its end stops both programs, keeps the dashboard's log
    beside the screenshots and removes the home, unless the test failed."""

    def __init__(self, build, artefacts_name, home_prefix, auto_answer=True, poll_seconds=0.2, artefacts=None,
                 explain=None, machines=(), before_start=None, jm_asked_later=False):
        self.dashboard = os.path.join(build, "dashboard", "TalvexDashboard")
        self.job_manager = os.path.join(build, "job-manager", "TalvexJobManager")
        self.backend = os.path.join(build, "dashboard", "cups-backend", "talvex")
        self.artefacts = artefacts or os.path.join(build, "test-artifacts", artefacts_name)
        os.makedirs(self.artefacts, exist_ok=True)
        for name in os.listdir(self.artefacts):
            os.remove(os.path.join(self.artefacts, name))
        import xdisplay
        missing = xdisplay.available()
        if missing:
            print("skipped:", missing)
            sys.exit(77)
        self.home, self.env = isolated_environment(home_prefix)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env["QT_QPA_PLATFORM"] = "xcb"
        self.env["QT_QUICK_BACKEND"] = "software"
        if auto_answer:
            self.env["TALVEX_MESSAGE_AUTOANSWER"] = "1"
        else:
            # No automatic answers: a message shows as the operator sees it.
            self.env.pop("TALVEX_MESSAGE_AUTOANSWER", None)
        self.user = pwd.getpwuid(os.getuid()).pw_name
        self.log_path = os.path.join(self.home, "dashboard.log")
        self.poll_seconds = poll_seconds
        # More to tell of a wait that ran out (a text), besides the log.
        self.explain = explain
        # Rows of the machines table, (name, type, IP address): a first run
        # of the dashboard makes the databases, and the rows are added
        # before the run of the test (the job manager lists jobs once it
        # has a machine).
        self.machines = list(machines)
        # Called just before the job manager is asked for: with the start of
        # the dashboard, or, when the dashboard starts first on its own
        # (`jm_asked_later`), by a second start of it, as a launcher does.
        self.before_start = before_start
        self.jm_asked_later = jm_asked_later
        self.env["TALVEX_MDNS_LOOPBACK_ONLY"] = "1"
        self.env["TALVEX_LOOPBACK_ONLY"] = "1"
        self.run = None
        self.jm_window = None
        self._log = None

    def _start(self, *arguments):
        return subprocess.Popen([self.dashboard, "--ignore-opengl"] + list(arguments), env=self.env, cwd=self.home,
                                stdout=self._log, stderr=subprocess.STDOUT, start_new_session=True)

    def __enter__(self):
        self._log = open(self.log_path, "wb")
        laser = os.path.join(self.env["XDG_RUNTIME_DIR"], "TalvexLaser" + self.user)
        if self.machines:
            self.run = self._start()
            try:
                self.wait_for(lambda: os.path.exists(laser), 120, "the dashboard makes its databases")
            finally:
                self.run.terminate()
                self.run.wait(timeout=120)
            connection = sqlite3.connect(self.job_database_path(), timeout=30)
            for name, kind, address in self.machines:
                connection.execute("INSERT INTO Machines(Name, Type, IPAddress, PrintingType, SortID) VALUES "
                                   "(?, ?, ?, 0, (SELECT IFNULL(MAX(SortID), 0) + 1 FROM Machines))",
                                   (name, kind, address))
            connection.commit()
            connection.close()
        if not self.jm_asked_later and self.before_start:
            self.before_start()
        self.run = self._start() if self.jm_asked_later else self._start("--jm")
        try:
            from xdisplay import shown_window
            self.wait_for(lambda: os.path.exists(laser), 120, "the dashboard takes print data")
            if self.jm_asked_later:
                if self.before_start:
                    self.before_start()
                asked = subprocess.run([self.dashboard, "--ignore-opengl", "--jm"], env=self.env, cwd=self.home,
                                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
                assert asked.returncode == 0, asked.stdout.decode(errors="replace")
            self.jm_window = self.wait_for(lambda: shown_window("Talvex Job Manager"), 120,
                                           "the job manager's window is shown")
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, kind, value, trace):
        if self.run.poll() is None:
            self.run.terminate()
            try:
                self.run.wait(timeout=60)
            except subprocess.TimeoutExpired:
                self.run.kill()
                self.run.wait(timeout=30)
        for program in (self.dashboard, self.job_manager):
            for pid in self.ours(program):
                os.kill(pid, signal.SIGKILL)
        self._log.close()
        shutil.copy(self.log_path, os.path.join(self.artefacts, "dashboard.log"))
        if kind is None:
            shutil.rmtree(self.home, ignore_errors=True)
        return False

    def ours(self, program):
        """Ids of the live processes of this test running the given program."""
        return processes_of(program, self.env["XDG_RUNTIME_DIR"])

    def dashboard_log(self):
        with open(self.log_path, errors="replace") as f:
            return f.read()

    def wait_for(self, condition, seconds, what):
        """The condition's first true value within the time; fails at once
        when the dashboard ends meanwhile."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if self.run.poll() is not None:
                raise AssertionError("the dashboard ended (%s) while waiting: %s\n%s"
                                     % (self.run.returncode, what, self.dashboard_log()[-3000:]))
            value = condition()
            if value:
                return value
            time.sleep(self.poll_seconds)
        more = "\n" + self.explain() if self.explain else ""
        raise AssertionError("still not after %d s: %s%s\n%s" % (seconds, what, more, self.dashboard_log()[-3000:]))

    def print_job(self, number, title, text=None, timeout=60):
        """A job printed through the CUPS backend under that title, a page of
        the text (the title by default)."""
        source = os.path.join(self.home, "job%d.txt" % number)
        postscript = os.path.join(self.home, "job%d.ps" % number)
        with open(source, "w") as f:
            f.write(text if text is not None else "%s\n" % title)
        subprocess.run(["enscript", "-q", "-p", postscript, source], check=True)
        delivered = subprocess.run([self.backend, str(number), self.user, title, "1", "", postscript],
                                   env=dict(self.env, DEVICE_URI="talvex:/"), stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, timeout=timeout)
        assert delivered.returncode == 0, delivered.stdout.decode(errors="replace")

    def job_database_path(self):
        """Where the programs keep the job database (it may not be there yet)."""
        return os.path.join(self.env["XDG_DATA_HOME"], "Talvex Laser", "TalvexJobManagement.db3")
