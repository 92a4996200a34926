"""Body in six skin tones, the four hand layers, the fallback garments, the model's own hair
and the faint base layers of the face."""

import rig
from rig import CX, EYE_Y, EYE_DX, BROW_Y, LIPS_Y, CHEEK_Y, CHEEK_DX, EAR_Y, EAR_DX, NOSE_Y
from svg import (smooth, path, ellipse, circle, toned, shade, ink, mix, light, mirror_x, group)

SKINS = ['#fbe0cf', '#f3c9a8', '#e6b189', '#cf9266', '#a86c47', '#744632']
SKIN_NAMES = ['Porcelain', 'Peach', 'Honey', 'Caramel', 'Cocoa', 'Espresso']
LINE_W = 5


def skin_line(c):
    return shade(c, 0.42)


def eye_almond(side):
    x = CX + side * EYE_DX
    # the outer corner lifts a little: a friendly, slightly upturned eye
    o = side
    return smooth([(x - o * 14, EYE_Y + 2, 'c'), (x - o * 5, EYE_Y - 9), (x + o * 7, EYE_Y - 9.5),
                   (x + o * 15, EYE_Y - 1, 'c'), (x + o * 6, EYE_Y + 7), (x - o * 6, EYE_Y + 7)])


def eye_lid(side):
    x = CX + side * EYE_DX
    o = side
    return smooth([(x - o * 15, EYE_Y + 3), (x - o * 5, EYE_Y - 10), (x + o * 8, EYE_Y - 10.5), (x + o * 17, EYE_Y - 2)],
                  closed=False)


def lips_shape():
    y = LIPS_Y
    # corners turned up: a soft smile
    upper = smooth([(CX - 18, y - 3, 'c'), (CX - 8, y - 7), (CX, y - 4), (CX + 8, y - 7), (CX + 18, y - 3, 'c'),
                    (CX + 8, y + 1), (CX, y + 2), (CX - 8, y + 1)])
    lower = smooth([(CX - 18, y - 3, 'c'), (CX - 8, y + 1), (CX, y + 2), (CX + 8, y + 1), (CX + 18, y - 3, 'c'),
                    (CX + 9, y + 9), (CX, y + 11), (CX - 9, y + 9)])
    return upper, lower


def body(doc, tone):
    c = SKINS[tone]
    line = skin_line(c)
    shapes = [rig.leg_path(1), rig.leg_path(-1), rig.foot_path(1), rig.foot_path(-1),
              rig.torso_path(), rig.neck_path()]
    out = [toned(doc, shapes, c, line, LINE_W, off=(8, 2))]
    # knees, navel and collarbones: a few soft lines carry the form
    sh = shade(c, 0.2)
    for s in (1, -1):
        kx = CX + s * rig.leg_center(rig.KNEE_Y)
        out.append(path(smooth([(kx - 8, rig.KNEE_Y), (kx, rig.KNEE_Y + 6), (kx + 8, rig.KNEE_Y)], closed=False),
                        'none', sh, 2.5))
        out.append(path(smooth([(CX + s * 10, 284), (CX + s * 34, 290), (CX + s * 58, 286)], closed=False),
                        'none', sh, 2.5))
    out.append(path(smooth([(CX - 30, 360), (CX - 16, 378), (CX, 376)], closed=False), 'none', sh, 2.5))
    out.append(path(smooth([(CX + 30, 360), (CX + 16, 378), (CX, 376)], closed=False), 'none', sh, 2.5))
    out.append(ellipse(CX, 500, 2.5, 4, sh))
    out.append(base_layer(doc))
    # ears behind the head
    for s in (1, -1):
        ex = CX + s * EAR_DX
        ear = smooth([(ex - s * 4, EAR_Y - 16), (ex + s * 8, EAR_Y - 12), (ex + s * 9, EAR_Y + 6),
                      (ex - s * 2, EAR_Y + 20)])
        out.append(toned(doc, [ear], c, line, 4, off=(3, 1)))
    out.append(toned(doc, [rig.head_path()], c, line, LINE_W, off=(7, 2)))
    out.append(face_features(doc, c))
    doc.add(''.join(out))


BASE_COLOUR = '#e4dee9'


def base_layer(doc):
    """A plain strapless bodysuit under every garment: whatever is taken off, the model is never bare.
    Its top stays under the lowest neckline and its sides inside every garment's side line."""
    th = rig.torso_half
    half = [(CX, 368), (CX + 40, 360), (CX + th(360), 358, 'c')]
    half += [(CX + th(y), y) for y in (380, 408, rig.WAIST_Y, 500, rig.HIP_Y)]
    half += [(CX + th(582), 582, 'c'), (CX + 44, 606), (CX + 16, 630, 'c'), (CX, 632)]
    shape = smooth(mirror_half_pts(half))
    c = BASE_COLOUR
    out = toned(doc, [shape], c, shade(c, 0.38), 4, off=(6, 2))
    hem = smooth([(CX - th(360) + 2, 366), (CX - 40, 368), (CX, 376), (CX + 40, 368), (CX + th(360) - 2, 366)],
                 closed=False)
    return out + path(hem, 'none', shade(c, 0.12), 2.5)


def head_only(doc, tone, face=True):
    """Head, neck and shoulders with the default face: under hair and make-up icons."""
    c = SKINS[tone]
    line = skin_line(c)
    doc.add(toned(doc, [rig.torso_path(bottom=420), rig.neck_path()], c, line, LINE_W, off=(8, 2)))
    for s in (1, -1):
        ex = CX + s * EAR_DX
        ear = smooth([(ex - s * 4, EAR_Y - 16), (ex + s * 8, EAR_Y - 12), (ex + s * 9, EAR_Y + 6),
                      (ex - s * 2, EAR_Y + 20)])
        doc.add(toned(doc, [ear], c, line, 4, off=(3, 1)))
    doc.add(toned(doc, [rig.head_path()], c, line, LINE_W, off=(7, 2)))
    doc.add(face_features(doc, c))
    if face:
        lens(doc, '#7b4f32')
        lashes(doc, opacity=0.8)
        brows(doc, '#6b4634', opacity=0.6)
        default_lips(doc)


def face_features(doc, c):
    sh = shade(c, 0.25)
    out = []
    for s in (1, -1):
        out.append(path(eye_almond(s), '#ffffff'))
        out.append(path(eye_lid(s), 'none', '#3a2430', 3.2))
        # a soft crease over the lid
        x = CX + s * EYE_DX
        out.append(path(smooth([(x - 11, EYE_Y - 13), (x + 1, EYE_Y - 17), (x + 12, EYE_Y - 12)], closed=False),
                        'none', sh, 1.6))
    # nose: one gentle line and two nostril ticks
    out.append(path(smooth([(CX + 3, NOSE_Y - 22), (CX + 6, NOSE_Y - 4), (CX + 2, NOSE_Y + 2)], closed=False),
                    'none', sh, 2.2))
    out.append(path('M%s %s q4 3 8 0' % (CX - 8, NOSE_Y + 3), 'none', sh, 2))
    out.append(path('M%s %s q4 3 8 0' % (CX + 1, NOSE_Y + 3), 'none', sh, 2))
    return ''.join(out)


def arm(doc, tone, side, with_hand=True):
    c = SKINS[tone]
    line = skin_line(c)
    shapes = [smooth(rig.arm_outline(side))]
    if with_hand:
        shapes.append(rig.hand_shape(side))
    inner = [path(smooth([(rig.ELBOW[0] + 4, rig.ELBOW[1] - 4), (rig.ELBOW[0] + 10, rig.ELBOW[1] + 2)],
                         closed=False) if side < 0 else
                  smooth(mirror_x([(rig.ELBOW[0] + 4, rig.ELBOW[1] - 4), (rig.ELBOW[0] + 10, rig.ELBOW[1] + 2)]),
                         closed=False), 'none', shade(c, 0.22), 2)]
    doc.add(toned(doc, shapes, c, line, LINE_W, off=(6, 2), inner=inner))
    shoulder_patch(doc, c, side)
    if with_hand:
        hand_lines(doc, c, side)


def shoulder_patch(doc, c, side):
    """Paints the body's own skin over the top of the arm inside the torso, so the arm grows out
    of the shoulder without a seam (the arm layers lie above the body)."""
    torso = rig.torso_path()
    x0 = CX - 104 if side < 0 else CX + 58
    region = doc.clip('M%s 268h46v%sh-46z' % (x0, 60))
    inside = doc.clip(torso)
    g = (path(torso, shade(c)) + '<g transform="translate(-8 -2)">%s</g>' % path(torso, c))
    doc.add('<g clip-path="url(#%s)"><g clip-path="url(#%s)">%s</g></g>' % (region, inside, g))


def hand_lines(doc, c, side):
    x, y = rig.WRIST
    sh = shade(c, 0.25)
    lines = [smooth([(x - 6, y + 48), (x - 7, y + 70), (x - 5, y + 86)], closed=False),
             smooth([(x + 1, y + 52), (x + 1, y + 74), (x + 2, y + 90)], closed=False),
             smooth([(x + 8, y + 44), (x + 12, y + 50)], closed=False)]
    for d in lines:
        pts = d
        if side > 0:
            doc.add('<g transform="matrix(-1 0 0 1 720 0)">%s</g>' % path(pts, 'none', sh, 2))
        else:
            doc.add(path(pts, 'none', sh, 2))


# Where the front layers take the arm over: just below the elbow, under the end of every sleeve.
FRONT_TOP = rig.ELBOW[1] + 6
FRONT_FADE = 12


def front_hand(doc, tone, side):
    """The forearm and hand, drawn over skirts and gowns: the whole arm's own strokes below the
    elbow, fading in over the back layer's identical pixels. A hard cut would leave a dark seam
    where the texture is filtered against transparent black."""
    n = len(doc.body)
    arm(doc, tone, side)
    strokes = ''.join(doc.body[n:])
    del doc.body[n:]
    gid, mid = doc.uid('g'), doc.uid('m')
    doc.defn('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%s" x2="0" y2="%s">'
             '<stop offset="0" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#fff"/>'
             '</linearGradient>' % (gid, FRONT_TOP, FRONT_TOP + FRONT_FADE))
    doc.defn('<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="%s" height="%s">'
             '<rect width="%s" height="%s" fill="url(#%s)"/></mask>' % (mid, rig.W, rig.H, rig.W, rig.H, gid))
    doc.add('<g mask="url(#%s)">%s</g>' % (mid, strokes))


# ---- fallback garments ------------------------------------------------------------------
def default_blouse(doc):
    c = '#fdf3f6'
    top, bottom = 318, 468
    half = [(CX, 332)]
    for y in (318, 340, 372, 408, 455, 468):
        half.append((CX + rig.torso_half(y) + 3, y))
    half.append((CX, bottom + 4))
    shape = smooth(mirror_half_pts(half))
    lace = ''.join(circle(CX + dx, 470, 4.2, '#ffffff', '#e3c3cf', 1.5) for dx in range(-54, 58, 9))
    doc.add(toned(doc, [shape], c, '#d7b5c2', 4, off=(7, 2),
                  inner=[path(smooth([(CX - 30, 340), (CX, 356), (CX + 30, 340)], closed=False), 'none', '#efd5de', 2)]))
    doc.add(lace)
    for s in (1, -1):
        doc.add(path('M%s 320 L%s 268' % (CX + s * 58, CX + s * 54), 'none', '#d7b5c2', 7))
        doc.add(path('M%s 320 L%s 268' % (CX + s * 58, CX + s * 54), 'none', c, 3))
    doc.add(path('M%s 346 l-6 -6 l6 2 l6 -2 z' % CX, '#f4a8c0', '#d98aa4', 1.5))


def mirror_half_pts(half):
    from svg import mirror_half
    return mirror_half(half)


def default_dress(doc):
    c = '#fdf3f6'
    half = [(CX, 452), (CX + rig.torso_half(452) + 3, 452), (CX + rig.torso_half(500) + 3, 500),
            (CX + rig.torso_half(548) + 4, 548), (CX + 92, 640), (CX + 12, 640), (CX + 3, 612), (CX, 612)]
    shape = smooth(mirror_half_pts(half))
    doc.add(toned(doc, [shape], c, '#d7b5c2', 4, off=(7, 2)))
    doc.add(path('M%s 462 L%s 462' % (CX - 55, CX + 55), 'none', '#efc9d6', 5))
    doc.add(path('M%s 462 l-7 -6 l0 12 z M%s 462 l7 -6 l0 12 z' % (CX, CX), '#f4a8c0', '#d98aa4', 1.5))


# ---- hair ---------------------------------------------------------------------------------
def old_hair(doc):
    """The model's own hair: soft brown waves to the shoulders with a side parting."""
    import families.hair as hair
    hair.draw_style(doc, 'waves', '#7a4a33')


# ---- faint face base layers ------------------------------------------------------------------
def default_eye(doc):
    for s in (1, -1):
        x = CX + s * EYE_DX
        doc.add(path(smooth([(x - 15, EYE_Y), (x - 4, EYE_Y - 12), (x + 9, EYE_Y - 11), (x + 16, EYE_Y - 1),
                              (x + 6, EYE_Y - 7), (x - 5, EYE_Y - 7)]), '#c99a9a', extra=' opacity="0.35"'))


def default_lips(doc):
    up, lo = lips_shape()
    doc.add(path(up, '#d98e8e', '#b26a6e', 1.5))
    doc.add(path(lo, '#e6a1a0', '#b26a6e', 1.5))
    doc.add(ellipse(CX + 4, LIPS_Y + 6, 5, 2, '#ffffff', extra=' opacity="0.5"'))


def lens(doc, iris, ring=None, sparkle=False):
    ring = ring or shade(iris, 0.45)
    for s in (1, -1):
        x = CX + s * EYE_DX
        cid = doc.clip(eye_almond(s))
        g = [circle(x + 1, EYE_Y - 1, 9, iris, ring, 1.6), circle(x + 1, EYE_Y + 2, 6.5, light(iris, 0.3),
             extra=' opacity="0.55"'), circle(x + 1, EYE_Y - 1, 4, '#1d1420'),
             circle(x - 2.5, EYE_Y - 4.5, 2.6, '#ffffff'), circle(x + 4.5, EYE_Y + 2.5, 1.2, '#ffffff')]
        if sparkle:
            g.append(circle(x + 4, EYE_Y - 4, 1.2, '#ffffff'))
        doc.add('<g clip-path="url(#%s)">%s</g>' % (cid, ''.join(g)))
        doc.add(path(eye_lid(s), 'none', '#3a2430', 3.2))


def brows(doc, colour, width=4.5, opacity=1.0, arch=0.0):
    for s in (1, -1):
        x = CX + s * EYE_DX
        pts = [(x - s * 13, BROW_Y + 4, 'c'), (x + s * 0, BROW_Y - 3 - arch), (x + s * 16, BROW_Y + 1, 'c'),
               (x + s * 1, BROW_Y + 1 - arch * 0.6)]
        doc.add(path(smooth(pts), colour, colour, width * 0.5, extra=' opacity="%s"' % opacity))


def lashes(doc, colour='#2a1a24', opacity=1.0, long=0.0):
    for s in (1, -1):
        x = CX + s * EYE_DX
        d = path(eye_lid(s), 'none', colour, 3.6)
        flicks = ''.join(path('M%s %s l%s %s' % (x + s * dx, EYE_Y - 6 - (dx + 12) * 0.1, s * (4 + long * 0.5),
                                                  -(5 + long)), 'none', colour, 2)
                         for dx in (4, 9, 13))
        doc.add('<g opacity="%s">%s%s</g>' % (opacity, d, flicks))


def blush_base(doc):
    for s in (1, -1):
        doc.add(ellipse(CX + s * CHEEK_DX, CHEEK_Y, 15, 8, '#f0a3a3', extra=' opacity="0.22"'))


def pictures():
    for t in range(6):
        d = rig.new_layer()
        body(d, t)
        yield 'body/%d' % (t + 1), d.text()
        for pth, side, whole in (('hands/ch%d', -1, True), ('handleft/ch%d', 1, True),
                                 ('frontRight/%d', -1, False), ('frontLeft/%d', 1, False)):
            d = rig.new_layer()
            if whole:
                arm(d, t, side)
            else:
                front_hand(d, t, side)
            yield pth % (t + 1), d.text()
    for name, fn in (('DefaultDress', default_dress), ('DefaultBlouse', default_blouse),
                     ('OldHair', old_hair), ('DefaultEye', default_eye), ('DefaultLips', default_lips),
                     ('BlushBase', blush_base)):
        d = rig.new_layer()
        fn(d)
        yield 'figure/' + name, d.text()
    d = rig.new_layer()
    lens(d, '#7b4f32')
    yield 'figure/LensDefault', d.text()
    d = rig.new_layer()
    brows(d, '#6b4634', opacity=0.45)
    yield 'figure/eyebrowBase', d.text()
    d = rig.new_layer()
    lashes(d, opacity=0.6)
    yield 'figure/eyelashBase', d.text()
