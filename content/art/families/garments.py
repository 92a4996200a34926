"""Parametric garments on the rig: bodice + skirt + sleeves, hem styles, patterns, details."""

import math

import rig
from rig import CX, WAIST_Y, CROTCH_Y
from svg import smooth, path, toned, shade, light, ink, mirror_half, mirror_x, circle, ellipse, rect, fmt, mix
from patterns import pattern

OUT = 5  # garments sit this far outside the body line


def side_y(y):
    return CX + rig.torso_half(y) + OUT


def neckline(kind):
    """Right half of the top edge, from the centre front to the armpit."""
    if kind == 'sweetheart':
        return [(CX, 352, 'c'), (CX + 22, 326), (CX + 52, 324), (CX + 80, 336), (side_y(344), 344)]
    if kind == 'strapless':
        return [(CX, 334), (CX + 50, 330), (side_y(340), 338)]
    if kind == 'strap':
        return [(CX, 340), (CX + 40, 332), (CX + 66, 326), (side_y(334), 334)]
    if kind == 'round':
        return [(CX, 290), (CX + 26, 284), (CX + 44, 270), (CX + 78, 280), (CX + 102, 296, 'c'), (side_y(340), 338)]
    if kind == 'vneck':
        return [(CX, 352, 'c'), (CX + 20, 310), (CX + 40, 270, 'c'), (CX + 78, 280), (CX + 102, 296, 'c'),
                (side_y(340), 338)]
    if kind == 'halter':
        return [(CX, 310, 'c'), (CX + 10, 280), (CX + 22, 258, 'c'), (CX + 40, 290), (CX + 70, 326), (side_y(344), 344)]
    if kind == 'offshoulder':
        return [(CX, 322), (CX + 60, 314), (CX + 112, 306, 'c'), (CX + 120, 342, 'c'), (side_y(352), 352)]
    if kind == 'square':
        return [(CX, 322, 'c'), (CX + 44, 322, 'c'), (CX + 46, 274, 'c'), (CX + 78, 278), (CX + 100, 296, 'c'),
                (side_y(340), 338)]
    raise ValueError(kind)


def body_min(y):
    """Half width a garment needs at height y so the body never peeks out."""
    if y <= CROTCH_Y:
        return rig.torso_half(y) + OUT
    return rig.leg_center(y) + rig.leg_half(y) + OUT + 2


def skirt_half(top_y, top_w, hem, hem_w, shape='aline', style='plain', highlow=0):
    """Right-half outline of a skirt from the side at top_y to the centre of the hem."""
    pts = []
    ys = []
    y = top_y
    while y < hem - 1:
        ys.append(y)
        y += 40
    for y in ys[1:]:
        t = (y - top_y) / float(hem - top_y)
        if shape == 'ball':
            f = top_w + (hem_w - top_w) * math.sin(min(1.0, t * 1.25) * math.pi / 2)
        elif shape == 'mermaid':
            k = max(0.0, (t - 0.7) / 0.3)
            f = top_w * (1 - t) + (rig.leg_center(y) + rig.leg_half(y) + 10) * t + (hem_w - top_w) * k * k
        elif shape == 'pencil':
            f = top_w + (hem_w - top_w) * t
        else:  # aline
            f = top_w + (hem_w - top_w) * (t ** 0.85)
        pts.append((CX + max(body_min(y), f), y))
    # hem, from the side to the centre
    n = 10
    for i in range(n + 1):
        u = i / float(n)
        x = CX + hem_w * (1 - u)
        yy = hem - highlow * (math.sin(u * math.pi / 2) ** 1.5)
        if style == 'scallop' and 0 < i:
            mx = CX + hem_w * (1 - (i - 0.5) / n)
            pts.append((mx, yy + 14))
        if style == 'zigzag' and 0 < i:
            mx = CX + hem_w * (1 - (i - 0.5) / n)
            pts.append((mx, yy + 18, 'c'))
            pts.append((x, yy, 'c'))
            continue
        if style == 'ruffle' and 0 < i:
            mx = CX + hem_w * (1 - (i - 0.5) / n)
            pts.append((mx, yy + 10))
        pts.append((x, yy, 'c') if style in ('scallop', 'ruffle') else (x, yy))
    if style not in ('scallop', 'ruffle', 'zigzag'):
        pts[-(n + 1)] = pts[-(n + 1)] + ('c',) if len(pts[-(n + 1)]) == 2 else pts[-(n + 1)]
    return pts


def sleeve_pts(kind):
    """Sleeve outline over the viewer's left arm; mirror it for the other. Sleeves end at the
    elbow at most: below it the front-hand layers draw the forearm over every garment."""
    ends = {'cap': 350, 'short': 390, 'elbow': 505, 'puff': 360, 'flutter': 370, 'bell': 505}
    end = ends[kind]
    pts = [p for p in rig.ARM if p[1] < end - 2]
    ex, ew = rig.arm_at(end)
    pts.append((ex, end, ew))
    widen = 6
    outer = [(x - w - widen, y) for x, y, w in pts]
    inner = [(x + w + widen, y) for x, y, w in reversed(pts)]
    if kind == 'puff':
        return [(254, 280), (222, 296), (210, 332), (220, 368, 'c'), (278, 362, 'c'), (292, 318), (282, 288)]
    if kind == 'flutter':
        return [(252, 282), (226, 300), (204, 362, 'c'), (232, 388), (262, 390), (286, 374, 'c'), (292, 318), (282, 288)]
    if kind == 'bell':
        return [(248, 284)] + outer[:-2] + [(ex - 40, end, 'c'), (ex + 38, end, 'c')] + inner[2:] + [(288, 300)]
    return [(248, 284)] + outer[:-1] + [outer[-1] + ('c',), inner[0] + ('c',)] + inner[1:] + [(288, 300)]


def garment(doc, spec, back=False):
    """spec keys: kind (dress|maxi|frock|top|skirt), c, c2, pat, neck, sleeves, hem, hw, shape, style,
    highlow, belt, bow, tiers, buttons, collar."""
    c = spec['c']
    c2 = spec.get('c2', light(c, 0.5))
    kind = spec['kind']
    hem = spec.get('hem', 940)
    hw = spec.get('hw', 170)
    style = spec.get('style', 'plain')
    shape = spec.get('shape', 'aline')
    highlow = spec.get('highlow', 0)
    line = ink(c)
    shapes = []
    if kind in ('dress', 'maxi', 'frock', 'top'):
        half = neckline(spec.get('neck', 'strap'))
        if kind == 'top':
            bottom = spec.get('hem', 472)
            half += [(side_y(372), 372), (side_y(408), 408), (side_y(440), 440), (side_y(bottom) + 2, bottom, 'c')]
            if style == 'peplum':
                half += [(side_y(bottom) + 26, bottom + 46, 'c'), (CX, bottom + 50)]
            elif style == 'knot':
                half += [(CX + 22, bottom - 6), (CX + 6, bottom + 24, 'c'), (CX, bottom + 20)]
            else:
                half += [(CX, bottom + 2)]
        else:
            half += [(side_y(372), 372), (side_y(408), 408), (side_y(WAIST_Y), WAIST_Y)]
            half += skirt_half(WAIST_Y, side_y(WAIST_Y) - CX, hem, hw, shape, style, highlow)
        shapes.append(smooth(mirror_half(half)))
    elif kind == 'skirt':
        top = spec.get('top', 446)
        half = [(CX, top), (side_y(top), top, 'c')]
        half += skirt_half(top, side_y(top) - CX, hem, hw, shape, style, highlow)
        shapes.append(smooth(mirror_half(half)))
    sl = spec.get('sleeves')
    if sl:
        pts = sleeve_pts(sl)
        shapes.append(smooth(pts))
        shapes.append(smooth(mirror_x(pts)))
    inner = []
    pat = pattern(doc, spec.get('pat'), c, spec.get('pc', c2))
    # details
    if spec.get('tiers'):
        for ty in spec['tiers']:
            w = max(body_min(ty), (hw * (ty - WAIST_Y) / float(hem - WAIST_Y)) + 60)
            inner.append(path(smooth([(CX - w - 20, ty), (CX, ty + 12), (CX + w + 20, ty)], closed=False),
                              'none', shade(c, 0.3), 3))
    if kind in ('dress', 'maxi', 'frock') and style in ('plain', 'scallop', 'ruffle', 'zigzag'):
        for dx in (-0.45, 0.1, 0.6):
            x0 = CX + dx * 60
            inner.append(path(smooth([(x0, WAIST_Y + 30), (CX + dx * hw * 0.9, hem - 20)], closed=False),
                              'none', shade(c, 0.18), 2.5, extra=' opacity="0.7"'))
    if kind == 'skirt':
        top = spec.get('top', 446)
        inner.append(rect(CX - 90, top - 4, 180, 20, shade(c, 0.12)))
        inner.append(path('M%s %s H%s' % (CX - 90, top + 16, CX + 90), 'none', ink(c), 2.5))
    if spec.get('belt'):
        bc = spec['belt']
        inner.append(rect(CX - 80, WAIST_Y - 12, 160, 22, bc, stroke=ink(bc), sw=2))
    out = toned(doc, shapes, c, line, 5, off=(10, 3), pattern=pat, inner=inner)
    doc.add(out)
    if spec.get('neck') in ('strap', 'sweetheart') and kind != 'skirt':
        for s in (1, -1):
            d = 'M%s 334 C%s 310 %s 290 %s 270' % (CX + s * 62, CX + s * 62, CX + s * 56, CX + s * 50)
            doc.add(path(d, 'none', line, 9))
            doc.add(path(d, 'none', c2 if spec.get('strapc2') else c, 5))
    if spec.get('bow'):
        bow(doc, spec['bow'], spec.get('bowat', (CX, WAIST_Y)), spec.get('bowsize', 1.0))
    if spec.get('buttons'):
        for i in range(spec['buttons']):
            doc.add(circle(CX, 320 + i * 34, 5, '#ffffff', line, 2))
    if spec.get('collar'):
        cc = spec['collar']
        for s in (1, -1):
            doc.add(path(smooth([(CX, 290), (CX + s * 40, 272), (CX + s * 46, 300), (CX + s * 10, 312)]), cc, ink(cc), 3))
    if spec.get('gem'):
        g = spec['gem']
        doc.add(path('M%s %s l10 12 l-10 12 l-10 -12z' % (CX, WAIST_Y - 14), g, ink(g), 2))


def bow(doc, c, at, s=1.0):
    x, y = at
    line = ink(c)
    w = 34 * s
    left = smooth([(x, y), (x - w, y - w * 0.7), (x - w * 1.1, y + w * 0.6)])
    right = smooth([(x, y), (x + w, y - w * 0.7), (x + w * 1.1, y + w * 0.6)])
    tails = smooth([(x - 4, y), (x - w * 0.6, y + w * 1.5, 'c'), (x - w * 0.2, y + w * 1.3), (x, y + 4),
                    (x + w * 0.2, y + w * 1.3), (x + w * 0.6, y + w * 1.5, 'c'), (x + 4, y)])
    doc.add(toned(doc, [tails, left, right], c, line, 4, off=(4, 2)))
    doc.add(ellipse(x, y, 8 * s, 9 * s, light(c, 0.15), line, 3))
