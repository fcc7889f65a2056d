# SPDX-License-Identifier: GPL-3.0-or-later
"""A small client of the Chrome DevTools protocol over --remote-debugging-pipe (no websocket).

    with Browser() as b:
        page = b.new_page(mobile=True)
        page.goto(url)
        page.eval("1 + 1")

Chromium reads commands from fd 3 and writes replies and events to fd 4, each a JSON text ended
by a NUL byte. Time in these helpers is the browser's: waits poll the page, with a deadline only
as a guard against a hung browser.
"""
import fcntl
import json
import os
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import base64


class ProtocolError(RuntimeError):
    pass


class Browser:
    def __init__(self, chromium=None, extra_args=(), profile=None):
        """`profile`: a profile folder to use and keep (a browser started again on a killed one's
        profile); by default a temporary one, removed on close."""
        self.chromium = chromium or os.environ.get("FERNWICK_CHROMIUM") or shutil.which("chromium")
        if not self.chromium:
            raise RuntimeError("no chromium on PATH (tools/web/install-deps.sh installs it)")
        self.own_profile = profile is None
        self.profile = profile or tempfile.mkdtemp(prefix="fernwick-chromium-")
        # Chromium's own temporary files, which a killed browser leaves behind: removed on close.
        self.tmp = tempfile.mkdtemp(prefix="fernwick-chromium-tmp-")
        self.extra_args = list(extra_args)
        self._next_id = 0
        self._lock = threading.Lock()
        self._replies = {}
        self._events = []
        self._cond = threading.Condition()

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.close()

    def start(self):
        to_chrome_r, to_chrome_w = os.pipe()
        from_chrome_r, from_chrome_w = os.pipe()
        # Above 4, so that moving them onto 3 and 4 in the child overwrites nothing of theirs.
        for name in ("to_chrome_r", "from_chrome_w"):
            fd = locals()[name]
            high = fcntl.fcntl(fd, fcntl.F_DUPFD, 10)
            os.close(fd)
            if name == "to_chrome_r":
                to_chrome_r = high
            else:
                from_chrome_w = high

        # Sound as on a phone: a page's AudioContext starts suspended until the user first
        # touches it (the policy "user-gesture-required" governs media elements only, not Web Audio).
        args = [self.chromium, "--headless=new", "--no-sandbox", "--disable-gpu", "--remote-debugging-pipe",
                "--user-data-dir=" + self.profile, "--no-first-run", "--no-default-browser-check",
                "--disable-background-networking", "--disable-component-update", "--mute-audio",
                "--autoplay-policy=document-user-activation-required", "--window-size=540,960"] + self.extra_args + [
                    "about:blank"]
        # The shell puts the pipes on the descriptors that Chromium expects.
        shell = f'exec 3<&{to_chrome_r} 4>&{from_chrome_w} {to_chrome_r}<&- {from_chrome_w}>&-; exec "$@"'
        self.proc = subprocess.Popen(["bash", "-c", shell, "bash"] + args, pass_fds=(to_chrome_r, from_chrome_w),
                                     stdout=subprocess.DEVNULL, stderr=open(os.environ.get("FERNWICK_CHROMIUM_LOG", os.devnull), "wb"),
                                     start_new_session=True, env=dict(os.environ, TMPDIR=self.tmp))
        os.close(to_chrome_r)
        os.close(from_chrome_w)
        self._out = os.fdopen(to_chrome_w, "wb", buffering=0)
        self._in = os.fdopen(from_chrome_r, "rb", buffering=0)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def close(self):
        if self.proc.poll() is None:
            try:
                self.send("Browser.close", timeout=10)
            except Exception:
                pass
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)
        shutil.rmtree(self.tmp, ignore_errors=True)

    def kill(self):
        """Ends the browser at once, with every process of its own (SIGKILL): nothing it was
        doing gets to finish, as when a phone drops a page."""
        try:
            os.killpg(self.proc.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.proc.wait()
        with self._cond:
            self._closed = True
            self._cond.notify_all()

    def _read(self):
        buf = b""
        while True:
            chunk = self._in.read(65536)
            if not chunk:
                break
            buf += chunk
            while b"\0" in buf:
                raw, buf = buf.split(b"\0", 1)
                msg = json.loads(raw)
                with self._cond:
                    if "id" in msg:
                        self._replies[msg["id"]] = msg
                    else:
                        self._events.append(msg)
                    self._cond.notify_all()
        with self._cond:
            self._closed = True
            self._cond.notify_all()

    def send(self, method, params=None, session=None, timeout=60):
        with self._lock:
            self._next_id += 1
            mid = self._next_id
        msg = {"id": mid, "method": method, "params": params or {}}
        if session:
            msg["sessionId"] = session
        self._out.write(json.dumps(msg).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._cond:
            while mid not in self._replies:
                left = deadline - time.monotonic()
                if left <= 0 or getattr(self, "_closed", False):
                    raise ProtocolError(f"{method}: no reply")
                self._cond.wait(left)
            reply = self._replies.pop(mid)
        if "error" in reply:
            raise ProtocolError(f"{method}: {reply['error']}")
        return reply.get("result", {})

    def events(self, session=None, method=None):
        with self._cond:
            return [e for e in self._events if (session is None or e.get("sessionId") == session) and
                    (method is None or e.get("method") == method)]

    def new_page(self, mobile=True, context=None):
        params = {"url": "about:blank"}
        if context:
            params["browserContextId"] = context
        target = self.send("Target.createTarget", params)["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        page = Page(self, target, session)
        page.setup(mobile)
        return page


class Page:
    def __init__(self, browser, target, session):
        self.browser = browser
        self.target = target
        self.session = session

    def send(self, method, params=None, timeout=60):
        return self.browser.send(method, params, self.session, timeout)

    def setup(self, mobile):
        for domain in ("Page", "Runtime", "Network"):
            self.send(domain + ".enable")
        if mobile:
            # A phone: a 540x960 portrait screen, touch, two device pixels per CSS pixel scaled
            # down to one so that captures are the game's own size.
            self.send("Emulation.setDeviceMetricsOverride",
                      {"width": 540, "height": 960, "deviceScaleFactor": 1, "mobile": True,
                       "screenOrientation": {"type": "portraitPrimary", "angle": 0}})
            self.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def before_load(self, script):
        self.send("Page.addScriptToEvaluateOnNewDocument", {"source": script})

    def goto(self, url, timeout=60):
        self.send("Page.navigate", {"url": url}, timeout)

    def reload(self):
        self.send("Page.reload", {"ignoreCache": False})

    def eval(self, expression, timeout=60):
        r = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                           "awaitPromise": True}, timeout)
        if "exceptionDetails" in r:
            raise ProtocolError(f"{expression}: {r['exceptionDetails'].get('exception', {}).get('description') or r['exceptionDetails']}")
        return r["result"].get("value")

    def wait_for(self, expression, timeout=60, every=0.05):
        """Polls `expression` until it is truthy; returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                value = self.eval(expression)
            except ProtocolError:
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                raise TimeoutError(f"still false: {expression}\n" + self.console_text())
            time.sleep(every)

    def console_text(self):
        lines = []
        for e in self.browser.events(self.session):
            if e["method"] == "Runtime.consoleAPICalled":
                lines.append(" ".join(str(a.get("value", a.get("description", ""))) for a in e["params"]["args"]))
            elif e["method"] == "Runtime.exceptionThrown":
                d = e["params"]["exceptionDetails"]
                lines.append("exception: " + str(d.get("exception", {}).get("description") or d.get("text")))
        return "\n".join(lines)

    def read_file(self, path):
        """A file of the game's own file system, as bytes."""
        b64 = self.eval("(() => { const d = FS.readFile(%s); let s = ''; for (let i = 0; i < d.length; i += 32768) "
                        "s += String.fromCharCode.apply(null, d.subarray(i, i + 32768)); return btoa(s); })()"
                        % json.dumps(path))
        return base64.b64decode(b64)

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def tap(self, x, y):
        for kind in ("touchStart", "touchEnd"):
            points = [{"x": x, "y": y}] if kind == "touchStart" else []
            self.send("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def set_offline(self, offline):
        self.send("Network.emulateNetworkConditions", {"offline": offline, "latency": 0,
                                                       "downloadThroughput": -1, "uploadThroughput": -1})

    def close(self):
        self.browser.send("Target.closeTarget", {"targetId": self.target})
