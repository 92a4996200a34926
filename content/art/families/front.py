"""The front end: title wordmark, menu backdrops, event card pictures, mode buttons, the top
bar pieces, hub icons, pop-up art and the tutorial hand."""

import json
import math
import os
import random

from svg import Doc, rect, path, circle, ellipse, smooth, shade, light, ink, mix, star_path, heart_path, fmt
from families import scenes, logo, ui

PINK, LILAC, MINT, GOLD, SKY, PEACH = '#ff8fb1', '#b79cf0', '#7fd8b4', '#ffc94a', '#7cc4f5', '#ffb38a'
HERE = os.path.dirname(os.path.abspath(__file__))


def events():
    with open(os.path.join(HERE, '..', '..', 'catalogue', 'events.json')) as f:
        return json.load(f)


def inner_svg(doc_text, x, y, w, h, view):
    """Nests a whole document, cropped to `view` (x, y, w, h) and scaled to fill the box."""
    head_end = doc_text.index('>') + 1
    body = doc_text[head_end:doc_text.rindex('</svg>')]
    return ('<svg x="%s" y="%s" width="%s" height="%s" viewBox="%s" preserveAspectRatio="xMidYMid slice">%s</svg>'
            % (fmt(x), fmt(y), fmt(w), fmt(h), ' '.join(fmt(v) for v in view), body))


def setting_doc(n, seed):
    d = Doc(scenes.W, scenes.H)
    d._ids = seed  # ids apart from the outer document's
    scenes.SETTINGS[(n - 1) % len(scenes.SETTINGS)](d)
    return d.text()


def title():
    """The game's wordmark: bubbly letters on a soft ribbon."""
    word = 'Modique'
    cols = [PINK, PEACH, GOLD, MINT, SKY, LILAC, PINK]
    d = Doc(1000, 330)
    d.add(path(smooth([(60, 210), (300, 150), (700, 150), (940, 210), (900, 300), (500, 250), (100, 300)]),
               light(LILAC, 0.45), '#ffffff', 8))
    for i, ch in enumerate(word):
        inner = logo.letter_svg(ch, cols[i], 200).text()
        body = inner[inner.index('>') + 1:inner.rindex('</svg>')]
        d.add('<g transform="translate(%d %d)">%s</g>' % (30 + i * 132, 30 if i % 2 else 10, body))
    for x, y, r in ((40, 60, 26), (960, 70, 30), (900, 20, 14), (90, 20, 12)):
        d.add(path(star_path(x, y, r, r * 0.4), '#fff6c8', GOLD, 3))
    return d


def pattern_bg(top, bottom, motif, seed):
    """Soft gradient with scattered hearts, stars and dots: the backdrop of the lists."""
    d = Doc(1080, 1920)
    d.add(rect(0, 0, 1080, 1920, d.lin(top, bottom)))
    rnd = random.Random(seed)
    for k in range(70):
        x, y, s = rnd.uniform(0, 1080), rnd.uniform(0, 1920), rnd.uniform(14, 34)
        c = '#ffffff'
        op = rnd.uniform(0.25, 0.55)
        kind = (k + seed) % 3
        if kind == 0:
            d.add(path(heart_path(x, y, s), c, extra=' opacity="%.2f"' % op))
        elif kind == 1:
            d.add(path(star_path(x, y, s, s * 0.42), c, extra=' opacity="%.2f"' % op))
        else:
            d.add(circle(x, y, s * 0.5, c, extra=' opacity="%.2f"' % op))
    # a big soft arch behind the content
    d.add(path('M120 1920 V700 a420 420 0 0 1 840 0 V1920z', '#ffffff', extra=' opacity="0.22"'))
    return d


def event_picture(ev, i, multi):
    """A card picture: the event's setting framed, with a badge of its kind."""
    w, h = 440, 300
    d = Doc(w, h)
    cid = d.clip('M20 10 H%s a24 24 0 0 1 24 24 V%s a24 24 0 0 1 -24 24 H20 a24 24 0 0 1 -24 -24 V34 a24 24 0 0 1 24 -24z'
                 % (w - 20 - 4, h - 48 - 10))
    doc = setting_doc(ev['background'], 1000 + i * 50)
    d.add(rect(0, 8, w, h - 8, '#e2b7cb', rx=28))
    d.add('<g clip-path="url(#%s)">%s</g>' % (cid, inner_svg(doc, -4, 10, w + 8, h - 30, (60, 560, 960, 900))))
    d.add(rect(0, 0, w, h - 8, 'none', rx=28, stroke='#ffffff', sw=8))
    # badge: a crown for contests, a heart for free play
    c = LILAC if multi else PINK
    d.add(circle(w - 46, 46, 34, d.lin(light(c, 0.3), c), '#ffffff', 5))
    if multi:
        d.add(path('M%s 56 L%s 34 L%s 46 L%s 28 L%s 46 L%s 34 L%s 56z' % tuple(
            fmt(w - 46 + dx) for dx in (-20, -16, -8, 0, 8, 16, 20)), '#ffffff'))
    else:
        d.add(path(heart_path(w - 46, 48, 16), '#ffffff'))
    return d


def hanger_dress(d, cx, cy, s, c):
    d.add(path('M%s %s q0 -%s %s -%s' % (fmt(cx), fmt(cy - 60 * s), fmt(20 * s), fmt(14 * s), fmt(20 * s)), 'none',
               '#8a7a98', 6 * s))
    d.add(path('M%s %s L%s %s L%s %s' % (fmt(cx - 50 * s), fmt(cy - 20 * s), fmt(cx), fmt(cy - 60 * s),
                                          fmt(cx + 50 * s), fmt(cy - 20 * s)), 'none', '#8a7a98', 6 * s))
    body = smooth([(cx - 24 * s, cy - 30 * s), (cx + 24 * s, cy - 30 * s), (cx + 20 * s, cy + 10 * s, 'c'),
                   (cx + 70 * s, cy + 110 * s, 'c'), (cx - 70 * s, cy + 110 * s, 'c'), (cx - 20 * s, cy + 10 * s, 'c')])
    d.add(path(body, d.lin(light(c, 0.3), c), ink(c), 5 * s))
    d.add(path('M%s %s q%s %s %s 0' % (fmt(cx - 60 * s), fmt(cy + 96 * s), fmt(60 * s), fmt(24 * s), fmt(120 * s)),
               'none', '#ffffff', 5 * s, extra=' opacity="0.7"'))


def mode_button(kind):
    """The two big mode buttons of the hub."""
    w, h = 860, 300
    c = PINK if kind == 'free' else LILAC
    d = Doc(w, h)
    d.add(rect(6, 16, w - 12, h - 22, shade(c, 0.3), rx=60))
    d.add(rect(6, 6, w - 12, h - 22, d.lin(light(c, 0.3), c), rx=60, stroke='#ffffff', sw=8))
    d.add(rect(40, 20, w - 80, 60, '#ffffff', rx=30, extra=' opacity="0.25"'))
    d.add(circle(160, 146, 110, '#ffffff', extra=' opacity="0.9"'))
    if kind == 'free':
        hanger_dress(d, 160, 140, 0.9, '#ff6f91')
        for x, y, r in ((80, 70, 12), (240, 80, 10), (250, 210, 14)):
            d.add(path(star_path(x, y, r, r * 0.4), GOLD))
    else:
        hanger_dress(d, 120, 150, 0.6, PINK)
        hanger_dress(d, 200, 150, 0.6, SKY)
        d.add('<text x="160" y="240" font-family="Quicksand" font-weight="bold" font-size="56" fill="%s" '
              'stroke="#ffffff" stroke-width="8" paint-order="stroke" text-anchor="middle">VS</text>' % ink(c))
    return d


def photo_frame(size=200):
    d = Doc(size, size)
    r = size / 2.0 - 6
    d.add(circle(size / 2, size / 2 + 4, r, 'none', shade(PINK, 0.3), 12))
    d.add(circle(size / 2, size / 2, r, 'none', '#ffffff', 12))
    d.add(circle(size / 2, size / 2, r - 8, 'none', PINK, 5))
    return d


def level_badge():
    d = Doc(140, 140)
    d.add(path(star_path(70, 76, 66, 40, 8), shade(GOLD, 0.3)))
    d.add(path(star_path(70, 70, 66, 40, 8), d.lin(light(GOLD, 0.4), GOLD), '#ffffff', 5))
    return d


def top_bar():
    d = Doc(1080, 240)
    d.add(rect(0, 0, 1080, 220, d.lin('#ffd6e4', '#ffc2d6')))
    d.add(path('M0 200 Q270 250 540 210 T1080 200 V0 H0z', d.lin('#ffe6ef', '#ffcadb')))
    d.add(path('M0 204 Q270 254 540 214 T1080 204', 'none', '#ffffff', 6))
    for x in range(40, 1080, 120):
        d.add(path(heart_path(x, 40, 8), '#ffffff', extra=' opacity="0.5"'))
    return d


GLYPHS = {
    'settings': ''.join(rect(46, 14, 8, 20, '#ffffff', rx=3, extra=' transform="rotate(%d 50 50)"' % a)
                        for a in range(0, 360, 45)) + circle(50, 50, 26, '#ffffff') + circle(50, 50, 11, '#b79cf0'),
    'skin': path(smooth([(50, 18), (84, 36), (80, 74), (44, 84), (18, 60), (26, 28)]), '#ffffff') +
            circle(38, 40, 8, '#f9d6c4') + circle(58, 34, 8, '#e0a98a') + circle(66, 56, 8, '#a86b4e') +
            circle(44, 62, 8, '#6e4633'),
    'daily': rect(18, 24, 64, 58, '#ffffff', rx=10) + rect(18, 24, 64, 16, '#ff6f91', rx=6) +
             rect(30, 14, 8, 18, '#ffffff', rx=4) + rect(62, 14, 8, 18, '#ffffff', rx=4) +
             path(star_path(50, 62, 14, 6), '#ffc94a'),
    'profile': circle(50, 36, 18, '#ffffff') + path('M18 86 q32 -52 64 0z', '#ffffff'),
    'gift': rect(20, 44, 60, 40, '#ffffff', rx=6) + rect(16, 32, 68, 16, '#ffffff', rx=5) +
            rect(46, 32, 8, 52, '#ff6f91') + path('M50 32 q-22 -22 -26 -4 q4 8 26 4 q22 4 26 -4 q-4 -18 -26 4',
                                                  '#ffffff', '#ff6f91', 3),
    'privacy': path('M50 14 L80 26 V50 q0 24 -30 38 q-30 -14 -30 -38 V26z', '#ffffff') +
               path('M38 50 L48 60 L64 40', 'none', '#7fd8b4', 8),
    'rate': path(star_path(50, 52, 36, 15), '#ffffff'),
    'more': ''.join(rect(20 + (k % 2) * 34, 20 + (k // 2) * 34, 26, 26, '#ffffff', rx=7) for k in range(4)),
    'exit': path('M40 20 H24 V80 H40', 'none', '#ffffff', 10) + path('M44 50 H82 M68 34 L84 50 L68 66', 'none',
                                                                   '#ffffff', 10),
    'events': rect(18, 22, 64, 56, '#ffffff', rx=10) + path(heart_path(50, 52, 14), '#ff8fb1'),
}


def hand(tap):
    """The tutorial's pointing hand; the tap variant carries ripples at the fingertip."""
    d = Doc(220, 260)
    skin, line = '#ffe0cf', '#c97f6a'
    if tap:
        for r, op in ((40, 0.6), (62, 0.35)):
            d.add(circle(70, 40, r, 'none', '#ffffff', 8, extra=' opacity="%s"' % op))
    finger = smooth([(56, 36), (84, 36), (88, 120, 'c'), (56, 120, 'c')])
    palm = smooth([(44, 120), (150, 112), (176, 150), (168, 214), (120, 246), (64, 236), (36, 190), (30, 140)])
    for sh in (palm, finger):
        d.add(path(sh, line, line, 10))
    d.add(path(palm, skin) + path(finger, skin))
    for x in (92, 120, 146):
        d.add(path('M%s 124 q12 -8 24 2' % x, 'none', line, 5))
    d.add(rect(62, 44, 20, 16, '#fff3ea', rx=8))
    d.add(path('M60 220 q40 20 90 -10', 'none', '#ffffff', 5, extra=' opacity="0.6"'))
    return d


def bubble(w=520, h=170, c=LILAC):
    d = Doc(w, h)
    d.add(rect(6, 14, w - 12, h - 44, shade(c, 0.3), rx=40))
    d.add(rect(6, 6, w - 12, h - 44, d.lin(light(c, 0.3), c), rx=40, stroke='#ffffff', sw=6))
    d.add(path('M%s %s L%s %s L%s %s z' % (w / 2 - 26, h - 40, w / 2, h - 4, w / 2 + 26, h - 40), c, '#ffffff', 5))
    return d


def price_tag():
    d = Doc(240, 90)
    d.add(rect(4, 8, 232, 78, shade(GOLD, 0.3), rx=39))
    d.add(rect(4, 4, 232, 76, d.lin('#fff1b8', GOLD), rx=38, stroke='#ffffff', sw=5))
    return d


def lock_veil():
    d = Doc(440, 300)
    d.add(rect(0, 0, 440, 292, '#5a3e6e', rx=28, extra=' opacity="0.82"'))
    return d


def confetti_panel():
    """The congratulation card's header: a trophy dress between bursts of confetti."""
    d = Doc(600, 360)
    rnd = random.Random(7)
    for _ in range(40):
        x, y = rnd.uniform(0, 600), rnd.uniform(0, 360)
        c = rnd.choice([PINK, GOLD, MINT, SKY, LILAC])
        d.add(rect(x, y, 14, 24, c, rx=4, extra=' transform="rotate(%d %s %s)"' % (rnd.uniform(0, 180), fmt(x), fmt(y))))
    d.add(circle(300, 190, 130, '#fff6c8', '#ffffff', 8))
    hanger_dress(d, 260, 170, 0.8, PINK)
    hanger_dress(d, 340, 170, 0.8, LILAC)
    return d


def pictures():
    yield 'front/title', title().text()
    yield 'front/bg_lists', pattern_bg('#ffe3ee', '#e9dcff', 0, 3).text()
    yield 'front/bg_multi', pattern_bg('#e7dcff', '#d6ecff', 1, 5).text()
    yield 'front/bg_chooser', pattern_bg('#dff5ec', '#ffe9f1', 2, 8).text()
    ev = events()
    for i, e in enumerate(ev['freeMode']):
        yield 'events/free/%d' % (i + 1), event_picture(e, i, False).text()
    for i, e in enumerate(ev['competition']):
        yield 'events/multi/%d' % (i + 1), event_picture(e, i + 20, True).text()
    yield 'front/mode_free', mode_button('free').text()
    yield 'front/mode_multi', mode_button('multi').text()
    yield 'front/photo_frame', photo_frame().text()
    yield 'front/level_badge', level_badge().text()
    yield 'front/top_bar', top_bar().text()
    for name, c in (('settings', LILAC), ('skin', PEACH), ('daily', MINT), ('profile', SKY), ('gift', PINK),
                    ('privacy', MINT), ('rate', GOLD), ('more', SKY), ('exit', '#ff6f91'), ('events', PINK)):
        yield 'front/icon_' + name, ui.round_btn(c, GLYPHS[name]).text()
    yield 'front/hand', hand(False).text()
    yield 'front/hand_tap', hand(True).text()
    yield 'front/bubble', bubble().text()
    yield 'front/price_tag', price_tag().text()
    yield 'front/lock_veil', lock_veil().text()
    yield 'front/congrats', confetti_panel().text()
