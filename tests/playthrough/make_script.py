#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes playthrough.txt by playing the games: each step runs the program from the start with the
script so far plus dumps of the frames ahead, reads the screens and decides the next input lines
(which answer is right, when a letter flower is there to tap, when a pig has been reached). Run it
again when a game's screens or timing change, then look at the new screenshots.

  python3 tests/playthrough/make_script.py build/package/fernwick build/tools/fernwick-worddb

Needs python3 and xvfb-run; takes some minutes (every step replays the play from the start).
The data folder is made as playthrough.cmake makes it; the seed and frame rate are the same.
"""
import json, os, shutil, subprocess, sys, tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAM, WORDDB = (os.path.abspath(a) for a in sys.argv[1:3])
WORK = tempfile.mkdtemp(prefix="fernwick-playthrough-")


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


def run(lines, dumps):
    """Plays `lines` with a dump at each frame of `dumps`; the dumps that were written, by frame."""
    probe = os.path.join(WORK, "probe")
    shutil.rmtree(probe, ignore_errors=True)
    os.makedirs(probe)
    script = os.path.join(WORK, "probe.txt")
    with open(script, "w") as f:
        f.write("\n".join(list(lines) + [f"{d} dump {probe}/{d}.json" for d in dumps] + [f"{max(dumps) + 1} quit"]) + "\n")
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


def read_words():
    with open(os.path.join(HERE, "user_words.csv")) as f:
        rows = [l.strip().split(",", 1) for l in f if l.strip()][1:]
    with open(os.path.join(HERE, "words.tsv")) as f:
        built = [l.rstrip("\n").split("\t")[:2] for l in f if l.strip()][1:]
    return {m: w for w, m in rows}, built


user, builtin = read_words()
S=[]; n=[0]
def line(f,a): S.append(f'{f} {a}')
def comment(c): S.append('# '+c)
def shot(f,scene,what):
    n[0]+=1; base=f'{n[0]:02d}.{scene}.{what}'
    line(f,f'screenshot {base}.png'); line(f,f'dump {base}.json')
def lab(d,name):
    for o in objs(d):
        if o['path']==name or o['name']==name: return o.get('label')
def probe(frames): return run(S,frames)
def waitScene(F,name,limit=600,step=5):
    res=probe(list(range(F,F+limit,step)))
    for f in sorted(res):
        if scene(res[f])==name: return f,res
    raise SystemExit(f'{name} not reached after {F}')

comment('The home screen, then the meaning quiz: a stake of 10 coins, five questions, all answered right.')
shot(20,'Info','home'); line(30,'click MenuGame')
shot(60,'Menu','games'); line(70,'click BtnBai')
shot(100,'start_spdd','start'); line(110,'type StakeCard/gameObject 10'); shot(130,'start_spdd','stake')
line(140,'click socau_5cau')
F=150
for q in range(5):
    res=probe([F]); d=res[F]; assert scene(d)=='play_SPDD', scene(d)
    labels=[o.get('label') for o in objs(d) if o['path'].startswith('Canvas/AnswerTrack/button') and o['path'].endswith('/Text')]
    right=[l for l in labels if l in user][0]
    line(F,'click btnchinh')
    if q==0: shot(F+20,'play_SPDD','question')
    line(F+30,f'clicklabel {right}')
    if q==0: shot(F+36,'play_SPDD','answered')
    F+=90
f,res=waitScene(F-60,'win_SPDD')
shot(f+60,'win_SPDD','results'); line(f+70,'click Home')
f,res=waitScene(f+71,'Info'); shot(f+20,'Info','after-meaning')
F=f+30

comment('The spelling game: a time bonus and a multiplier chosen, five words spelt by tapping their letter flowers.')
line(F,'click MenuGame'); F+=30
line(F,'click BtnHoa'); F+=30
shot(F,'vhtt','start'); line(F+10,'click chontimer10'); line(F+20,'click chontienx2'); shot(F+30,'vhtt','items')
line(F+40,'click btn5'); F+=50
f,res=waitScene(F,'vhtt-play'); F=f+5
for w in range(5):
    dumps=list(range(F,F+900,5)); res=probe(dumps); d=res[F]
    if scene(d)!='vhtt-play': break
    word=user[lab(d,'nghiatiengviet')]
    t=F; used={}; clicks=[]
    for i,ch in enumerate(word):
        k=used.get(ch,0); found=None
        for f in dumps:
            if f<t+5: continue
            if sum(1 for o in objs(res[f]) if o['path'].endswith('/Letter') and o.get('label')==ch)>=1+k: found=f; break
        assert found, ch
        clicks.append((found+1,ch)); used[ch]=k+1; t=found+1
    for f,ch in clicks: line(f,f'clicklabel {ch}')
    if w==0: shot(clicks[1][0]+2,'vhtt-play','letters')
    if w==0: shot(clicks[-1][0]+4,'vhtt-play','right')
    F=t+10
f,res=waitScene(F,'vhtt-end')
shot(f+60,'vhtt-end','results'); line(f+70,'click Home')
f,res=waitScene(f+71,'Info'); shot(f+20,'Info','after-spelling')
F=f+30

comment('The pig quiz: three times the multiplier, five questions; the character is steered to the pigs with the')
comment('arrow buttons and then the arrow keys, the last questions are answered with the word buttons.')
line(F,'click MenuGame'); F+=30
line(F,'click BtnHeo'); F+=30
shot(F,'start_CHRR','start'); line(F+10,'click chontienx3'); shot(F+20,'start_CHRR','items')
line(F+30,'click socau_5cau'); F+=40
f,res=waitScene(F,'play_CHRR'); F=f+5
shot(F+20,'play_CHRR','field'); F+=30
cols={1:1,2:4,3:7}   # right presses from the start corner to each pig's column
for q in range(5):
    res=probe([F]); d=res[F]; assert scene(d)=='play_CHRR', (q,scene(d))
    counter=lab(d,'cauchoi')
    words=[lab(d,f't{i}') for i in (1,2,3)]
    pick=next((i+1 for i,w in enumerate(words) if w in user.values()),1)
    if q<2:
        for k in range(cols[pick]):
            line(F+5*k, 'click ten2' if q==0 else 'key right')
        if q==0: shot(F+5*cols[pick]+2,'play_CHRR','steered')
        # wait for the contact: the question counter moves on
        res=probe(list(range(F+5*cols[pick]+5,F+1200,5)))
        g=next(f for f in sorted(res) if scene(res[f])!='play_CHRR' or lab(res[f],'cauchoi')!=counter)
        if q==0: shot(g+1,'play_CHRR','contact')
        F=g+40
    else:
        line(F,f'click btn{pick}')
        F+=60
f,res=waitScene(F-55,'win_CHRR')
shot(f+60,'win_CHRR','results'); line(f+70,'click Home')
f,res=waitScene(f+71,'Info'); shot(f+20,'Info','after-pigs')
F=f+30

comment('The word board: a time bonus and a multiplier, one wrong pair, then the ten pairs.')
line(F,'click MenuGame'); F+=30
line(F,'click BtnTim'); F+=30
shot(F,'KNTT','start'); line(F+10,'click chontimer5'); line(F+20,'click chontienx2'); shot(F+30,'KNTT','items')
line(F+40,'click StartGameKNTT'); F+=50
f,res=waitScene(F,'PlayKNTT'); F=f+10
shot(F,'PlayKNTT','board')
line(F+10,f'clicklabel {builtin[0][0]}'); shot(F+12,'PlayKNTT','chosen')
line(F+20,f'clicklabel {builtin[1][1]}'); shot(F+24,'PlayKNTT','wrong')
F+=60
for i,(w,m) in enumerate(builtin):
    line(F,f'clicklabel {w}'); line(F+10,f'clicklabel {m}')
    if i==4: shot(F+14,'PlayKNTT','half')
    F+=30
f,res=waitScene(F-30,'KQ')
shot(f+60,'KQ','results'); line(f+70,'click Home')
f,res=waitScene(f+71,'Info'); shot(f+20,'Info','after-board')
line(f+30,'quit')

last = f + 30
with open(os.path.join(HERE, "playthrough.txt"), "w") as out:
    out.write("\n".join(S) + "\n")
shutil.rmtree(WORK, ignore_errors=True)
print(f"playthrough.txt: {len(S)} lines, {last} frames")
