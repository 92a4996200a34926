"""Category icons of the tab bars: one bold filled silhouette per category on a clear 160 x 160
picture, filling most of it, each category its own shape, so they read at tab size (80-140 px)."""

import math

from svg import Doc, smooth, path, circle, ellipse, rect, toned, shade, light, ink, mix, star_path, heart_path, fmt

S = 160
LINE = 6  # outline width: about 3 px at tab size


def _doc():
    return Doc(S, S)


def _shape(d, shapes, c, off=(5, 2), line=None, sw=LINE, inner=None):
    d.add(toned(d, shapes, c, line or ink(c), sw, off=off, inner=inner))


def _sym(half, cx=80.0):
    """A symmetric outline from its right half (top centre -> ... -> bottom centre)."""
    left = [(2 * cx - p[0], p[1]) + tuple(p[2:]) for p in reversed(half[1:-1])]
    return half + left


def _gem(d, x, y, r, c):
    d.add(path('M%s %s l%s %s l%s %s l%s %s z' % (fmt(x), fmt(y - r), fmt(r), fmt(r), fmt(-r), fmt(r), fmt(-r),
                                                   fmt(-r)), c, ink(c), 3))
    d.add(path('M%s %s l%s %s' % (fmt(x - r * 0.4), fmt(y - r * 0.2), fmt(r * 0.3), fmt(-r * 0.3)), 'none',
               '#ffffff', 2.5))


# ---- garments ------------------------------------------------------------------------------
def dress():
    """Knee-length, sleeveless, belted, a soft A-line."""
    d = _doc()
    c = '#ff7fa8'
    body = smooth(_sym([(80, 34), (92, 32, 'c'), (104, 26, 'c'), (110, 30), (106, 52), (100, 72, 'c'),
                        (126, 130), (134, 146, 'c'), (80, 150)]))
    for s in (1, -1):
        d.add(path('M%s 34 L%s 8' % (80 + s * 14, 80 + s * 22), 'none', ink(c), 9))
        d.add(path('M%s 34 L%s 8' % (80 + s * 14, 80 + s * 22), 'none', c, 4))
    _shape(d, [body], c)
    d.add(rect(52, 66, 56, 12, '#fff1b8', rx=5, stroke=ink('#fff1b8'), sw=3))
    d.add(path(heart_path(80, 110, 9), '#ffffff', extra=' opacity="0.85"'))
    return d


def maxi():
    """A strapless ball gown to the floor: the tallest, widest skirt."""
    d = _doc()
    c = '#6fb4f2'
    body = smooth(_sym([(80, 10), (96, 8, 'c'), (100, 30), (94, 56, 'c'), (130, 110), (154, 150, 'c'),
                        (120, 156), (80, 158)]))
    _shape(d, [body], c)
    d.add(rect(60, 52, 40, 9, '#ffffff', rx=4, stroke=ink(c), sw=2.5))
    for x, y, r in ((66, 92, 5), (96, 104, 6), (76, 126, 6), (112, 134, 5), (48, 136, 5), (90, 146, 4)):
        d.add(path(star_path(x, y, r * 1.4, r * 0.55, 4), '#ffffff'))
    return d


def frock():
    """A short frock with puff sleeves, a round collar and a bouncy skirt."""
    d = _doc()
    c = '#ffc94a'
    body = smooth(_sym([(80, 30), (100, 28, 'c'), (104, 52), (100, 74, 'c'), (132, 118), (140, 134, 'c'),
                        (110, 140), (80, 142)]))
    sleeves = [smooth([(62, 30), (40, 30), (22, 50), (30, 72), (58, 66), (64, 52)]),
               smooth([(98, 30), (120, 30), (138, 50), (130, 72), (102, 66), (96, 52)])]
    _shape(d, sleeves + [body], c)
    for s in (1, -1):
        d.add(path(smooth([(80, 34), (80 + s * 22, 26), (80 + s * 26, 44), (80 + s * 6, 46)]), '#ffffff',
                   ink('#ffffff'), 3))
    d.add(path(smooth([(40, 120), (80, 130), (120, 120)], closed=False), 'none', shade(c, 0.3), 4))
    return d


def top():
    """A short-sleeved blouse: the T."""
    d = _doc()
    c = '#5fd0a8'
    shape = smooth([(58, 26, 'c'), (70, 24), (80, 40), (90, 24), (102, 26, 'c'), (150, 52, 'c'), (138, 84, 'c'),
                    (114, 72, 'c'), (116, 136, 'c'), (44, 136, 'c'), (46, 72, 'c'), (22, 84, 'c'), (10, 52, 'c')])
    _shape(d, [shape], c)
    for y in (60, 82, 104):
        d.add(circle(80, y, 4.5, '#ffffff', ink(c), 2))
    return d


def skirt():
    """A wide flared skirt with its waistband and a scalloped hem: fills the tab."""
    d = _doc()
    c = '#b794f4'
    shapes = [smooth([(44, 26, 'c'), (116, 26, 'c'), (152, 128, 'c'), (8, 128, 'c')])]
    shapes += [smooth([(x + 18 * math.cos(a), 128 + 16 * math.sin(a)) for a in
                       [i * math.pi / 6 for i in range(12)]]) for x in (26, 62, 98, 134)]
    _shape(d, shapes, c)
    d.add(rect(44, 18, 72, 20, light(c, 0.5), rx=6, stroke=ink(c), sw=4))
    for x in (56, 80, 104):
        d.add(path('M%s 44 L%s 124' % (x, 80 + (x - 80) * 1.9), 'none', shade(c, 0.25), 3))
    return d


def shrug():
    """A cropped jacket open in front: two sleeves joined over the shoulders."""
    d = _doc()
    c = '#ff8f73'
    for s in (1, -1):
        pts = [(80 + s * 12, 22), (80 + s * 40, 18), (80 + s * 62, 40), (80 + s * 74, 118, 'c'), (80 + s * 50, 122, 'c'),
               (80 + s * 42, 68), (80 + s * 36, 96, 'c'), (80 + s * 14, 90, 'c'), (80 + s * 24, 50)]
        _shape(d, [smooth(pts)], c, off=(4, 2))
        d.add(path('M%s 118 L%s 104' % (80 + s * 74, 80 + s * 50), 'none', shade(c, 0.35), 4))
    band = smooth([(50, 14, 'c'), (110, 14, 'c'), (112, 30, 'c'), (80, 38), (48, 30, 'c')])
    _shape(d, [band], shade(c, 0.12), off=(3, 1))
    return d


def gloves():
    """One big glove: fingers, thumb and a cuff."""
    d = _doc()
    c = '#ff8fc0'
    hand = smooth([(54, 150, 'c'), (50, 92), (34, 66), (30, 54), (40, 50), (58, 70), (56, 30), (58, 14), (68, 12),
                   (72, 26), (74, 56), (78, 10), (84, 4), (92, 8), (92, 54), (98, 14), (106, 10), (112, 16), (108, 58),
                   (118, 30), (126, 28), (130, 36), (124, 70), (118, 100), (106, 150, 'c')])
    _shape(d, [hand], c)
    d.add(rect(48, 126, 64, 26, light(c, 0.45), rx=8, stroke=ink(c), sw=4))
    return d


def shoes():
    """A high-heeled pump seen from the side."""
    d = _doc()
    c = '#f0527a'
    shoe = smooth([(10, 118, 'c'), (16, 96), (40, 90), (76, 104), (112, 58, 'c'), (142, 40), (152, 50), (150, 72, 'c'),
                   (138, 72, 'c'), (136, 146, 'c'), (126, 146, 'c'), (122, 92, 'c'), (96, 124), (60, 132), (20, 130)])
    _shape(d, [shoe], c)
    d.add(path(smooth([(30, 100), (60, 106), (86, 104)], closed=False), 'none', light(c, 0.5), 4))
    d.add(path(heart_path(104, 82, 8), '#ffffff', extra=' opacity="0.9"'))
    return d


# ---- hair and jewellery --------------------------------------------------------------------
def hair():
    """Long waves round a face: the hair is the shape, the face a small window in it."""
    d = _doc()
    c = '#c9893f'
    mane = smooth([(80, 8), (118, 16), (138, 50), (140, 96), (152, 140), (124, 152), (106, 134), (80, 142), (54, 134),
                   (36, 152), (8, 140), (20, 96), (22, 50), (42, 16)])
    _shape(d, [mane], c)
    face = smooth([(80, 36), (104, 48), (108, 78), (98, 104), (80, 114), (62, 104), (52, 78), (56, 48)])
    d.add(path(face, '#fbe0cf', ink('#fbe0cf'), 3))
    d.add(path(smooth([(52, 58), (70, 36), (96, 30), (112, 56), (92, 48), (70, 52)]), c, ink(c), 3))
    for x in (70, 90):
        d.add(ellipse(x, 78, 4, 5, '#3a2430'))
    d.add(path('M72 96 q8 6 16 0', 'none', '#d9546f', 3.5))
    return d


def necklace():
    """A bead chain hanging in a U with a big heart pendant."""
    d = _doc()
    c = '#ffc94a'
    for i in range(13):
        a = math.pi * (0.06 + 0.88 * i / 12.0)
        x, y = 80 - 66 * math.cos(a), 16 + 82 * math.sin(a)
        d.add(circle(x, y, 8, c if i % 2 else '#ffffff', ink(c), 3))
    hp = heart_path(80, 124, 24)
    d.add(path(hp, '#ff5f8f', ink('#ff5f8f'), 5))
    d.add(ellipse(70, 112, 6, 4, '#ffffff', extra=' opacity="0.7"'))
    return d


def earrings():
    """A pair of drops: a stud, a link and a big gem each."""
    d = _doc()
    c = '#7cc4f5'
    for x in (46, 114):
        d.add(circle(x, 20, 9, '#ffc94a', ink('#ffc94a'), 3))
        d.add(path('M%s 29 L%s 50' % (x, x), 'none', ink('#ffc94a'), 5))
        drop = smooth([(x, 46, 'c'), (x + 28, 96), (x + 22, 134), (x, 146), (x - 22, 134), (x - 28, 96)])
        _shape(d, [drop], c, off=(4, 2))
        d.add(ellipse(x - 8, 104, 5, 10, '#ffffff', extra=' opacity="0.75"'))
    return d


def bracelet():
    """A gem bangle seen slightly from above: a thick closed ring."""
    d = _doc()
    c = '#ffc94a'
    d.add(ellipse(80, 84, 64, 44, 'none', ink(c), 30))
    d.add(ellipse(80, 84, 64, 44, 'none', c, 20))
    d.add(ellipse(80, 80, 60, 40, 'none', light(c, 0.5), 5))
    for i, col in enumerate(('#ff5f8f', '#7cc4f5', '#b794f4', '#5fd0a8', '#ff5f8f')):
        a = math.pi * (0.15 + 0.7 * i / 4.0)
        _gem(d, 80 - 64 * math.cos(a), 84 + 44 * math.sin(a), 11, col)
    return d


def crown():
    d = _doc()
    c = '#ffc94a'
    shape = smooth([(14, 128, 'c'), (10, 40, 'c'), (44, 76, 'c'), (80, 22, 'c'), (116, 76, 'c'), (150, 40, 'c'),
                    (146, 128, 'c')])
    _shape(d, [shape], c)
    d.add(rect(14, 116, 132, 22, shade(c, 0.15), rx=6, stroke=ink(c), sw=4))
    for x, y in ((10, 40), (80, 22), (150, 40)):
        d.add(circle(x, y - 4, 9, '#ff5f8f', ink('#ff5f8f'), 3))
    _gem(d, 80, 90, 14, '#7cc4f5')
    _gem(d, 44, 100, 9, '#ff5f8f')
    _gem(d, 116, 100, 9, '#ff5f8f')
    return d


def bags():
    """A handbag with its arched handle and clasp."""
    d = _doc()
    c = '#b794f4'
    h = 'M46 72 C46 14 114 14 114 72'
    d.add(path(h, 'none', ink(c), 16) + path(h, 'none', light(c, 0.3), 8))
    body = smooth([(22, 66, 'c'), (138, 66, 'c'), (150, 146, 'c'), (10, 146, 'c')])
    _shape(d, [body], c)
    d.add(path('M22 70 L80 100 L138 70', 'none', ink(c), 4))
    d.add(circle(80, 102, 9, '#ffc94a', ink('#ffc94a'), 3))
    return d


def bouquet():
    """Round flower heads over a paper cone."""
    d = _doc()
    cone = smooth([(38, 78, 'c'), (122, 78, 'c'), (84, 154, 'c'), (76, 154, 'c')])
    _shape(d, [cone], '#fff1dc', line='#b38a6a')
    d.add(path('M66 108 l-16 12 l8 -20 z M94 108 l16 12 l-8 -20z', '#ff8fb1', ink('#ff8fb1'), 2.5))
    heads = [(48, 66, 22, '#ff8fb1'), (112, 66, 22, '#b794f4'), (80, 40, 26, '#ff5f8f'), (50, 28, 17, '#ffc94a'),
             (110, 28, 17, '#7cc4f5')]
    for x, y, r, col in heads:
        d.add(circle(x, y, r, col, ink(col), 4))
        d.add(path('M%s %s a%s %s 0 1 1 %s %s' % (fmt(x - r * 0.45), fmt(y), fmt(r * 0.45), fmt(r * 0.45),
                                                 fmt(r * 0.5), fmt(r * 0.4)), 'none', shade(col, 0.35), 3))
    return d


# ---- make-up and skin ----------------------------------------------------------------------
def paint_blush():
    """A fluffy blush brush: a round dome of bristles on a short handle, dusted pink."""
    d = _doc()
    d.add('<g transform="rotate(35 80 80)">')
    handle = smooth([(70, 96, 'c'), (90, 96, 'c'), (96, 156, 'c'), (64, 156, 'c')])
    _shape(d, [handle], '#b794f4')
    d.add(rect(64, 82, 32, 20, '#e8e0f0', rx=4, stroke=ink('#e8e0f0'), sw=4))
    dome = smooth([(80, 4), (112, 22), (118, 60), (104, 86, 'c'), (56, 86, 'c'), (42, 60), (48, 22)])
    _shape(d, [dome], '#ffd9e4')
    d.add(path(smooth([(50, 56), (64, 30), (80, 14), (96, 30), (110, 56), (80, 64)]), '#ff7fa8',
               extra=' opacity="0.85"'))
    d.add('</g>')
    return d


def paint_lips():
    """A lipstick: gold case and a slanted red bullet."""
    d = _doc()
    d.add('<g transform="rotate(20 80 80)">')
    bullet = smooth([(56, 54, 'c'), (58, 22, 'c'), (102, 6, 'c'), (104, 54, 'c')])
    _shape(d, [bullet], '#e9355b')
    d.add(rect(50, 50, 60, 22, '#ffe08a', rx=4, stroke=ink('#ffc94a'), sw=4))
    case = smooth([(46, 70, 'c'), (114, 70, 'c'), (114, 154, 'c'), (46, 154, 'c')])
    _shape(d, [case], '#ffc94a')
    d.add(rect(56, 78, 8, 66, '#ffffff', rx=4, extra=' opacity="0.6"'))
    d.add('</g>')
    return d


def paint_eyebrow():
    """A bold arched brow with the pencil that draws it."""
    d = _doc()
    c = '#7a4a33'
    brow = smooth([(8, 92, 'c'), (40, 48), (84, 34), (128, 44), (154, 70, 'c'), (126, 62), (86, 58), (46, 70)])
    _shape(d, [brow], c)
    d.add('<g transform="rotate(-32 80 120)">')
    d.add(rect(14, 106, 112, 28, '#ff9fc0', rx=4, stroke=ink('#ff9fc0'), sw=4))
    d.add(path('M126 106 L156 120 L126 134 z', '#f3d3b0', ink('#f3d3b0'), 4))
    d.add(path('M146 115 L156 120 L146 125 z', c))
    d.add('</g>')
    return d


def paint_eyelash():
    """A closed eye's lid with long lashes sweeping down, and the mascara wand above it."""
    d = _doc()
    c = '#2f2433'
    p0, p1, p2 = (12.0, 72.0), (80.0, 142.0), (148.0, 72.0)  # the lid, a quadratic curve
    for i in range(7):
        t = 0.15 + 0.7 * i / 6.0
        bx = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0]
        by = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]
        tx = 2 * (1 - t) * (p1[0] - p0[0]) + 2 * t * (p2[0] - p1[0])
        ty = 2 * (1 - t) * (p1[1] - p0[1]) + 2 * t * (p2[1] - p1[1])
        n = math.hypot(tx, ty)
        nx, ny = -ty / n, tx / n  # pointing down and out of the lid
        if ny < 0:
            nx, ny = -nx, -ny
        ex, ey = bx + nx * 34 + (t - 0.5) * 24, by + ny * 34
        d.add(path('M%s %s Q%s %s %s %s' % (fmt(bx), fmt(by), fmt(bx + nx * 22), fmt(by + ny * 22), fmt(ex), fmt(ey)),
                   'none', c, 7))
    d.add(path('M%s %s Q%s %s %s %s' % (p0 + p1 + p2), 'none', c, 12))
    d.add('<g transform="translate(0 6) rotate(-16 80 30)">')
    d.add(rect(6, 22, 80, 14, '#b794f4', rx=7, stroke=ink('#b794f4'), sw=4))
    d.add(rect(84, 26, 22, 6, '#8a7a9a', rx=3))
    d.add(path(smooth([(104, 16, 'c'), (150, 18), (154, 29), (150, 40), (104, 42, 'c')]), c, c, 2))
    for x in range(110, 150, 8):
        d.add(path('M%s 16 L%s 42' % (x, x + 3), 'none', '#6a5a7a', 2.5))
    d.add('</g>')
    return d


def lens():
    """One wide-open eye with a big blue iris."""
    d = _doc()
    white = smooth([(6, 84, 'c'), (44, 44), (80, 34), (116, 44), (154, 84, 'c'), (116, 122), (80, 130), (44, 122)])
    d.add(path(white, '#ffffff', '#2f2433', 8))
    cid = d.clip(white)
    d.add('<g clip-path="url(#%s)">%s%s%s</g>' % (
        cid, circle(80, 82, 40, '#3f9be8', ink('#3f9be8'), 5), circle(80, 86, 28, '#86c9ff', extra=' opacity="0.6"'),
        circle(80, 82, 17, '#1d1420')))
    d.add(circle(68, 70, 9, '#ffffff') + circle(94, 96, 4, '#ffffff'))
    d.add(path(smooth([(6, 84), (44, 42), (80, 32), (116, 42), (154, 84)], closed=False), 'none', '#2f2433', 10))
    return d


def blush():
    """An open blush compact: the round pan with its mirror lid behind."""
    d = _doc()
    d.add(circle(80, 52, 46, '#e8e0f0', ink('#e8e0f0'), 5))
    d.add(circle(80, 52, 34, light('#cfe9ff', 0.3), ink('#cfe9ff'), 3))
    d.add(path('M62 40 l14 -14 M70 52 l22 -22', 'none', '#ffffff', 5))
    d.add(ellipse(80, 112, 66, 42, '#c59be8', ink('#c59be8'), 5))
    d.add(ellipse(80, 108, 50, 30, '#ff8fab', ink('#ff8fab'), 4))
    d.add(path(heart_path(80, 108, 13), '#ffc2d0'))
    return d


def eyeshade():
    """An eyeshadow palette: four colour pans in a case."""
    d = _doc()
    d.add(rect(8, 24, 144, 112, '#3a2f45', rx=20, stroke=ink('#3a2f45'), sw=5))
    for i, col in enumerate(('#c6a5f0', '#ff9fc0', '#7cc4f5', '#ffd27a')):
        x, y = 46 + (i % 2) * 68, 54 + (i // 2) * 52
        d.add(circle(x, y, 24, col, ink(col), 3))
        d.add(ellipse(x - 8, y - 8, 8, 5, '#ffffff', extra=' opacity="0.5"'))
    return d


def lips():
    """Full glossy lips, the ready-made lipstick."""
    d = _doc()
    c = '#e9355b'
    upper = smooth([(6, 84, 'c'), (40, 46), (62, 42), (80, 56, 'c'), (98, 42), (120, 46), (154, 84, 'c'), (80, 90)])
    lower = smooth([(6, 84, 'c'), (80, 92), (154, 84, 'c'), (122, 124), (80, 138), (38, 124)])
    _shape(d, [upper, lower], c)
    d.add(path(smooth([(12, 84), (80, 92), (148, 84)], closed=False), 'none', ink(c), 4))
    d.add(ellipse(94, 112, 16, 7, '#ffffff', extra=' opacity="0.6"'))
    return d


def skin():
    """Three drops in light, medium and deep skin tones."""
    d = _doc()
    for x, y, col in ((42, 70, '#fbe0cf'), (118, 70, '#a86c47'), (80, 94, '#e6b189')):
        drop = smooth([(x, y - 56, 'c'), (x + 34, y + 6), (x + 28, y + 42), (x, y + 56), (x - 28, y + 42), (x - 34, y + 6)])
        _shape(d, [drop], col, off=(4, 2))
        d.add(ellipse(x - 12, y + 14, 6, 11, '#ffffff', extra=' opacity="0.55"'))
    return d


def makeup():
    """The make-up half as a whole: a lipstick and a brush over a compact."""
    d = _doc()
    d.add('<g transform="translate(4 4) scale(0.58)">%s</g>' % _inner(paint_lips(), 'l'))
    d.add('<g transform="translate(64 0) scale(0.58)">%s</g>' % _inner(paint_blush(), 'b'))
    d.add(ellipse(80, 124, 70, 32, '#c59be8', ink('#c59be8'), 5))
    d.add(ellipse(80, 120, 54, 22, '#ff8fab', ink('#ff8fab'), 4))
    return d


def _inner(doc, prefix):
    """A document's body with its definitions, to nest it in another (ids made its own)."""
    text = '<defs>%s</defs>%s' % (''.join(doc.defs), ''.join(doc.body))
    return text.replace('id="', 'id="%s' % prefix).replace('url(#', 'url(#%s' % prefix)


def background():
    """A framed landscape: the background button."""
    d = _doc()
    d.add(rect(8, 22, 144, 116, '#ffffff', rx=14, stroke='#7a6a9a', sw=6))
    cid = d.clip('M18 32h124v96h-124z')
    g = (rect(18, 32, 124, 96, '#aee0ff') + path('M18 128 L58 70 L84 100 L104 82 L142 128z', '#6cc68a', '#3f8f5a', 4)
         + circle(112, 58, 13, '#ffd34a', ink('#ffd34a'), 3))
    d.add('<g clip-path="url(#%s)">%s</g>' % (cid, g))
    d.add(rect(18, 32, 124, 96, 'none', stroke='#7a6a9a', sw=4))
    return d


ICONS = {
    'dress': dress, 'skirt': skirt, 'top': top, 'maxi': maxi, 'frock': frock, 'gloves': gloves, 'shrug': shrug,
    'hair': hair, 'necklace': necklace, 'bracelet': bracelet, 'earrings': earrings, 'skin': skin, 'blush': blush,
    'eyeshade': eyeshade, 'lips': lips, 'lens': lens, 'crown': crown, 'shoes': shoes, 'bags': bags,
    'bouquet': bouquet, 'makeup': makeup, 'background': background, 'paint_blush': paint_blush,
    'paint_lips': paint_lips, 'paint_eyebrow': paint_eyebrow, 'paint_eyelash': paint_eyelash,
}


def pictures():
    for cat, draw in ICONS.items():
        yield 'ui/category/' + cat, draw().text()
