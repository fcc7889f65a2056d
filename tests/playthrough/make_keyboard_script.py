#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes keyboard.txt: the play-through of playthrough.txt played with the keyboard alone. Every
input line is a key, typed text, or a "tabto"/"tablabel" line, which presses Tab (Shift+Tab, or
Page Down and Page Up where a game takes Tab) until the focus is on that control; Enter or Space
then presses it. Each step runs the program (on the test's data folder, seed, frame clock and
window size: see script_maker.py) with the script so far and dumps of the frames ahead, reads the
screens and decides the next lines. Every game is played to a results screen with every answer
right, which the script then expects. Run it again when a screen's controls or timing change, then
look at the new screenshots of the keyboard run.

  python3 tests/playthrough/make_keyboard_script.py build/package/fernwick build/tools/fernwick-worddb [--in-window]
"""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from script_maker import PERFECT, Maker, lab, objs, pig_picks, pig_right, read_words, scene  # noqa: E402

M = Maker("fernwick-keyboard-")
line, comment, shot, run, wait_scene = M.line, M.comment, M.shot, M.run, M.wait_scene


def press(f, target, key="return", label=False):
    """Moves the focus to `target` from frame f and presses it; the frame after."""
    line(f, f"{'tablabel' if label else 'tabto'} {target}")
    line(f + 24, f"key {key}")
    return f + 26


user, builtin = read_words()


def home_to(f, game, start_scene):
    f = press(f, "MenuGame")
    f = wait_scene(f, "Menu") + 5
    f = press(f, game)
    return wait_scene(f, start_scene) + 10


def results_home(f, name):
    g = wait_scene(f, name)
    M.expect(g + 60, shot(g + 60, name, "results"), *PERFECT[name])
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

    def answer(pick):
        if q >= 2:
            line(F, f"key {pick}")
            return F + 5, F + 60
        for k in range(cols[pick]):
            line(F + 5 * k, "key right")
        res = run(list(range(F + 5 * cols[pick] + 5, F + 1200, 5)))
        g = next(f for f in sorted(res) if scene(res[f]) != "play_CHRR" or lab(res[f], "cauchoi") != counter)
        if q == 0:
            shot(g + 1, "play_CHRR", "contact")
        return g + 1, g + 40

    F = M.first_right(pig_picks(d, user), answer, lambda d: pig_right(d, q + 1))
F = results_home(F - 55, "win_CHRR")

def board_pairs(d):
    """The board's (word, meaning) pairs, in the order of its buttons: the fixture's built-in words."""
    meaning = dict(builtin)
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

M.write("keyboard.txt")
print(f"keyboard.txt: {len(M.lines)} lines, {F + 5} frames")
