"""The studio logo for the splash: a little figure and the word, and the five letters alone."""

from svg import Doc, path, circle, ellipse, rect, smooth, shade, light, ink, star_path, fmt

WORD = 'PIXIE'  # Pixie Studio
COLS = ['#ff8fb1', '#ffb35c', '#ffd34a', '#7fd8b4', '#7cc4f5']


def letter_svg(ch, c, size=220):
    d = Doc(size, size)
    style = ('font-family="Quicksand" font-weight="bold" font-size="%d" text-anchor="middle"' % int(size * 0.86))
    y = size * 0.8
    d.add('<text x="%s" y="%s" %s fill="%s" stroke="%s" stroke-width="%d" stroke-linejoin="round">%s</text>' % (
        fmt(size / 2), fmt(y + 6), style, shade(c, 0.35), shade(c, 0.35), 16, ch))
    d.add('<text x="%s" y="%s" %s fill="#ffffff" stroke="#ffffff" stroke-width="22" stroke-linejoin="round">%s</text>'
          % (fmt(size / 2), fmt(y), style, ch))
    d.add('<text x="%s" y="%s" %s fill="%s">%s</text>' % (fmt(size / 2), fmt(y), style, c, ch))
    return d


def word():
    d = Doc(1000, 260)
    for i, ch in enumerate(WORD):
        inner = letter_svg(ch, COLS[i]).text()
        body = inner[inner.index('>') + 1:inner.rindex('</svg>')]
        d.add('<g transform="translate(%d %d)">%s</g>' % (20 + i * 190, 20 if i % 2 else 0, body))
    return d


def figure():
    """A fairy in a bell-shaped dress holding a star wand."""
    d = Doc(400, 500)
    skin, dress, hair = '#f9d6c4', '#ff8fb1', '#7a4a33'
    d.add(ellipse(200, 470, 120, 16, '#000000', extra=' opacity="0.1"'))
    for s in (-1, 1):  # wings
        d.add(path(smooth([(200, 230), (200 + s * 150, 130), (200 + s * 170, 230), (200 + s * 120, 300)]),
                   '#d9f1ff', '#7cc4f5', 5, extra=' opacity="0.9"'))
    d.add(path(smooth([(200, 250), (260, 260), (300, 440, 'c'), (100, 440, 'c'), (140, 260)]), dress, ink(dress), 6))
    d.add(path('M120 430 q80 30 160 0', 'none', light(dress, 0.5), 8))
    d.add(path('M120 300 L70 230', 'none', ink(skin), 16) + path('M120 300 L70 230', 'none', skin, 10))
    d.add(path('M66 232 L40 120', 'none', '#c9861a', 6))
    d.add(path(star_path(40, 110, 34, 15), '#ffd34a', '#c9861a', 4))
    d.add(path('M280 300 L320 360', 'none', ink(skin), 16) + path('M280 300 L320 360', 'none', skin, 10))
    d.add(circle(200, 180, 70, hair, ink(hair), 5))
    d.add(circle(200, 196, 54, skin, ink(skin), 5))
    d.add(path('M146 180 q54 -60 108 0 q-20 -50 -54 -50 q-34 0 -54 50z', hair))
    for s in (-1, 1):
        d.add(path('M%s 200 q8 -8 16 0' % (200 + s * 22 - 8), 'none', '#3a2430', 5))
        d.add(ellipse(200 + s * 34, 216, 10, 6, '#ff9fb2', extra=' opacity="0.6"'))
    d.add(path('M188 226 q12 12 24 0', 'none', '#c2185b', 5))
    d.add(circle(200, 110, 14, '#ffd34a', '#c9861a', 4))
    return d


def pictures():
    yield 'logo/figure', figure().text()
    yield 'logo/word', word().text()
    for i, ch in enumerate(WORD):
        yield 'logo/letter%d' % (i + 1), letter_svg(ch, COLS[i]).text()
