"""The daily calendar, the profile and the gift track: seven gifts, the day track, style rank
pictures, leaderboard badges and rows, the weekly banner, the gift-track dots and the three
shade-set rewards."""

import math

from svg import Doc, rect, path, circle, ellipse, shade, light, ink, star_path, heart_path, fmt

PINK, LILAC, MINT, SKY, GOLD, PEACH, CORAL = ('#ff8fb1', '#b79cf0', '#7fd8b4', '#7cc4f5', '#ffc94a',
                                             '#ffb38a', '#ff8a8a')
GIFTS = [(PINK, '#ffe27a'), (SKY, '#ffffff'), (MINT, '#ff8fb1'), (LILAC, '#ffc94a'),
         (PEACH, '#ffffff'), (GOLD, '#ff8fb1'), (CORAL, '#fff1a8')]


def gift(i):
    box, rib = GIFTS[i]
    d = Doc(360, 360)
    d.add(ellipse(180, 330, 130, 20, '#d9a7c0', extra=' opacity="0.45"'))
    d.add(rect(50, 150, 260, 175, d.lin(light(box, 0.25), box), rx=22, stroke=ink(box), sw=6))
    d.add(rect(32, 105, 296, 64, d.lin(light(box, 0.35), light(box, 0.05)), rx=18, stroke=ink(box), sw=6))
    d.add(rect(156, 105, 48, 220, rib, stroke=ink(rib), sw=4))
    d.add(path('M180 105 C120 30 70 55 100 100z M180 105 C240 30 290 55 260 100z', rib, ink(rib), 5))
    d.add(circle(180, 104, 18, light(rib, 0.2), ink(rib), 4))
    # a number of dots telling the day apart at a glance
    for k in range(i + 1):
        a = -math.pi / 2 + 2 * math.pi * k / (i + 1)
        d.add(circle(90 + 22 * (k % 4), 280 - 26 * (k // 4), 7, '#ffffff', extra=' opacity="0.85"'))
    if i == 6:
        d.add(path(star_path(300, 80, 36, 16), '#fff1a8', '#d99a1e', 4))
    return d


def day_marker(done):
    d = Doc(120, 120)
    c = GOLD if done else '#f3e6ee'
    d.add(circle(60, 64, 52, shade(c, 0.25)))
    d.add(circle(60, 60, 52, d.lin(light(c, 0.35), c), '#ffffff', 6))
    return d


def done_badge():
    """A claimed day: a mint badge with a white tick."""
    d = Doc(100, 100)
    d.add(circle(50, 54, 42, shade(MINT, 0.35)))
    d.add(circle(50, 50, 42, d.lin(light(MINT, 0.3), shade(MINT, 0.15)), '#ffffff', 6))
    d.add(path('M29 51 L44 66 L72 35', 'none', '#ffffff', 11))
    return d


def today_frame():
    """Today's day on the week card: a gold rounded frame with a soft glow."""
    d = Doc(220, 220)
    d.add(rect(6, 6, 208, 208, 'none', rx=44, stroke='#fff1a8', sw=12, extra=' opacity="0.8"'))
    d.add(rect(14, 14, 192, 192, 'none', rx=38, stroke='#f5b82e', sw=8))
    return d


def track():
    d = Doc(1240, 40)
    d.add(rect(2, 4, 1236, 32, '#f1dbe7', rx=16, stroke='#e2bcd0', sw=3))
    return d


def track_fill():
    d = Doc(1240, 40)
    d.add(rect(2, 4, 1236, 32, d.lin('#ffd97a', '#ffb347', x2=1, y2=0), rx=16))
    d.add(rect(12, 8, 1216, 8, '#ffffff', rx=4, extra=' opacity="0.45"'))
    return d


RANK_COLOURS = ['#cfe9d9', MINT, SKY, LILAC, PINK, GOLD, CORAL]


def rank(i):
    """Style ranks: a ribbon rosette that gains petals and stars with each rank."""
    c = RANK_COLOURS[i]
    d = Doc(260, 300)
    d.add(path('M90 170 L60 290 L100 265 L125 295 L130 180z', shade(c, 0.2), ink(c), 4))
    d.add(path('M170 170 L200 290 L160 265 L135 295 L130 180z', light(c, 0.1), ink(c), 4))
    petals = 8 + i
    for k in range(petals):
        a = 2 * math.pi * k / petals
        d.add(circle(130 + 72 * math.cos(a), 120 + 72 * math.sin(a), 34, light(c, 0.2), ink(c), 3))
    d.add(circle(130, 120, 74, d.lin(light(c, 0.4), c), '#ffffff', 7))
    n = i + 1
    for k in range(n):
        a = -math.pi / 2 + 2 * math.pi * k / n
        r = 0 if n == 1 else 36
        d.add(path(star_path(130 + r * math.cos(a), 120 + r * math.sin(a), 19 if n < 4 else 14,
                             8 if n < 4 else 6), '#ffffff', ink(c), 2))
    return d


def row(highlight):
    d = Doc(700, 118)
    if highlight:
        d.add(rect(4, 4, 692, 110, 'none', rx=40, stroke='#ffd34a', sw=8))
        d.add(rect(12, 12, 676, 94, 'none', rx=34, stroke='#fff6c8', sw=4))
    else:
        d.add(rect(4, 10, 692, 104, '#000000', rx=40, extra=' opacity="0.08"'))
        d.add(rect(4, 4, 692, 104, '#ffffff', rx=40))
        d.add(rect(30, 14, 640, 20, '#ffffff', rx=10, extra=' opacity="0.5"'))
    return d


def cup():
    d = Doc(100, 100)
    d.add(path('M25 15 L75 15 L72 50 C70 66 58 72 50 72 C42 72 30 66 28 50z', d.lin('#ffe38a', '#f5b82e'),
               '#c9861a', 4))
    d.add(path('M25 22 C8 22 8 46 28 48 M75 22 C92 22 92 46 72 48', 'none', '#c9861a', 5))
    d.add(rect(42, 72, 16, 12, '#f5b82e', stroke='#c9861a', sw=3))
    d.add(rect(30, 84, 40, 10, '#f5b82e', rx=4, stroke='#c9861a', sw=3))
    return d


def tick():
    d = Doc(90, 90)
    d.add(circle(45, 45, 40, MINT, '#ffffff', 6))
    d.add(path('M25 46 L40 61 L66 31', 'none', '#ffffff', 10))
    return d


def outline():
    d = Doc(180, 180)
    d.add(circle(90, 90, 82, 'none', '#ffd34a', 10))
    return d


def dot(full):
    d = Doc(110, 110)
    if full:
        d.add(circle(55, 58, 46, shade(PINK, 0.3)))
        d.add(circle(55, 55, 46, d.lin(light(PINK, 0.35), PINK), '#ffffff', 6))
        d.add(path(heart_path(55, 57, 26), '#ffffff'))
    else:
        d.add(circle(55, 55, 44, '#f6e8ef', '#e2bcd0', 5))
    return d


SETS = {
    'rainbow': ['#ff7a9c', '#ffb347', '#ffe066', '#7fd8b4', '#7cc4f5', '#b79cf0'],
    'unicorn': ['#ffc6e0', '#e3c8ff', '#c8f1ff', '#fff1a8', '#ffd6c8', '#d6ffe8'],
    'metallic': ['#d4af37', '#c0c0c0', '#b87333', '#e5e4e2', '#a8a9ad', '#cfb53b'],
}


def shade_set(name):
    """A palette fan: the set's colours as petals round a white centre."""
    cols = SETS[name]
    d = Doc(240, 240)
    d.add(circle(120, 126, 100, '#e8cedb'))
    d.add(circle(120, 120, 100, '#fffafc', '#ffd0e2', 6))
    for k, c in enumerate(cols):
        a = -math.pi / 2 + 2 * math.pi * k / len(cols)
        d.add(circle(120 + 56 * math.cos(a), 120 + 56 * math.sin(a), 30, d.lin(light(c, 0.3), c), ink(c), 4))
    d.add(circle(120, 120, 26, '#ffffff', '#ffd0e2', 4))
    if name == 'unicorn':
        d.add(path('M120 92 L110 128 L130 128z', '#fff1a8', '#d99a1e', 3))
    if name == 'metallic':
        d.add(path('M108 112 L120 100 L132 112 L120 124z', '#ffffff', '#a8a9ad', 3))
    return d


def shade_swatch(name, k):
    c = SETS[name][k]
    d = Doc(160, 160)
    d.add(circle(80, 86, 66, shade(c, 0.3)))
    d.add(circle(80, 80, 66, d.lin(light(c, 0.35), c), '#ffffff', 6))
    if name == 'metallic':
        d.add(path('M40 70 C60 40 100 40 120 70', 'none', '#ffffff', 8, extra=' opacity="0.7"'))
    elif name == 'rainbow':
        nxt = SETS[name][(k + 1) % 6]
        d.add(path('M30 96 A50 50 0 0 1 130 96', 'none', nxt, 12))
    else:
        d.add(path(star_path(80, 80, 24, 10), '#ffffff', None, 0, extra=' opacity="0.85"'))
    return d


def pictures():
    for i in range(7):
        yield 'daily/gift%d' % (i + 1), gift(i).text()
    yield 'daily/day', day_marker(False).text()
    yield 'daily/day_done', day_marker(True).text()
    yield 'daily/done', done_badge().text()
    yield 'daily/today', today_frame().text()
    yield 'daily/track', track().text()
    yield 'daily/track_fill', track_fill().text()
    for i in range(7):
        yield 'rank/%d' % (i + 1), rank(i).text()
    yield 'leaderboard/row', row(False).text()
    yield 'leaderboard/highlight', row(True).text()
    yield 'leaderboard/cup', cup().text()
    yield 'leaderboard/tick', tick().text()
    yield 'leaderboard/outline', outline().text()
    yield 'gifttrack/dot', dot(False).text()
    yield 'gifttrack/dot_full', dot(True).text()
    for name in SETS:
        yield 'gifttrack/%s' % name, shade_set(name).text()
        for k in range(6):
            yield 'paint/sets/%s%d' % (name, k + 1), shade_swatch(name, k).text()
