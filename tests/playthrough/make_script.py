#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes playthrough.txt by playing the games: each step runs the program from the start with the
script so far plus dumps of the frames ahead, reads the screens and decides the next input lines
(which answer is right, when a letter flower is there to tap, when a pig has been reached). Run it
again when a game's screens or timing change, then look at the new screenshots.

  python3 tests/playthrough/make_script.py build/package/fernwick build/tools/fernwick-worddb [--in-window]

The runs play on the test's data folder (fixture.cmake), seed, frame clock and window size,
headless (some seconds in all) or, with --in-window, in a window under xvfb-run (some minutes).
"""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from script_maker import PERFECT, Maker, lab, objs, pig_picks, pig_right, read_words, scene  # noqa: E402

M = Maker("fernwick-playthrough-")
user, builtin = read_words()
line, comment, shot = M.line, M.comment, M.shot
def probe(frames): return M.run(frames)
def waitScene(F,name,limit=600,step=5):
    f=M.wait_scene(F,name,limit,step)
    return f,None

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
M.expect(f+60,shot(f+60,'win_SPDD','results'),*PERFECT['win_SPDD']); line(f+70,'click Home')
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
M.expect(f+60,shot(f+60,'vhtt-end','results'),*PERFECT['vhtt-end']); line(f+70,'click Home')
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
    def answer(pick):
        if q>=2:
            line(F,f'click btn{pick}')
            return F+5,F+60
        for k in range(cols[pick]):
            line(F+5*k, 'click ten2' if q==0 else 'key right')
        if q==0: shot(F+5*cols[pick]+2,'play_CHRR','steered')
        # wait for the contact: the question counter moves on
        res=probe(list(range(F+5*cols[pick]+5,F+1200,5)))
        g=next(f for f in sorted(res) if scene(res[f])!='play_CHRR' or lab(res[f],'cauchoi')!=counter)
        if q==0: shot(g+1,'play_CHRR','contact')
        return g+1,g+40
    F=M.first_right(pig_picks(d,user),answer,lambda d:pig_right(d,q+1))
f,res=waitScene(F-55,'win_CHRR')
M.expect(f+60,shot(f+60,'win_CHRR','results'),*PERFECT['win_CHRR']); line(f+70,'click Home')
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
M.expect(f+60,shot(f+60,'KQ','results'),*PERFECT['KQ']); line(f+70,'click Home')
f,res=waitScene(f+71,'Info'); shot(f+20,'Info','after-board')
line(f+30,'quit')

last = f + 30
M.write("playthrough.txt")
print(f"playthrough.txt: {len(M.lines)} lines, {last} frames")
