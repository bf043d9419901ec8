"""A private desktop for driving the quiz through a real assistive-technology
client: a D-Bus session bus of its own, the AT-SPI bus and registry, a display
(Xvfb with icewm, or a headless weston), and the quiz itself, all started here
and all ended here, also when a test fails or the runner is told to stop.

The client side is pyatspi (Debian's python3-pyatspi). It is imported only
once the private buses exist, so that it can never reach another session's.

Nothing here sends input to a window apart from the one restore of the
quiz's task-bar entry on X11, which a player does with the mouse.
"""

import atexit
import ctypes
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import warnings
import zlib

PR_SET_PDEATHSIG = 1
PR_SET_CHILD_SUBREAPER = 36

_libc = ctypes.CDLL(None, use_errno=True)

# What a test may print about the quiz's standard error: toolkit warnings and
# crashes are faults.
TROUBLE = re.compile(r"QWidget|QObject|Warning|Critical|Segmentation|Abort")

# Generous: the machines are shared and slow at times. These are limits on
# waiting, never measurements.
DEADLINE = 30.0

pyatspi = None  # imported by Rig.start, once the buses exist
GLib = None


_live = []  # rigs started and not stopped yet


def _stop_all():
    for r in list(_live):
        r.stop()


def _terminate(signum, frame):
    _stop_all()
    os._exit(128 + signum)


atexit.register(_stop_all)


class RigError(Exception):
    """The rig itself could not be set up (not a fault of the quiz)."""


def _child_setup():
    # Each child gets a session of its own, dies with the rig, and does not
    # inherit the rig's handling of signals.
    os.setsid()
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)
    for s in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(s, signal.SIG_DFL)


def _children_of(pid):
    """Process ids whose parent is `pid`, read from /proc."""
    out = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as f:
                stat = f.read()
        except OSError:
            continue
        # The command name is in parentheses and may hold spaces.
        fields = stat[stat.rfind(b")") + 2:].split()
        if len(fields) > 1 and int(fields[1]) == pid:
            out.append(int(entry))
    return out


def _descendants_of(pid):
    found, todo = [], [pid]
    while todo:
        for child in _children_of(todo.pop()):
            found.append(child)
            todo.append(child)
    return found


def wait_until(predicate, timeout=DEADLINE, interval=0.05, pump=None):
    """Polls `predicate` until it gives a true value or the deadline passes;
    returns the last value. `pump` runs before each poll."""
    end = time.monotonic() + timeout
    while True:
        if pump:
            pump()
        value = predicate()
        if value or time.monotonic() >= end:
            return value
        time.sleep(interval)


def read_png(path):
    """(width, height, rows) of an 8-bit RGB or RGBA PNG that is not
    interlaced, as cairo and weston write them; rows of (r, g, b) tuples."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing is read here")
    channels = 3 if colour == 2 else 4
    stride = width * channels
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


class Event:
    """One AT-SPI event as it arrived, with what could be read of its source
    at that moment."""

    def __init__(self, raw):
        self.type = str(raw.type)
        self.detail1 = raw.detail1
        self.detail2 = raw.detail2
        self.source = raw.source
        try:
            self.any_data = raw.any_data
        except Exception:  # noqa: BLE001 - some events carry nothing readable
            self.any_data = None
        try:
            self.source_name = raw.source.name
            self.source_role = raw.source.getRoleName()
        except Exception:  # noqa: BLE001 - the source may be gone already
            self.source_name, self.source_role = None, None

    def __repr__(self):
        data = self.any_data
        try:
            data = f"<{data.getRoleName()} {data.name!r}>"
        except Exception:  # noqa: BLE001 - not an accessible object
            data = repr(data)
        return f"{self.type}({self.detail1}, {self.detail2}) from {self.source_role} {self.source_name!r} data={data}"


class Rig:
    """One private desktop; `start_quiz` runs a fresh quiz on it.

    backend: "x11" (Xvfb and icewm) or "wayland" (weston's headless back end).
    scale: the desktop's scale, as a desktop set to 200 % has it: the Wayland
    output's factor, or on X11 Xft.dpi at 96 times it.
    screen: the X screen's size in pixels.
    """

    def __init__(self, program, artifacts, backend="x11", name="a11y", scale=1, screen=(1920, 1200)):
        if backend not in ("x11", "wayland"):
            raise ValueError(backend)
        self.program = os.path.abspath(program)
        self.artifacts = os.path.abspath(artifacts)
        self.backend = backend
        self.name = name
        self.scale = scale
        self.screen = screen
        self._procs = []  # (label, Popen) in start order
        self.quiz = None
        self.quiz_stderr = None
        self.events = []
        self._listening = False
        self.tmp = None
        self.display = None
        self.wayland_socket = None

    # ----------------------------------------------------------------- set-up

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def start(self):
        _libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        _live.append(self)
        # Told to stop (a runner's SIGTERM, a Ctrl+C), the rig ends everything
        # it started before the process goes; so it does at any other exit.
        for s in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            signal.signal(s, _terminate)
        os.makedirs(self.artifacts, exist_ok=True)
        self.tmp = tempfile.mkdtemp(prefix=f"rebus-{self.name}-")
        self.runtime = os.path.join(self.tmp, "runtime")
        os.mkdir(self.runtime, 0o700)
        os.chmod(self.runtime, 0o700)
        base = {k: v for k, v in os.environ.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS",
                             "AT_SPI_BUS_ADDRESS", "NO_AT_BRIDGE", "XDG_SESSION_TYPE", "XAUTHORITY")}
        base["XDG_RUNTIME_DIR"] = self.runtime
        # GLib's settings in memory: nothing of the host's dconf is read or written.
        base["GSETTINGS_BACKEND"] = "memory"
        base["HOME"] = self.tmp
        self.env = base
        self._start_bus()
        if self.backend == "x11":
            self._start_x()
        else:
            self._start_weston()
        self._start_atspi()
        self._import_client()

    def _spawn(self, label, argv, env=None, stdout=None, stderr=None, pass_fds=()):
        log = open(os.path.join(self.artifacts, f"{self.name}.{label}.log"), "wb")
        proc = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL,
                                stdout=stdout if stdout is not None else log,
                                stderr=stderr if stderr is not None else log,
                                pass_fds=pass_fds, preexec_fn=_child_setup)
        log.close()
        self._procs.append((label, proc))
        return proc

    @staticmethod
    def _read_line(fd, timeout):
        text, end = b"", time.monotonic() + timeout
        while b"\n" not in text:
            left = end - time.monotonic()
            if left <= 0:
                return None
            ready, _, _ = select.select([fd], [], [], left)
            if not ready:
                continue
            chunk = os.read(fd, 256)
            if not chunk:
                return None
            text += chunk
        return text.split(b"\n")[0].decode()

    def _start_bus(self):
        read, write = os.pipe()
        self._spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                             f"--address=unix:path={self.runtime}/bus", f"--print-address={write}"],
                    pass_fds=(write,))
        os.close(write)
        address = self._read_line(read, DEADLINE)
        os.close(read)
        if not address:
            raise RigError("dbus-daemon did not print its address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_x(self):
        read, write = os.pipe()
        self._spawn("xvfb", ["Xvfb", "-displayfd", str(write), "-noreset", "-nolisten", "tcp",
                             "-screen", "0", f"{self.screen[0]}x{self.screen[1]}x24"], pass_fds=(write,))
        os.close(write)
        number = self._read_line(read, DEADLINE)
        os.close(read)
        if not number:
            raise RigError("Xvfb did not report a display")
        self.display = ":" + number
        self.env["DISPLAY"] = self.display
        if self.scale != 1:
            r = subprocess.run(["xrdb", "-nocpp", "-merge"], input=f"Xft.dpi: {round(96 * self.scale)}\n",
                               env=self.env, capture_output=True, text=True, timeout=DEADLINE)
            if r.returncode != 0:
                raise RigError(f"xrdb could not set Xft.dpi: {r.stderr}")
        self._spawn("icewm", ["icewm"])
        if not wait_until(lambda: self.tool(["wmctrl", "-m"]).returncode == 0):
            raise RigError(f"icewm did not come up on {self.display}")

    def _start_weston(self):
        self.wayland_socket = f"rebus-{self.name}-{os.getpid()}"
        config = os.path.join(self.tmp, "weston.ini")
        with open(config, "w") as f:
            # A plain background and no panel: what is not background in a
            # screenshot belongs to a window. No idle fade or lock.
            f.write("[core]\nidle-time=0\n\n[shell]\nbackground-color=0xff204060\n"
                    "panel-position=none\nlocking=false\nanimation=none\nstartup-animation=none\n")
        # The pixman renderer, since the headless back end renders nothing by
        # default, and the debug protocols, for weston-screenshooter.
        self._spawn("weston", ["weston", "--backend=headless-backend.so", f"--socket={self.wayland_socket}",
                               "--width=1920", f"--height={1200 if self.scale == 1 else 1800}",
                               f"--scale={self.scale}", "--use-pixman", "--debug", "--idle-time=0",
                               f"--config={config}"])
        socket = os.path.join(self.runtime, self.wayland_socket)
        if not wait_until(lambda: os.path.exists(socket) and self._weston_answers()):
            raise RigError("weston did not come up")
        self.env["WAYLAND_DISPLAY"] = self.wayland_socket

    def _weston_answers(self):
        env = dict(self.env, WAYLAND_DISPLAY=self.wayland_socket)
        return subprocess.run(["weston-info"], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, timeout=DEADLINE).returncode == 0

    def _start_atspi(self):
        self._spawn("atspi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        address = [None]

        def owned():
            # Asked without starting anything: a call to the name itself
            # would have the bus start a second launcher of its own.
            r = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
                                "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                               env=self.env, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                               timeout=DEADLINE)
            return r.returncode == 0 and "true" in r.stdout

        def ask():
            r = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                                "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=self.env,
                               stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=DEADLINE)
            if r.returncode == 0 and r.stdout.strip():
                address[0] = r.stdout.strip()
            return address[0]

        if not wait_until(owned) or not wait_until(ask):
            raise RigError("the AT-SPI bus launcher did not answer on the private session bus")
        self.a11y_address = address[0]

    def _import_client(self):
        global pyatspi, GLib
        # The client reads these when it first connects.
        for k in ("DISPLAY", "WAYLAND_DISPLAY"):
            os.environ.pop(k, None)
        os.environ.update({k: v for k, v in self.env.items()
                           if k in ("DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "DISPLAY", "WAYLAND_DISPLAY")})
        os.environ["AT_SPI_BUS_ADDRESS"] = self.a11y_address
        with warnings.catch_warnings():
            # PyGObject's importer is older than the import system's protocol.
            warnings.simplefilter("ignore", ImportWarning)
            import pyatspi as client
            from gi.repository import GLib as glib
        pyatspi, GLib = client, glib
        # The client library complains of events whose source has just gone
        # (a window of a quiz that ended); they are no fault of the quiz.
        GLib.log_set_handler("dbind", GLib.LogLevelFlags.LEVEL_WARNING, lambda *args: None)
        # Method calls wait long on a loaded machine rather than fail.
        pyatspi.setTimeout(int(DEADLINE * 1000), int(DEADLINE * 1000))

    def tool(self, argv, timeout=DEADLINE):
        return subprocess.run(argv, env=self.env, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                              timeout=timeout)

    # ------------------------------------------------------------------ quiz

    def start_quiz(self, label):
        """Starts a fresh quiz; events from before are forgotten."""
        self.listen()
        self.events.clear()
        env = dict(self.env)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env.pop("AT_SPI_BUS_ADDRESS", None)  # the quiz finds the bus as on a desktop
        self.quiz_stderr = os.path.join(self.artifacts, f"{label}.stderr")
        out = open(os.path.join(self.artifacts, f"{label}.stdout"), "wb")
        err = open(self.quiz_stderr, "wb")
        self.quiz = subprocess.Popen([self.program], env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                     preexec_fn=_child_setup)
        out.close()
        err.close()
        self._app = None
        return self.quiz

    def stop_quiz(self):
        """Ends the quiz if it still runs; its standard error."""
        if self.quiz is not None:
            self._end(self.quiz)
            self.quiz = None
        if self.quiz_stderr and os.path.exists(self.quiz_stderr):
            with open(self.quiz_stderr, encoding="utf-8", errors="replace") as f:
                return f.read()
        return ""

    def wait_exit(self, timeout=DEADLINE):
        """The quiz's exit code once it has ended, or None while it runs."""
        try:
            return self.quiz.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def restore_entry(self):
        """X11: the first restore of the task-bar entry, as a click on it does."""
        pid = str(self.quiz.pid)

        def entry():
            r = self.tool(["xdotool", "search", "--all", "--pid", pid, "--name", "^Rebus$"])
            ids = r.stdout.split()
            if not ids:
                return None
            state = self.tool(["xprop", "-id", ids[0], "WM_STATE"]).stdout
            return ids[0] if "Iconic" in state else None

        window = wait_until(entry)
        if not window:
            raise AssertionError("no minimised task-bar entry titled Rebus appeared")
        self.tool(["wmctrl", "-i", "-a", window])

    # ------------------------------------------------------------ the client

    def listen(self):
        """Listens to every object, window and focus event, before the quiz
        starts: the toolkit sends only the events someone listens to, and
        learns of listeners as it starts."""
        if self._listening:
            return
        pyatspi.Registry.registerEventListener(self._on_event, "object", "window", "focus")
        self._listening = True

    def _on_event(self, raw):
        try:
            if self.quiz is None or raw.source.get_process_id() != self.quiz.pid:
                return
        except Exception:  # noqa: BLE001 - a source that is gone already
            pass
        self.events.append(Event(raw))

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def wait(self, predicate, timeout=DEADLINE):
        return wait_until(predicate, timeout, pump=self.pump)

    def app(self):
        """The quiz's application object in the registry."""
        if self._app is not None:
            return self._app
        pid = self.quiz.pid

        def find():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                try:
                    a = desktop.getChildAtIndex(i)
                    if a is not None and a.name == "rebus" and a.get_process_id() == pid:
                        return a
                except Exception:  # noqa: BLE001 - applications come and go
                    continue
            return None

        self._app = self.wait(find)
        if self._app is None:
            raise AssertionError('no application "rebus" of the quiz\'s process in the AT-SPI registry')
        # Every read goes to the program, never to a cache the events keep.
        self._app.set_cache_mask(pyatspi.Atspi.Cache.NONE)
        return self._app

    def windows(self):
        """The quiz's top-level windows, whatever their role."""
        return children(self.app())

    def window(self, name, showing=None, timeout=DEADLINE):
        """The top-level window with this accessible name; with `showing`,
        only once its showing state is that. Whether it is a frame is for
        the tests to judge."""
        def find():
            for f in self.windows():
                if f.name == name and (showing is None or has_state(f, "showing") == showing):
                    return f
            return None

        found = self.wait(find, timeout)
        if found is None:
            names = [(f.name, role_name(f), has_state(f, "showing")) for f in self.windows()]
            raise AssertionError(f"no window named {name!r}" + ("" if showing is None else f" with showing={showing}")
                                 + f"; windows (name, role, showing): {names}")
        return found

    def events_from(self, acc, type_prefix=""):
        return [e for e in self.events if e.type.startswith(type_prefix) and same(e.source, acc)]

    def screenshot(self, path):
        """Wayland: the compositor's own picture of its output, as a PNG."""
        folder = tempfile.mkdtemp(dir=self.tmp)
        env = dict(self.env, WAYLAND_DISPLAY=self.wayland_socket)
        r = subprocess.run(["weston-screenshooter"], cwd=folder, env=env, stdin=subprocess.DEVNULL,
                           capture_output=True, text=True, timeout=DEADLINE)
        shots = [f for f in os.listdir(folder) if f.endswith(".png")]
        if r.returncode != 0 or len(shots) != 1:
            raise AssertionError(f"weston-screenshooter gave no picture (exit {r.returncode}): {r.stderr}")
        shutil.move(os.path.join(folder, shots[0]), path)
        return path

    # ----------------------------------------------------------------- end

    def _end(self, proc, grace=5.0):
        if proc.poll() is not None:
            return
        try:
            os.killpg(proc.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            proc.wait(grace)
        except subprocess.TimeoutExpired:
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            proc.wait()

    def stop(self):
        """Ends everything the rig started, newest first, then whatever they
        left behind (this process is their subreaper, so nothing escapes)."""
        if self in _live:
            _live.remove(self)
        self.stop_quiz()
        for _, proc in reversed(self._procs):
            self._end(proc)
        self._procs.clear()
        for pid in _descendants_of(os.getpid()):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        while True:
            try:
                if os.waitpid(-1, os.WNOHANG) == (0, 0):
                    break
            except ChildProcessError:
                break
        if self.tmp:
            shutil.rmtree(self.tmp, ignore_errors=True)
            self.tmp = None


# ------------------------------------------------------- tree helpers

def children(acc):
    out = []
    for i in range(acc.childCount):
        c = acc.getChildAtIndex(i)
        if c is not None:
            out.append(c)
    return out


def descendants(acc):
    out, todo = [], [acc]
    while todo:
        for c in children(todo.pop(0)):
            out.append(c)
            todo.append(c)
    return out


def role_name(acc):
    return acc.getRoleName()


def find_all(root, role=None, name=None):
    return [d for d in descendants(root)
            if (role is None or d.getRole() == role) and (name is None or d.name == name)]


def find(root, role=None, name=None):
    """The one descendant with this role and name; fails with what is there."""
    found = find_all(root, role, name)
    if len(found) != 1:
        raise AssertionError(f"{len(found)} descendants with role {role_name_of(role)} and name {name!r} "
                             f"under {root.name!r}; the tree:\n{outline(root)}")
    return found[0]


def role_name_of(role):
    return None if role is None else pyatspi.Atspi.role_get_name(role)


def state_names(acc):
    return {pyatspi.Atspi.StateType(s).value_nick for s in acc.getState().getStates()}


def has_state(acc, nick):
    return nick in state_names(acc)


def same(a, b):
    try:
        return a is b or (a.path == b.path and a.get_process_id() == b.get_process_id())
    except Exception:  # noqa: BLE001
        return False


def outline(root, depth=0, limit=400):
    """The tree as text, for failure messages."""
    lines = []

    def walk(acc, level):
        if len(lines) >= limit:
            return
        try:
            lines.append("  " * level + f"[{role_name(acc)}] {acc.name!r} {acc.description!r} "
                         + ",".join(sorted(state_names(acc))))
        except Exception as e:  # noqa: BLE001
            lines.append("  " * level + f"<unreadable: {e}>")
            return
        for c in children(acc):
            walk(c, level + 1)

    walk(root, depth)
    return "\n".join(lines)


def text_of(acc):
    t = acc.queryText()
    return t.getText(0, -1)


def relation_targets(acc, relation):
    out = []
    for r in acc.getRelationSet():
        if r.getRelationType() == relation:
            out.extend(r.getTarget(i) for i in range(r.getNTargets()))
    return out


def action_names(acc):
    try:
        a = acc.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


def do_action(acc, name="Press"):
    """Performs the named action; a call the program does not answer (it
    ended inside the action) counts as done."""
    a = acc.queryAction()
    names = [a.getName(i) for i in range(a.nActions)]
    if name not in names:
        raise AssertionError(f"{acc.getRoleName()} {acc.name!r} has no action {name!r}; it has {names}")
    try:
        return a.doAction(names.index(name))
    except GLib.GError as e:
        # The process may end inside the handler the action runs.
        return e


def set_text(acc, text):
    return acc.queryEditableText().setTextContents(text)
