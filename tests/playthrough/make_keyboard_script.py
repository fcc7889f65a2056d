#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes keyboard.txt: the play-through of playthrough.txt played with the keyboard alone. Every
input line is a key, typed text, or a "tabto"/"tablabel" line, which presses Tab (Shift+Tab, or
Page Down and Page Up where a game takes Tab) until the focus is on that control; Enter or Space
then presses it. Each step runs the program in a window under xvfb-run (the frame clock, seed and
data folder of the play-through) with the script so far and dumps of the frames ahead, reads the
screens and decides the next lines; it takes some minutes. Run it again when a screen's controls or timing
change, then look at the new screenshots of the keyboard run.

  python3 tests/playthrough/make_keyboard_script.py build/package/fernwick build/tools/fernwick-worddb
"""
import json, os, shutil, subprocess, sys, tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAM, WORDDB = (os.path.abspath(a) for a in sys.argv[1:3])
WORK = tempfile.mkdtemp(prefix="fernwick-keyboard-")


def fresh_data():
    data = os.path.join(WORK, "data")
    shutil.rmtree(data, ignore_errors=True)
    app = os.path.join(data, ".zuvovovez")
    os.makedirs(os.path.join(app, "thongtin"))
    words = os.path.join(WORK, "words")
    if not os.path.exists(os.path.join(words, "tudien.db")):
        subprocess.run([WORDDB, os.path.join(HERE, "words.tsv"), words], check=True, stdout=subprocess.DEVNULL)
    shutil.copy(os.path.join(words, "tudien.db"), app)
    subprocess.run([PROGRAM, "--data-dir", data, "words", "import", os.path.join(HERE, "user_words.csv")],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for name, text in (("thongtin.txt", "1\n0\n100\n"), ("info.txt", "1\n"), ("muatimer.txt", "2\n2\n2\n"),
                       ("muatien.txt", "2\n2\n2\n")):
        with open(os.path.join(app, "thongtin", name), "w") as f:
            f.write(text)
    return data


S = []
shots = [0]


def run(dumps):
    """Plays the script so far with a dump at each frame of `dumps`; the dumps written, by frame."""
    probe = os.path.join(WORK, "probe")
    shutil.rmtree(probe, ignore_errors=True)
    os.makedirs(probe)
    lines = [l for l in S if " screenshot " not in l]
    script = os.path.join(WORK, "probe.txt")
    with open(script, "w") as f:
        f.write("\n".join(lines + [f"{d} dump {probe}/{d}.json" for d in dumps] + [f"{max(dumps) + 1} quit"]) + "\n")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", XDG_CACHE_HOME=os.path.join(WORK, "cache"))
    subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", PROGRAM, "--data-dir", fresh_data(),
                    "--fixed-fps", "60", "--seed", "1", "--input", script], cwd=WORK, env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    out = {}
    for d in dumps:
        try:
            with open(f"{probe}/{d}.json") as f:
                out[d] = json.load(f)
        except (OSError, ValueError):
            pass
    return out


def objs(d):
    return [o for s in d["scenes"] for o in s["objects"] if o.get("active")]


def scene(d):
    return d["scenes"][0]["name"]


def lab(d, name):
    for o in objs(d):
        if o["path"] == name or o["name"] == name:
            return o.get("label")


def line(f, a):
    S.append(f"{f} {a}")


def comment(c):
    S.append("# " + c)


def shot(f, name, what):
    shots[0] += 1
    base = f"{shots[0]:02d}.{name}.{what}"
    line(f, f"screenshot {base}.png")
    line(f, f"dump {base}.json")


def wait_scene(f, name, limit=900, step=5):
    res = run(list(range(f, f + limit, step)))
    for g in sorted(res):
        if scene(res[g]) == name:
            return g
    raise SystemExit(f"{name} not reached after frame {f}")


def press(f, target, key="return", label=False):
    """Moves the focus to `target` from frame f and presses it; the frame after."""
    line(f, f"{'tablabel' if label else 'tabto'} {target}")
    line(f + 24, f"key {key}")
    return f + 26


def read_words():
    with open(os.path.join(HERE, "user_words.csv")) as f:
        rows = [l.strip().split(",", 1) for l in f if l.strip()][1:]
    with open(os.path.join(HERE, "words.tsv")) as f:
        built = [l.rstrip("\n").split("\t")[:2] for l in f if l.strip()][1:]
    return {m: w for w, m in rows}, built


user, builtin = read_words()


def home_to(f, game, start_scene):
    f = press(f, "MenuGame")
    f = wait_scene(f, "Menu") + 5
    f = press(f, game)
    return wait_scene(f, start_scene) + 10


def results_home(f, name):
    g = wait_scene(f, name)
    shot(g + 60, name, "results")
    f = press(g + 62, "Home")
    g = wait_scene(f, "Info")
    shot(g + 20, "Info", "back")
    return g + 25


comment("Keyboard alone: Tab (or Page Down where a game takes Tab) moves the focus, Enter or Space presses.")
comment("The meaning quiz: a stake of 10 coins typed, five questions answered with the keys 1 to 5.")
shot(20, "Info", "home")
F = home_to(30, "BtnBai", "start_spdd")
line(F, "text 10")
shot(F + 5, "start_spdd", "stake")
F = press(F + 10, "socau_5cau", key="space")  # Enter is the screen's own key: it starts the play
F = wait_scene(F, "play_SPDD") + 5
for q in range(5):
    line(F, "key space")  # the word is said and the answers come
    d = run([F + 29])[F + 29]
    assert scene(d) == "play_SPDD", scene(d)
    shown = [o for o in objs(d) if o["path"].startswith("Canvas/AnswerTrack/button") and o["path"].count("/") == 2]
    shown.sort(key=lambda o: -o["position"][1])
    labels = [lab(d, o["path"] + "/Text") for o in shown]
    rank = next(i for i, l in enumerate(labels) if l in user)
    if q == 0:
        shot(F + 20, "play_SPDD", "question")
    line(F + 30, f"key {rank + 1}")
    if q == 0:
        shot(F + 36, "play_SPDD", "answered")
    F += 90
F = results_home(F - 60, "win_SPDD")

comment("The spelling game: a time bonus and a multiplier, then five words typed letter by letter.")
F = home_to(F, "BtnHoa", "vhtt")
F = press(F, "chontimer10")
F = press(F, "chontienx2")
shot(F, "vhtt", "items")
F = press(F + 2, "btn5")
F = wait_scene(F, "vhtt-play") + 5
for w in range(5):
    dumps = list(range(F, F + 900, 5))
    res = run(dumps)
    d = res[F]
    if scene(d) != "vhtt-play":
        break
    word = user[lab(d, "nghiatiengviet")]
    t = F
    used = {}
    typed = []
    for ch in word:
        k = used.get(ch, 0)
        found = None
        for g in dumps:
            if g < t + 5 or g not in res:
                continue
            if sum(1 for o in objs(res[g]) if o["path"].endswith("/Letter") and o.get("label") == ch) >= 1 + k:
                found = g
                break
        assert found, ch
        typed.append((found + 1, ch))
        used[ch] = k + 1
        t = found + 1
    for g, ch in typed:
        line(g, f"text {ch}")
    if w == 0:
        shot(typed[-1][0] + 4, "vhtt-play", "typed")
    F = t + 10
F = results_home(F, "vhtt-end")

comment("The pig quiz: three times the multiplier; the character walked with the arrow keys, then the keys")
comment("1 to 3; one pause on the way, opened and closed with Page Down and Enter.")
F = home_to(F, "BtnHeo", "start_CHRR")
F = press(F, "chontienx3")
F = press(F, "socau_5cau")
F = wait_scene(F, "play_CHRR") + 5
shot(F + 20, "play_CHRR", "field")
F += 30
F = press(F, "OnPauseButton")
shot(F + 10, "play_CHRR", "paused")
F = press(F + 12, "Canvas/pausePanel/Card/OnPauseButton")
F += 10
cols = {1: 1, 2: 4, 3: 7}  # right presses from the start corner to each pig's column
for q in range(5):
    d = run([F])[F]
    assert scene(d) == "play_CHRR", (q, scene(d))
    counter = lab(d, "cauchoi")
    words = [lab(d, f"t{i}") for i in (1, 2, 3)]
    pick = next((i + 1 for i, w in enumerate(words) if w in user.values()), 1)
    if q < 2:
        for k in range(cols[pick]):
            line(F + 5 * k, "key right")
        res = run(list(range(F + 5 * cols[pick] + 5, F + 1200, 5)))
        g = next(f for f in sorted(res) if scene(res[f]) != "play_CHRR" or lab(res[f], "cauchoi") != counter)
        if q == 0:
            shot(g + 1, "play_CHRR", "contact")
        F = g + 40
    else:
        line(F, f"key {pick}")
        F += 60
F = results_home(F - 55, "win_CHRR")

def board_pairs(d):
    """The board's (word, meaning) pairs: its labels, paired by the built-in words of the database
    that the game used (it may have brought them up to date from the package's own list)."""
    import sqlite3
    db = sqlite3.connect(os.path.join(WORK, "data", ".zuvovovez", "tudien.db"))
    meaning = {n: m.replace("-", "") for n, m in
               db.execute("select DEFAULT_LEARNWORD_NAME, DEFAULT_LEARNWORD_NOTE from default_learnword")}
    shown = [o.get("label") for o in objs(d) if o["path"].startswith("Canvas/panel/") and o["path"].count("/") == 3]
    return [(w, meaning[w]) for w in shown if w in meaning and meaning[w] in shown]


def play_board(F):
    F = wait_scene(F, "PlayKNTT") + 10
    shot(F, "PlayKNTT", "board")
    pairs = board_pairs(run([F])[F])
    assert len(pairs) == 10, pairs
    for i, (w, m) in enumerate(pairs):
        F = press(F, w, label=True)
        F = press(F, m, label=True)
        if i == 0:
            shot(F, "PlayKNTT", "pair")
    return results_home(F, "KQ")


comment("The word board: a time bonus and a multiplier, then the ten pairs, each button reached with Tab.")
F = home_to(F, "BtnTim", "KNTT")
F = press(F, "chontimer5")
F = press(F, "chontienx2")
F = press(F, "StartGameKNTT")
F = play_board(F)
line(F + 5, "quit")

with open(os.path.join(HERE, "keyboard.txt"), "w") as out:
    out.write("\n".join(S) + "\n")
shutil.rmtree(WORK, ignore_errors=True)
print(f"keyboard.txt: {len(S)} lines, {F + 5} frames")
