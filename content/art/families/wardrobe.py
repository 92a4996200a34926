"""Every wardrobe category: the item layer on the rig canvas and its button icon."""

import math

import rig
from rig import CX, WAIST_Y, EAR_DX, EAR_Y, HEAD_TOP, ANKLE_Y, SOLE_Y
from svg import (smooth, path, toned, shade, light, ink, mix, mirror_x, circle, ellipse, rect, fmt,
                 star_path, heart_path)
from icons import icon, CARDS
from families import garments, hair
from families.garments import garment, bow

# ---------------------------------------------------------------- garments -----
DRESSES = [
    dict(c='#f7a8c4', pat='dots', pc='#ffffff', neck='sweetheart', hem=930, hw=165, bow='#ffffff'),
    dict(c='#9fe0c8', pat='floral', pc='#ffb7cf', neck='vneck', sleeves='cap', hem=980, hw=150, belt='#f7f1d0'),
    dict(c='#c9b6f2', pat='sparkle', pc='#ffffff', neck='strapless', hem=960, hw=230, shape='ball', style='scallop',
         tiers=[640, 800], back=True),
    dict(c='#ffe08a', pat='stripes', pc='#fff6d2', neck='halter', hem=900, hw=150, belt='#f59f7a'),
    dict(c='#ff9f8a', neck='round', sleeves='puff', hem=950, hw=170, belt='#ffffff', buttons=3),
    dict(c='#9ccaf6', neck='offshoulder', hem=1000, hw=175, style='ruffle', tiers=[760]),
    dict(c='#f0607a', pat='hearts', pc='#ffd0da', neck='sweetheart', hem=920, hw=175, bow='#ffd0da', bowat=(CX, 350),
         bowsize=0.7),
    dict(c='#f3c66b', pat='sparkle', pc='#fff3c4', neck='strap', hem=1150, hw=180, highlow=250, back=True),
    dict(c='#8f8be0', pat='stars', pc='#fff3a8', neck='round', sleeves='elbow', hem=1000, hw=170, belt='#fff3a8'),
    dict(c='#ffc4a3', neck='strap', hem=1040, hw=200, style='ruffle', tiers=[640, 840], back=True),
    dict(c='#fbf6f2', pat='lace', pc='#e8cfd8', neck='square', sleeves='flutter', hem=950, hw=165),
    dict(c='#ee8fb0', neck='offshoulder', hem=1100, hw=210, shape='ball', bow='#fff0f6', bowsize=1.2,
         style='scallop', back=True),
    dict(c='#73cfc6', pat='smalldots', pc='#e6fffb', neck='vneck', hem=980, hw=160, back=True, gem='#fff0a8'),
]
MAXIS = [
    dict(c='#c6b3f0', neck='square', sleeves='cap', hem=1300, hw=150, belt='#f3eaff'),
    dict(c='#a5e3c3', pat='floral', pc='#fff3a0', neck='vneck', sleeves='flutter', hem=1295, hw=170),
    dict(c='#e9546b', neck='sweetheart', hem=1310, hw=190, shape='mermaid'),
    dict(c='#88bff5', pat='sparkle', pc='#ffffff', neck='strapless', hem=1300, hw=250, shape='ball', back=True,
         tiers=[700]),
    dict(c='#ffe27f', pat='stripes', pc='#ffffff', neck='halter', hem=1290, hw=165),
    dict(c='#f8b4d0', neck='offshoulder', hem=1305, hw=240, shape='ball', style='scallop', back=True, bow='#ffffff',
         bowsize=0.8),
    dict(c='#59c29a', neck='strap', hem=1300, hw=170, back=True, belt='#f7e07c'),
    dict(c='#e8bf5f', pat='sparkle', pc='#fff7d6', neck='vneck', hem=1305, hw=200, back=True),
    dict(c='#fbf7f4', pat='lace', pc='#e6d4dc', neck='sweetheart', hem=1310, hw=220, shape='ball', back=True,
         gem='#cfe9ff'),
    dict(c='#ff9d86', pat='dots', pc='#fff1e8', neck='round', sleeves='puff', hem=1295, hw=175),
    dict(c='#8e6bc9', pat='stars', pc='#ffe98a', neck='offshoulder', hem=1305, hw=215, back=True),
    dict(c='#ffc2d6', neck='strap', hem=1300, hw=230, style='ruffle', tiers=[660, 860, 1060], back=True,
         pat='hstripes', pc='#fff2b8'),
]
FROCKS = [
    dict(c='#ffb3c8', neck='round', sleeves='puff', hem=895, hw=160, collar='#ffffff'),
    dict(c='#b5e6ff', pat='check', pc='#ffffff', neck='square', hem=885, hw=150, bow='#ff9fb7'),
    dict(c='#ffd87a', pat='floral', pc='#ff9ab8', neck='strap', hem=905, hw=165, style='scallop'),
    dict(c='#c3a9ef', neck='offshoulder', hem=895, hw=175, style='ruffle'),
    dict(c='#9ee6c5', pat='dots', pc='#ffffff', neck='halter', hem=885, hw=150),
    dict(c='#ff8fa0', neck='sweetheart', hem=915, hw=190, shape='ball', pat='sparkle', pc='#ffe5ea'),
    dict(c='#f6f0e4', pat='stripes', pc='#9ccaf6', neck='round', sleeves='short', hem=885, hw=150, collar='#9ccaf6'),
    dict(c='#ffb58f', neck='vneck', sleeves='flutter', hem=905, hw=160, style='zigzag'),
    dict(c='#84d3e0', pat='hearts', pc='#ffffff', neck='strap', hem=895, hw=160, belt='#ffffff'),
    dict(c='#e4a5f0', neck='strapless', hem=905, hw=200, shape='ball', tiers=[700], style='scallop'),
]
SKIRTS = [
    dict(c='#ff9fbf', hem=700, hw=140, style='zigzag'),
    dict(c='#b9d8ff', pat='floral', pc='#ffe0ec', hem=1050, hw=170),
    dict(c='#e4d0ff', hem=900, hw=210, shape='ball', pat='sparkle', pc='#ffffff', tiers=[700]),
    dict(c='#5e6fb4', hem=880, hw=100, shape='pencil'),
    dict(c='#ffd27f', pat='check', pc='#ffffff', hem=760, hw=150),
    dict(c='#9ae0c0', hem=1280, hw=190, style='ruffle', tiers=[800, 1050]),
    dict(c='#f77b8e', pat='dots', pc='#ffffff', hem=820, hw=180, style='scallop'),
    dict(c='#f3ead8', pat='stripes', pc='#ffc0cf', hem=1100, hw=165),
    dict(c='#c1a36f', hem=720, hw=120, shape='pencil', belt='#7a5234'),
    dict(c='#f5b6e0', hem=960, hw=230, shape='ball', style='ruffle', tiers=[620, 780]),
]
TOPS = [
    dict(c='#ffffff', neck='strap', pat='smalldots', pc='#ffb3c8'),
    dict(c='#ffb8cf', neck='round', sleeves='short', bow='#ffffff', bowat=(CX, 300), bowsize=0.5),
    dict(c='#bde4ff', neck='square', sleeves='puff', style='peplum'),
    dict(c='#fff0a6', neck='offshoulder', style='knot', pat='stripes', pc='#ffffff'),
    dict(c='#c7b4f3', neck='halter', pat='sparkle', pc='#ffffff'),
    dict(c='#a6e8cf', neck='vneck', sleeves='elbow', buttons=4),
    dict(c='#ff9f8f', neck='sweetheart', hem=466, belt=None, pat='floral', pc='#fff3c8'),
    dict(c='#fdf6ee', neck='round', sleeves='bell', collar='#f7a8c4'),
    dict(c='#7fc8d8', neck='round', sleeves='elbow', pat='hstripes', pc='#ffffff'),
    dict(c='#f4c0e8', neck='strapless', style='peplum', pat='hearts', pc='#ffffff'),
]
for lst, kind in ((DRESSES, 'dress'), (MAXIS, 'maxi'), (FROCKS, 'frock'), (SKIRTS, 'skirt'), (TOPS, 'top')):
    for s in lst:
        s['kind'] = kind

# -------------------------------------------------------------- backs -----------


def dress_back(doc, n, spec):
    c = shade(spec['c'], 0.1)
    line = ink(spec['c'])
    if n == 13:  # a cape from the shoulders
        d = smooth([(CX - 70, 272), (CX + 70, 272), (CX + 118, 300), (CX + 190, 900), (CX + 230, 1180, 'c'),
                    (CX, 1210), (CX - 230, 1180, 'c'), (CX - 190, 900), (CX - 118, 300)])
        doc.add(toned(doc, [d], c, line, 5, off=(12, 4)))
        return
    hem = spec.get('hem', 940) + 40
    hw = spec.get('hw', 170) + 50
    if n == 8:
        hem, hw = 1330, 230
    if n == 10:
        hem, hw = 1360, 250
    if n == 12:
        hem, hw = 1380, 280
    d = smooth([(CX - 80, WAIST_Y), (CX + 80, WAIST_Y), (CX + hw * 0.75, hem - 200), (CX + hw, hem, 'c'),
                (CX, hem + 20), (CX - hw, hem, 'c'), (CX - hw * 0.75, hem - 200)])
    inner = [path(smooth([(CX + dx * 0.3, WAIST_Y + 40), (CX + dx, hem)], closed=False), 'none',
                  shade(c, 0.2), 3) for dx in (-hw * 0.6, 0, hw * 0.6)]
    doc.add(toned(doc, [d], c, line, 5, off=(12, 4), inner=inner))
    if n == 12:
        bow(doc, spec.get('bow', '#ffffff'), (CX, WAIST_Y + 10), 1.6)


def maxi_back(doc, n, spec):
    c = shade(spec['c'], 0.1)
    line = ink(spec['c'])
    hw = spec.get('hw', 180) + 60
    hem = 1392
    if n in (7, 9, 11):  # trains fanning on the floor
        hw += 60
    if n == 6:
        # the big princess skirt back with a bow
        pass
    d = smooth([(CX - 90, WAIST_Y - 10), (CX + 90, WAIST_Y - 10), (CX + hw * 0.7, 1000), (CX + hw, hem - 30, 'c'),
                (CX, hem), (CX - hw, hem - 30, 'c'), (CX - hw * 0.7, 1000)])
    inner = [path(smooth([(CX + dx * 0.3, WAIST_Y + 40), (CX + dx, hem)], closed=False), 'none',
                  shade(c, 0.2), 3) for dx in (-hw * 0.66, -hw * 0.2, hw * 0.2, hw * 0.66)]
    doc.add(toned(doc, [d], c, line, 5, off=(12, 4), inner=inner))
    if n == 9:  # a veil behind the bride
        v = smooth([(CX - 60, 90), (CX + 60, 90), (CX + 150, 700), (CX + 200, 1300, 'c'), (CX - 200, 1300, 'c'),
                    (CX - 150, 700)])
        doc.add(path(v, '#ffffff', '#d9c8d2', 3, extra=' opacity="0.55"'))


# ---------------------------------------------------------- accessories -----------
GLOVES = [('#ffffff', 'wrist', None), ('#f7a8c4', 'opera', None), ('#2f2433', 'opera', None),
          ('#fdf6f0', 'lace', None), ('#c6b3f0', 'wrist', 'bow'), ('#e9546b', 'elbow', None),
          ('#9ccaf6', 'fingerless', None), ('#f3c66b', 'opera', 'cuff'), ('#a5e3c3', 'wrist', 'bow'),
          ('#fbd3e0', 'lace', 'cuff')]


def gloves(doc, n):
    c, kind, extra = GLOVES[n]
    start = {'wrist': 630, 'elbow': 520, 'opera': 420, 'lace': 560, 'fingerless': 610}[kind]
    for side in (-1, 1):
        pts = rig.arm_outline(side, start=start)
        arm = smooth([(x + (-3 if x < CX else 3) * 0, y) for x, y in widen(pts, 3, side)])
        shapes = [arm, rig.hand_shape(side)]
        pat = None
        if kind == 'lace':
            from patterns import pattern
            pat = pattern(doc, 'lace', c, shade(c, 0.3))
        if kind == 'fingerless':
            # open fingers: the glove ends across the palm
            cut = doc.clip('M0 0h720v%sh-720z' % (rig.WRIST[1] + 44))
            doc.add('<g clip-path="url(#%s)">%s</g>' % (cut, toned(doc, shapes, c, ink(c), 4, off=(5, 2))))
            hx = rig.WRIST[0] if side < 0 else 2 * CX - rig.WRIST[0]
            doc.add(path('M%s %s h32' % (hx - 16, rig.WRIST[1] + 44), 'none', ink(c), 4))
        else:
            doc.add(toned(doc, shapes, c, ink(c), 4, off=(5, 2), pattern=pat))
        x, _ = rig.arm_at(start, side)
        if extra == 'cuff' or kind in ('opera', 'elbow'):
            doc.add(path('M%s %s L%s %s' % (x - 22, start + 4, x + 22, start + 4), 'none', shade(c, 0.3), 4))
        if extra == 'bow':
            bow(doc, '#ff8fb1', rig.arm_at(640, side)[0:1] + (640,), 0.45)


def widen(pts, d, side):
    out = []
    mid = sum(p[0] for p in pts) / len(pts)
    for p in pts:
        out.append((p[0] + (d if p[0] > mid else -d), p[1]))
    return out


NECKLACES = [('#ffffff', 'pearls'), ('#f3c66b', 'heart'), ('#9ccaf6', 'gem'), ('#f7a8c4', 'choker'),
             ('#e9546b', 'gem'), ('#c6b3f0', 'pearls'), ('#f3c66b', 'layered'), ('#59c29a', 'choker'),
             ('#ffffff', 'star'), ('#f7c1a0', 'layered')]


def necklace_curve(y0, drop):
    return [(CX - 40, y0), (CX - 28, y0 + drop * 0.7), (CX, y0 + drop), (CX + 28, y0 + drop * 0.7), (CX + 40, y0)]


def necklace(doc, n):
    c, kind = NECKLACES[n]
    gold = '#e9b949'
    if kind in ('pearls',):
        for i in range(15):
            t = i / 14.0
            x = CX - 44 + 88 * t
            y = 262 + 50 * math.sin(t * math.pi)
            doc.add(circle(x, y, 6.5, c, ink(c), 2) + circle(x - 2, y - 2, 2, '#ffffff'))
    elif kind == 'choker':
        band = smooth([(CX - 23, 246), (CX, 252), (CX + 23, 246)], closed=False)
        doc.add(path(band, 'none', ink(c), 14))
        doc.add(path(band, 'none', c, 9))
        doc.add(path(heart_path(CX, 264, 7), c, ink(c), 2))
    else:
        d = smooth(necklace_curve(262, 64), closed=False)
        doc.add(path(d, 'none', shade(gold, 0.4), 5) + path(d, 'none', gold, 2.5))
        if kind == 'layered':
            d2 = smooth(necklace_curve(266, 92), closed=False)
            doc.add(path(d2, 'none', shade(gold, 0.4), 5) + path(d2, 'none', gold, 2.5))
            for i in range(7):
                t = (i + 1) / 8.0
                doc.add(circle(CX - 34 + 68 * t, 266 + 90 * math.sin(t * math.pi) * 0.98, 4, c, ink(c), 1.5))
        py = 330
        if kind == 'heart':
            doc.add(path(heart_path(CX, py, 14), c, ink(c), 3))
        elif kind == 'gem':
            doc.add(path('M%s %s l16 14 l-16 22 l-16 -22z' % (CX, py - 10), c, ink(c), 3))
            doc.add(path('M%s %s l6 8 l-6 4z' % (CX - 6, py - 2), '#ffffff', extra=' opacity="0.8"'))
        elif kind == 'star':
            doc.add(path(star_path(CX, py + 4, 18, 8), '#fff2a8', ink('#f3c66b'), 3))
        elif kind == 'layered':
            doc.add(circle(CX, py + 30, 9, c, ink(c), 2))


BRACELETS = [('#f3c66b', 'bangle'), ('#ffffff', 'pearls'), ('#f7a8c4', 'beads'), ('#9ccaf6', 'gems'),
             ('#c6b3f0', 'bangle'), ('#e9546b', 'beads'), ('#59c29a', 'gems'), ('#f3c66b', 'charm'),
             ('#ffc4a3', 'pearls'), ('#fff2a8', 'charm')]


def bracelet(doc, n):
    c, kind = BRACELETS[n]
    for side in (-1, 1):
        # above the top of the front hand layers, whatever order the figure stacks them in
        x, w = rig.arm_at(648, side)
        y = 648
        if kind == 'bangle':
            doc.add(ellipse(x, y, w + 6, 7, 'none', ink(c), 10) + ellipse(x, y, w + 6, 7, 'none', c, 6))
            doc.add(ellipse(x, y - 11, w + 5, 6, 'none', ink(c), 8) + ellipse(x, y - 11, w + 5, 6, 'none', light(c, 0.3), 4))
        else:
            for i in range(7):
                t = i / 6.0
                bx = x - (w + 4) + 2 * (w + 4) * t
                by = y + 5 * math.sin(t * math.pi)
                if kind == 'gems':
                    doc.add(path('M%s %s l6 6 l-6 6 l-6 -6z' % (bx, by - 6), c, ink(c), 1.5))
                else:
                    doc.add(circle(bx, by, 5 if kind != 'beads' else 5.5, c if i % 2 or kind != 'beads' else '#ffffff',
                                   ink(c), 1.5))
            if kind == 'charm':
                doc.add(path(heart_path(x + 4, y + 12, 5), '#f7a8c4', ink('#f7a8c4'), 1.5))


EARRINGS = [('#f3c66b', 'hoop'), ('#ffffff', 'pearl'), ('#9ccaf6', 'drop'), ('#f7a8c4', 'heart'),
            ('#e9546b', 'drop'), ('#c6b3f0', 'star'), ('#f3c66b', 'tassel'), ('#59c29a', 'drop'),
            ('#ffffff', 'chandelier'), ('#ff9d86', 'hoop')]


def earrings(doc, n):
    c, kind = EARRINGS[n]
    for s in (1, -1):
        x, y = CX + s * (EAR_DX + 8), EAR_Y + 14
        if kind == 'hoop':
            doc.add(circle(x, y + 16, 15, 'none', ink(c), 7) + circle(x, y + 16, 15, 'none', c, 3.5))
        elif kind == 'pearl':
            doc.add(circle(x, y + 4, 7, c, ink(c), 2) + circle(x - 2, y + 2, 2, '#ffffff'))
        elif kind == 'drop':
            doc.add(circle(x, y, 3.5, '#f3c66b') + path('M%s %s q12 18 0 28 q-12 -10 0 -28z' % (x, y + 4), c, ink(c), 2))
        elif kind == 'heart':
            doc.add(circle(x, y, 3, '#f3c66b') + path(heart_path(x, y + 16, 8), c, ink(c), 2))
        elif kind == 'star':
            doc.add(circle(x, y, 3, '#f3c66b') + path(star_path(x, y + 16, 11, 5), c, ink(c), 2))
        elif kind == 'tassel':
            doc.add(circle(x, y, 4, c, ink(c), 1.5))
            for dx in (-4, 0, 4):
                doc.add(path('M%s %s l%s 34' % (x, y + 4, dx), 'none', '#e9546b', 3))
        else:  # chandelier
            doc.add(circle(x, y, 4, c, ink('#c6b3f0'), 1.5))
            for i, (dx, dy) in enumerate(((-8, 16), (0, 22), (8, 16))):
                doc.add(path('M%s %s L%s %s' % (x, y + 3, x + dx, y + dy), 'none', '#e9b949', 2))
                doc.add(path('M%s %s l4 6 l-4 6 l-4 -6z' % (x + dx, y + dy), '#cfe9ff', '#7aa9d6', 1.5))


CROWNS = [('#f3c66b', 'tiara', '#f7a8c4'), ('#e6e9f2', 'tiara', '#9ccaf6'), ('#f3c66b', 'crown', '#e9546b'),
          ('#f7a8c4', 'flowers', '#ffffff'), ('#c6b3f0', 'stars', '#fff2a8'), ('#e6e9f2', 'crown', '#c6b3f0'),
          ('#ffffff', 'flowers', '#f7a8c4'), ('#f3c66b', 'stars', '#ffffff'), ('#59c29a', 'flowers', '#ffe27a'),
          ('#f3c66b', 'tiara', '#59c29a')]


def crown(doc, n):
    c, kind, g = CROWNS[n]
    y = HEAD_TOP - 10
    if kind == 'tiara':
        d = smooth([(CX - 62, y + 24, 'c'), (CX - 40, y - 6), (CX - 18, y - 14), (CX, y - 34, 'c'), (CX + 18, y - 14),
                    (CX + 40, y - 6), (CX + 62, y + 24, 'c'), (CX + 40, y + 4), (CX, y - 2), (CX - 40, y + 4)])
        doc.add(toned(doc, [d], c, ink(c), 3, off=(3, 1)))
        for dx, r in ((0, 8), (-32, 5), (32, 5)):
            doc.add(circle(CX + dx, y - 8 - (8 if dx == 0 else 0), r, g, ink(g), 2))
    elif kind == 'crown':
        d = ('M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z' % (
            CX - 46, y + 14, CX - 52, y - 40, CX - 24, y - 14, CX, y - 50, CX + 24, y - 14, CX + 52, y - 40,
            CX + 46, y + 14, CX, y + 20))
        parts = [toned(doc, [d], c, ink(c), 4, off=(4, 1))]
        for dx, dy in ((-52, -40), (0, -50), (52, -40)):
            parts.append(circle(CX + dx, y + dy, 6, g, ink(g), 2))
        parts.append(path('M%s %s l8 8 l-8 8 l-8 -8z' % (CX, y - 8), g, ink(g), 2))
        # the middle jewel's rim (stroke included) would touch the canvas's top edge
        doc.add(rig.squashed_up(''.join(parts), y + 14, y - 50 - 7))
    elif kind == 'flowers':
        for i in range(7):
            a = math.pi * (0.08 + 0.84 * i / 6.0)
            x, yy = CX - 64 * math.cos(a), y + 34 - 54 * math.sin(a)
            for k in range(5):
                b = k * 2 * math.pi / 5
                doc.add(circle(x + 7 * math.cos(b), yy + 7 * math.sin(b), 6.5, c if i % 2 == 0 else g, ink(c), 1.5))
            doc.add(circle(x, yy, 4, '#ffe27a'))
    else:  # stars
        d = smooth([(CX - 62, y + 26), (CX, y - 8), (CX + 62, y + 26)], closed=False)
        doc.add(path(d, 'none', ink(c), 7) + path(d, 'none', c, 3.5))
        for i, dx in enumerate((-44, -20, 0, 20, 44)):
            r = 14 if dx == 0 else 9
            doc.add(path(star_path(CX + dx, y - 4 + abs(dx) * 0.35 - (10 if dx == 0 else 0), r, r * 0.45), g,
                         ink(c), 2))


SHOES = [('#f7a8c4', 'pump'), ('#ffffff', 'strappy'), ('#e9546b', 'pump'), ('#f3c66b', 'sandal'),
         ('#9ccaf6', 'ballet'), ('#2f2433', 'boot'), ('#c6b3f0', 'strappy'), ('#fbf7f4', 'ballet'),
         ('#59c29a', 'pump'), ('#ff9d86', 'sandal')]


def shoes(doc, n):
    c, kind = SHOES[n]
    for s in (1, -1):
        x = CX + s * rig.leg_center(ANKLE_Y)
        top = {'pump': ANKLE_Y + 44, 'strappy': ANKLE_Y + 54, 'sandal': ANKLE_Y + 50, 'ballet': ANKLE_Y + 50,
               'boot': 1040}[kind]
        if kind == 'boot':
            pts = [(x - rig.leg_half(top) - 5, top), (x + rig.leg_half(top) + 5, top)]
            for y in (1120, 1200, ANKLE_Y):
                pts.append((x + rig.leg_half(y) + 5, y))
            pts += [(x + 17, ANKLE_Y + 70), (x + 11, SOLE_Y), (x - 11, SOLE_Y), (x - 17, ANKLE_Y + 70)]
            for y in (ANKLE_Y, 1200, 1120):
                pts.append((x - rig.leg_half(y) - 5, y))
            doc.add(toned(doc, [smooth(pts)], c, ink(c), 4, off=(5, 2)))
            doc.add(path('M%s %s L%s %s' % (x - 16, top + 12, x + 16, top + 12), 'none', light(c, 0.3), 3))
            continue
        # the vamp dips in a soft U at the top; the toe is round and a little wider than the foot
        d = smooth([(x - 16, top - 4, 'c'), (x - 6, top + 10), (x + 6, top + 10), (x + 16, top - 4, 'c'),
                    (x + 19, ANKLE_Y + 80), (x + 13, SOLE_Y + 2), (x, SOLE_Y + 7), (x - 13, SOLE_Y + 2),
                    (x - 19, ANKLE_Y + 80)])
        doc.add(toned(doc, [d], c, ink(c), 4, off=(4, 2),
                      inner=[path('M%s %s Q%s %s %s %s' % (x - 14, SOLE_Y - 6, x, SOLE_Y + 2, x + 14, SOLE_Y - 6),
                                  'none', shade(c, 0.3), 5)]))
        doc.add(ellipse(x - 6, ANKLE_Y + 80, 3.5, 8, '#ffffff', extra=' opacity="0.55"'))
        if kind in ('strappy', 'sandal'):
            for dy in ([4] if kind == 'sandal' else [-6, 14]):
                y = ANKLE_Y + dy
                hw = rig.leg_half(ANKLE_Y) + 4
                doc.add(path('M%s %s Q%s %s %s %s' % (x - hw, y, x, y + 6, x + hw, y), 'none', ink(c), 7) +
                        path('M%s %s Q%s %s %s %s' % (x - hw, y, x, y + 6, x + hw, y), 'none', c, 3.5))
            doc.add(path('M%s %s L%s %s' % (x, ANKLE_Y + 8, x, top + 8), 'none', ink(c), 6) +
                    path('M%s %s L%s %s' % (x, ANKLE_Y + 8, x, top + 8), 'none', c, 3))
        if kind == 'ballet':
            bow(doc, '#ff8fb1', (x, top + 10), 0.28)
        if kind == 'pump':
            doc.add(path('M%s %s l6 6 l-6 6 l-6 -6z' % (x, top + 8), '#ffffff', ink(c), 1.5))


BAGS = [('#f7a8c4', 'tote'), ('#2f2433', 'clutch'), ('#f3c66b', 'round'), ('#9ccaf6', 'tote'),
        ('#e9546b', 'heart'), ('#fbf7f4', 'clutch'), ('#c6b3f0', 'round'), ('#59c29a', 'tote'),
        ('#ff9d86', 'heart'), ('#ffe27a', 'basket')]


def bag(doc, n):
    c, kind = BAGS[n]
    gx, gy = rig.hand_grip(-1)
    top = gy + 10
    line = ink(c)
    handle = 'M%s %s C%s %s %s %s %s %s' % (gx - 30, top + 30, gx - 30, gy - 40, gx + 30, gy - 40, gx + 30, top + 30)
    doc.add(path(handle, 'none', line, 9) + path(handle, 'none', c, 5))
    if kind == 'tote':
        d = smooth([(gx - 48, top + 30, 'c'), (gx + 48, top + 30, 'c'), (gx + 58, top + 130, 'c'),
                    (gx - 58, top + 130, 'c')])
    elif kind == 'clutch':
        d = smooth([(gx - 52, top + 34, 'c'), (gx + 52, top + 34, 'c'), (gx + 52, top + 96, 'c'),
                    (gx - 52, top + 96, 'c')])
    elif kind == 'round':
        d = smooth([(gx + 52 * math.cos(a), top + 88 + 50 * math.sin(a)) for a in
                    [i * 2 * math.pi / 10 for i in range(10)]])
    elif kind == 'heart':
        d = heart_path(gx, top + 84, 42)
    else:
        d = smooth([(gx - 50, top + 30, 'c'), (gx + 50, top + 30, 'c'), (gx + 40, top + 120), (gx, top + 126),
                    (gx - 40, top + 120)])
    pat = None
    if kind == 'basket':
        from patterns import pattern
        pat = pattern(doc, 'check', c, shade(c, 0.2))
    doc.add(toned(doc, [d], c, line, 4, off=(6, 2), pattern=pat))
    if kind in ('tote', 'clutch'):
        doc.add(path('M%s %s L%s %s L%s %s' % (gx - 48, top + 36, gx, top + 64, gx + 48, top + 36), 'none', line, 3))
        doc.add(circle(gx, top + 64, 5, '#ffe27a', line, 2))
    if kind == 'basket':
        doc.add(circle(gx - 20, top + 30, 10, '#ff8fb1', ink('#ff8fb1'), 2) + circle(gx + 14, top + 28, 9, '#ffffff', '#c9a0b0', 2))


BOUQUETS = [('#f7a8c4', 'roses'), ('#ffffff', 'daisies'), ('#e9546b', 'roses'), ('#c6b3f0', 'tulips'),
            ('#ffe27a', 'sunflowers'), ('#9ccaf6', 'daisies'), ('#ffb58f', 'tulips'), ('#f7a8c4', 'mixed'),
            ('#ffffff', 'roses'), ('#ff8fb1', 'mixed')]


def bouquet(doc, n):
    c, kind = BOUQUETS[n]
    gx, gy = rig.hand_grip(1)
    # stems and wrap below the hand
    for dx in (-10, -3, 4, 11):
        doc.add(path('M%s %s L%s %s' % (gx + dx * 0.4, gy - 20, gx + dx, gy + 80), 'none', '#4e9a5e', 5))
    wrap = smooth([(gx - 44, gy - 64, 'c'), (gx + 44, gy - 64, 'c'), (gx + 10, gy + 30, 'c'), (gx - 10, gy + 30, 'c')])
    doc.add(toned(doc, [wrap], '#fff6ea', '#c9ab92', 3, off=(4, 2)))
    doc.add(path('M%s %s l-16 14 l6 -20 z M%s %s l16 14 l-6 -20z' % (gx - 2, gy + 4, gx + 2, gy + 4),
                 '#ff8fb1', ink('#ff8fb1'), 2))
    heads = [(gx - 30, gy - 86), (gx, gy - 100), (gx + 30, gy - 86), (gx - 16, gy - 66), (gx + 16, gy - 66),
             (gx - 40, gy - 60), (gx + 40, gy - 60)]
    for i, (x, y) in enumerate(heads):
        col = c if kind != 'mixed' else ['#f7a8c4', '#ffe27a', '#c6b3f0', '#ffffff', '#9ccaf6', '#ff9d86', '#ffd0da'][i]
        if kind in ('roses', 'mixed'):
            doc.add(circle(x, y, 17, col, ink(col), 2.5))
            doc.add(path('M%s %s a8 8 0 1 1 8 8 a5 5 0 1 1 -4 -6' % (x - 6, y), 'none', shade(col, 0.3), 2))
        elif kind == 'daisies':
            for k in range(8):
                b = k * math.pi / 4
                doc.add(ellipse(x + 10 * math.cos(b), y + 10 * math.sin(b), 7, 4, col, '#c9b8c0', 1.2,
                                extra=' transform="rotate(%s %s %s)"' % (fmt(math.degrees(b)), fmt(x + 10 * math.cos(b)),
                                                                         fmt(y + 10 * math.sin(b)))))
            doc.add(circle(x, y, 6, '#ffcf4a', '#d9a02a', 1.5))
        elif kind == 'tulips':
            doc.add(path('M%s %s l-12 -22 l8 6 l4 -10 l4 10 l8 -6 l-12 22 z' % (x, y + 12), col, ink(col), 2))
        else:  # sunflowers
            for k in range(10):
                b = k * math.pi / 5
                doc.add(circle(x + 12 * math.cos(b), y + 12 * math.sin(b), 6, col, ink(col), 1.2))
            doc.add(circle(x, y, 9, '#8a5a2b'))
    for x, y in ((gx - 48, gy - 40), (gx + 48, gy - 40)):
        doc.add(path('M%s %s q-14 -14 0 -30 q14 16 0 30z' % (x, y), '#8fd19e', '#4e9a5e', 2))


# ------------------------------------------------------------- catalogue ----------
CROPS = {
    'dress': (200, 250, 320, 1000), 'maxi': (160, 250, 400, 1100), 'frock': (200, 250, 320, 640),
    'skirt': (170, 430, 380, 880), 'top': (190, 250, 340, 270), 'shrug': (170, 250, 380, 450),
    'gloves': (170, 400, 380, 400), 'hair': (250, -35, 220, 330), 'necklace': (300, 220, 120, 150),
    'bracelet': (170, 640, 90, 60), 'earrings': (395, 160, 60, 70), 'crown': (280, -10, 160, 100),
    'shoes': (300, 1020, 120, 380), 'bags': (130, 700, 160, 220), 'bouquet': (440, 620, 140, 260),
}


def crop_for(cat, n):
    """The rig box an item's icon shows: the item itself, as large as the card allows."""
    if cat in ('dress', 'maxi', 'frock', 'skirt'):
        spec = {'dress': DRESSES, 'maxi': MAXIS, 'frock': FROCKS, 'skirt': SKIRTS}[cat][n - 1]
        hw = spec.get('hw', 170) + 12
        top = 436 if cat == 'skirt' else 262
        bottom = spec.get('hem', 940) + 24
        h = bottom - top
        w = max(2 * hw, 250 if cat != 'skirt' else 0)
        return (CX - w / 2.0, top, w, h)
    if cat == 'gloves':
        start = {'wrist': 630, 'elbow': 520, 'opera': 420, 'lace': 560, 'fingerless': 610}[GLOVES[n - 1][1]]
        return (150, start - 16, 130, 800 - start)
    if cat == 'shrug':
        from families import shrugs
        kind = shrugs.SHRUGS[n - 1][1]
        bottom = {'short': 420, 'elbow': 530, 'denim': 530, 'fur': 360}[kind]
        return (180, 250, 360, bottom - 250)
    if cat == 'bracelet':
        return (178, 624, 72, 50)
    if cat == 'earrings':
        return (398, 160, 50, 66)
    if cat == 'shoes':
        top = 1030 if SHOES[n - 1][1] == 'boot' else 1270
        return (300, top, 120, 1400 - top)
    return CROPS[cat]


def draw_icon(cat, n, draw):
    if cat == 'shoes':
        from families import figure

        def with_feet(d):
            cid = d.clip('M0 1000h720v440h-720z')
            c = figure.SKINS[1]
            d.add('<g clip-path="url(#%s)">%s</g>' % (cid, toned(d, [rig.leg_path(1), rig.leg_path(-1),
                                                                      rig.foot_path(1), rig.foot_path(-1)],
                                                                     c, figure.skin_line(c), 4, off=(6, 2))))
            draw(d)
        return icon(with_feet, crop_for(cat, n), card_tint(n))
    if cat == 'hair':
        from families import figure

        def with_head(d):
            figure.head_only(d, 0)
            draw(d)
        return icon(with_head, CROPS[cat], card_tint(n))
    return icon(draw, crop_for(cat, n), card_tint(n))


def card_tint(i):
    return CARDS[i % len(CARDS)]


def items():
    """(category, n, draw_fn) for every wardrobe layer picture."""
    out = []
    for cat, lst in (('dress', DRESSES), ('maxi', MAXIS), ('frock', FROCKS), ('skirt', SKIRTS), ('top', TOPS)):
        for i, spec in enumerate(lst):
            out.append((cat, i + 1, (lambda sp: lambda d: garment(d, sp))(spec)))
    from families import shrugs
    for i in range(len(shrugs.SHRUGS)):
        out.append(('shrug', i + 1, (lambda k: lambda d: shrugs.shrug(d, k))(i)))
    for i, (st, col) in enumerate(hair.ITEMS):
        out.append(('hair', i + 1, (lambda s, c: lambda d: hair.draw_style(d, s, c))(st, col)))
    for cat, lst, fn in (('gloves', GLOVES, gloves), ('necklace', NECKLACES, necklace), ('bracelet', BRACELETS, bracelet),
                         ('earrings', EARRINGS, earrings), ('crown', CROWNS, crown), ('shoes', SHOES, shoes),
                         ('bags', BAGS, bag), ('bouquet', BOUQUETS, bouquet)):
        for i in range(len(lst)):
            out.append((cat, i + 1, (lambda f, k: lambda d: f(d, k))(fn, i)))
    return out


def pictures():
    for cat, n, draw in items():
        d = rig.new_layer()
        draw(d)
        yield '%s/%d' % (cat, n), d.text()
        yield 'icons/%s/%d' % (cat, n), draw_icon(cat, n, draw)
    for i, spec in enumerate(DRESSES):
        if spec.get('back'):
            d = rig.new_layer()
            dress_back(d, i + 1, spec)
            yield 'dress/back%d' % (i + 1), d.text()
    for i, spec in enumerate(MAXIS):
        if spec.get('back'):
            d = rig.new_layer()
            maxi_back(d, i + 1, spec)
            yield 'maxi/back%d' % (i + 1), d.text()
