#!/usr/bin/env python3
"""Makes every sound of the game at build time: effects and music with sox's synth, praise
voices with espeak-ng (then polished with sox).

  make_sounds.py --out <build>/content [-j N]

Incremental: a stamp beside each file holds the hash of its recipe."""

import argparse
import hashlib
import multiprocessing
import os
import shutil
import subprocess
import sys
import tempfile

RATE = '22050'
NOTE = {}
for octave in range(1, 8):
    for i, n in enumerate(['C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B']):
        NOTE['%s%d' % (n, octave)] = 440.0 * 2 ** ((octave - 4) + (i - 9) / 12.0)


def tone(dur, freq, wave='sine', vol=0.5, fade_in=0.005, fade_out=None, extra=()):
    fo = dur * 0.6 if fade_out is None else fade_out
    f = NOTE.get(freq, freq)
    return ['synth', '%.4f' % dur, wave, '%s' % f, 'fade', 'q', '%.4f' % fade_in, '%.4f' % dur, '%.4f' % fo,
            'vol', '%.3f' % vol] + list(extra)


# A recipe is a list of parts; each part is ('seq', [(dur, note|None, wave, vol), ...]) rendered as
# one track, tracks are mixed, then 'post' effects run on the mix.
def seq(notes, wave='pluck', vol=0.5, gap=0.0):
    return ('seq', [(d, n, wave, vol, gap) for d, n in notes])


CLICKS = [
    [seq([(0.05, 'E6')], 'sine', 0.6)],
    [seq([(0.045, 'A5')], 'triangle', 0.55)],
    [seq([(0.06, 'C6')], 'pluck', 0.7)],
    [seq([(0.04, 'G6')], 'sine', 0.5)],
]
TASKS = [
    [seq([(0.08, 'C5'), (0.08, 'E5'), (0.16, 'G5')])],
    [seq([(0.08, 'E5'), (0.08, 'G5'), (0.18, 'C6')])],
    [seq([(0.07, 'G5'), (0.07, 'B5'), (0.07, 'D6'), (0.16, 'G6')])],
    [seq([(0.1, 'A5'), (0.2, 'E6')], 'sine', 0.45)],
    [seq([(0.06, 'D5'), (0.06, 'F#5'), (0.06, 'A5'), (0.2, 'D6')], 'triangle', 0.4)],
]
PRAISE = ['Gorgeous!', 'Fabulous!', 'Stunning!', 'Amazing!', 'Beautiful!', 'Wonderful!', 'Perfect!',
          'Lovely!', 'Fantastic!', 'So stylish!']


def chord_track(chords, beat, wave='sine', vol=0.16):
    """Sustained pad: each chord is three notes, mixed later as three tracks."""
    tracks = []
    for k in range(3):
        tracks.append(('seq', [(beat * 4, ch[k], wave, vol, 0.0) for ch in chords]))
    return tracks


def melody(notes, beat, wave='pluck', vol=0.42):
    return ('seq', [(beat * d, n, wave, vol, 0.0) for d, n in notes])


def music_menu():
    beat = 0.3  # 100 bpm
    chords = [('C4', 'E4', 'G4'), ('A3', 'C4', 'E4'), ('F3', 'A3', 'C4'), ('G3', 'B3', 'D4')] * 2
    mel = [(1, 'E5'), (1, 'G5'), (1, 'C6'), (1, 'G5'), (1, 'A5'), (1, 'C6'), (2, 'E6'),
           (1, 'F5'), (1, 'A5'), (1, 'C6'), (1, 'A5'), (1, 'G5'), (1, 'B5'), (2, 'D6'),
           (1, 'E5'), (1, 'G5'), (1, 'C6'), (1, 'E6'), (1, 'A5'), (1, 'C6'), (2, 'E6'),
           (1, 'F5'), (1, 'A5'), (1, 'C6'), (1, 'F6'), (1, 'D6'), (1, 'B5'), (2, 'G5')]
    bass = [(2, 'C3'), (2, 'G3'), (2, 'A2'), (2, 'E3'), (2, 'F2'), (2, 'C3'), (2, 'G2'), (2, 'D3')] * 2
    return ([melody(mel, beat), melody(bass, beat, 'sine', 0.35)] + chord_track(chords, beat),
            ['reverb', '40', 'norm', '-3'])


def music_game():
    beat = 0.25  # 120 bpm, a bouncy loop
    chords = [('D4', 'F#4', 'A4'), ('B3', 'D4', 'F#4'), ('G3', 'B3', 'D4'), ('A3', 'C#4', 'E4')] * 2
    mel = [(1, 'F#5'), (1, 'A5'), (1, 'D6'), (1, 'A5'), (1, 'B5'), (1, 'A5'), (2, 'F#5'),
           (1, 'D5'), (1, 'F#5'), (1, 'B5'), (1, 'F#5'), (1, 'A5'), (1, 'F#5'), (2, 'D5'),
           (1, 'G5'), (1, 'B5'), (1, 'D6'), (1, 'B5'), (1, 'C#6'), (1, 'B5'), (2, 'A5'),
           (1, 'E5'), (1, 'A5'), (1, 'C#6'), (1, 'E6'), (1, 'D6'), (1, 'C#6'), (2, 'A5')] * 2
    bass = [(1, 'D3'), (1, None), (1, 'A3'), (1, None)] * 4 + [(1, 'B2'), (1, None), (1, 'F#3'), (1, None)] * 4 + \
           [(1, 'G2'), (1, None), (1, 'D3'), (1, None)] * 4 + [(1, 'A2'), (1, None), (1, 'E3'), (1, None)] * 4
    bass = bass[:32] + bass[:32]
    # a soft shaker on the off-beats
    hats = ('seq', [(beat * 0.5, None, 'sine', 0, 0.0) if i % 2 == 0 else (beat * 0.5, 'noise', 'whitenoise', 0.05, 0.0)
                    for i in range(128)])
    return ([melody(mel, beat), melody(bass, beat, 'sine', 0.38), hats] + chord_track(chords, beat, 'triangle', 0.1),
            ['reverb', '25', 'norm', '-3'])


def recipes():
    r = {}
    for i, c in enumerate(CLICKS):
        r['click%d' % (i + 1)] = ('synth', c, ['norm', '-4'])
    for i, t in enumerate(TASKS):
        r['task%d' % (i + 1)] = ('synth', t, ['reverb', '30', 'norm', '-3'])
    for i, w in enumerate(PRAISE):
        r['praise%d' % (i + 1)] = ('voice', w, i)
    r['shutter'] = ('synth', [seq([(0.03, 'noise'), (0.05, None), (0.06, 'noise')], 'whitenoise', 0.5)],
                    ['highpass', '1500', 'norm', '-4'])
    r['coins'] = ('synth', [seq([(0.07, 'B5'), (0.22, 'E6')], 'square', 0.25)], ['reverb', '20', 'norm', '-5'])
    r['confetti'] = ('synth', [seq([(0.5, 'noise')], 'pinknoise', 0.4),
                               seq([(0.06, 'C6'), (0.06, 'E6'), (0.06, 'G6'), (0.06, 'C7')], 'sine', 0.3)],
                     ['highpass', '2000', 'fade', 'q', '0.01', '0.5', '0.3', 'norm', '-5'])
    r['celebration'] = ('synth', [seq([(0.12, 'C5'), (0.12, 'E5'), (0.12, 'G5'), (0.5, 'C6')], 'pluck', 0.5),
                                  seq([(0.36, 'C4'), (0.5, 'G4')], 'triangle', 0.3)],
                        ['reverb', '50', 'norm', '-3'])
    r['close'] = ('synth', [seq([(0.06, 'G5'), (0.1, 'C5')], 'sine', 0.5)], ['norm', '-5'])
    r['tool_selected'] = ('synth', [seq([(0.05, 'C6'), (0.12, 'G6')], 'triangle', 0.4)], ['reverb', '20', 'norm', '-5'])
    r['tool_paint'] = ('synth', [seq([(1.0, 'noise')], 'brownnoise', 0.3)],
                       ['lowpass', '900', 'tremolo', '6', '40', 'fade', 'q', '0.05', '1.0', '0.05', 'norm', '-10'])
    r['tool_cut'] = ('synth', [seq([(0.05, 'noise'), (0.07, None)] * 4, 'whitenoise', 0.3)],
                     ['highpass', '3000', 'norm', '-10'])
    r['star_press'] = ('synth', [seq([(0.06, 'E6'), (0.06, 'A6'), (0.2, 'E7')], 'sine', 0.35)],
                       ['reverb', '30', 'norm', '-5'])
    r['unlock'] = ('synth', [seq([(0.05, 'G5'), (0.05, 'C6'), (0.3, 'E6')], 'pluck', 0.5)], ['reverb', '30', 'norm', '-4'])
    r['pop'] = ('synth', [seq([(0.06, 'A5')], 'sine', 0.6)], ['bend', '0,600,0.05', 'norm', '-5'])
    r['music_menu'] = ('music', music_menu())
    r['music_game'] = ('music', music_game())
    return r


def run(cmd):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def render_track(parts, tmp, name):
    kind, notes = parts
    files = []
    for i, (dur, note, wave, vol, gap) in enumerate(notes):
        f = os.path.join(tmp, '%s_%d.wav' % (name, i))
        if note is None or vol == 0:
            run(['sox', '-n', '-r', RATE, '-c', '1', f, 'trim', '0', '%.4f' % dur])
        elif note == 'noise':
            run(['sox', '-n', '-r', RATE, '-c', '1', f] + tone(dur, '', wave, vol)[:2] + [wave] +
                ['fade', 'q', '0.002', '%.4f' % dur, '%.4f' % (dur * 0.7), 'vol', '%.3f' % vol])
        else:
            run(['sox', '-n', '-r', RATE, '-c', '1', f] + tone(dur, note, wave, vol))
        files.append(f)
    out = os.path.join(tmp, name + '.wav')
    if len(files) == 1:
        shutil.copy(files[0], out)
    else:
        run(['sox'] + files + [out])
    return out


def make(job):
    name, recipe, out = job
    with tempfile.TemporaryDirectory() as tmp:
        kind = recipe[0]
        if kind == 'voice':
            word, i = recipe[1], recipe[2]
            raw = os.path.join(tmp, 'raw.wav')
            voices = ['en-us+f3', 'en-gb+f4', 'en-us+f2', 'en+f5']
            run(['espeak-ng', '-v', voices[i % len(voices)], '-s', '145', '-p', '72', '-a', '160', '-w', raw, word])
            run(['sox', raw, '-r', RATE, '-c', '1', out + '.tmp.wav', 'highpass', '120', 'treble', '+3',
                 'chorus', '0.6', '0.8', '40', '0.3', '0.25', '2', '-t', 'reverb', '25', 'norm', '-2'])
        else:
            if kind == 'music':
                parts, post = recipe[1]
            else:
                parts, post = recipe[1], recipe[2]
            tracks = [render_track(p, tmp, 't%d' % k) for k, p in enumerate(parts)]
            if len(tracks) == 1:
                cmd = ['sox', tracks[0]]
            else:
                cmd = ['sox', '-m'] + tracks
            run(cmd + ['-r', RATE, '-c', '1', out + '.tmp.wav'] + post)
        os.replace(out + '.tmp.wav', out)
    return name


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--out', required=True)
    ap.add_argument('-j', type=int, default=os.cpu_count() or 2)
    a = ap.parse_args()
    outdir = os.path.join(a.out, 'sounds')
    os.makedirs(outdir, exist_ok=True)
    me = open(os.path.abspath(__file__), 'rb').read()
    jobs = []
    for name, recipe in sorted(recipes().items()):
        digest = hashlib.sha1(repr(recipe).encode() + hashlib.sha1(me).digest()).hexdigest()
        out = os.path.join(outdir, name + '.wav')
        stamp = out + '.stamp'
        try:
            if open(stamp).read().strip() == digest and os.path.exists(out):
                continue
        except OSError:
            pass
        jobs.append((name, recipe, out, stamp, digest))
    failed = 0
    if jobs:
        with multiprocessing.Pool(max(1, a.j)) as pool:
            res = {}
            for j in jobs:
                res[j[0]] = pool.apply_async(make, ((j[0], j[1], j[2]),))
            for name, recipe, out, stamp, digest in jobs:
                try:
                    res[name].get()
                    with open(stamp, 'w') as f:
                        f.write(digest + '\n')
                except subprocess.CalledProcessError as e:
                    failed += 1
                    print('error: sound %s: %s' % (name, e.stderr.decode(errors='replace').strip()), file=sys.stderr)
    print('sounds: %d known, %d made' % (len(recipes()), len(jobs) - failed))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
