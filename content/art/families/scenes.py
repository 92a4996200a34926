"""Backgrounds (1080 x 1920): sixteen fashion settings, and the sound toggle icons."""

import math
import random

from svg import Doc, rect, path, circle, ellipse, smooth, shade, light, ink, mix, star_path, heart_path, fmt, toned

W, H = 1080, 1920
FLOOR = 1380


def sky(d, top, bottom):
    d.add(rect(0, 0, W, H, d.lin(top, bottom)))


def floor(d, c, y=FLOOR):
    d.add(rect(0, y, W, H - y, d.lin(light(c, 0.2), shade(c, 0.12))))


def spotlight(d, x, c='#ffffff', op=0.22):
    d.add(path('M%s 0 L%s %s L%s %s L%s 0z' % (x - 40, x - 260, FLOOR + 120, x + 260, FLOOR + 120, x + 40), c,
               extra=' opacity="%s"' % op))


def bunting(d, y, cols):
    pts = [(x, y + 40 * math.sin(x / W * math.pi)) for x in range(0, W + 1, 90)]
    d.add(path(smooth(pts, closed=False), 'none', '#9c7b8a', 3))
    for i, (x, yy) in enumerate(pts[:-1]):
        c = cols[i % len(cols)]
        d.add(path('M%s %s L%s %s L%s %s z' % (x + 10, yy + 4, x + 80, yy + 6, x + 45, yy + 70), c, ink(c), 2))


def curtains(d, c):
    for side in (0, 1):
        x0 = 0 if side == 0 else W
        s = 1 if side == 0 else -1
        pts = [(x0, 0), (x0 + s * 260, 0), (x0 + s * 200, 500), (x0 + s * 120, 900), (x0 + s * 170, FLOOR + 80),
               (x0, FLOOR + 80)]
        d.add(toned(d, [smooth(pts)], c, ink(c), 5, off=(-14 * s, 0)))
        for k in (70, 140, 200):
            d.add(path('M%s 0 Q%s 700 %s %s' % (x0 + s * k, x0 + s * (k - 40), x0 + s * (k - 60), FLOOR + 60), 'none',
                       shade(c, 0.25), 5))
    d.add(rect(0, 0, W, 90, shade(c, 0.1)))
    for x in range(0, W, 90):
        d.add(path('M%s 90 q45 60 90 0' % x, shade(c, 0.1), ink(c), 3))


def sparkles(d, n, seed, c='#ffffff', ymax=1300):
    rnd = random.Random(seed)
    for _ in range(n):
        x, y, r = rnd.uniform(0, W), rnd.uniform(40, ymax), rnd.uniform(6, 16)
        d.add(path(star_path(x, y, r, r * 0.35, 4), c, extra=' opacity="%.2f"' % rnd.uniform(0.5, 0.95)))


def bushes(d, y, c, seed):
    rnd = random.Random(seed)
    x = -60
    while x < W + 60:
        r = rnd.uniform(70, 120)
        d.add(circle(x, y, r, c, ink(c), 4))
        d.add(circle(x - r * 0.3, y - r * 0.3, r * 0.35, light(c, 0.25), extra=' opacity="0.6"'))
        x += r * 1.2
    d.add(rect(0, y, W, 200, c))


def flowers(d, y0, y1, seed, n=30):
    rnd = random.Random(seed)
    for _ in range(n):
        x, y = rnd.uniform(0, W), rnd.uniform(y0, y1)
        c = rnd.choice(['#ffb3c8', '#ffffff', '#ffe27a', '#c6b3f0', '#ff9d86'])
        for k in range(5):
            a = k * 2 * math.pi / 5
            d.add(circle(x + 9 * math.cos(a), y + 9 * math.sin(a), 8, c, ink(c), 1.5))
        d.add(circle(x, y, 5, '#ffcf4a'))


def runway(d):
    sky(d, '#3b2a55', '#7a5a9a')
    for x in (180, 540, 900):
        spotlight(d, x, '#fff6c8', 0.18)
    sparkles(d, 40, 1, '#fff6c8', 900)
    floor(d, '#4a3560', 1200)
    d.add(path('M420 1200 L660 1200 L900 1920 L180 1920z', d.lin('#ffd6e6', '#f7a8c4')))
    d.add(path('M420 1200 L660 1200 L900 1920 L180 1920z', 'none', '#ffffff', 6))
    for y in (1300, 1450, 1620, 1820):
        t = (y - 1200) / 720.0
        d.add(circle(420 - 240 * t - 20, y, 10, '#fff6c8') + circle(660 + 240 * t + 20, y, 10, '#fff6c8'))
    for x in range(40, W, 110):
        d.add(circle(x, 1240, 40, '#2d2040') + rect(x - 40, 1240, 80, 80, '#2d2040', rx=20))


def garden(d):
    sky(d, '#bfe8ff', '#fdf2f8')
    d.add(circle(860, 260, 110, '#fff3b0', '#ffe27a', 6))
    for cx, cy in ((220, 300), (600, 200)):
        for dx in (-60, 0, 60):
            d.add(circle(cx + dx, cy + (0 if dx else -30), 60, '#ffffff'))
    bushes(d, 1100, '#8fd19e', 2)
    floor(d, '#b6e3a8', FLOOR)
    flowers(d, 1050, 1350, 3, 40)
    d.add(path('M540 1380 L380 1920 L700 1920z', '#f6e6c8', '#d9c09a', 4))


def ballroom(d):
    sky(d, '#f7e3c6', '#e9c9a0')
    for x in (140, 400, 680, 940):
        d.add(rect(x - 40, 200, 80, 1180, d.lin('#fffaf0', '#eadbc0', x1=0, y1=0, x2=1, y2=0), stroke='#c9ab82', sw=4))
        d.add(rect(x - 60, 180, 120, 40, '#fff4de', stroke='#c9ab82', sw=4))
    for x in (270, 810):
        d.add(path('M%s 0 L%s 90' % (x, x), 'none', '#c9a04a', 4))
        for k in range(9):
            a = k * math.pi / 8
            d.add(path('M%s 110 q%s 60 %s 100' % (x, fmt(80 * math.cos(a)), fmt(90 * math.cos(a))), 'none', '#e9c46a', 4))
        d.add(circle(x, 110, 30, '#ffe9a8', '#c9a04a', 4))
        sparkles(d, 12, x, '#fff6c8', 400)
    floor(d, '#d9b48a', FLOOR)
    for x in range(-200, W + 200, 160):
        d.add(path('M%s %s L%s 1920' % (x + 300, FLOOR, x), 'none', '#c49a6c', 3))


def beach(d):
    sky(d, '#8fd6ff', '#e8f8ff')
    d.add(circle(820, 380, 120, '#fff1a8', '#ffd75e', 6))
    d.add(rect(0, 1000, W, 400, d.lin('#5cc6e8', '#8fe0f0')))
    for y in (1060, 1160, 1260):
        d.add(path(smooth([(x, y + 10 * math.sin(x / 60.0)) for x in range(0, W + 60, 60)], closed=False), 'none',
                   '#ffffff', 5, extra=' opacity="0.7"'))
    floor(d, '#f7ddb0', FLOOR - 40)
    # palm
    d.add(path('M120 1380 Q160 1000 240 820', 'none', '#a4764c', 36))
    for a in (-60, -20, 20, 60, 100):
        r = math.radians(a - 90)
        d.add(path('M240 820 q%s %s %s %s' % (fmt(120 * math.cos(r)), fmt(120 * math.sin(r) - 40),
                                            fmt(240 * math.cos(r)), fmt(240 * math.sin(r) + 60)), 'none', '#5cbf7a', 26))
    d.add(path('M880 1500 L920 1200', 'none', '#ffffff', 8))
    d.add(path('M760 1240 Q920 1080 1080 1240z', '#ff8fb1', '#c25a7e', 4))


def city(d):
    sky(d, '#ffc6d9', '#ffe9c6')
    rnd = random.Random(5)
    x = 0
    while x < W:
        w, h = rnd.uniform(110, 190), rnd.uniform(400, 900)
        c = rnd.choice(['#c6b3f0', '#9ccaf6', '#f7a8c4', '#b5e6ff'])
        d.add(rect(x, FLOOR - h, w, h, c, stroke=ink(c), sw=4))
        for wy in range(int(FLOOR - h + 40), FLOOR - 80, 70):
            for wx in range(int(x + 20), int(x + w - 30), 44):
                d.add(rect(wx, wy, 24, 36, '#fff6d8', rx=4))
        x += w + 10
    floor(d, '#b3a3c8', FLOOR)


def night(d):
    sky(d, '#1f2450', '#5b4a8c')
    sparkles(d, 70, 7, '#fff6c8', 1200)
    d.add(circle(820, 300, 90, '#fff6d8'))
    d.add(circle(860, 280, 80, '#2a2e62'))
    floor(d, '#3a3470', FLOOR)
    for x in range(60, W, 240):
        d.add(path('M%s %s L%s %s' % (x, FLOOR, x, FLOOR - 320), 'none', '#2a2550', 10))
        d.add(circle(x, FLOOR - 330, 26, '#ffe9a8', extra=' opacity="0.9"'))


def studio(d):
    sky(d, '#fdeff5', '#f7d9e6')
    d.add(path('M0 0 L1080 0 L1080 1380 Q540 1500 0 1380z', d.lin('#ffffff', '#f6d7e4')))
    for x, c in ((160, '#ffb3c8'), (920, '#b5e6ff')):
        d.add(path('M%s 1380 L%s 600' % (x, x), 'none', '#5c4a5a', 8))
        d.add(path('M%s 560 l-80 80 l160 0z' % x, c, ink(c), 5))
    floor(d, '#eac6d6', FLOOR + 40)


def snow(d):
    sky(d, '#cfe7ff', '#f4f9ff')
    for x, h in ((180, 500), (520, 700), (900, 560)):
        d.add(path('M%s %s l-260 %s l520 0z' % (x, FLOOR - h, h), '#e6f1ff', '#9cb8da', 5))
        d.add(path('M%s %s l-80 150 l40 -20 l40 30 l40 -30 l40 20z' % (x, FLOOR - h), '#ffffff'))
    floor(d, '#ffffff', FLOOR)
    rnd = random.Random(9)
    for _ in range(90):
        d.add(circle(rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(4, 10), '#ffffff', extra=' opacity="0.85"'))


def sakura(d):
    sky(d, '#ffe4ee', '#fff7fa')
    for x in (150, 900):
        d.add(path('M%s 1380 Q%s 900 %s 600' % (x, x + 30, x - 20), 'none', '#8a5a4a', 40))
        for k in range(14):
            a = k / 14.0 * 2 * math.pi
            d.add(circle(x - 20 + 170 * math.cos(a) * 0.9, 520 + 120 * math.sin(a), 110, '#ffc4d8',
                         extra=' opacity="0.9"'))
    rnd = random.Random(11)
    for _ in range(50):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        d.add(ellipse(x, y, 10, 6, '#ff9fbf', extra=' transform="rotate(%d %s %s)"' % (rnd.randint(0, 180), fmt(x), fmt(y))))
    floor(d, '#f3c6d6', FLOOR)


def palace(d):
    sky(d, '#bde0ff', '#ffeef6')
    base = FLOOR
    d.add(rect(200, 600, 680, base - 600, '#fff3fa', stroke='#c9a0c0', sw=6))
    for x in (200, 420, 660, 880):
        d.add(rect(x - 60, 400, 120, base - 400, '#fde3f0', stroke='#c9a0c0', sw=6))
        d.add(path('M%s 400 l60 -160 l60 160z' % (x - 60), '#c6b3f0', '#8a70b8', 5))
        d.add(path('M%s 240 l0 -50 l40 15 l-40 15' % x, '#ff8fb1', '#c25a7e', 3))
    d.add(path('M460 %d L460 1080 Q540 980 620 1080 L620 %d z' % (base, base), '#c6b3f0', '#8a70b8', 5))
    floor(d, '#e8d8f0', base)


def autumn(d):
    sky(d, '#ffe2b8', '#fff4e2')
    bushes(d, 1000, '#f5a05a', 13)
    bushes(d, 1150, '#e97a4a', 14)
    floor(d, '#e9c08a', FLOOR)
    rnd = random.Random(15)
    for _ in range(40):
        x, y = rnd.uniform(0, W), rnd.uniform(0, 1300)
        d.add(path(heart_path(x, y, 8), rnd.choice(['#f5a05a', '#e9546b', '#ffd27f'])))


def underwater(d):
    sky(d, '#5cc6e8', '#1f6fa8')
    for k in range(6):
        d.add(path('M%d 0 L%d 1400 L%d 1400 L%d 0z' % (100 + k * 180, k * 180, 60 + k * 180, 160 + k * 180), '#ffffff',
                   extra=' opacity="0.07"'))
    rnd = random.Random(17)
    for _ in range(40):
        d.add(circle(rnd.uniform(0, W), rnd.uniform(0, 1400), rnd.uniform(6, 20), 'none', '#ffffff', 3,
                     extra=' opacity="0.6"'))
    floor(d, '#f1d6a0', FLOOR)
    for x, c in ((120, '#ff8fb1'), (320, '#ffb58f'), (780, '#c6b3f0'), (960, '#ff8fb1')):
        for k in (-40, 0, 40):
            d.add(path('M%s %s q%s -150 %s -300' % (x, FLOOR, k, k * 2), 'none', c, 22))


def carnival(d):
    sky(d, '#ffd1e6', '#fff0c8')
    d.add(circle(780, 700, 340, 'none', '#c6b3f0', 16))
    for k in range(12):
        a = k * math.pi / 6
        d.add(path('M780 700 L%s %s' % (fmt(780 + 340 * math.cos(a)), fmt(700 + 340 * math.sin(a))), 'none', '#c6b3f0', 6))
        c = ['#ff8fb1', '#9ccaf6', '#ffe27a'][k % 3]
        d.add(rect(780 + 340 * math.cos(a) - 30, 700 + 340 * math.sin(a), 60, 50, c, rx=10, stroke=ink(c), sw=3))
    d.add(path('M780 700 L640 1380 M780 700 L920 1380', 'none', '#9c7b8a', 12))
    bunting(d, 120, ['#ff8fb1', '#9ccaf6', '#ffe27a', '#a5e3c3'])
    floor(d, '#f6d2b0', FLOOR)


def rooftop(d):
    sky(d, '#ff9fb2', '#ffd59a')
    d.add(circle(540, 1000, 260, '#fff0a8', extra=' opacity="0.9"'))
    x = 0
    rnd = random.Random(19)
    while x < W:
        w, h = rnd.uniform(80, 160), rnd.uniform(200, 500)
        d.add(rect(x, 1200 - h, w, h + 200, '#8a5a8a', extra=' opacity="0.75"'))
        x += w + 6
    d.add(rect(0, 1260, W, 40, '#6e4a6e'))
    for x in range(0, W, 60):
        d.add(rect(x, 1180, 10, 90, '#6e4a6e'))
    floor(d, '#c6a0b6', FLOOR)
    bunting(d, 200, ['#fff6c8'])


def rainbow(d):
    sky(d, '#d9f1ff', '#fff6fb')
    for k, c in enumerate(['#ff9fb2', '#ffc48a', '#ffe98a', '#a5e3c3', '#9ccaf6', '#c6b3f0']):
        r = 640 - k * 44
        d.add(path('M%s 1200 A%s %s 0 0 1 %s 1200' % (540 - r, r, r, 540 + r), 'none', c, 44))
    for cx, cy in ((140, 1180), (940, 1180)):
        for dx in (-70, 0, 70):
            d.add(circle(cx + dx, cy - (30 if dx == 0 else 0), 80, '#ffffff'))
    floor(d, '#cdeeda', FLOOR)
    flowers(d, 1400, 1900, 21, 30)


def stage(d):
    sky(d, '#5a2a4a', '#a34a6e')
    curtains(d, '#e9546b')
    spotlight(d, 540, '#fff6c8', 0.25)
    floor(d, '#6e3a2a', FLOOR)
    d.add(ellipse(540, FLOOR + 140, 380, 70, '#fff6c8', extra=' opacity="0.25"'))


SETTINGS = [runway, garden, ballroom, beach, city, night, studio, snow, sakura, palace, autumn, underwater,
            carnival, rooftop, rainbow, stage]
NAMES = ['Runway', 'Garden', 'Ballroom', 'Beach', 'City', 'Night', 'Studio', 'Snow', 'Blossom', 'Palace', 'Autumn',
         'Under the Sea', 'Carnival', 'Rooftop', 'Rainbow', 'Stage']


def sound_icon(on):
    d = Doc(200, 200)
    c = '#ff8fb1' if on else '#b8aec0'
    d.add(circle(100, 100, 88, d.lin(light(c, 0.3), c), '#ffffff', 8))
    d.add(path('M52 82 h22 l32 -26 v88 l-32 -26 h-22z', '#ffffff'))
    if on:
        d.add(path('M122 76 q18 24 0 48 M138 62 q30 38 0 76', 'none', '#ffffff', 9))
    else:
        d.add(path('M120 78 l40 44 M160 78 l-40 44', 'none', '#ffffff', 10))
    return d.text()


def pictures():
    for i, fn in enumerate(SETTINGS):
        d = Doc(W, H)
        fn(d)
        yield 'bag/%d' % (i + 1), d.text()
    yield 'bag/On', sound_icon(True)
    yield 'bag/Off', sound_icon(False)
