"""Emoji sticker animations: happy, sad and angry, three animations each, several frames."""

import math

from svg import Doc, circle, ellipse, path, smooth, shade, light, ink, heart_path, star_path, fmt

S = 240
FRAMES = 6


def face(d, c, t, mood, anim):
    """One frame: t in 0..1 along the loop."""
    bob = math.sin(t * 2 * math.pi)
    cx, cy = S / 2, S / 2 + (6 * bob if anim == 0 else 0)
    scale = 1 + (0.06 * bob if anim == 1 else 0)
    tilt = 8 * bob if anim == 2 else 0
    body = []
    r = 88 * scale
    body.append(circle(cx, cy + 6, r, shade(c, 0.3)))
    body.append(circle(cx, cy, r, d.lin(light(c, 0.35), c), ink(c), 5))
    body.append(ellipse(cx - 26, cy - 48, 30, 14, '#ffffff', extra=' opacity="0.45"'))
    ex = 30
    if mood == 'happy':
        if anim == 1:  # heart eyes
            for s in (-1, 1):
                body.append(path(heart_path(cx + s * ex, cy - 14, 13 + 2 * bob), '#ff4f7b', '#b8284e', 2))
        else:
            for s in (-1, 1):
                body.append(path('M%s %s q14 -16 28 0' % (cx + s * ex - 14, cy - 10), 'none', '#5a3a2a', 7))
        body.append(path('M%s %s q44 48 88 0z' % (cx - 44, cy + 18), '#ffffff', '#5a3a2a', 5))
        body.append(path('M%s %s q22 18 44 0' % (cx - 22, cy + 40), '#ff8fa3'))
        for s in (-1, 1):
            body.append(ellipse(cx + s * 56, cy + 14, 14, 8, '#ff8fa3', extra=' opacity="0.6"'))
        if anim == 2:
            for k in range(3):
                a = t * 2 * math.pi + k * 2.1
                body.append(path(star_path(cx + 104 * math.cos(a), cy + 104 * math.sin(a) * 0.6, 12, 5), '#fff3a0',
                                 '#d9a02a', 2))
    elif mood == 'sad':
        for s in (-1, 1):
            body.append(circle(cx + s * ex, cy - 10, 10, '#5a3a2a'))
            body.append(circle(cx + s * ex - 3, cy - 14, 3.5, '#ffffff'))
            body.append(path('M%s %s l%s 9' % (cx + s * (ex - 14), cy - 42, s * 24), 'none', '#5a3a2a', 5))
        body.append(path('M%s %s q30 -26 60 0' % (cx - 30, cy + 44), 'none', '#5a3a2a', 7))
        tear = (t * 60) % 60 if anim != 1 else 0
        body.append(path('M%s %s q10 16 0 24 q-10 -8 0 -24z' % (cx - ex, cy + 4 + tear), '#7cc4f5', '#3a78b8', 2))
        if anim == 1:  # rain cloud
            body.append(ellipse(cx, 26, 60, 22, '#c8d4e4', '#8a98a8', 3))
            for k in range(4):
                y = 50 + ((t * 40 + k * 13) % 40)
                body.append(path('M%s %s l-4 10' % (cx - 36 + k * 24, y), 'none', '#7cc4f5', 4))
        if anim == 2:
            body.append(path('M%s %s q10 16 0 24 q-10 -8 0 -24z' % (cx + ex, cy + 4 + (tear + 30) % 60), '#7cc4f5',
                             '#3a78b8', 2))
    else:  # angry
        for s in (-1, 1):
            body.append(circle(cx + s * ex, cy - 6, 10, '#5a2020'))
            body.append(path('M%s %s l%s 12' % (cx + s * (ex + 16), cy - 36, -s * 30), 'none', '#5a2020', 7))
        body.append(path('M%s %s q30 -20 60 0' % (cx - 30, cy + 46), 'none', '#5a2020', 7))
        if anim == 1:  # steam puffs
            for s in (-1, 1):
                k = (t * 3) % 1
                body.append(circle(cx + s * (90 + 20 * k), cy - 70 - 30 * k, 12 + 8 * k, '#ffffff', '#c8c8d0', 2,
                                   extra=' opacity="%.2f"' % (1 - k)))
        if anim == 2:  # anger mark
            m = 1 + 0.2 * bob
            mx, my = cx + 58, cy - 62
            body.append(path('M%s %s l%s %s M%s %s l%s %s' % (mx - 14 * m, my, 28 * m, 0, mx, my - 14 * m, 0, 28 * m),
                             'none', '#e53950', 7))
    d.add('<g transform="rotate(%s %s %s)">%s</g>' % (fmt(tilt), fmt(S / 2), fmt(S / 2), ''.join(body)))


COLS = {'happy': '#ffd84a', 'sad': '#9ccaf6', 'angry': '#ff7a6a'}


def pictures():
    for mood in ('happy', 'sad', 'angry'):
        for anim in range(3):
            for f in range(FRAMES):
                d = Doc(S, S)
                face(d, COLS[mood], f / float(FRAMES), mood, anim)
                yield 'stickers/%s/%d/%d' % (mood, anim + 1, f + 1), d.text()
