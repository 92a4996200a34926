"""The match and the judges: opponent card backdrops, the countdown badge, the search spinner,
the ready tick, the score board and its flash, step titles, check boxes and the winner's crown."""

import math

from svg import Doc, rect, path, circle, ellipse, shade, light, ink, star_path, heart_path, fmt

PINK, LILAC, MINT, GOLD, SKY, PEACH = '#ff8fb1', '#b79cf0', '#7fd8b4', '#ffc94a', '#7cc4f5', '#ffb38a'

CARD_COLOURS = [PINK, LILAC, MINT, SKY, PEACH, '#f59ad8', '#9fd4ff', '#c2e88a', '#ffd27a',
                '#d6a8ff', '#8fe3d0', '#ff9fa8', '#a8b8ff', '#ffc2e0']


def card(i):
    """An opponent card backdrop: a soft gradient with a scatter of motifs."""
    w, h = 360, 440
    c = CARD_COLOURS[i % len(CARD_COLOURS)]
    d = Doc(w, h)
    d.add(rect(6, 14, w - 12, h - 20, shade(c, 0.3), rx=36))
    d.add(rect(6, 6, w - 12, h - 20, d.lin(light(c, 0.45), c), rx=36, stroke='#ffffff', sw=8))
    cid = d.clip('M20 20 H%d V%d H20z' % (w - 20, h - 34))
    shapes = []
    for k in range(9):
        x = 40 + (k * 97 + i * 31) % (w - 80)
        y = 40 + (k * 61 + i * 47) % (h - 110)
        if (k + i) % 3 == 0:
            shapes.append(path(star_path(x, y, 18, 8), '#ffffff', extra=' opacity="0.35"'))
        elif (k + i) % 3 == 1:
            shapes.append(path(heart_path(x, y, 14), '#ffffff', extra=' opacity="0.3"'))
        else:
            shapes.append(circle(x, y, 9, '#ffffff', extra=' opacity="0.35"'))
    d.add('<g clip-path="url(#%s)">%s</g>' % (cid, ''.join(shapes)))
    d.add(rect(22, 22, w - 44, h - 56, 'none', rx=26, stroke='#ffffff', sw=3,
               extra=' stroke-dasharray="14 10" opacity="0.7"'))
    return d


def clock():
    d = Doc(420, 140)
    d.add(rect(6, 14, 408, 120, shade(LILAC, 0.3), rx=60))
    d.add(rect(6, 6, 408, 120, d.lin(light(LILAC, 0.3), LILAC), rx=60, stroke='#ffffff', sw=6))
    d.add(circle(70, 66, 40, '#ffffff'))
    d.add(circle(70, 66, 32, light(LILAC, 0.6)))
    d.add(path('M70 66 V44 M70 66 L86 74', 'none', '#7a5aa8', 7))
    return d


def spinner():
    d = Doc(200, 200)
    for k in range(8):
        a = k * math.pi / 4
        r = 8 + k * 1.6
        d.add(circle(100 + 70 * math.cos(a), 100 + 70 * math.sin(a), r, PINK,
                     extra=' opacity="%s"' % fmt(0.3 + k * 0.09)))
    return d


def tick():
    d = Doc(160, 160)
    d.add(circle(80, 84, 70, shade(MINT, 0.3)))
    d.add(circle(80, 80, 70, d.lin(light(MINT, 0.3), MINT), '#ffffff', 8))
    d.add(path('M46 82 L70 106 L116 56', 'none', '#ffffff', 16))
    return d


def board():
    w, h = 900, 560
    d = Doc(w, h)
    d.add(rect(10, 24, w - 20, h - 30, '#c99ab8', rx=56))
    d.add(rect(10, 10, w - 20, h - 30, d.lin('#fffafc', '#ffe6f0'), rx=56, stroke=PINK, sw=12))
    d.add(rect(40, 40, w - 80, h - 90, 'none', rx=40, stroke='#ffd1e1', sw=4,
               extra=' stroke-dasharray="20 14"'))
    d.add(rect(w / 2 - 4, 90, 8, h - 190, '#ffd1e1', rx=4))
    return d


def flash():
    d = Doc(300, 300)
    rays = []
    for k in range(12):
        a = k * math.pi / 6
        a1, a2 = a - 0.12, a + 0.12
        rays.append('M150 150 L%s %s L%s %s z' % (fmt(150 + 150 * math.cos(a1)), fmt(150 + 150 * math.sin(a1)),
                                                  fmt(150 + 150 * math.cos(a2)), fmt(150 + 150 * math.sin(a2))))
    d.add(path(' '.join(rays), '#fff3a8', extra=' opacity="0.75"'))
    d.add(circle(150, 150, 60, d.rad('#ffffff', '#ffe27a', stops=[(0, ('#ffffff', 1)), (1, ('#ffe27a', 0))])))
    return d


def title(c):
    w, h = 640, 150
    d = Doc(w, h)
    for s in (0, 1):
        x = 0 if s == 0 else w
        k = 1 if s == 0 else -1
        d.add(path('M%s 40 L%s 40 L%s 140 L%s 140 L%s 90z' % (x + k * 110, x, x + k * 20, x + k * 110, x + k * 60),
                   shade(c, 0.25), ink(c), 4))
    d.add(rect(50, 10, w - 100, 110, d.lin(light(c, 0.25), c), rx=30, stroke='#ffffff', sw=6))
    return d


def check(on):
    d = Doc(120, 120)
    d.add(rect(8, 14, 104, 100, '#d9b8c8', rx=26))
    d.add(rect(8, 8, 104, 100, '#ffffff', rx=26, stroke=MINT if on else '#e6c8d6', sw=8))
    if on:
        d.add(path('M30 60 L52 82 L92 36', 'none', '#4cc49a', 16))
    return d


def crown():
    w, h = 360, 260
    d = Doc(w, h)
    body = 'M40 200 L20 70 L110 140 L180 30 L250 140 L340 70 L320 200z'
    d.add(path(body, shade(GOLD, 0.25), '#c9861a', 8, extra=' transform="translate(0 8)"'))
    d.add(path(body, d.lin('#fff0a8', GOLD), '#c9861a', 8))
    d.add(rect(40, 196, 280, 44, d.lin(GOLD, shade(GOLD, 0.2)), rx=16, stroke='#c9861a', sw=6))
    for x, c in ((110, PINK), (180, SKY), (250, MINT)):
        d.add(circle(x, 218, 13, c, '#ffffff', 4))
    for x, y in ((20, 70), (180, 30), (340, 70)):
        d.add(circle(x, y, 16, '#fff6d0', '#c9861a', 5))
    return d


def winner_banner():
    w, h = 620, 170
    d = Doc(w, h)
    d.add(rect(8, 20, w - 16, h - 28, shade(GOLD, 0.3), rx=50))
    d.add(rect(8, 8, w - 16, h - 28, d.lin('#fff3b0', GOLD), rx=50, stroke='#ffffff', sw=8))
    for x in (60, w - 60):
        d.add(path(star_path(x, 75, 30, 13), '#ffffff', extra=' opacity="0.9"'))
    return d


def pictures():
    for i in range(14):
        yield 'match/card/%d' % (i + 1), card(i).text()
    yield 'match/clock', clock().text()
    yield 'match/spinner', spinner().text()
    yield 'match/tick', tick().text()
    yield 'match/board', board().text()
    yield 'match/flash', flash().text()
    for name, c in (('dress', PINK), ('makeup', LILAC), ('jewellery', SKY)):
        yield 'match/title_' + name, title(c).text()
    yield 'match/check_on', check(True).text()
    yield 'match/check_off', check(False).text()
    yield 'match/crown', crown().text()
    yield 'match/winner', winner_banner().text()
