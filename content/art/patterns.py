"""Fabric patterns: SVG <pattern> fills laid over a garment inside its clip."""

from svg import circle, path, rect, star_path, heart_path, light, shade, fmt


def pattern(doc, kind, c, c2, box=(0, 0, 720, 1440)):
    if not kind:
        return None
    pid = doc.uid('p')
    if kind == 'dots':
        tile, body = 34, circle(9, 9, 6, c2) + circle(26, 26, 6, c2)
    elif kind == 'smalldots':
        tile, body = 18, circle(5, 5, 2.6, c2) + circle(14, 14, 2.6, c2)
    elif kind == 'stripes':
        tile, body = 36, rect(0, 0, 14, 36, c2)
    elif kind == 'hstripes':
        tile, body = 40, rect(0, 0, 40, 13, c2)
    elif kind == 'check':
        tile, body = 44, rect(0, 0, 22, 44, c2, extra=' opacity="0.55"') + rect(0, 0, 44, 22, c2, extra=' opacity="0.55"')
    elif kind == 'floral':
        tile = 70
        petals = ''.join(circle(20 + 8 * dx, 20 + 8 * dy, 7, c2) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        body = (petals + circle(20, 20, 5, '#ffe27a') +
                ''.join(circle(55 + 5 * dx, 52 + 5 * dy, 4.5, light(c2, 0.35)) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))) +
                circle(55, 52, 3, '#ffffff') +
                path('M44 24 q8 -8 14 0 q-8 6 -14 0z', '#8fd19e'))
    elif kind == 'sparkle':
        tile = 60
        body = (path(star_path(15, 15, 7, 2.2, 4), c2) + path(star_path(45, 42, 5, 1.6, 4), c2) +
                circle(40, 12, 1.8, '#ffffff') + circle(12, 48, 1.6, '#ffffff'))
    elif kind == 'hearts':
        tile = 48
        body = path(heart_path(14, 14, 6), c2) + path(heart_path(38, 38, 5), c2)
    elif kind == 'stars':
        tile = 56
        body = path(star_path(14, 14, 8, 3.4), c2) + path(star_path(42, 42, 6, 2.5), c2)
    elif kind == 'lace':
        tile = 30
        body = circle(15, 15, 9, 'none', c2, 2) + circle(0, 0, 5, 'none', c2, 1.5) + circle(30, 30, 5, 'none', c2, 1.5)
    else:
        raise ValueError(kind)
    doc.defn('<pattern id="%s" width="%d" height="%d" patternUnits="userSpaceOnUse">%s</pattern>' % (pid, tile, tile, body))
    x, y, w, h = box
    return rect(x, y, w, h, 'url(#%s)' % pid, extra=' opacity="0.85"')
