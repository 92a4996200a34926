"""Shrugs: boleros, cardigans and stoles over the shoulders and upper arms."""

import rig
from rig import CX
from svg import smooth, path, toned, shade, light, ink, mirror_x, circle
from families.garments import sleeve_pts
from patterns import pattern

SHRUGS = [('#ffffff', 'short', None), ('#f7a8c4', 'elbow', None), ('#c6b3f0', 'elbow', 'lace'),
          ('#9ccaf6', 'short', 'dots'), ('#fbf2e4', 'fur', None), ('#2f2433', 'elbow', None),
          ('#ffe27f', 'elbow', None), ('#8fb8e8', 'denim', None), ('#ffb58f', 'short', 'floral'),
          ('#a5e3c3', 'elbow', 'stripes')]


def shrug(doc, n):
    c, kind, pat = SHRUGS[n]
    line = ink(c)
    if kind == 'fur':
        blobs = []
        for i in range(13):
            t = i / 12.0
            x = CX - 118 + 236 * t
            y = 300 + 40 * (1 - (2 * t - 1) ** 2) * 0.6
            blobs.append(smooth([(x - 22, y), (x, y - 22), (x + 22, y), (x, y + 24)]))
        doc.add(toned(doc, blobs, c, shade(c, 0.35), 4, off=(4, 2)))
        return
    sl = {'short': 'short', 'elbow': 'elbow', 'denim': 'elbow'}[kind]
    pts = sleeve_pts(sl)
    body = [(248, 280), (CX - 40, 266), (CX - 30, 290), (CX - 56, 350), (CX - 70, 390, 'c'), (CX - 92, 360),
            (CX - 100, 320), (238, 300)]
    shapes = []
    for side in (-1, 1):
        p = pts
        b = body
        if side > 0:
            p, b = mirror_x(pts), mirror_x(body)
        shapes.append(smooth(p))
        shapes.append(smooth(b))
    fill = pattern(doc, pat, c, light(c, 0.6) if pat != 'dots' else '#ffffff') if pat else None
    doc.add(toned(doc, shapes, c, line, 5, off=(7, 3), pattern=fill))
    for s in (1, -1):
        doc.add(path(smooth([(CX + s * 40, 266), (CX + s * 30, 292), (CX + s * 58, 352), (CX + s * 70, 388)],
                            closed=False), 'none', shade(c, 0.35), 4))
    if kind == 'denim':
        for s in (1, -1):
            doc.add(circle(CX + s * 64, 368, 4.5, '#e9b949', ink('#e9b949'), 1.5))
            doc.add(path('M%s 300 L%s 330' % (CX + s * 76, CX + s * 90), 'none', '#ffe7a8', 2,
                         extra=' stroke-dasharray="5 4"'))
    else:
        doc.add(path('M%s 360 l-12 -8 l0 16 z M%s 360 l12 -8 l0 16 z' % (CX - 60, CX + 60), light(c, 0.2), line, 0)
                if False else '')
