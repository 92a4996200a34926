"""Profile photos, opponent portraits (square and round), invented flags, style ranks, medals."""

import math
import random

import rig
from svg import Doc, rect, path, circle, ellipse, smooth, shade, light, ink, mix, star_path, heart_path, fmt, toned
from families import figure, hair, makeup, garments, wardrobe
from icons import CARDS

HAIR_COLS = ['#2c1e26', '#5b3a2a', '#7a4a33', '#b5532f', '#d9a35c', '#f2c36b', '#e9d9a3', '#3e2a22',
             '#f6a9c8', '#b9b3e8', '#1e1a2a', '#8a5a3a']
BGS = ['#ffd6e6', '#d6ecff', '#dff7e8', '#fff0cc', '#ece0ff', '#d8f6f6', '#ffe3d6', '#f6e0f0']


def portrait_draw(i):
    rnd = random.Random(100 + i)
    tone = i % 6
    style = sorted(hair.STYLES)[(i * 5 + i // 6) % len(hair.STYLES)]
    col = rnd.choice(HAIR_COLS)
    top = wardrobe.TOPS[rnd.randrange(len(wardrobe.TOPS))]
    lipc = rnd.choice(makeup.LIPS)
    lens = rnd.choice(makeup.LENS)

    def draw(d):
        figure.body(d, tone)
        garments.garment(d, top)
        makeup.blush(d, makeup.BLUSH[i % len(makeup.BLUSH)], 0)
        makeup.lips(d, lipc)
        figure.lens(d, lens)
        figure.lashes(d)
        figure.brows(d, shade(col, 0.3), opacity=0.8)
        hair.draw_style(d, style, col)
        if rnd.random() < 0.35:
            wardrobe.earrings(d, rnd.randrange(len(wardrobe.EARRINGS)))
    return draw


def portrait(i, size=300, round_=False, bg=None):
    d = Doc(size, size)
    bg = bg or BGS[i % len(BGS)]
    cid = None
    if round_:
        cid = d.clip('M%s %s a%s %s 0 1 0 0.1 0z' % (size / 2.0, 6, size / 2.0 - 6, size / 2.0 - 6))
        d.add(circle(size / 2, size / 2, size / 2 - 6, d.lin(light(bg, 0.4), bg)))
    else:
        d.add(rect(0, 0, size, size, d.lin(light(bg, 0.4), bg), rx=size * 0.12))
        cid = d.clip('M0 0h%sv%sh%sz' % (size, size, -size))
    n = len(d.body)
    portrait_draw(i)(d)
    inner = d.body[n:]
    del d.body[n:]
    # head and shoulders: rig box (220, 20) .. (500, 320)
    s = size / 270.0
    d.add('<g clip-path="url(#%s)"><g transform="translate(%s %s) scale(%s)">%s</g></g>' % (
        cid, fmt(size / 2 - 360 * s), fmt(size * 0.02 - 10 * s), '%.4f' % s, ''.join(inner)))
    if round_:
        d.add(circle(size / 2, size / 2, size / 2 - 6, 'none', '#ffffff', 8))
    return d.text()


def no_photo(size=300):
    d = Doc(size, size)
    d.add(rect(0, 0, size, size, d.lin('#f5eef2', '#e3d4dd'), rx=size * 0.12))
    c = '#c8b4c0'
    d.add(circle(size / 2, size * 0.4, size * 0.17, c))
    d.add(path('M%s %s q%s %s %s 0z' % (size * 0.18, size * 0.95, size * 0.32, -size * 0.55, size * 0.64), c))
    d.add(circle(size * 0.78, size * 0.22, size * 0.1, '#ffffff', c, 4))
    d.add(path('M%s %s h%s M%s %s v%s' % (size * 0.73, size * 0.22, size * 0.1, size * 0.78, size * 0.17, size * 0.1),
               'none', c, 5))
    return d.text()


FLAG_COLS = [('#ff8fb1', '#ffffff', '#ffd34a'), ('#7cc4f5', '#ffffff', '#ff8fb1'), ('#7fd8b4', '#fff6c8', '#e9546b'),
             ('#b79cf0', '#ffd34a', '#ffffff'), ('#ffc48a', '#7cc4f5', '#ffffff'), ('#e9546b', '#ffffff', '#7fd8b4'),
             ('#5a6fd0', '#ffe27a', '#ffffff'), ('#ffd34a', '#e9546b', '#ffffff'), ('#59c29a', '#ffffff', '#b79cf0'),
             ('#f7a8c4', '#7cc4f5', '#fff6c8'), ('#8e6bc9', '#ffffff', '#ff9d86'), ('#ff9d86', '#fff6c8', '#5a6fd0'),
             ('#4fc3c9', '#ffffff', '#ffd34a'), ('#c2185b', '#ffd0da', '#ffffff')]


def flag(i):
    """Invented flags: stripes, a diagonal or a canton with a simple emblem (hearts, stars, moons)."""
    w, h = 300, 200
    a, b, c = FLAG_COLS[i]
    d = Doc(w, h)
    cid = d.clip('M0 0h%dv%dh-%dz' % (w, h, w))
    g = [rect(0, 0, w, h, a)]
    layout = i % 5
    if layout == 0:  # a wave across the middle
        g.append(path('M0 %s C%s %s %s %s %s %s V%s C%s %s %s %s 0 %s z' % (
            h * 0.36, w * 0.35, h * 0.18, w * 0.65, h * 0.58, w, h * 0.4, h * 0.64, w * 0.65, h * 0.82,
            w * 0.35, h * 0.42, h * 0.6), b))
    elif layout == 1:
        g.append(rect(w / 3, 0, w / 3, h, b))
    elif layout == 2:
        g.append(path('M0 %d L%d 0 L%d 60 L60 %d z' % (h, w, w, h), b))
    elif layout == 3:
        g.append(rect(0, 0, w * 0.42, h * 0.55, b))
    else:  # a chevron from the hoist
        g.append(path('M0 0 L%s %s L0 %s z' % (w * 0.45, h / 2.0, h), b))
        g.append(path('M0 %s L%s %s L0 %s z' % (h * 0.2, w * 0.3, h / 2.0, h * 0.8), c, extra=' opacity="0.5"'))
    emblem = i % 4
    ex, ey = (w * 0.21, h * 0.28) if layout == 3 else ((w * 0.16, h / 2) if layout == 4 else (w / 2, h / 2))
    if emblem == 0:
        g.append(path(star_path(ex, ey, 34, 14), c, ink(c), 2))
    elif emblem == 1:
        g.append(path(heart_path(ex, ey + 4, 26), c, ink(c), 2))
    elif emblem == 2:
        g.append(circle(ex, ey, 30, c) + circle(ex + 12, ey - 6, 26, b if layout in (0, 1, 3) else a))
    else:
        for k in range(6):
            aa = k * math.pi / 3
            g.append(circle(ex + 20 * math.cos(aa), ey + 20 * math.sin(aa), 12, c, ink(c), 1.5))
        g.append(circle(ex, ey, 10, '#ffe27a'))
    d.add('<g clip-path="url(#%s)">%s</g>' % (cid, ''.join(g)))
    d.add(rect(2, 2, w - 4, h - 4, 'none', rx=14, stroke='#ffffff', sw=5))
    return d.text()


RANK_COLS = ['#c9b8c0', '#a5e3c3', '#7cc4f5', '#b79cf0', '#ff8fb1', '#ffc94a', '#ff6f91']


def rank(i):
    d = Doc(260, 260)
    c = RANK_COLS[i]
    pts = []
    for k in range(6):
        a = math.radians(-90 + 60 * k)
        pts.append((130 + 110 * math.cos(a), 130 + 110 * math.sin(a)))
    hexd = 'M' + ' L'.join('%s %s' % (fmt(x), fmt(y)) for x, y in pts) + 'Z'
    d.add(path(hexd, d.lin(light(c, 0.3), c), '#ffffff', 10))
    d.add(path(hexd, 'none', shade(c, 0.35), 3))
    n = i + 1
    # stars along the bottom grow with the rank; a crown on top from rank 5
    for k in range(n):
        x = 130 + (k - (n - 1) / 2.0) * 26
        d.add(path(star_path(x, 196, 12, 5), '#fff6c8', shade(c, 0.4), 1.5))
    if i >= 4:
        d.add(path('M96 60 L104 30 L118 48 L130 24 L142 48 L156 30 L164 60z', '#ffd34a', '#c9861a', 3))
    # a dress symbol grows fancier with the rank
    dress = 'M112 80 L148 80 L144 112 L%s 170 L%s 170 L116 112z' % (130 + 24 + i * 4, 130 - 24 - i * 4)
    d.add(path(dress, '#ffffff', shade(c, 0.4), 4))
    if i >= 2:
        d.add(path('M116 112 L144 112', 'none', shade(c, 0.4), 4))
    return d.text()


MEDAL_COLS = [('#ffd34a', '#c9861a'), ('#dfe6ee', '#8a98a8'), ('#e8a56a', '#a0602a')]


def medal(i):
    d = Doc(220, 260)
    c, e = MEDAL_COLS[i]
    d.add(path('M70 0 L110 100 L150 0 L190 0 L130 130 L90 130 L30 0z', '#ff8fb1', '#c25a7e', 4))
    d.add(path('M110 100 L90 130 L130 130z', '#7cc4f5'))
    d.add(circle(110, 172, 74, e))
    d.add(circle(110, 166, 74, d.lin(light(c, 0.35), c), e, 5))
    d.add(circle(110, 166, 56, 'none', light(c, 0.5), 4))
    d.add('<text x="110" y="192" font-family="Quicksand" font-weight="bold" font-size="72" fill="%s" '
          'text-anchor="middle">%d</text>' % (e, i + 1))
    return d.text()


def pictures():
    for i in range(16):
        yield 'photos/%d' % (i + 1), no_photo() if i == 12 else portrait(i + 20)
    for i in range(14):
        yield 'opponents/%d' % (i + 1), portrait(i + 40)
        yield 'opponents/round/%d' % (i + 1), portrait(i + 40, round_=True)
        yield 'flags/%d' % (i + 1), flag(i)
    for i in range(7):
        yield 'ranks/%d' % (i + 1), rank(i)
    for i in range(3):
        yield 'medals/%d' % (i + 1), medal(i)
