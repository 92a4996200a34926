"""Ready-made make-up (blush, eye shade, lipstick, eye lenses), the painted make-up designs and
their drag tools, and the skin-tone icons."""

import math

import rig
from rig import CX, EYE_Y, EYE_DX, CHEEK_Y, CHEEK_DX, LIPS_Y, BROW_Y
from svg import smooth, path, ellipse, circle, rect, shade, light, ink, fmt, toned, Doc, star_path, heart_path
from icons import icon, card, CARDS
from families import figure

BLUSH = ['#ff9fb2', '#ff8a80', '#f7a0d0', '#ffb38a', '#e57399', '#ff7aa8', '#d98fc9', '#f59e8b', '#ff6f91', '#e8a0a0']
EYESHADE = ['#c6a5f0', '#8fc9f5', '#f7a8c4', '#a5e0c0', '#f3c66b', '#b88a6c', '#ff9d86', '#6e6ad0', '#e7b6ff', '#7fd3d0']
LIPS = ['#e9546b', '#ff7f9f', '#c2185b', '#ff8a65', '#d46a8a', '#b5475d', '#f49ac1', '#a63a7a', '#ff5f6d', '#e58fa0']
LENS = ['#5aa7e8', '#59b28a', '#9b6dd6', '#3c7fb0', '#c7843f', '#8a9aa8', '#e86f9f', '#4fc3c9', '#6a4a2e', '#b8a2ff']
BROWS = ['#3b2418', '#6b4634', '#9a6a45', '#c49a6c', '#2a2a2a', '#7a4a6a', '#a05a3a', '#5a3a2a']
LASHES = ['#2a1a24', '#6e6ad0', '#c2185b', '#2e7d6a', '#8a5a2b', '#5aa7e8', '#9b6dd6', '#e9546b']
PAINT_BLUSH = ['#ff8fa3', '#ff9a76', '#f49ac1', '#e57399', '#ffb38a', '#d98fc9', '#ff6f91', '#f7a0a0']
PAINT_LIPS = ['#e9546b', '#ff7f9f', '#c2185b', '#ff8a65', '#b5475d', '#f49ac1', '#a63a7a', '#ff5f6d']


def blush(doc, c, shape=0):
    for s in (1, -1):
        x = CX + s * CHEEK_DX
        if shape % 3 == 1:
            doc.add(path(heart_path(x, CHEEK_Y, 10), c, extra=' opacity="0.55"'))
        else:
            doc.add(ellipse(x, CHEEK_Y, 17, 9.5, c, extra=' opacity="0.45"'))
            doc.add(ellipse(x - s * 2, CHEEK_Y - 1, 10, 5, light(c, 0.2), extra=' opacity="0.45"'))
        if shape % 3 == 2:
            for k in range(3):
                doc.add(path('M%s %s l3 -6' % (x - 6 + 6 * k, CHEEK_Y + 2), 'none', shade(c, 0.3), 1.5))
        doc.add(circle(x + s * 6, CHEEK_Y - 4, 1.8, '#ffffff', extra=' opacity="0.8"'))


def eyeshade(doc, c, wing=False):
    for s in (1, -1):
        x = CX + s * EYE_DX
        pts = [(x - 15, EYE_Y), (x - 6, EYE_Y - 16), (x + 8, EYE_Y - 16), (x + 17, EYE_Y - 4), (x + 8, EYE_Y - 7),
               (x - 5, EYE_Y - 8)]
        if s < 0:
            pts = [(2 * x - p[0], p[1]) for p in pts]
        doc.add(path(smooth(pts), c, extra=' opacity="0.75"'))
        doc.add(path(smooth([(x - 10, EYE_Y - 10), (x + 2, EYE_Y - 14), (x + 10, EYE_Y - 10)], closed=False), 'none',
                     light(c, 0.5), 2.5, extra=' opacity="0.7"'))
        if wing:
            tip = x + s * 22
            doc.add(path('M%s %s L%s %s L%s %s z' % (x + s * 13, EYE_Y - 1, tip, EYE_Y - 9, x + s * 12, EYE_Y - 5),
                         '#2a1a24'))


def lips(doc, c, gloss=True):
    up, lo = figure.lips_shape()
    doc.add(path(up, shade(c, 0.08), ink(c), 1.5))
    doc.add(path(lo, c, ink(c), 1.5))
    if gloss:
        doc.add(ellipse(CX + 5, LIPS_Y + 6, 6, 2.2, '#ffffff', extra=' opacity="0.7"'))


def paint_blush(doc, c):
    for s in (1, -1):
        x = CX + s * CHEEK_DX
        g = doc.rad(c, c, stops=[(0, (c, 0.75)), (0.6, (c, 0.45)), (1, (c, 0))])
        doc.add(ellipse(x, CHEEK_Y, 22, 13, g))


def paint_brows(doc, c):
    figure.brows(doc, c, width=6, arch=2)


def paint_lashes(doc, c):
    figure.lashes(doc, c, long=4)
    for s in (1, -1):
        x = CX + s * EYE_DX
        pts = [(x - 15, EYE_Y), (x - 6, EYE_Y - 14), (x + 8, EYE_Y - 14), (x + 16, EYE_Y - 3), (x + 8, EYE_Y - 7),
               (x - 5, EYE_Y - 8)]
        if s < 0:
            pts = [(2 * x - p[0], p[1]) for p in pts]
        doc.add(path(smooth(pts), c, extra=' opacity="0.35"'))


# ---- tools (drawn standing up, 160 x 360) ------------------------------------------------
def tool(kind, c):
    d = Doc(160, 360)
    if kind == 'lips':
        d.add(toned(d, [smooth([(48, 200, 'c'), (112, 200, 'c'), (116, 340, 'c'), (44, 340, 'c')])], '#f3c66b', '#a8782a', 4))
        d.add(toned(d, [smooth([(54, 140, 'c'), (106, 140, 'c'), (106, 205, 'c'), (54, 205, 'c')])], '#fff1d2', '#b09070', 4))
        d.add(toned(d, [smooth([(60, 40, 'c'), (100, 74, 'c'), (100, 145, 'c'), (60, 145, 'c')])], c, ink(c), 4))
        d.add(rect(62, 80, 8, 56, '#ffffff', rx=4, extra=' opacity="0.5"'))
    elif kind == 'blush':
        d.add(toned(d, [smooth([(68, 150), (92, 150), (96, 340, 'c'), (64, 340, 'c')])], '#f7a8c4', '#b86a86', 4))
        d.add(toned(d, [rect_d(60, 130, 40, 34)], '#e6e9f2', '#8a8fa6', 4))
        d.add(toned(d, [smooth([(80, 20), (124, 70), (110, 136, 'c'), (50, 136, 'c'), (36, 70)])], '#fff3ea', '#c9a58f', 4))
        d.add(toned(d, [smooth([(80, 30), (112, 70), (104, 112), (56, 112), (48, 70)])], c, ink(c), 0, hi=False)
              if False else path(smooth([(80, 34), (110, 72), (102, 112), (58, 112), (50, 72)]), c, extra=' opacity="0.8"'))
    else:  # brow and lash brushes: slim pencil / wand
        d.add(toned(d, [smooth([(70, 90, 'c'), (90, 90, 'c'), (92, 340, 'c'), (68, 340, 'c')])], light(c, 0.35), ink(c), 4))
        if kind == 'eyebrow':
            d.add(toned(d, [smooth([(70, 92, 'c'), (80, 30, 'c'), (90, 92, 'c')])], '#f3dcc0', '#a8825e', 4))
            d.add(path('M76 54 L80 30 L84 54z', c))
        else:
            d.add(toned(d, [rect_d(74, 30, 12, 64)], c, ink(c), 4))
            for y in range(34, 92, 7):
                d.add(path('M68 %d L92 %d' % (y, y), 'none', ink(c), 2.5))
        d.add(rect(72, 300, 16, 12, '#f3c66b', rx=3))
    return d.text()


# Where each tool works, in its standing 160 x 360 drawing: that point becomes the centre of the
# held picture, so the paint lands under the brush head or the lipstick bullet.
TIP_Y = {'blush': 74, 'lips': 62, 'eyebrow': 34, 'eyelash': 60}


def held_tool(kind, c):
    d = Doc(160, 720)
    inner = tool(kind, c)
    body = inner[inner.index('>') + 1:inner.rindex('</svg>')]
    d.add('<g transform="translate(0 %s)">%s</g>' % (360 - TIP_Y[kind], body))
    return d.text()


def dotted(doc, shape_d, width=3.0):
    """A hint outline: white dashes over a soft pink shadow, readable on any skin tone."""
    doc.add(path(shape_d, 'none', '#d0467a', width + 2.5, extra=' opacity="0.45"'))
    doc.add(path(shape_d, 'none', '#ffffff', width,
                 extra=' stroke-dasharray="%s %s"' % (width * 1.4, width * 1.6)))


def hint_blush(doc):
    for s in (1, -1):
        x = CX + s * CHEEK_DX
        dotted(doc, 'M%s %s a22 13 0 1 0 0.1 0z' % (x - 22, CHEEK_Y), 2.2)


def hint_lips(doc):
    up, lo = figure.lips_shape()
    dotted(doc, up, 1.6)
    dotted(doc, lo, 1.6)


def hint_brows(doc):
    for s in (1, -1):
        x = CX + s * EYE_DX
        pts = [(x - s * 15, BROW_Y + 5, 'c'), (x + s * 0, BROW_Y - 6), (x + s * 18, BROW_Y + 1, 'c'),
               (x + s * 1, BROW_Y + 4)]
        dotted(doc, smooth(pts), 1.6)


def hint_lashes(doc):
    for s in (1, -1):
        x = CX + s * EYE_DX
        pts = [(x - 16, EYE_Y + 1), (x - 6, EYE_Y - 15), (x + 8, EYE_Y - 15), (x + 17, EYE_Y - 3), (x + 8, EYE_Y - 6),
               (x - 5, EYE_Y - 7)]
        if s < 0:
            pts = [(2 * x - p[0], p[1]) for p in pts]
        dotted(doc, smooth(pts), 1.6)


def drag_hint():
    """Shown beside a tool that has just arrived: a curved arrow from the tool to the face."""
    d = Doc(240, 200)
    arc = 'M200 170 C 170 60, 90 30, 30 60'
    d.add(path(arc, 'none', '#d0467a', 20, extra=' opacity="0.35"'))
    d.add(path(arc, 'none', '#ffffff', 12, extra=' stroke-dasharray="18 14"'))
    d.add(path('M10 66 L52 30 L58 84 Z', '#ffffff', '#d0467a', 4))
    return d.text()


def rect_d(x, y, w, h):
    return 'M%s %sh%sv%sh%sz' % (x, y, w, h, -w)


def skin_icon(n):
    def draw(d):
        figure.head_only(d, n)
        figure.old_hair(d)
    return icon(draw, (250, 30, 220, 300), CARDS[n % 6])


FACE_CROP = (280, 90, 160, 150)
EYE_CROP = (320, 120, 80, 50)
LIP_CROP = (330, 178, 60, 36)


def face_icon(draw, crop, i, lens_icon=False):
    def both(d):
        # a face under the make-up so it reads as make-up
        figure.head_only(d, 0, face=not lens_icon)
        draw(d)
        if lens_icon:
            figure.lashes(d, opacity=0.8)
    return icon(both, crop, CARDS[i % 6])


def skin_circle(n, size=200):
    """The hub's round skin-tone badge: the model's face in tone n on a soft disc."""
    d = Doc(size, size)
    bg = CARDS[n % 6]
    d.add(circle(size / 2, size / 2, size / 2 - 6, d.lin(light(bg, 0.4), bg)))
    cid = d.clip('M%s %s a%s %s 0 1 0 0.1 0z' % (size / 2.0, 8, size / 2.0 - 8, size / 2.0 - 8))
    k = len(d.body)
    figure.head_only(d, n)
    figure.old_hair(d)
    inner = d.body[k:]
    del d.body[k:]
    s = size / 240.0
    d.add('<g clip-path="url(#%s)"><g transform="translate(%s %s) scale(%.4f)">%s</g></g>' % (
        cid, fmt(size / 2 - 360 * s), fmt(-30 * s), s, ''.join(inner)))
    d.add(circle(size / 2, size / 2, size / 2 - 6, 'none', '#ffffff', 8))
    d.add(circle(size / 2, size / 2, size / 2 - 2, 'none', figure.skin_line(figure.SKINS[n]), 3))
    return d.text()


def pictures():
    for i in range(6):
        yield 'icons/skin/%d' % (i + 1), skin_icon(i)
        yield 'skincircle/%d' % (i + 1), skin_circle(i)
    for i, c in enumerate(BLUSH):
        d = rig.new_layer()
        blush(d, c, i)
        yield 'blush/%d' % (i + 1), d.text()
        yield 'icons/blush/%d' % (i + 1), face_icon(lambda dd, c=c, i=i: (blush(dd, c, i), figure.old_hair(dd)),
                                                     FACE_CROP, i)
    for i, c in enumerate(EYESHADE):
        d = rig.new_layer()
        eyeshade(d, c, i % 3 == 2)
        yield 'eyeshade/%d' % (i + 1), d.text()
        yield 'icons/eyeshade/%d' % (i + 1), face_icon(lambda dd, c=c, i=i: eyeshade(dd, c, i % 3 == 2), EYE_CROP, i)
    for i, c in enumerate(LIPS):
        d = rig.new_layer()
        lips(d, c)
        yield 'lips/%d' % (i + 1), d.text()
        yield 'icons/lips/%d' % (i + 1), face_icon(lambda dd, c=c: lips(dd, c), LIP_CROP, i)
    for i, c in enumerate(LENS):
        d = rig.new_layer()
        figure.lens(d, c, sparkle=i % 2 == 1)
        yield 'lens/%d' % (i + 1), d.text()
        yield 'icons/lens/%d' % (i + 1), face_icon(lambda dd, c=c, i=i: figure.lens(dd, c, sparkle=i % 2 == 1), EYE_CROP, i, True)
    for kind, cols, fn in (('blush', PAINT_BLUSH, paint_blush), ('lips', PAINT_LIPS, lambda d, c: lips(d, c)),
                           ('eyebrow', BROWS, paint_brows), ('eyelash', LASHES, paint_lashes)):
        for i, c in enumerate(cols):
            d = rig.new_layer()
            fn(d, c)
            yield 'paint/%s/%d' % (kind, i + 1), d.text()
            yield 'tools/%s/%d' % (kind, i + 1), tool(kind, c)
            yield 'tools/held/%s/%d' % (kind, i + 1), held_tool(kind, c)
        # Before painting: nothing on the cheeks, brows and lids; the lips are the model's own.
        d = rig.new_layer()
        if kind == 'lips':
            figure.default_lips(d)
        yield 'paint/%s/default' % kind, d.text()
    for kind, fn in (('blush', hint_blush), ('lips', hint_lips), ('eyebrow', hint_brows), ('eyelash', hint_lashes)):
        d = rig.new_layer()
        fn(d)
        yield 'paint/hint/%s' % kind, d.text()
    yield 'ui/paint_drag', drag_hint()
