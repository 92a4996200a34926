"""The lookbook: its buttons' glyphs, the thumbnail frame and the book on the hubs."""

from svg import Doc, rect, path, circle, light, shade
from families.ui import round_btn, LILAC, MINT, PINK, GOLD, SKY

GLYPHS = {
    # A curved arrow back, and its mirror forward.
    'undo': path('M40 30 L20 48 L40 66', 'none', '#ffffff', 11) +
            path('M22 48 H58 A20 20 0 0 1 58 88 H44', 'none', '#ffffff', 11),
    'redo': path('M60 30 L80 48 L60 66', 'none', '#ffffff', 11) +
            path('M78 48 H42 A20 20 0 0 0 42 88 H56', 'none', '#ffffff', 11),
    # A sparkle and a small one.
    'surprise': path('M46 14 L54 40 L80 48 L54 56 L46 82 L38 56 L12 48 L38 40z', '#ffffff') +
                path('M76 12 L79 21 L88 24 L79 27 L76 36 L73 27 L64 24 L73 21z', '#ffffff'),
    # A heart on a page.
    'save_look': rect(22, 14, 56, 72, 'none', rx=8, stroke='#ffffff', sw=8) +
                 path('M50 66 C30 52 32 36 42 36 C47 36 50 40 50 43 C50 40 53 36 58 36 C68 36 70 52 50 66z',
                      '#ffffff'),
    # A picture with an arrow out of it.
    'export': rect(16, 30, 52, 52, 'none', rx=8, stroke='#ffffff', sw=8) +
              path('M46 52 L78 20 M58 18 H80 V40', 'none', '#ffffff', 9),
    # An open book.
    'lookbook': path('M14 26 C28 20 40 22 50 30 C60 22 72 20 86 26 V78 C72 72 60 74 50 82 C40 74 28 72 14 78z',
                     'none', '#ffffff', 8) + path('M50 30 V80', 'none', '#ffffff', 6),
    'delete': path('M28 34 H72 L66 84 H34z', 'none', '#ffffff', 8) + path('M22 30 H78 M42 22 H58', 'none', '#ffffff', 8),
    'code': path('M36 30 L16 50 L36 70 M64 30 L84 50 L64 70', 'none', '#ffffff', 10) +
            path('M56 22 L44 78', 'none', '#ffffff', 8),
}

COLOURS = {'undo': LILAC, 'redo': LILAC, 'surprise': GOLD, 'save_look': LILAC, 'export': SKY,
           'lookbook': LILAC, 'delete': '#ff6f91', 'code': MINT}


def frame(w=230, h=400):
    d = Doc(w, h)
    d.add(rect(6, 12, w - 12, h - 16, '#e8cedb', rx=30))
    d.add(rect(6, 6, w - 12, h - 16, d.lin('#fffafc', '#fdeef5'), rx=30, stroke='#ffd0e2', sw=6))
    return d


def pictures():
    for name, glyph in GLYPHS.items():
        yield 'ui/' + name, round_btn(COLOURS[name], glyph).text()
    yield 'ui/look_frame', frame().text()
