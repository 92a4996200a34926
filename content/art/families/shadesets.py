"""The painted make-up designs of the three gift-track shade sets (rainbow, unicorn, metallic),
on the rig canvas like the other designs, with their tools."""

import math

import rig
from rig import CX, EYE_Y, EYE_DX, CHEEK_Y, CHEEK_DX, LIPS_Y, BROW_Y
from svg import Doc, path, ellipse, circle, smooth, star_path, light
from families import figure, makeup
from families.daily import SETS

# The colour each set's tools are drawn in.
TOOL_COLOUR = {'rainbow': '#ff7a9c', 'unicorn': '#d9b8ff', 'metallic': '#d4af37'}


def fill(doc, name, x1=0, y1=0, x2=1, y2=0, alpha=1.0):
    """The set's colours as one gradient: bands for rainbow, soft pastels for unicorn, a metal
    sheen for metallic."""
    cols = SETS[name]
    if name == 'metallic':
        st = [(0, ('#b8862b', alpha)), (0.35, ('#f3d77a', alpha)), (0.5, ('#fffbe8', alpha)),
              (0.65, ('#e5c35a', alpha)), (1, ('#a8742a', alpha))]
    elif name == 'unicorn':
        st = [(0, ('#ffb3d6', alpha)), (0.5, ('#d9b8ff', alpha)), (1, ('#a9e4ff', alpha))]
    else:
        st = [(k / (len(cols) - 1.0), (c, alpha)) for k, c in enumerate(cols)]
    return doc.lin(None, None, x1, y1, x2, y2, stops=st)


def sparkles(doc, name, spots):
    if name == 'unicorn':
        for x, y, r in spots:
            doc.add(path(star_path(x, y, r, r * 0.4, n=4), '#ffffff', extra=' opacity="0.95"'))
    elif name == 'metallic':
        for x, y, r in spots:
            doc.add(circle(x, y, r * 0.5, '#ffffff', extra=' opacity="0.9"'))


def blush(doc, name):
    for s in (1, -1):
        x = CX + s * CHEEK_DX
        doc.add(ellipse(x, CHEEK_Y, 22, 13, fill(doc, name, 0, 0, 0, 1, 0.6)))
        sparkles(doc, name, [(x - 8, CHEEK_Y - 3, 4), (x + 7, CHEEK_Y + 4, 3), (x + 10, CHEEK_Y - 6, 2.5)])


def lips(doc, name):
    up, lo = figure.lips_shape()
    doc.add(path(up, fill(doc, name), '#a63a7a', 1.5))
    doc.add(path(lo, fill(doc, name), '#a63a7a', 1.5))
    doc.add(ellipse(CX + 5, LIPS_Y + 6, 6, 2.2, '#ffffff', extra=' opacity="0.7"'))
    sparkles(doc, name, [(CX - 9, LIPS_Y + 4, 2.5), (CX + 11, LIPS_Y - 2, 2)])


def brows(doc, name):
    figure.brows(doc, fill(doc, name), width=6, arch=2)
    sparkles(doc, name, [(CX + s * (EYE_DX + 4), BROW_Y - 4, 2.5) for s in (1, -1)])


def lashes(doc, name):
    g = fill(doc, name, alpha=1.0)
    figure.lashes(doc, g, long=4)
    for s in (1, -1):
        x = CX + s * EYE_DX
        pts = [(x - 15, EYE_Y), (x - 6, EYE_Y - 14), (x + 8, EYE_Y - 14), (x + 16, EYE_Y - 3), (x + 8, EYE_Y - 7),
               (x - 5, EYE_Y - 8)]
        if s < 0:
            pts = [(2 * x - p[0], p[1]) for p in pts]
        doc.add(path(smooth(pts), fill(doc, name, alpha=0.45)))
    sparkles(doc, name, [(CX + s * (EYE_DX + 6), EYE_Y - 13, 2.5) for s in (1, -1)])


def tool(kind, name):
    """The make-up tool in the set's colour, with the set's colours as dots on the handle."""
    text = makeup.tool(kind, TOOL_COLOUR[name])
    body = text[text.index('>') + 1:text.rindex('</svg>')]
    d = Doc(160, 360)
    d.add(body)
    # the set's colours on the head, where they read at button size
    head = {'blush': (80, 76, 20), 'lips': (80, 96, 14)}.get(kind)
    if head:
        hx, hy, r = head
        for k, c in enumerate(SETS[name]):
            a = -math.pi / 2 + 2 * math.pi * k / 6
            d.add(circle(hx + r * math.cos(a), hy + r * math.sin(a), 9, c, '#ffffff', 2.5))
    for k, c in enumerate(SETS[name][:3]):
        d.add(circle(80, 236 + 24 * k, 10, c, '#ffffff', 3))
    return d.text()


def held_tool(kind, name):
    inner = tool(kind, name)
    body = inner[inner.index('>') + 1:inner.rindex('</svg>')]
    d = Doc(160, 720)
    d.add('<g transform="translate(0 %s)">%s</g>' % (360 - makeup.TIP_Y[kind], body))
    return d.text()


def pictures():
    for kind, fn in (('blush', blush), ('lips', lips), ('eyebrow', brows), ('eyelash', lashes)):
        for name in SETS:
            d = rig.new_layer()
            fn(d, name)
            yield 'paint/%s/%s' % (kind, name), d.text()
            yield 'tools/%s/%s' % (kind, name), tool(kind, name)
            yield 'tools/held/%s/%s' % (kind, name), held_tool(kind, name)
