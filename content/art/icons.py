"""Item icons: the item drawn small on a soft card (200 x 200)."""

from svg import Doc, rect, fmt, light, mix

CARDS = ['#fde7ef', '#e9f0ff', '#eefbf1', '#fff4e0', '#f3ecff', '#e6fbfb']


def card(doc, tint, size=200):
    g = doc.lin(light(tint, 0.55), tint)
    doc.add(rect(6, 6, size - 12, size - 12, g, rx=34, stroke='#ffffff', sw=6))
    doc.add(rect(6, 6, size - 12, size - 12, 'none', rx=34, stroke=mix(tint, '#b08aa0', 0.35), sw=2,
                 extra=' opacity="0.6"'))


def icon(draw, crop, tint='#fde7ef', size=200, pad=18):
    """draw(doc) paints the item on rig coordinates; crop = (x, y, w, h) on the rig."""
    doc = Doc(size, size)
    card(doc, tint, size)
    n = len(doc.body)
    draw(doc)
    inner = doc.body[n:]
    del doc.body[n:]
    x, y, w, h = crop
    s = min((size - 2 * pad) / float(w), (size - 2 * pad) / float(h))
    tx = size / 2.0 - (x + w / 2.0) * s
    ty = size / 2.0 - (y + h / 2.0) * s
    cid = doc.clip('M40 9h%sa31 31 0 0 1 31 31v%sa31 31 0 0 1 -31 31h-%sa31 31 0 0 1 -31 -31v-%sa31 31 0 0 1 31 -31z' % (
                       size - 80, size - 80, size - 80, size - 80))
    doc.add('<g clip-path="url(#%s)"><g transform="translate(%s %s) scale(%s)">%s</g></g>' % (
        cid, fmt(tx), fmt(ty), '%.4f' % s, ''.join(inner)))
    return doc.text()
