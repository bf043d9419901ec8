"""Orca, Debian's screen reader, on a rig's private desktop at its default
settings, speaking through speech-dispatcher into its dummy output (these
machines have no sound card). What it says is read from its debug output as
it goes: that goes to a terminal, so Orca writes it line by line instead of
holding it until it ends.

Orca refuses to start while another Orca of the same user runs, so a
reader waits for any other to end first; it never replaces one.
"""

import os
import re
import signal
import subprocess
import threading
import tty

import rig

# Orca's debug line for each utterance, and for each time it cuts off what
# is being said (it does that at every key press that is not a modifier).
_SPOKEN = re.compile(r"^\S+ - SPEECH OUTPUT: '(.*?)' ?(?:voice=\S+)?(?:[\[{]|None|$)")
_CUT = "DEFAULT: Interrupting presentation"
# Orca's line for each utterance handed to speech-dispatcher.
_HANDED = "SPEECH DISPATCHER: Speaking"

# Waiting for another Orca of this user to end: generous, never a measurement.
OTHER_ORCA_WAIT = 600.0


def _other_orcas():
    r = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return r.stdout.split()


class Reader:
    """One Orca on `desk` (a started Rig on X11). `said` holds what it has
    said so far, in order: ("say", text) for each utterance and ("cut", None)
    each time it cut off what was being said."""

    def __init__(self, desk):
        self.rig = desk
        self.proc = None
        self.said = []
        self.handed = 0  # utterances speech-dispatcher took
        self._lock = threading.Lock()
        self._pending = b""
        self._thread = None
        self._master = self._slave = None
        self.transcript = os.path.join(desk.artifacts, f"{desk.name}.orca-debug.out")

    def start(self):
        home = self.rig.env["HOME"]
        # A silent sound device, so that speech-dispatcher loads an output
        # module at all; it then falls back to its dummy one.
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        speechd = os.path.join(home, ".config", "speech-dispatcher")
        os.makedirs(speechd, exist_ok=True)
        with open(os.path.join(speechd, "speechd.conf"), "w") as f:
            f.write('AudioOutputMethod "alsa"\n')
        prefs = os.path.join(home, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        if not rig.wait_until(lambda: not _other_orcas(), timeout=OTHER_ORCA_WAIT, interval=1.0):
            raise rig.RigError("another Orca of this user is still running")
        # The terminal's own end stays open here as long as Orca runs: with
        # no end open, reading the other gives an error.
        self._master, self._slave = os.openpty()
        tty.setraw(self._slave)
        env = dict(self.rig.env)
        env.pop("GSETTINGS_BACKEND", None)  # Orca keeps its settings in its own folder
        # Orca's own words (role names, key names) in English, whatever the
        # host's language, so that the tests can name them.
        env.pop("LANGUAGE", None)
        env["LANG"] = env["LC_ALL"] = "C.UTF-8"
        self._thread = threading.Thread(target=self._drain, daemon=True)
        self._thread.start()
        self.proc = self.rig._spawn("orca", ["orca", "-u", prefs, "--debug", "--debug-file",
                                             os.ttyname(self._slave)], env=env)
        if not self.rig.wait(self._registered):
            raise rig.RigError("Orca did not appear in the AT-SPI registry")
        # Ready once it has greeted the desktop, through speech-dispatcher.
        if not rig.wait_until(lambda: any(kind == "say" for kind, _ in self.snapshot())):
            raise rig.RigError("Orca said nothing after starting")
        if not rig.wait_until(lambda: self.handed > 0):
            raise rig.RigError("Orca speaks, but not through speech-dispatcher")

    def _registered(self):
        desktop = rig.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            try:
                a = desktop.getChildAtIndex(i)
                if a is not None and a.name == "orca":
                    return True
            except Exception:  # noqa: BLE001 - applications come and go
                continue
        return False

    def _drain(self):
        # Read all the time: a full terminal would stop Orca.
        with open(self.transcript, "wb") as keep:
            while True:
                try:
                    chunk = os.read(self._master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                keep.write(chunk)
                self._pending += chunk
                *lines, self._pending = self._pending.split(b"\n")
                found, handed = [], 0
                for raw in lines:
                    line = raw.decode("utf-8", errors="replace").rstrip("\r")
                    m = _SPOKEN.match(line)
                    if m:
                        found.append(("say", m.group(1)))
                    elif _CUT in line:
                        found.append(("cut", None))
                    elif _HANDED in line:
                        handed += 1
                with self._lock:
                    self.said.extend(found)
                    self.handed += handed

    def snapshot(self):
        with self._lock:
            return list(self.said)

    def spoken_since(self, mark):
        """The utterances after event number `mark`."""
        return [text for kind, text in self.snapshot()[mark:] if kind == "say"]

    def mark(self):
        with self._lock:
            return len(self.said)

    def wait_for(self, predicate, timeout=rig.DEADLINE):
        """Waits until predicate(what has been said) holds."""
        return rig.wait_until(lambda: predicate(self.snapshot()), timeout)

    def stop(self):
        """Ends Orca."""
        if self.proc is None:
            return
        if self.proc.poll() is None:
            os.kill(self.proc.pid, signal.SIGTERM)
            # Orca acts on the signal only when its main loop wakes.
            for _ in range(20):
                if self.proc.poll() is not None:
                    break
                self.rig.tool(["xdotool", "key", "Control_R"])
                try:
                    self.proc.wait(1.0)
                except subprocess.TimeoutExpired:
                    pass
            if self.proc.poll() is None:
                self.proc.kill()
                self.proc.wait()
        self.proc = None
        if self._slave is not None:
            os.close(self._slave)
            self._slave = None
        if self._thread:
            self._thread.join(5.0)
        if self._master is not None:
            os.close(self._master)
            self._master = None
