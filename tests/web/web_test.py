#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser build played in Debian's headless Chromium, as a phone (540x960, touch).

    python3 web_test.py --site build-web/site --program build/package/fernwick \
        --worddb build/tools/fernwick-worddb --work DIR CASE

CASE is one of: playthrough, reload, purchase, shop, saved, savefail, saving, sound, offline, tabs, back,
pictures. Each serves the site on a port of its own, starts its own browser, and hands the page
the data folder and the input script (the language of --input) through window.fernwickTest
before the page loads. The game's clock is fixed (--fixed-fps 60) and a test that acts between
frames holds the page's frame loop first, so nothing here depends on how fast the machine is.
"""
import argparse
import base64
import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
PLAYTHROUGH = os.path.join(ROOT, "tests", "playthrough")
sys.path.insert(0, HERE)
from cdp import Browser  # noqa: E402

APP = ".zuvovovez"
RECORDS = f"/data/{APP}/thongtin"


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Server:
    def __init__(self, site):
        self.proc = subprocess.Popen([sys.executable, os.path.join(ROOT, "tools", "web", "serve.py"), site,
                                      "--port", "0"], stdout=subprocess.PIPE, text=True)
        self.url = self.proc.stdout.readline().strip()
        check(self.url.startswith("http://127.0.0.1:"), "the server did not start")

    def stop(self):
        self.proc.terminate()
        self.proc.wait(timeout=10)


def data_folder(args):
    """The play-through's data folder, as {path: base64}: its words and the player's own, 100
    coins, two of every item (as tests/playthrough/fixture.cmake makes it; keep the two
    alike)."""
    work = os.path.join(args.work, "data")
    shutil.rmtree(work, ignore_errors=True)
    app = os.path.join(work, APP)
    os.makedirs(os.path.join(app, "thongtin"))
    words = os.path.join(args.work, "words")
    # With the package's own built-in version, so that the game keeps these words.
    subprocess.run([args.worddb, os.path.join(PLAYTHROUGH, "words.tsv"), words,
                    os.path.join(PLAYTHROUGH, "word_topics.tsv"), os.path.join(ROOT, "data", "words.version")],
                   check=True, stdout=subprocess.DEVNULL)
    shutil.copy(os.path.join(words, "tudien.db"), app)
    subprocess.run([args.program, "--data-dir", work, "words", "import", os.path.join(PLAYTHROUGH, "user_words.csv")],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for name, text in (("thongtin.txt", "1\n0\n100\n"), ("info.txt", "1\n"), ("muatimer.txt", "2\n2\n2\n"),
                       ("muatien.txt", "2\n2\n2\n")):
        with open(os.path.join(app, "thongtin", name), "w") as f:
            f.write(text)
    files = {}
    for d, _, names in os.walk(work):
        for n in names:
            path = os.path.join(d, n)
            if n.endswith(".lock"):
                continue
            with open(path, "rb") as f:
                files[os.path.relpath(path, work)] = base64.b64encode(f.read()).decode()
    return files


def open_game(browser, url, test):
    """A new phone page of the game; `test` (or nothing) is window.fernwickTest on its first load."""
    page = browser.new_page(mobile=True)
    if test is not None:
        # Only the tab's first load gets it: a reload is the player coming back.
        page.before_load("if (!sessionStorage.getItem('fw-test')) { sessionStorage.setItem('fw-test', '1');"
                         " window.fernwickTest = %s; }" % json.dumps(test))
    page.goto(url)
    return page


def script_lines(upto=None):
    with open(os.path.join(PLAYTHROUGH, "playthrough.txt"), encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f]
    if upto is None:
        return lines
    return [line for line in lines if re.match(r"^\d+ ", line) and int(line.split()[0]) <= upto]


def record(page, name):
    return page.read_file(f"{RECORDS}/{name}").decode()


def plays_in_record(page, work):
    """Rows of the learning record (hoctap.db) about plays, read with SQLite."""
    path = os.path.join(work, "hoctap.db")
    with open(path, "wb") as f:
        f.write(page.read_file(f"/data/{APP}/hoctap.db"))
    db = sqlite3.connect(path)
    tables = [r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type = 'table'")]
    return {t: db.execute(f'SELECT COUNT(*) FROM "{t}"').fetchone()[0] for t in tables}


def check_expectations(lines, shots, failures):
    """The script's lines "# expect FILE PATH TEXT", as the desktop play-through reads them: the
    dump FILE shows TEXT (with "\\t" and "\\n" for a tab and a line break) on the active object
    PATH. Returns how many were checked; what differs goes to `failures`."""
    checked = 0
    for line in lines:
        m = re.match(r"^# expect (\S+) (\S+) (.*)$", line)
        if not m:
            continue
        name, path, want = m.groups()
        dump = os.path.join(shots, name)
        if not os.path.exists(dump):
            continue  # told already
        with open(dump, encoding="utf-8") as f:
            objects = json.load(f)["scenes"][0].get("objects", [])
        seen = next((o.get("label", "") for o in objects if o.get("path") == path and o.get("active")), None)
        shown = None if seen is None else seen.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")
        if shown != want:
            failures.append(f"{name}: {path} reads " + (f'"{shown}"' if shown is not None else f"nothing (no active object {path})")
                            + f', not "{want}"')
        checked += 1
    return checked


def case_playthrough(args, browser, url):
    """The four games from the home screen to their results and back, each screen checked."""
    lines = script_lines()
    page = open_game(browser, url, {"files": data_folder(args), "seed": 1, "fixedFps": 60, "fast": True,
                                     "input": "\n".join(lines) + "\n"})
    page.wait_for("window.fernwick && fernwick.ended", timeout=900)
    with open(os.path.join(args.work, "log.txt"), "w") as f:
        f.write(page.console_text())
    shots = os.path.join(args.work, "shots")
    os.makedirs(shots, exist_ok=True)
    failures, checked = [], 0
    for line in lines:
        m = re.match(r"^\d+ (dump|screenshot) (\S+)$", line)
        if not m:
            continue
        name = m.group(2)
        try:
            content = page.read_file("/" + name)
        except Exception:
            failures.append(f"{name} was not written")
            continue
        with open(os.path.join(shots, name), "wb") as f:
            f.write(content)
        if m.group(1) == "dump":
            expected = name.split(".")[1]
            active = json.loads(content)["scenes"][0]["name"]
            checked += 1
            if active != expected:
                failures.append(f"{name}: the screen is {active}, not {expected}")
    checked += check_expectations(lines, shots, failures)
    check(not failures, "the play-through went wrong:\n  " + "\n  ".join(failures) + "\n" + page.console_text()[-2000:])
    check(checked > 20, f"only {checked} screens checked")
    print(f"{checked} screens as expected; screenshots in {shots}")
    # The home screen's pictures outlast a play through the four games in the picture cache, and
    # its texts as the play left them (the coins and the level) are there too.
    page.wait_for("fernwick.savedAll() && fernwick.picturesSaved === fernwick.pictureChanges", timeout=60)
    page.close()
    visit_from_picture_cache(browser, url, "the next visit")


def visit_from_picture_cache(browser, url, visit):
    """A new page on the same profile, whose first frame must come from the picture cache: no
    picture rasterized, no text rendered. Returns the page."""
    page = open_game(browser, url, None)
    page.wait_for("window.fernwick && fernwick.firstFrame", timeout=60)
    made = page.eval("fernwick.rasterizedAtFirstFrame")
    check(made == 0, f"{visit} rasterized {made} pictures for its first frame")
    texts = page.eval("fernwick.renderedAtFirstFrame")
    check(texts == 0, f"{visit} rendered {texts} texts for its first frame")
    return page


PICTURES_SYNCED = ("fernwick.savedAll() && fernwick.pictureChanges > 0 && "
                   "fernwick.picturesSaved === fernwick.pictureChanges")


def database_keys(page, name):
    """The paths that an IDBFS database (named after its mount point) holds."""
    return page.eval("new Promise((resolve, reject) => { const open = indexedDB.open(%s);"
                     " open.onerror = () => reject(open.error); open.onsuccess = () => {"
                     "  const db = open.result; const req = db.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();"
                     "  req.onsuccess = () => { db.close(); resolve(req.result); }; req.onerror = () => reject(req.error); }; })"
                     % json.dumps(name))


def case_pictures(args, browser, url):
    """The home screen's pictures and texts, made on the first visit, are kept in a database of
    their own: the next visit draws its first frame without rasterizing a picture or rendering a
    text, and the data folder's database holds no pictures."""
    first = open_game(browser, url, {"files": data_folder(args)})
    first.wait_for("window.fernwick && fernwick.firstFrame", timeout=60)
    made = first.eval("fernwick.rasterizedAtFirstFrame")
    texts = first.eval("fernwick.renderedAtFirstFrame")
    check(made > 0 and texts > 0, f"the first visit rasterized {made} pictures and rendered {texts} texts")
    first.wait_for(PICTURES_SYNCED, timeout=60)
    first.close()
    again = visit_from_picture_cache(browser, url, "the second visit")
    # Nor does it write the cache again (an entry read is not an entry changed).
    again.wait_for("fernwick.frames > 120", timeout=60)
    rewritten = again.eval("fernwick.pictureChanges")
    check(rewritten == 0, f"the second visit changed the picture cache {rewritten} times")
    data, cache = database_keys(again, "/data"), database_keys(again, "/cache")
    check(any(k.startswith(f"/data/{APP}/thongtin/") for k in data), f"the data folder's database: {data}")
    stray = [k for k in data if not k.startswith("/data") or k.endswith(".argb")]
    check(not stray, f"the data folder's database holds pictures: {stray}")
    pictures = [k for k in cache if k.startswith("/cache/pictures/") and k.endswith(".argb")]
    check(pictures and all(k.startswith("/cache") for k in cache), f"the picture cache's database: {cache}")
    print(f"{made} pictures rasterized and {texts} texts rendered on the first visit, none on the second; "
          f"{len(pictures)} kept apart from the data folder's {len(data)} entries")


def case_reload(args, browser, url):
    """A play credited, the page reloaded: the coins and the learning record are still there."""
    # The meaning quiz to its results and home (frame 610 of the play-through), then a quit.
    lines = script_lines(upto=640) + ["700 quit"]
    page = open_game(browser, url, {"files": data_folder(args), "seed": 1, "fixedFps": 60, "fast": True,
                                     "input": "\n".join(lines) + "\n"})
    page.wait_for("window.fernwick && fernwick.ended && fernwick.savedAll()", timeout=300)
    coins = record(page, "thongtin.txt")
    plays = plays_in_record(page, args.work)
    check(coins != "1\n0\n100\n", f"the play credited nothing: {coins!r}")
    page.eval("window.fwBeforeReload = true")
    page.reload()
    page.wait_for("!window.fwBeforeReload && window.fernwick && fernwick.firstFrame", timeout=60)
    check(record(page, "thongtin.txt") == coins, "the coins changed across the reload")
    check(plays_in_record(page, args.work) == plays, "the learning record changed across the reload")
    print(f"kept across the reload: {coins!r}, learning record {plays}")


def case_purchase(args, browser, url):
    """The page closed right after a purchase, before its save can finish: all or nothing."""
    page = open_game(browser, url, {"files": data_folder(args), "seed": 1, "fixedFps": 60,
                                     "input": "20 click ActiveShop\n60 click muaxthoigian5\n", "holdAfter": 59})
    page.wait_for("window.fernwick && fernwick.held && fernwick.savedAll()", timeout=120)
    before = page.eval("fernwick.changes")
    # Held again at the end of the purchase's frame, its save just begun; the page goes at once.
    page.eval("fernwick.holdOnChange = true, fernwick.resume(), true")
    page.wait_for("fernwick.held", timeout=60)
    changed = page.eval("fernwick.changes") > before
    check(record(page, "muatimer.txt") == "3\n2\n2\n", "the purchase was not made")
    page.close()
    again = open_game(browser, url, None)
    again.wait_for("window.fernwick && fernwick.firstFrame", timeout=60)
    coins = record(again, "thongtin.txt").split("\n")[2]
    timers = record(again, "muatimer.txt").split("\n")[0]
    check((coins, timers) == ("100", "2") or (int(coins) < 100 and timers == "3"),
          f"half a purchase: {coins} coins and {timers} of the +5 s item")
    print(f"after the close: {coins} coins, {timers} of the +5 s item (purchase seen: {changed})")


SAVED, SAVING = "Đã lưu", "Đang lưu…"
FAILED = "Chưa lưu được. Đừng đóng trang, đang thử lại…"


def save_line(dump):
    """The results screen's save line in a dump: (the active scene, what the line says)."""
    scene = json.loads(dump)["scenes"][0]
    text = next((o.get("label", "") for o in scene["objects"]
                 if o["path"].endswith("trangthailuu/Band/Text") and o.get("active")), "")
    return scene["name"], text


def dumps_each_frame(first, last, prefix):
    return [f"{n} dump /{prefix}-{n}.json" for n in range(first, last + 1)]


def case_saved(args, browser, url):
    """A credit shown as saved is kept: the meaning quiz to its results, the browser killed as soon
    as the results say "Đã lưu", the page opened again on the same profile."""
    lines = script_lines(upto=600) + dumps_each_frame(541, 640, "r")
    page = open_game(browser, url, {"files": data_folder(args), "seed": 1, "fixedFps": 60, "fast": True,
                                     "input": "\n".join(lines) + "\n"})
    seen = {}
    frame = 541
    while True:
        page.wait_for(f"FS.analyzePath('/r-{frame}.json').exists", timeout=300)
        seen[frame] = save_line(page.read_file(f"/r-{frame}.json"))
        if seen[frame] == ("win_SPDD", SAVED):
            break
        check(frame < 640, f"the results never said {SAVED!r}: {seen}")
        frame += 1
    coins = record(page, "thongtin.txt")
    browser.kill()
    saving = [n for n, v in seen.items() if v == ("win_SPDD", SAVING)]
    check(all(v[1] in ("", SAVING) for n, v in seen.items() if n < frame),
          f"the line said something else before {SAVED!r}: {seen}")
    with Browser(profile=browser.profile) as again_browser:
        again = open_game(again_browser, url, None)
        again.wait_for("window.fernwick && fernwick.firstFrame", timeout=60)
        check(record(again, "thongtin.txt") == coins, f"the credit shown as saved was lost: {coins!r} before, "
              f"{record(again, 'thongtin.txt')!r} after")
    check(coins != "1\n0\n100\n", f"the play credited nothing: {coins!r}")
    print(f"saved at frame {frame} ({len(saving)} frames of {SAVING!r} before); kept after the kill: {coins!r}")


def case_shop(args, browser, url):
    """A purchase in the shop is shown as done once saved: the shop's line says "Đang lưu…" on
    the frame of the purchase and "Đã lưu" once IndexedDB holds it, and a new page has it."""
    lines = ["20 click ActiveShop", "60 click muaxthoigian5"] + dumps_each_frame(55, 120, "p")
    page = open_game(browser, url, {"files": data_folder(args), "seed": 1, "fixedFps": 60, "fast": True,
                                     "input": "\n".join(lines) + "\n"})
    page.wait_for("FS.analyzePath('/p-120.json').exists", timeout=120)
    said = {n: save_line(page.read_file(f"/p-{n}.json"))[1] for n in range(55, 121)}
    check(all(said[n] == "" for n in range(55, 60)), f"the line spoke before the purchase: {said}")
    check(said[60] == SAVING, f"the purchase's frame says {said[60]!r}")
    saved_at = next((n for n in range(60, 121) if said[n] == SAVED), None)
    check(saved_at is not None and all(said[n] == SAVING for n in range(60, saved_at)),
          f"the line did not go from {SAVING!r} to {SAVED!r}: {said}")
    bought = record(page, "muatimer.txt")
    browser.kill()
    with Browser(profile=browser.profile) as again_browser:
        again = open_game(again_browser, url, None)
        again.wait_for("window.fernwick && fernwick.firstFrame", timeout=60)
        check(record(again, "muatimer.txt") == bought == "3\n2\n2\n", f"the purchase was lost: {bought!r}")
    print(f"bought at frame 60, shown saved at frame {saved_at}, kept after the browser was killed")


def case_savefail(args, browser, url):
    """IndexedDB refuses the first saves after the credit: the results say so, the page tries
    again at the next frames, and once a save goes through they say "Đã lưu"."""
    lines = script_lines(upto=600) + dumps_each_frame(541, 640, "f")
    page = open_game(browser, url, {"files": data_folder(args), "seed": 1, "fixedFps": 60, "fast": True,
                                     "holdAfter": 530, "input": "\n".join(lines) + "\n"})
    page.wait_for("window.fernwick && fernwick.held && fernwick.savedAll()", timeout=300)
    # The next three copies fail as a full disk would, a moment later, as IndexedDB's do.
    page.eval("(() => { const real = IDBFS.syncfs; let refuse = 3; window.fwRefused = 0;"
              " IDBFS.syncfs = function (mount, populate, done) {"
              "  if (populate || mount.mountpoint !== '/data' || refuse === 0) return real.apply(this, arguments);"
              "  refuse--; window.fwRefused++; setTimeout(() => done(new Error('QuotaExceededError')), 0); };"
              " fernwick.resume(); return true; })()")
    page.wait_for("FS.analyzePath('/f-640.json').exists", timeout=300)
    said = [save_line(page.read_file(f"/f-{n}.json"))[1] for n in range(541, 641)]
    said = [t for i, t in enumerate(said) if t and (i == 0 or said[i - 1] != t)]  # each change of text
    check(page.eval("window.fwRefused") == 3, "the copies were not refused")
    check(said[-1:] == [SAVED] and FAILED in said and said.index(FAILED) < said.index(SAVED),
          f"the line went {said}, not through {FAILED!r} to {SAVED!r}")
    print("the line went " + " -> ".join(said))


def case_saving(args, browser, url):
    """The browser killed while the results still say "Đang lưu…": the spelling play's credit (its
    points and coins, and the multiplier used up) is all there or not at all."""
    lines = script_lines(upto=2216) + ["2100 dump /before.json"] + dumps_each_frame(2101, 2216, "s")
    page = open_game(browser, url, {"files": data_folder(args), "seed": 1, "fixedFps": 60, "fast": True,
                                     "holdAfter": 2100, "input": "\n".join(lines) + "\n"})
    page.wait_for("window.fernwick && fernwick.held && fernwick.savedAll()", timeout=600)
    check(json.loads(page.read_file("/before.json"))["scenes"][0]["name"] == "vhtt-play", "not on the spelling play")
    names = ("thongtin.txt", "muatien.txt", "setvatpham.txt")
    before = {n: record(page, n) for n in names}
    page.eval("fernwick.holdOnChange = true, fernwick.resume(), true")
    page.wait_for("fernwick.held", timeout=300)
    frame = page.eval("fernwick.frames")
    shown = save_line(page.read_file(f"/s-{frame}.json"))
    after = {n: record(page, n) for n in names}
    in_flight = not page.eval("fernwick.savedAll()")
    browser.kill()
    check(shown == ("vhtt-end", SAVING), f"the frame of the credit shows {shown}")
    check(all(before[n] != after[n] for n in names), f"the credit did not change every file: {before} -> {after}")
    with Browser(profile=browser.profile) as again_browser:
        again = open_game(again_browser, url, None)
        again.wait_for("window.fernwick && fernwick.firstFrame", timeout=60)
        kept = {n: record(again, n) for n in names}
    check(kept in (before, after), f"half a credit: {kept}, not {before} nor {after}")
    print(f"killed at frame {frame} with the save {'in flight' if in_flight else 'already ended'}: "
          f"{'all' if kept == after else 'nothing'} kept")


def case_sound(args, browser, url):
    """Sound starts after the first touch and not before, the mixer's device opens, and the meaning
    quiz's speaker puts speech with real energy into the mixer (its speech channel's meter)."""
    # To the meaning quiz's setup; then the speaker is pressed on the first question (frame 150).
    page = open_game(browser, url, {"files": data_folder(args), "seed": 1, "fixedFps": 60, "fast": True,
                                     "holdAfter": 120, "input": "\n".join(script_lines(upto=170)) + "\n"})
    page.wait_for("window.fernwick && fernwick.held", timeout=120)
    sound = lambda what: page.eval(f"Module._fw_web_sound({what})")
    check(sound(0) == 1, "the mixer's sound device did not open")
    before = page.eval("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'")
    check(before == "suspended", f"the sound is {before!r} before any touch")
    check(sound(3) == 0, "speech reached the mixer before the speaker was pressed")
    page.tap(460, 880)  # the first touch, on nothing of the screen
    page.wait_for("Module.SDL2.audioContext.state === 'running'", timeout=30)
    page.eval("fernwick.resume(), true")
    page.wait_for("Module._fw_web_sound(4) >= 1", timeout=120)  # the word has played out
    peak, rms = sound(1), sound(2)
    check(peak > 0.1 and rms > 0.01, f"the speech is silent: peak {peak:.4f}, RMS {rms:.4f}")
    print(f"sound {before} before the touch, running after; speech peak {peak:.3f}, RMS {rms:.3f} "
          f"over {sound(3):.0f} samples")


def case_offline(args, browser, url, server):
    """After one visit the game starts with the server gone."""
    page = open_game(browser, url, {"files": data_folder(args)})
    page.wait_for("window.fernwick && fernwick.firstFrame", timeout=60)
    # The offline copy is ready once the worker is active with every file kept; a page opened
    # after that is the worker's.
    page.wait_for("navigator.serviceWorker.getRegistration().then((r) => !!(r && r.active && r.active.state === 'activated'))",
                  timeout=120)
    page.wait_for("caches.keys().then((ks) => Promise.all(ks.map((k) => caches.open(k).then((c) => c.keys()))))"
                  ".then((all) => all.flat().length >= 7)", timeout=60)
    page.close()
    server.stop()
    again = open_game(browser, url, None)
    again.wait_for("window.fernwick && fernwick.firstFrame", timeout=60)
    again.wait_for("fernwick.frameTimes.length > 30", timeout=60)
    print("started offline, first frame at %.0f ms" % again.eval("fernwick.firstFrame"))


def case_tabs(args, browser, url):
    """A second tab says that the game is open elsewhere and waits until the first has gone."""
    first = open_game(browser, url, {"files": data_folder(args)})
    first.wait_for("window.fernwick && fernwick.firstFrame", timeout=60)
    second = open_game(browser, url, None)
    second.wait_for("window.fernwick && fernwick.elsewhere", timeout=60)
    check(not second.eval("document.getElementById('elsewhere').hidden"), "the second tab shows no message")
    check(second.eval("fernwick.frameTimes.length") == 0, "the second tab runs the game")
    check(first.eval("fernwick.frameTimes.length") > 0, "the first tab stopped")
    # Once the first tab has gone, the second one starts.
    first.close()
    second.wait_for("!fernwick.elsewhere && fernwick.firstFrame", timeout=60)
    check(second.eval("document.getElementById('elsewhere').hidden"), "the message stays")


def case_back(args, browser, url):
    """The page's back (a phone's back button) is the game's back key: the exit panel opens; its
    quit, which a page cannot do, ends the game and the page says that it is closed."""
    page = open_game(browser, url, {"files": data_folder(args), "seed": 1, "fixedFps": 60,
                                    "input": "30 click MenuGame\n100 dump /menu.json\n200 dump /after.json\n"
                                             "210 click CoBnt\n",
                                    "holdAfter": 100})
    page.wait_for("window.fernwick && fernwick.held", timeout=120)

    def exit_panel_open(dump):
        d = json.loads(page.read_file(dump))
        return d["scenes"][0]["name"], any(o["name"] == "modalPanel" and o["active"] for o in d["scenes"][0]["objects"])

    check(exit_panel_open("/menu.json") == ("Menu", False), "not on the games menu without its exit panel")
    page.eval("history.back(), true")
    page.wait_for("fernwick.backs === 1", timeout=30)
    page.eval("fernwick.resume(), true")
    page.wait_for("FS.analyzePath('/after.json').exists", timeout=60)
    check(exit_panel_open("/after.json") == ("Menu", True), "the back key did not open the exit panel")
    page.wait_for("fernwick.ended", timeout=60)
    check(not page.eval("document.getElementById('closed').hidden"), "the page does not say the game is closed")
    print("back opened the exit panel; its quit closed the game")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--site", required=True)
    ap.add_argument("--program", required=True)
    ap.add_argument("--worddb", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("case")
    args = ap.parse_args()
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    server = Server(args.site)
    try:
        with Browser() as browser:
            fn = globals()["case_" + args.case]
            if args.case == "offline":
                fn(args, browser, server.url, server)
            else:
                fn(args, browser, server.url)
    except Failure as e:
        print("FAILED:", e)
        return 1
    finally:
        if server.proc.poll() is None:
            server.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
