"""Icons of the sample cross-promotion catalogue: three invented games of the studio, each a
flat pastel tile with one big, readable motif. scripts/promo-catalogue serves them beside the
descriptor; the game also ships them as the fixed promotional images of its loading screens and
its more-games panel ("promo/<id>")."""

from svg import Doc, path, circle, ellipse, rect, smooth, shade, light, ink, star_path, heart_path

SIZE = 512


def tile(d, top, bottom):
    bg = d.lin(top, bottom)
    d.add(rect(8, 8, SIZE - 16, SIZE - 16, bg, rx=110, stroke=shade(bottom, 0.25), sw=10))
    d.add(path('M70 110 q40 -46 110 -52', 'none', '#ffffff', 18, extra=' opacity="0.55"'))


def cupcake():
    d = Doc(SIZE, SIZE)
    tile(d, '#ffe3ee', '#ffb8d2')
    cup, cream = '#8fd3f4', '#fff4f8'
    d.add(path('M140 290 L372 290 L340 440 L172 440 Z', cup, ink(cup), 8))
    for x in (190, 236, 282, 328):
        d.add(path('M%d 300 L%d 430' % (x, x - 6 if x < 256 else x + 6), 'none', light(cup, 0.45), 8))
    d.add(path(smooth([(120, 296), (150, 210), (210, 196), (256, 130), (302, 196), (362, 210), (392, 296)]),
               cream, '#e89ab8', 8))
    d.add(path('M170 250 q86 40 172 0', 'none', '#ffd1e2', 12))
    d.add(circle(256, 118, 30, '#ff6f91', ink('#ff6f91'), 7))
    d.add(path('M256 90 q14 -30 40 -36', 'none', '#5fa86b', 8))
    for x, y, c in ((200, 236, '#ffd34a'), (300, 226, '#7fd8b4'), (250, 256, '#7cc4f5')):
        d.add(rect(x - 12, y - 5, 24, 10, c, rx=5))
    return d


def teapot():
    d = Doc(SIZE, SIZE)
    tile(d, '#e2fbef', '#a8e6cf')
    pot = '#fff6e6'
    d.add(ellipse(256, 440, 150, 18, '#000000', extra=' opacity="0.08"'))
    d.add(path('M372 290 q80 -40 74 -120 q-4 -12 -16 -4 q-10 70 -70 92', pot, ink('#e8b56a'), 8))
    d.add(path('M150 250 q-70 -10 -64 70 q8 70 84 60', 'none', ink('#e8b56a'), 16))
    d.add(path(smooth([(140, 240), (256, 196), (372, 240), (380, 380), (256, 436), (132, 380)]),
               pot, ink('#e8b56a'), 8))
    d.add(path('M196 206 q60 -40 120 0 z', '#ff8fb1', ink('#ff8fb1'), 7))
    d.add(circle(256, 172, 18, '#ff8fb1', ink('#ff8fb1'), 6))
    d.add(path(heart_path(256, 318, 56), '#ff8fb1', ink('#ff8fb1'), 6))
    d.add(path('M160 360 q96 44 192 0', 'none', '#ffd34a', 10))
    return d


def pony():
    d = Doc(SIZE, SIZE)
    tile(d, '#efe6ff', '#c9b6f5')
    coat, mane = '#ffffff', '#ff9ccf'
    d.add(path(smooth([(180, 440), (170, 330), (200, 230), (290, 170), (360, 196), (388, 262),
                       (350, 300), (300, 292), (290, 360), (320, 440)]), coat, '#9a86c9', 8))
    d.add(path(smooth([(286, 170), (220, 150), (170, 210), (150, 300), (176, 380), (200, 300),
                       (226, 240), (262, 214)]), mane, ink(mane), 7))
    d.add(path('M300 176 L326 96 L338 182 Z', '#ffd34a', ink('#ffd34a'), 6))
    d.add(circle(334, 232, 11, '#4a3a5a'))
    d.add(circle(338, 228, 4, '#ffffff'))
    d.add(ellipse(366, 272, 10, 7, '#ffc2d6'))
    d.add(path(star_path(128, 132, 44, 20), '#ffd34a', ink('#ffd34a'), 6))
    d.add(path(star_path(404, 400, 30, 14), '#ffffff', '#b9a3ea', 5))
    return d


GAMES = [
    # (store id, title, icon)
    ('com.pixiestudio.cupcake', 'Cupcake Atelier', cupcake),
    ('com.pixiestudio.teaparty', 'Garden Tea Party', teapot),
    ('com.pixiestudio.ponysalon', 'Star Pony Salon', pony),
]


def pictures():
    for gid, _title, draw in GAMES:
        yield 'promo/' + gid, draw().text()
