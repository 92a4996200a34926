"""The rewards pictures: chest shines, level-up banner, award medals, the coin bar, the star
bar and its bonus badge."""

import math

from svg import Doc, rect, path, circle, ellipse, shade, light, ink, star_path, fmt

GOLD, PINK, LILAC, MINT = '#ffc94a', '#ff8fb1', '#b79cf0', '#7fd8b4'


def shine(c1, c2, rays=14, size=720):
    d = Doc(size, size)
    cx = cy = size / 2.0
    g = d.rad(c1, c2, stops=[(0, (c1, 0.9)), (0.55, (c2, 0.35)), (1, (c2, 0))])
    r = size / 2.0
    rays_d = ''
    for k in range(rays):
        a0 = 2 * math.pi * k / rays
        a1 = a0 + math.pi / rays * 0.9
        rays_d += 'M%s %s L%s %s L%s %sz' % (fmt(cx), fmt(cy), fmt(cx + r * math.cos(a0)), fmt(cy + r * math.sin(a0)),
                                             fmt(cx + r * math.cos(a1)), fmt(cy + r * math.sin(a1)))
    # one path, so the gradient spans the whole burst rather than each ray
    d.add(path(rays_d, g))
    d.add(circle(cx, cy, size * 0.22, d.rad('#ffffff', c1, stops=[(0, ('#ffffff', 0.9)), (1, (c1, 0))])))
    return d


def banner():
    d = Doc(940, 260)
    c = PINK
    for s in (0, 1):
        x = 0 if s == 0 else 940
        k = 1 if s == 0 else -1
        d.add(path('M%s 90 L%s 90 L%s 230 L%s 230 L%s 160z' % (x + k * 150, x, x, x + k * 150, x + k * 70),
                   shade(c, 0.25), ink(c), 5))
    d.add(rect(70, 30, 800, 180, d.lin(light(c, 0.25), c), rx=34, stroke='#ffffff', sw=8))
    d.add(rect(100, 50, 740, 40, '#ffffff', rx=20, extra=' opacity="0.25"'))
    for x, y, r in ((110, 40, 22), (830, 40, 22), (470, 16, 16)):
        d.add(path(star_path(x, y, r, r * 0.45), '#fff1a8', '#d99a1e', 3))
    return d


def medal(c, n):
    d = Doc(220, 260)
    d.add(path('M70 10 L100 110 L120 110 L90 10z', shade(c, 0.2)))
    d.add(path('M150 10 L120 110 L100 110 L130 10z', light(c, 0.2)))
    d.add(circle(110, 168, 78, shade(GOLD, 0.3)))
    d.add(circle(110, 160, 78, d.lin('#ffe38a', '#f5b82e'), '#c9861a', 6))
    d.add(circle(110, 160, 58, d.lin(light(c, 0.3), c), '#ffffff', 5))
    for k in range(n):
        x = 110 + (k - (n - 1) / 2.0) * 34
        d.add(path(star_path(x, 160, 17, 7.5), '#ffffff', ink(c), 2))
    return d


def coin_bar():
    d = Doc(360, 110)
    d.add(rect(4, 10, 352, 96, '#d9a7c0', rx=48))
    d.add(rect(4, 4, 352, 96, d.lin('#ffffff', '#ffeaf3'), rx=48, stroke='#ffb8d2', sw=6))
    return d


def star_bar():
    d = Doc(900, 150)
    d.add(rect(6, 16, 888, 128, '#d9a7c0', rx=64))
    d.add(rect(6, 6, 888, 128, d.lin('#ffffff', '#fff1f7'), rx=64, stroke='#ffb8d2', sw=8))
    for k in range(6):
        x = 120 + k * 132
        d.add(path(star_path(x, 72, 46, 20), '#efe4f0', '#d8c6dc', 4))
    return d


def star_bar_v():
    d = Doc(150, 580)
    d.add(rect(8, 14, 134, 560, '#d9a7c0', rx=67))
    d.add(rect(8, 6, 134, 560, d.lin('#ffffff', '#fff1f7'), rx=67, stroke='#ffb8d2', sw=8))
    for k in range(6):
        y = 62 + k * 90
        d.add(path(star_path(75, y, 40, 17), '#efe4f0', '#d8c6dc', 4))
    return d


def bonus_badge():
    d = Doc(460, 130)
    c = LILAC
    d.add(rect(6, 14, 448, 110, shade(c, 0.3), rx=55))
    d.add(rect(6, 6, 448, 110, d.lin(light(c, 0.25), c), rx=55, stroke='#ffffff', sw=6))
    d.add(path(star_path(64, 61, 38, 16), '#ffe27a', '#d99a1e', 3))
    d.add(path(star_path(396, 61, 38, 16), '#ffe27a', '#d99a1e', 3))
    return d


def sparkle():
    d = Doc(120, 120)
    d.add(path('M60 4 Q66 54 116 60 Q66 66 60 116 Q54 66 4 60 Q54 54 60 4z', '#ffffff'))
    d.add(circle(60, 60, 10, '#fff6c8'))
    return d


def pictures():
    yield 'rewards/shine', shine('#fff6c8', '#ffd96b').text()
    yield 'rewards/shine_open', shine('#ffffff', '#ffb3cf', rays=18).text()
    yield 'rewards/banner', banner().text()
    for i, (c, n) in enumerate(((MINT, 1), ('#7cc4f5', 2), (PINK, 3))):
        yield 'rewards/award%d' % (i + 1), medal(c, n).text()
    yield 'rewards/award_empty', medal('#e6dde9', 0).text()
    yield 'rewards/coin_bar', coin_bar().text()
    yield 'rewards/star_bar', star_bar().text()
    yield 'rewards/star_bar_v', star_bar_v().text()
    yield 'rewards/bonus_badge', bonus_badge().text()
    yield 'rewards/sparkle', sparkle().text()
