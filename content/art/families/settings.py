"""The player's settings panel: its gear button, slider knob, switches, choice chips, and the
game's desktop icon."""

from svg import Doc, rect, circle, ellipse, path, shade, light
from families import ui, front, logo

PINK, LILAC, MINT = '#ff8fb1', '#b79cf0', '#7fd8b4'


def switch(on):
    d = Doc(180, 100)
    c = MINT if on else '#e7dbe3'
    d.add(rect(6, 12, 168, 80, shade(c, 0.25), rx=40))
    d.add(rect(6, 8, 168, 80, d.lin(light(c, 0.25), c), rx=40, stroke='#ffffff', sw=5))
    x = 132 if on else 48
    d.add(circle(x, 52, 34, shade('#ffffff', 0.12)))
    d.add(circle(x, 48, 34, d.lin('#ffffff', '#fbeff5'), '#ffffff', 3))
    if on:
        d.add(path('M%d 48 L%d 58 L%d 38' % (x - 14, x - 4, x + 14), 'none', MINT, 8))
    return d


def chip(on):
    d = Doc(240, 110)
    c = PINK if on else '#f6e9f0'
    d.add(rect(4, 10, 232, 96, shade(c, 0.22), rx=34))
    d.add(rect(4, 4, 232, 96, d.lin(light(c, 0.3), c), rx=34, stroke='#ffffff', sw=5))
    return d


def knob():
    d = Doc(110, 110)
    d.add(circle(55, 60, 46, shade(PINK, 0.3)))
    d.add(circle(55, 55, 46, d.lin('#ffffff', '#ffe3ee'), PINK, 8))
    d.add(circle(55, 55, 14, PINK))
    return d


def row():
    d = Doc(760, 150)
    d.add(rect(4, 4, 752, 142, '#fff0f6', rx=40, stroke='#ffe1ec', sw=4))
    return d


def app_icon(size=512):
    d = Doc(size, size)
    d.add(rect(16, 24, size - 32, size - 32, shade(PINK, 0.28), rx=110))
    d.add(rect(16, 16, size - 32, size - 32, d.lin('#ffe3ee', '#ffb3cb'), rx=110, stroke='#ffffff', sw=12))
    d.add(ellipse(size / 2, size * 0.3, size * 0.34, size * 0.12, '#ffffff', extra=' opacity="0.35"'))
    fig = logo.figure().text()
    body = fig[fig.index('>') + 1:fig.rindex('</svg>')]
    s = size * 0.82 / 500.0
    d.add('<g transform="translate(%d %d) scale(%.4f)">%s</g>' % (size / 2 - 200 * s, size * 0.08, s, body))
    return d


def pictures():
    yield 'settings/gear', ui.round_btn(LILAC, front.GLYPHS['settings']).text()
    yield 'settings/switch_on', switch(True).text()
    yield 'settings/switch_off', switch(False).text()
    yield 'settings/chip', chip(False).text()
    yield 'settings/chip_on', chip(True).text()
    yield 'settings/knob', knob().text()
    yield 'settings/row', row().text()
    yield 'app/icon', app_icon().text()
