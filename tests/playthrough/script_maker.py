# SPDX-License-Identifier: GPL-3.0-or-later
"""What the play-through script makers share (make_script.py, make_keyboard_script.py): the data
folder of the test (fixture.cmake, the same words), the program's runs with the script so far and
dumps of the frames ahead (the test's seed, frame clock and window size), and reading the dumps.

A maker is run as  python3 tests/playthrough/MAKER.py PROGRAM WORDDB [--in-window]
Its runs are headless by default: the game plays frame by frame the same as in a window (the
dumps of the two are equal), only much faster. --in-window plays each run in a window under
xvfb-run instead, as the test does.
"""
import json, os, shutil, subprocess, sys, tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
WINDOW = "540x960"  # the test's phone-shaped window
SEED = "1"
FPS = "60"


def objs(d):
    """The active objects of every loaded scene of a dump."""
    return [o for s in d["scenes"] for o in s["objects"] if o.get("active")]


def scene(d):
    """The active scene of a dump."""
    return d["scenes"][0]["name"]


def lab(d, name):
    """The text of the active object with this path or name: its own label, else the first label
    among its children (a pig's word sits on a child of its label object); None when there is
    none."""
    active = objs(d)
    for o in active:
        if o["path"] == name or o["name"] == name:
            if o.get("label") is not None:
                return o["label"]
            inside = [c.get("label") for c in active if c["path"].startswith(o["path"] + "/") and c.get("label")]
            return inside[0] if inside else None


def read_words():
    """The fixture's words: the player's own as {meaning: word}, and the built-in (word, meaning)
    pairs in the order of words.tsv."""
    with open(os.path.join(HERE, "user_words.csv")) as f:
        rows = [l.strip().split(",", 1) for l in f if l.strip()][1:]
    with open(os.path.join(HERE, "words.tsv")) as f:
        built = [l.rstrip("\n").split("\t")[:2] for l in f if l.strip()][1:]
    return {m: w for w, m in rows}, built


def escaped(text):
    """A label as an "expect" line writes it: tabs and line breaks as \\t and \\n."""
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


class Maker:
    """The script being made: its lines, and runs of the program that play them."""

    def __init__(self, prefix):
        args = sys.argv[1:]
        self.in_window = "--in-window" in args
        args = [a for a in args if a != "--in-window"]
        if len(args) != 2:
            raise SystemExit(f"usage: {sys.argv[0]} PROGRAM WORDDB [--in-window]")
        self.program, self.worddb = (os.path.abspath(a) for a in args)
        self.work = tempfile.mkdtemp(prefix=prefix)
        self.template = os.path.join(self.work, "template")
        subprocess.run(["cmake", f"-DPROGRAM={self.program}", f"-DWORDDB={self.worddb}", f"-DSOURCE_DIR={HERE}",
                        f"-DDATA_DIR={self.template}", "-P", os.path.join(HERE, "fixture.cmake")], check=True,
                       stdout=subprocess.DEVNULL)
        self.lines = []
        self.shots = 0

    # --- Writing

    def line(self, frame, action):
        self.lines.append(f"{frame} {action}")

    def comment(self, text):
        self.lines.append("# " + text)

    def shot(self, frame, name, what):
        """A screenshot and a dump named "NN.SCENE.WHAT" (the test checks the dump's scene); the
        dump's file name."""
        self.shots += 1
        base = f"{self.shots:02d}.{name}.{what}"
        self.line(frame, f"screenshot {base}.png")
        self.line(frame, f"dump {base}.json")
        return base + ".json"

    def expect(self, frame, dump, path, text):
        """Says that the dump of this frame shows `text` on `path`, and checks it now: the test
        checks it again on every run."""
        d = self.run([frame]).get(frame)
        seen = lab(d, path) if d else None
        if seen != text:
            raise SystemExit(f"frame {frame}: {path} reads {seen!r}, not {text!r}")
        self.comment(f"expect {dump} {path} {escaped(text)}")

    def write(self, name):
        with open(os.path.join(HERE, name), "w") as out:
            out.write("\n".join(self.lines) + "\n")
        shutil.rmtree(self.work, ignore_errors=True)

    # --- Playing

    def fresh_data(self):
        data = os.path.join(self.work, "data")
        shutil.rmtree(data, ignore_errors=True)
        shutil.copytree(self.template, data)
        return data

    def run(self, dumps):
        """Plays the script so far with a dump at each frame of `dumps`; the dumps written, by
        frame."""
        probe = os.path.join(self.work, "probe")
        shutil.rmtree(probe, ignore_errors=True)
        os.makedirs(probe)
        lines = [l for l in self.lines if " screenshot " not in l and " dump " not in l]
        script = os.path.join(self.work, "probe.txt")
        with open(script, "w") as f:
            f.write("\n".join(lines + [f"{d} dump {probe}/{d}.json" for d in dumps] + [f"{max(dumps) + 1} quit"]) +
                    "\n")
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", XDG_CACHE_HOME=os.path.join(self.work, "cache"))
        game = [self.program, "--data-dir", self.fresh_data(), "--fixed-fps", FPS, "--seed", SEED, "--window", WINDOW,
                "--input", script]
        if self.in_window:
            game = ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24"] + game
        else:
            game.insert(1, "--headless")
        subprocess.run(game, cwd=self.work, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        out = {}
        for d in dumps:
            try:
                with open(f"{probe}/{d}.json") as f:
                    out[d] = json.load(f)
            except (OSError, ValueError):
                pass
        return out

    def first_right(self, picks, answer, right):
        """Tries the answers of `picks` in turn until one is right, and keeps its lines: a screen
        may not tell which answer is right (a pig quiz's wrong slot may show the question's own
        word), but the score does. answer(pick) writes one answer's lines and returns the frame at
        which to look and the frame to go on from; right(dump) says whether that answer counted.
        Returns the frame to go on from."""
        kept = len(self.lines), self.shots
        for pick in picks:
            look, after = answer(pick)
            d = self.run([look]).get(look)
            if d and right(d):
                return after
            del self.lines[kept[0]:]
            self.shots = kept[1]
        raise SystemExit(f"no answer of {picks} was right")

    def wait_scene(self, frame, name, limit=900, step=5):
        """The first frame from `frame` on (in steps of `step`) at which `name` is the active scene."""
        res = self.run(list(range(frame, frame + limit, step)))
        for g in sorted(res):
            if scene(res[g]) == name:
                return g
        raise SystemExit(f"{name} not reached after frame {frame}")


def pig_right(d, n):
    """Whether a pig quiz of 5 questions has n right answers by this dump: its points label (one
    point an answer at level 1) or, once the round is over, its results."""
    if scene(d) == "play_CHRR":
        return lab(d, "diem1") == str(n)
    return scene(d) == "win_CHRR" and lab(d, "Canvas/Board/dung") == f"Câu đúng:\t{n}/5"


def pig_picks(d, user):
    """The pig quiz's slots (1 to 3) to try, those that show one of the player's words first: the
    question is one of them, the wrong slots are mostly built-in words."""
    words = [lab(d, f"t{i}") for i in (1, 2, 3)]
    return sorted((1, 2, 3), key=lambda i: words[i - 1] not in user.values())


# Each game's results screen after a play of 5 questions or words (the word board: 10 pairs) all
# answered right: an object and what it reads.
PERFECT = {
    "win_SPDD": ("Canvas/tongket/dungPill/dung", "5"),
    "vhtt-end": ("Canvas/Earnings/txtSoTu", "Từ đúng:\t5/5"),
    "win_CHRR": ("Canvas/Board/dung", "Câu đúng:\t5/5"),
    "KQ": ("Canvas/win/Caption", "Tuyệt vời! Đủ 10 cặp rồi!"),
}
