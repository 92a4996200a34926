"""The UI kit: buttons, panels, bars, badges, chest, dial, gifts and category icons."""

import math

from svg import Doc, rect, path, circle, ellipse, smooth, shade, light, ink, mix, star_path, heart_path, fmt, toned
from families import icons_tabs

PINK, LILAC, MINT, GOLD, SKY = '#ff8fb1', '#b79cf0', '#7fd8b4', '#ffc94a', '#7cc4f5'


def pill(w, h, c, rx=None, gloss=True):
    d = Doc(w, h)
    rx = h / 2.0 if rx is None else rx
    d.add(rect(4, 8, w - 8, h - 12, shade(c, 0.3), rx=rx))
    d.add(rect(4, 4, w - 8, h - 14, d.lin(light(c, 0.25), c), rx=rx, stroke='#ffffff', sw=4))
    if gloss:
        d.add(rect(w * 0.08, 10, w * 0.84, (h - 14) * 0.36, '#ffffff', rx=(h - 14) * 0.18, extra=' opacity="0.35"'))
    return d


def round_btn(c, glyph=None, size=200):
    d = Doc(size, size)
    r = size / 2.0 - 8
    d.add(circle(size / 2, size / 2 + 5, r, shade(c, 0.3)))
    d.add(circle(size / 2, size / 2, r, d.lin(light(c, 0.25), c), '#ffffff', 6))
    d.add(ellipse(size / 2, size * 0.3, r * 0.62, r * 0.28, '#ffffff', extra=' opacity="0.3"'))
    if glyph:
        d.add('<g transform="translate(%s %s) scale(%s)">%s</g>' % (fmt(size / 2 - 50 * size / 200.0),
                                                                    fmt(size / 2 - 50 * size / 200.0),
                                                                    fmt(size / 200.0), glyph))
    return d


G = {  # glyphs on a 100 x 100 box, white
    'close': path('M25 25 L75 75 M75 25 L25 75', 'none', '#ffffff', 14),
    'home': path('M20 52 L50 24 L80 52 M30 46 V80 H70 V46', 'none', '#ffffff', 10) + rect(44, 58, 12, 22, '#ffffff'),
    'back': path('M62 20 L32 50 L62 80', 'none', '#ffffff', 14),
    'next': path('M38 20 L68 50 L38 80', 'none', '#ffffff', 14),
    'ok': path('M22 52 L42 72 L78 30', 'none', '#ffffff', 14),
    'camera': rect(16, 34, 68, 46, '#ffffff', rx=10) + rect(36, 24, 28, 14, '#ffffff', rx=4) +
              circle(50, 57, 14, '#ff8fb1') + circle(50, 57, 7, '#ffffff'),
    'share': circle(28, 50, 10, '#ffffff') + circle(72, 26, 10, '#ffffff') + circle(72, 74, 10, '#ffffff') +
             path('M28 50 L72 26 M28 50 L72 74', 'none', '#ffffff', 7),
    'gallery': rect(18, 24, 64, 52, 'none', rx=8, stroke='#ffffff', sw=8) +
               path('M24 70 L42 48 L56 62 L64 54 L78 70z', '#ffffff') + circle(64, 38, 6, '#ffffff'),
    'video': rect(14, 28, 52, 44, '#ffffff', rx=10) + path('M66 42 L88 30 V70 L66 58z', '#ffffff'),
}


def coin(size=120):
    d = Doc(size, size)
    s = size / 120.0
    d.add('<g transform="scale(%s)">' % fmt(s))
    d.add(circle(60, 64, 52, '#d99a1e'))
    d.add(circle(60, 60, 52, d.lin('#ffe38a', '#f5b82e'), '#c9861a', 4))
    d.add(circle(60, 60, 38, 'none', '#fff1b8', 4))
    d.add(path(star_path(60, 60, 22, 10), '#fff6d0', '#d99a1e', 2))
    d.add('</g>')
    return d


def gem(size=120):
    d = Doc(size, size)
    d.add(path('M30 24 H90 L110 48 L60 108 L10 48z', d.lin('#b8f0ff', '#5aa7e8'), '#3a78b8', 4))
    d.add(path('M10 48 H110 M30 24 L44 48 L60 108 L76 48 L90 24 M44 48 L60 24 L76 48', 'none', '#ffffff', 3,
               extra=' opacity="0.7"'))
    return d


def star(filled=True, size=140):
    d = Doc(size, size)
    c = '#ffd34a' if filled else '#e6dde9'
    d.add(path(star_path(70, 76, 62, 28), shade(c, 0.3)))
    d.add(path(star_path(70, 70, 62, 28), d.lin(light(c, 0.3), c), shade(c, 0.45), 5))
    if filled:
        d.add(path(star_path(56, 56, 14, 6), '#ffffff', extra=' opacity="0.6"'))
    return d


def lock(size=140):
    d = Doc(size, size)
    d.add(path('M42 64 V44 a28 28 0 0 1 56 0 V64', 'none', '#8a7a98', 14))
    d.add(rect(26, 60, 88, 68, d.lin('#ffd97a', '#f5b82e'), rx=16, stroke='#b9841a', sw=5))
    d.add(circle(70, 88, 10, '#8a5a1a') + rect(65, 90, 10, 22, '#8a5a1a', rx=4))
    return d


def panel(w=900, h=1100, c='#fff6fa'):
    d = Doc(w, h)
    d.add(rect(10, 22, w - 20, h - 30, '#e2b7cb', rx=60))
    d.add(rect(10, 10, w - 20, h - 30, d.lin('#ffffff', c), rx=60, stroke='#ffb8d2', sw=10))
    d.add(rect(36, 36, w - 72, h - 82, 'none', rx=44, stroke='#ffe1ec', sw=4, extra=' stroke-dasharray="18 14"'))
    return d


def ribbon(w=800, h=180, c=PINK):
    d = Doc(w, h)
    for s in (0, 1):
        x = 0 if s == 0 else w
        k = 1 if s == 0 else -1
        d.add(path('M%s 60 L%s 60 L%s 160 L%s 160 L%s 110z' % (x + k * 120, x, x, x + k * 120, x + k * 60),
                   shade(c, 0.25), ink(c), 4))
    d.add(rect(60, 20, w - 120, 120, d.lin(light(c, 0.2), c), rx=24, stroke='#ffffff', sw=6))
    return d


def chest(open_):
    d = Doc(400, 360)
    wood, band = '#c98a4a', '#ffc94a'
    d.add(ellipse(200, 340, 170, 16, '#000000', extra=' opacity="0.12"'))
    if open_:
        d.add(path('M60 150 L80 40 L320 40 L340 150z', shade(wood, 0.25), ink(wood), 6))
        d.add(ellipse(200, 160, 130, 40, '#fff1a8'))
        for k in range(9):
            a = math.pi * (1.1 + 0.8 * k / 8.0)
            d.add(path('M200 150 L%s %s' % (fmt(200 + 220 * math.cos(a)), fmt(150 + 220 * math.sin(a))), 'none',
                       '#fff1a8', 10, extra=' opacity="0.6"'))
        for x, y in ((150, 150), (200, 140), (250, 152), (175, 130), (228, 128)):
            d.add(circle(x, y, 22, '#ffd34a', '#c9861a', 3))
    d.add(rect(50, 150, 300, 180, d.lin(light(wood, 0.15), wood), rx=20, stroke=ink(wood), sw=6))
    d.add(rect(50, 200, 300, 26, band, stroke=ink(band), sw=3))
    if not open_:
        d.add(path('M50 160 Q200 40 350 160z', d.lin(light(wood, 0.25), wood), ink(wood), 6))
        d.add(path('M60 150 Q200 50 340 150', 'none', band, 14))
    d.add(rect(176, 190, 48, 56, band, rx=8, stroke=ink(band), sw=4))
    d.add(circle(200, 212, 7, ink(band)))
    return d


def dial():
    d = Doc(600, 340)
    cols = ['#ff9fb2', '#ffc48a', '#ffe98a', '#a5e3c3', '#9ccaf6', '#c6b3f0']
    labels = ['x2', 'x3', 'x4', 'x5', 'x4', 'x3']
    n = len(cols)
    for i, c in enumerate(cols):
        a0, a1 = math.pi + math.pi * i / n, math.pi + math.pi * (i + 1) / n
        r = 280
        d.add(path('M300 310 L%s %s A%s %s 0 0 1 %s %s z' % (fmt(300 + r * math.cos(a0)), fmt(310 + r * math.sin(a0)), r, r,
                                                               fmt(300 + r * math.cos(a1)), fmt(310 + r * math.sin(a1))),
                   c, '#ffffff', 6))
        am = (a0 + a1) / 2
        d.add('<text x="%s" y="%s" font-family="Quicksand" font-weight="bold" font-size="40" fill="#6a4a6a" '
              'text-anchor="middle">%s</text>' % (fmt(300 + 200 * math.cos(am)), fmt(322 + 200 * math.sin(am)), labels[i]))
    d.add(path('M20 310 A280 280 0 0 1 580 310', 'none', '#ffffff', 10))
    d.add(circle(300, 310, 30, '#ffffff', '#e2b7cb', 6))
    return d


def needle():
    d = Doc(60, 260)
    d.add(path('M30 4 L46 230 Q30 250 14 230z', d.lin('#ff6f91', '#c2185b'), '#8a1040', 4))
    d.add(circle(30, 226, 14, '#ffffff', '#8a1040', 4))
    return d


def gift(i):
    d = Doc(240, 240)
    box, rib = [('#ff8fb1', '#ffe27a'), ('#7cc4f5', '#ffffff'), ('#b79cf0', '#ffc94a')][i]
    d.add(rect(30, 100, 180, 120, d.lin(light(box, 0.2), box), rx=14, stroke=ink(box), sw=5))
    d.add(rect(18, 70, 204, 44, light(box, 0.1), rx=12, stroke=ink(box), sw=5))
    d.add(rect(104, 70, 32, 150, rib, stroke=ink(rib), sw=3))
    d.add(path('M120 70 C80 20 50 40 70 66z M120 70 C160 20 190 40 170 66z', rib, ink(rib), 4))
    return d


def tab(selected):
    d = Doc(220, 180)
    c = PINK if selected else '#f3e6ee'
    d.add(rect(6, 10, 208, 164, shade(c, 0.2), rx=36))
    d.add(rect(6, 6, 208, 160, d.lin(light(c, 0.3), c), rx=36, stroke='#ffffff', sw=6))
    return d


def slot(glow):
    d = Doc(220, 220)
    if glow:
        d.add(rect(4, 4, 212, 212, 'none', rx=44, stroke='#ffd34a', sw=10))
        d.add(rect(14, 14, 192, 192, 'none', rx=36, stroke='#fff6c8', sw=5))
    else:
        d.add(rect(10, 14, 200, 200, '#e8cedb', rx=40))
        d.add(rect(10, 10, 200, 200, '#fffafc', rx=40, stroke='#ffd0e2', sw=5))
    return d


def pictures():
    yield 'ui/button', pill(400, 140, MINT).text()
    yield 'ui/button_pink', pill(400, 140, PINK).text()
    yield 'ui/button_round', round_btn(PINK).text()
    for name, c in (('close', '#ff6f91'), ('home', LILAC), ('back', LILAC), ('ok', MINT), ('next', MINT),
                    ('camera', SKY), ('share', SKY), ('gallery', LILAC), ('video', '#ff9d5a')):
        yield 'ui/' + name, round_btn(c, G[name]).text()
    yield 'ui/panel', panel().text()
    yield 'ui/panel_header', ribbon().text()
    d = Doc(600, 60)
    d.add(rect(2, 2, 596, 56, '#f3e2ea', rx=28, stroke='#ffffff', sw=4))
    yield 'ui/bar_bg', d.text()
    d = Doc(600, 60)
    d.add(rect(2, 2, 596, 56, d.lin('#ffb3c8', '#ff6f91', x2=1, y2=0), rx=28))
    d.add(rect(20, 10, 560, 14, '#ffffff', rx=7, extra=' opacity="0.4"'))
    yield 'ui/bar_fill', d.text()
    d = Doc(240, 240)
    d.add(circle(120, 120, 104, 'none', '#ffd34a', 14) + circle(120, 120, 104, 'none', '#fff6c8', 5))
    yield 'ui/ring', d.text()
    d = Doc(300, 300)
    d.add(circle(150, 150, 150, d.rad('#fff6c8', '#fff6c8', stops=[(0, ('#fff6c8', 0.95)), (0.5, ('#ffe27a', 0.5)),
                                                                  (1, ('#ffe27a', 0))])))
    yield 'ui/glow', d.text()
    yield 'ui/lock', lock().text()
    yield 'ui/coin', coin().text()
    yield 'ui/gem', gem().text()
    yield 'ui/star', star(True).text()
    yield 'ui/star_empty', star(False).text()
    d = Doc(200, 200)
    d.add(circle(100, 100, 90, d.lin('#ffb3c8', '#ff6f91'), '#ffffff', 8))
    d.add(path(heart_path(100, 104, 34), '#ffffff'))
    yield 'ui/badge', d.text()
    yield 'ui/sash', ribbon(700, 160, LILAC).text()
    yield 'ui/chest_closed', chest(False).text()
    yield 'ui/chest_open', chest(True).text()
    yield 'ui/dial', dial().text()
    yield 'ui/needle', needle().text()
    for i in range(3):
        yield 'ui/gift%d' % (i + 1), gift(i).text()
    yield 'ui/tab', tab(False).text()
    yield 'ui/tab_selected', tab(True).text()
    yield 'ui/slot', slot(False).text()
    yield 'ui/slot_glow', slot(True).text()
    d = Doc(16, 16)
    d.add(rect(0, 0, 16, 16, '#ffffff'))
    yield 'ui/white', d.text()
    d = Doc(16, 16)
    d.add(rect(0, 0, 16, 16, '#2a1a30', extra=' opacity="0.6"'))
    yield 'ui/shade', d.text()
    yield from icons_tabs.pictures()
