"""Hair styles drawn on the rig: a back mass (behind the face) and a front fringe."""

import rig
from rig import CX, HEAD_TOP, EYE_Y, CHIN
from svg import smooth, path, toned, shade, light, mirror_x, circle, ellipse

STYLES = {}


def style(name):
    def reg(fn):
        STYLES[name] = fn
        return fn
    return reg


def face_hole(hairline=None):
    """Face, neck and chest under the hairline: back hair never covers these."""
    h = HEAD_TOP + 18 if hairline is None else hairline
    half = [(CX, h - 6), (CX + 30, h - 2), (CX + 52, h + 12), (CX + 57, EYE_Y), (CX + 52, EYE_Y + 34),
            (CX + 38, CHIN - 16), (CX + 21, CHIN + 4), (CX + 22, 246), (CX + 48, 276), (CX + 66, 296),
            (CX + 66, 640, 'c'), (CX, 640)]
    from svg import mirror_half
    return smooth(mirror_half(half))


def back(doc, shapes, c, off=(8, 3), hole=None):
    hole = hole or face_hole()
    line = shade(c, 0.5)
    keep = doc.clip('M-10 -10h740v1460h-740z' + hole, 'evenodd')
    mass = doc.clip(list(shapes))
    doc.add('<g clip-path="url(#%s)">%s</g>' % (keep, toned(doc, shapes, c, line, 5, off=off)))
    doc.add('<g clip-path="url(#%s)">%s</g>' % (mass, path(hole, 'none', line, 5)))


def crown_cap(extra=0):
    """The hair over the skull, leaving the face open from the hairline down."""
    t = HEAD_TOP - 14 - extra
    return [(CX, t), (CX + 52, t + 12), (CX + 74, HEAD_TOP + 44), (CX + 72, EYE_Y + 4)]


def fringe(side_part=True):
    # hairline sweeping from a side parting over the forehead
    if side_part:
        # swept from a parting on the left over to the right temple; the left forehead stays open
        return smooth([(CX - 24, HEAD_TOP - 12), (CX + 40, HEAD_TOP - 2), (CX + 66, HEAD_TOP + 40),
                       (CX + 64, EYE_Y - 8, 'c'), (CX + 46, HEAD_TOP + 46), (CX + 18, HEAD_TOP + 30),
                       (CX - 8, HEAD_TOP + 16), (CX - 22, HEAD_TOP + 10, 'c'), (CX - 40, HEAD_TOP + 18),
                       (CX - 55, HEAD_TOP + 40), (CX - 61, EYE_Y - 12, 'c'), (CX - 66, HEAD_TOP + 34),
                       (CX - 50, HEAD_TOP + 2)])
    return smooth([(CX, HEAD_TOP - 10), (CX + 50, HEAD_TOP + 2), (CX + 64, HEAD_TOP + 40),
                   (CX + 62, EYE_Y - 12, 'c'), (CX + 30, HEAD_TOP + 52), (CX, HEAD_TOP + 48),
                   (CX - 30, HEAD_TOP + 52), (CX - 62, EYE_Y - 12, 'c'), (CX - 64, HEAD_TOP + 40),
                   (CX - 50, HEAD_TOP + 2)])


def strands(c, pts_list, w=2.5):
    return ''.join(path(smooth(p, closed=False), 'none', shade(c, 0.28), w) for p in pts_list)


def shine(c):
    """A highlight on the crown and strands sweeping from the parting over the fringe."""
    out = [path(smooth([(CX - 44, HEAD_TOP + 8), (CX - 26, HEAD_TOP - 4), (CX - 4, HEAD_TOP - 8)], closed=False),
                'none', light(c, 0.5), 7, extra=' opacity="0.75"'),
           path(smooth([(CX + 14, HEAD_TOP - 6), (CX + 30, HEAD_TOP - 2)], closed=False),
                'none', light(c, 0.5), 5, extra=' opacity="0.6"')]
    for k, (dx, dy) in enumerate(((0, 0), (8, 12), (-6, 22))):
        out.append(path(smooth([(CX - 18 + dx, HEAD_TOP - 4 + dy * 0.3), (CX + 16 + dx, HEAD_TOP + 10 + dy * 0.6),
                                (CX + 44 + dx * 0.5, HEAD_TOP + 28 + dy)], closed=False),
                        'none', shade(c, 0.3), 2.2, extra=' opacity="0.8"'))
    return ''.join(out)


def wavy(pts, amp=6.0, every=1):
    """Adds a gentle wave to the points of an outline (alternating push out / in)."""
    out = []
    for i, p in enumerate(pts):
        if i % every == 0 and 0 < i < len(pts) - 1:
            out.append((p[0] + (amp if i % 2 else -amp) * (1 if p[0] > CX else -1), p[1]) + tuple(p[2:]))
        else:
            out.append(p)
    return out


@style('waves')
def waves(doc, c):
    right = [(CX + 58, HEAD_TOP - 2), (CX + 80, HEAD_TOP + 50), (CX + 82, EYE_Y + 30), (CX + 90, 210),
             (CX + 94, 250), (CX + 100, 290), (CX + 92, 330, 'c'), (CX + 74, 316), (CX + 62, 330, 'c'),
             (CX + 54, 280), (CX + 56, EYE_Y + 40)]
    bk = smooth([(CX, HEAD_TOP - 16)] + wavy(right, 5) + list(reversed(wavy([(2 * CX - p[0], p[1]) + tuple(p[2:])
                                                                             for p in right], 5))))
    back(doc, [bk], c)
    doc.add(strands(c, [[(CX + 68, 180), (CX + 80, 240), (CX + 76, 300)], [(CX - 68, 180), (CX - 80, 240), (CX - 76, 300)],
                        [(CX + 78, 200), (CX + 92, 260), (CX + 88, 320)], [(CX - 78, 200), (CX - 92, 260), (CX - 88, 320)]]))
    doc.add(toned(doc, [fringe()], c, shade(c, 0.5), 5, off=(6, 3)))
    doc.add(shine(c))


@style('bob')
def bob(doc, c):
    bk = smooth([(CX, HEAD_TOP - 14), (CX + 62, HEAD_TOP), (CX + 80, HEAD_TOP + 70), (CX + 78, 222),
                   (CX + 62, 236, 'c'), (CX + 52, EYE_Y + 30), (CX - 52, EYE_Y + 30), (CX - 62, 236, 'c'),
                   (CX - 78, 222), (CX - 80, HEAD_TOP + 70), (CX - 62, HEAD_TOP)])
    back(doc, [bk], c, off=(7, 3))
    doc.add(toned(doc, [fringe(False)], c, shade(c, 0.5), 5, off=(5, 3)))
    doc.add(shine(c))


@style('long')
def long_straight(doc, c):
    bk = smooth([(CX, HEAD_TOP - 16), (CX + 60, HEAD_TOP - 2), (CX + 78, HEAD_TOP + 60), (CX + 80, 260),
                   (CX + 92, 420), (CX + 70, 470, 'c'), (CX + 54, 300), (CX + 54, EYE_Y + 40), (CX - 54, EYE_Y + 40),
                   (CX - 54, 300), (CX - 70, 470, 'c'), (CX - 92, 420), (CX - 80, 260), (CX - 78, HEAD_TOP + 60),
                   (CX - 60, HEAD_TOP - 2)])
    back(doc, [bk], c)
    doc.add(strands(c, [[(CX + 66, 200), (CX + 74, 330), (CX + 76, 440)], [(CX - 66, 200), (CX - 74, 330), (CX - 76, 440)]]))
    doc.add(toned(doc, [fringe()], c, shade(c, 0.5), 5, off=(6, 3)))
    doc.add(shine(c))


@style('bun')
def bun(doc, c):
    import math
    bun_pts = [(CX + 34 * math.cos(a * math.pi / 5), HEAD_TOP - 34 + 28 * math.sin(a * math.pi / 5)) for a in range(10)]
    knot = [toned(doc, [smooth(bun_pts)], c, shade(c, 0.5), 5, off=(5, 3)),
            path(smooth([(CX - 24, HEAD_TOP - 40), (CX, HEAD_TOP - 52), (CX + 22, HEAD_TOP - 42)], closed=False),
                 'none', shade(c, 0.3), 2.5),
            path(smooth([(CX - 26, HEAD_TOP - 26), (CX + 2, HEAD_TOP - 36), (CX + 28, HEAD_TOP - 26)], closed=False),
                 'none', shade(c, 0.3), 2.5)]
    doc.add(rig.squashed_up(''.join(knot), HEAD_TOP - 6, HEAD_TOP - 65))
    doc.add(toned(doc, [smooth([(CX, HEAD_TOP - 14), (CX + 56, HEAD_TOP), (CX + 68, HEAD_TOP + 50),
                                (CX + 62, EYE_Y + 10, 'c'), (CX + 40, HEAD_TOP + 30), (CX, HEAD_TOP + 22),
                                (CX - 40, HEAD_TOP + 30), (CX - 62, EYE_Y + 10, 'c'), (CX - 68, HEAD_TOP + 50),
                                (CX - 56, HEAD_TOP)])], c, shade(c, 0.5), 5, off=(5, 3)))
    doc.add(shine(c))


@style('ponytail')
def ponytail(doc, c):
    tail = smooth([(CX + 40, HEAD_TOP + 10), (CX + 96, HEAD_TOP + 30), (CX + 112, 220), (CX + 100, 360),
                   (CX + 84, 420, 'c'), (CX + 82, 300), (CX + 70, 200)])
    doc.add(toned(doc, [tail], c, shade(c, 0.5), 5, off=(6, 3)))
    doc.add(toned(doc, [smooth([(CX, HEAD_TOP - 14), (CX + 56, HEAD_TOP), (CX + 68, HEAD_TOP + 50),
                                (CX + 62, EYE_Y + 6, 'c'), (CX + 36, HEAD_TOP + 36), (CX - 10, HEAD_TOP + 26),
                                (CX - 50, HEAD_TOP + 42), (CX - 62, EYE_Y + 6, 'c'), (CX - 68, HEAD_TOP + 50),
                                (CX - 56, HEAD_TOP)])], c, shade(c, 0.5), 5, off=(5, 3)))
    doc.add(ellipse(CX + 66, HEAD_TOP + 22, 10, 14, '#ff8fb1', shade('#ff8fb1', 0.4), 3))
    doc.add(shine(c))


@style('curls')
def curls(doc, c):
    pts = []
    blobs = [(CX + dx, y) for dx, y in ((0, HEAD_TOP - 14), (44, HEAD_TOP - 4), (70, HEAD_TOP + 36), (80, EYE_Y + 10),
                                         (84, 230), (78, 290), (-44, HEAD_TOP - 4), (-70, HEAD_TOP + 36),
                                         (-80, EYE_Y + 10), (-84, 230), (-78, 290))]
    shapes = [smooth([(x + 28 * __import__('math').cos(a / 6.0 * 6.283), y + 26 * __import__('math').sin(a / 6.0 * 6.283))
                      for a in range(6)]) for x, y in blobs]
    shapes.append(smooth([(CX, HEAD_TOP - 10), (CX + 66, HEAD_TOP + 10), (CX + 66, 280), (CX + 56, EYE_Y + 30),
                          (CX - 56, EYE_Y + 30), (CX - 66, 280), (CX - 66, HEAD_TOP + 10)]))
    back(doc, shapes, c, off=(7, 3))
    doc.add(toned(doc, [fringe(False)], c, shade(c, 0.5), 5, off=(5, 3)))
    for x, y in blobs:
        doc.add(path('M%s %s a10 10 0 1 1 12 6' % (x - 6, y), 'none', shade(c, 0.3), 2.5))
    doc.add(shine(c))


@style('braid')
def braid(doc, c):
    links = []
    for i in range(7):
        y = 210 + i * 38
        w = 22 - i * 1.2
        links.append(smooth([(CX + 78, y - 22), (CX + 78 + w, y), (CX + 78, y + 24), (CX + 78 - w, y)]))
    doc.add(toned(doc, links, c, shade(c, 0.5), 4, off=(4, 2)))
    doc.add(toned(doc, [smooth([(CX, HEAD_TOP - 14), (CX + 60, HEAD_TOP), (CX + 76, HEAD_TOP + 50),
                                (CX + 84, 210), (CX + 64, 212, 'c'), (CX + 40, HEAD_TOP + 36), (CX - 10, HEAD_TOP + 26),
                                (CX - 50, HEAD_TOP + 42), (CX - 62, EYE_Y + 6, 'c'), (CX - 68, HEAD_TOP + 50),
                                (CX - 56, HEAD_TOP)])], c, shade(c, 0.5), 5, off=(5, 3)))
    doc.add(circle(CX + 78, 480, 8, '#9ad0ff', shade('#9ad0ff', 0.4), 3))
    doc.add(shine(c))


@style('pixie')
def pixie(doc, c):
    doc.add(toned(doc, [smooth([(CX, HEAD_TOP - 18), (CX + 58, HEAD_TOP - 4), (CX + 70, HEAD_TOP + 40),
                                (CX + 66, EYE_Y + 18, 'c'), (CX + 50, HEAD_TOP + 40), (CX + 10, HEAD_TOP + 30),
                                (CX - 40, HEAD_TOP + 56), (CX - 62, EYE_Y - 6, 'c'), (CX - 70, HEAD_TOP + 40),
                                (CX - 58, HEAD_TOP - 4)])], c, shade(c, 0.5), 5, off=(5, 3)))
    doc.add(shine(c))


@style('updo')
def updo(doc, c):
    knot = toned(doc, [smooth([(CX - 60, HEAD_TOP + 10), (CX - 50, HEAD_TOP - 70), (CX, HEAD_TOP - 96),
                                (CX + 50, HEAD_TOP - 70), (CX + 60, HEAD_TOP + 10)])], c, shade(c, 0.5), 5, off=(7, 3))
    knot += strands(c, [[(CX - 40, HEAD_TOP - 60), (CX, HEAD_TOP - 80), (CX + 36, HEAD_TOP - 56)],
                        [(CX - 30, HEAD_TOP - 30), (CX + 6, HEAD_TOP - 46), (CX + 40, HEAD_TOP - 24)]])
    # the knot rises a third of its height above the canvas: squashed down onto the head
    doc.add(rig.squashed_up(knot, HEAD_TOP + 10, HEAD_TOP - 100))
    waves_front = smooth([(CX, HEAD_TOP - 14), (CX + 56, HEAD_TOP), (CX + 68, HEAD_TOP + 50), (CX + 74, 200),
                          (CX + 60, 206, 'c'), (CX + 54, HEAD_TOP + 50), (CX + 10, HEAD_TOP + 28),
                          (CX - 40, HEAD_TOP + 44), (CX - 62, EYE_Y + 6, 'c'), (CX - 68, HEAD_TOP + 50),
                          (CX - 56, HEAD_TOP)])
    doc.add(toned(doc, [waves_front], c, shade(c, 0.5), 5, off=(5, 3)))
    doc.add(shine(c))


def draw_style(doc, name, colour):
    STYLES[name](doc, colour)


# the hair items of the wardrobe: (style, colour)
ITEMS = [('long', '#f2c36b'), ('bob', '#2c1e26'), ('curls', '#b5532f'), ('bun', '#d9a35c'),
         ('ponytail', '#f6a9c8'), ('braid', '#7b4a2f'), ('updo', '#3e2a22'), ('pixie', '#b9b3e8'),
         ('waves', '#e9d9a3'), ('long', '#5b3a8e'), ('curls', '#2e1e1a'), ('ponytail', '#e56b4a')]
