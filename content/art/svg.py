"""Small SVG toolkit shared by the picture families: colours, smooth paths, documents."""

import math


def hexrgb(c):
    c = c.lstrip('#')
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgbhex(r, g, b):
    return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    ra, ga, ba = hexrgb(a)
    rb, gb, bb = hexrgb(b)
    return rgbhex(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def shade(c, t=0.14):
    """Darker tone of c for the shadow side (t=0..1)."""
    r, g, b = hexrgb(c)
    # shadows lean towards a warm violet rather than grey: friendlier on pastels
    return rgbhex(r * (1 - t) - 8 * t, g * (1 - t * 1.15), b * (1 - t * 0.7))


def light(c, t=0.35):
    return mix(c, '#ffffff', t)


def ink(c):
    """Outline colour for a fill: a deep version of the same hue."""
    return shade(c, 0.55)


def fmt(v):
    s = '%.1f' % v
    return s[:-2] if s.endswith('.0') else s


def smooth(points, closed=True, tension=1.0):
    """Catmull-Rom through points -> cubic Bezier path data.
    A point (x, y, 'c') is a corner: the curve meets it without rounding."""
    pts = [(p[0], p[1], len(p) > 2 and p[2] == 'c') for p in points]
    n = len(pts)
    if closed and n > 2:
        # one winding for every closed shape, so that unions of shapes (clip paths, non-zero
        # fills) never cancel where two shapes of opposite winding overlap
        area = sum(pts[i][0] * pts[(i + 1) % n][1] - pts[(i + 1) % n][0] * pts[i][1] for i in range(n))
        if area < 0:
            pts = [pts[0]] + pts[1:][::-1]
    if n < 2:
        return ''

    def tangent(i):
        if pts[i][2]:
            return (0.0, 0.0)
        if closed:
            a, b = pts[(i - 1) % n], pts[(i + 1) % n]
        else:
            a, b = pts[max(i - 1, 0)], pts[min(i + 1, n - 1)]
        return ((b[0] - a[0]) * tension / 6.0, (b[1] - a[1]) * tension / 6.0)

    d = ['M%s %s' % (fmt(pts[0][0]), fmt(pts[0][1]))]
    segs = n if closed else n - 1
    for i in range(segs):
        p0, p1 = pts[i], pts[(i + 1) % n]
        t0, t1 = tangent(i), tangent((i + 1) % n)
        d.append('C%s %s %s %s %s %s' % (fmt(p0[0] + t0[0]), fmt(p0[1] + t0[1]),
                                         fmt(p1[0] - t1[0]), fmt(p1[1] - t1[1]),
                                         fmt(p1[0]), fmt(p1[1])))
    if closed:
        d.append('Z')
    return ''.join(d)


def mirror_half(half, cx=360.0):
    """Closes a right-half outline (top centre -> ... -> bottom centre) into a symmetric one."""
    left = [(2 * cx - p[0], p[1]) + tuple(p[2:]) for p in reversed(half)]
    # drop duplicated centre points
    out = list(half)
    for p in left:
        if abs(p[0] - cx) < 0.01 and any(abs(q[0] - p[0]) < 0.01 and abs(q[1] - p[1]) < 0.01 for q in out):
            continue
        out.append(p)
    return out


def mirror_x(points, cx=360.0):
    return [(2 * cx - p[0], p[1]) + tuple(p[2:]) for p in points]


def ellipse_pts(cx, cy, rx, ry, n=12, rot=0.0):
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        c, s = math.cos(rot), math.sin(rot)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


def star_path(cx, cy, r1, r2, n=5, rot=-90):
    d = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + 180.0 * i / n)
        d.append('%s%s %s' % ('M' if i == 0 else 'L', fmt(cx + r * math.cos(a)), fmt(cy + r * math.sin(a))))
    return ''.join(d) + 'Z'


def heart_path(cx, cy, s):
    return ('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (
        fmt(cx), fmt(cy + s * 0.9),
        fmt(cx - s * 1.4), fmt(cy + s * 0.1), fmt(cx - s * 0.9), fmt(cy - s * 1.1), fmt(cx), fmt(cy - s * 0.35),
        fmt(cx + s * 0.9), fmt(cy - s * 1.1), fmt(cx + s * 1.4), fmt(cy + s * 0.1), fmt(cx), fmt(cy + s * 0.9)))


class Doc:
    """One SVG document. Shapes are added as raw element text."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, stem='i'):
        self._ids += 1
        return '%s%d' % (stem, self._ids)

    def add(self, s):
        self.body.append(s)
        return self

    def defn(self, s):
        self.defs.append(s)

    def text(self):
        defs = '<defs>%s</defs>' % ''.join(self.defs) if self.defs else ''
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
                % (self.w, self.h, self.w, self.h, defs, ''.join(self.body)))

    # helpers -------------------------------------------------------------
    def lin(self, c1, c2, x1=0, y1=0, x2=0, y2=1, stops=None):
        gid = self.uid('g')
        st = stops or [(0, c1), (1, c2)]
        self.defn('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
            gid, x1, y1, x2, y2,
            ''.join('<stop offset="%s" stop-color="%s"%s/>' % (o, c if isinstance(c, str) else c[0],
                    '' if isinstance(c, str) else ' stop-opacity="%s"' % c[1]) for o, c in st)))
        return 'url(#%s)' % gid

    def rad(self, c1, c2, cx=0.5, cy=0.5, r=0.5, stops=None):
        gid = self.uid('r')
        st = stops or [(0, c1), (1, c2)]
        self.defn('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (
            gid, cx, cy, r,
            ''.join('<stop offset="%s" stop-color="%s"%s/>' % (o, c if isinstance(c, str) else c[0],
                    '' if isinstance(c, str) else ' stop-opacity="%s"' % c[1]) for o, c in st)))
        return 'url(#%s)' % gid

    def clip(self, d, rule=None):
        """A clip path: one path data, or a list of them (their union)."""
        cid = self.uid('c')
        ds = d if isinstance(d, (list, tuple)) else [d]
        self.defn('<clipPath id="%s">%s</clipPath>' % (cid, ''.join(
            '<path d="%s"%s/>' % (x, ' clip-rule="%s"' % rule if rule else '') for x in ds)))
        return cid


def path(d, fill='none', stroke=None, sw=0, extra='', rule=None):
    s = '<path d="%s" fill="%s"' % (d, fill)
    if rule:
        s += ' fill-rule="%s"' % rule
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, fmt(sw))
    return s + extra + '/>'


def circle(cx, cy, r, fill, stroke=None, sw=0, extra=''):
    s = '<circle cx="%s" cy="%s" r="%s" fill="%s"' % (fmt(cx), fmt(cy), fmt(r), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, fmt(sw))
    return s + extra + '/>'


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=0, extra=''):
    s = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, fmt(sw))
    return s + extra + '/>'


def rect(x, y, w, h, fill, rx=0, stroke=None, sw=0, extra=''):
    s = '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"' % (fmt(x), fmt(y), fmt(w), fmt(h), fmt(rx), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, fmt(sw))
    return s + extra + '/>'


def group(items, extra=''):
    return '<g%s>%s</g>' % (extra, ''.join(items))


def toned(doc, shapes, fill, line=None, sw=5, off=(9, 3), shadow=None, pattern=None, inner=None,
          rule=None):
    """Draws a union of shapes (path data list) with one clean outline: an outline pass (stroke),
    a shadow-tone fill, then the main tone shifted up-left and clipped to the union, so the
    lower right rim keeps the shadow (light from the upper left). Inner seams vanish."""
    line = line or ink(fill)
    sh = shadow or shade(fill)
    out = [path(d, line, line, sw, rule=rule) for d in shapes]
    # each shape filled on its own: overlapping shapes of opposite winding must not cancel
    out.extend(path(d, sh, rule=rule) for d in shapes)
    cid = doc.clip(list(shapes), rule)
    g = ['<g transform="translate(%s %s)">%s</g>' % (fmt(-off[0]), fmt(-off[1]),
                                                   ''.join(path(d, fill, rule=rule) for d in shapes))]
    if pattern:
        g.append(pattern)
    if inner:
        g.extend(inner)
    out.append('<g clip-path="url(#%s)">%s</g>' % (cid, ''.join(g)))
    return ''.join(out)
