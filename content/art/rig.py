"""The figure rig: one 720 x 1440 canvas shared by the body and every layer.
All garment and accessory families fit themselves to these measures."""

from svg import Doc, smooth, mirror_half, mirror_x

W, H = 720, 1440
CX = 360.0

# face
HEAD_TOP, CHIN = 66.0, 222.0
EYE_Y, EYE_DX = 150.0, 25.0
BROW_Y = 131.0
NOSE_Y = 178.0
LIPS_Y = 197.0
CHEEK_Y, CHEEK_DX = 176.0, 36.0
EAR_Y, EAR_DX = 160.0, 57.0

# torso (y levels)
NECK_Y = 258.0
SHOULDER_Y = 290.0
BUST_Y = 372.0
UNDERBUST_Y = 408.0
WAIST_Y = 455.0
HIP_Y = 548.0
CROTCH_Y = 622.0
KNEE_Y = 905.0
ANKLE_Y = 1285.0
SOLE_Y = 1388.0

# half-width of the torso at height y (outer line of the body)
_TORSO = [(222, 17), (250, 19), (262, 32), (272, 62), (282, 84), (294, 96), (310, 100), (328, 94), (346, 86),
          (372, 82), (408, 70), (455, 54), (500, 68), (548, 88), (600, 89), (622, 88)]


def _interp(table, y):
    if y <= table[0][0]:
        return table[0][1]
    for (y0, v0), (y1, v1) in zip(table, table[1:]):
        if y <= y1:
            t = (y - y0) / float(y1 - y0)
            return v0 + (v1 - v0) * t
    return table[-1][1]


def torso_half(y):
    return _interp(_TORSO, y)


# legs: centre offset and half width at height y (right leg, viewer's right)
_LEG_C = [(600, 44), (905, 38), (1285, 33)]
_LEG_W = [(600, 46), (700, 42), (820, 33), (905, 24.5), (1000, 28), (1100, 22.5), (1200, 15.5), (1285, 12)]


def leg_center(y):
    return _interp(_LEG_C, y)


def leg_half(y):
    return _interp(_LEG_W, y)


# arms: the viewer's left arm (the model's right); the other is its mirror.
# centreline points with half widths
ARM = [(264, 302, 25), (252, 360, 21.5), (241, 440, 18), (231, 500, 16), (222, 590, 14),
       (214, 672, 11)]
WRIST = (213.0, 680.0)
ELBOW = (230.0, 500.0)
HAND_END_Y = 782.0


def arm_outline(side=-1, upto=None, start=None):
    """Outline of the arm from the shoulder (or `start` y) to the wrist (or `upto` y)."""
    pts = [p for p in ARM if (upto is None or p[1] <= upto + 1) and (start is None or p[1] > start + 4)]
    if start is not None:
        x, w = arm_at(start)
        pts.insert(0, (x, start, w))
    outer = [(x - w, y) for x, y, w in pts]
    inner = [(x + w, y) for x, y, w in reversed(pts)]
    shape = outer + inner
    if start is None:
        # a round shoulder cap; its inner half is hidden under the shoulder patch
        shape = [(262, 278), (244, 288)] + outer + inner + [(292, 296), (284, 282)]
    if side > 0:
        shape = mirror_x(shape)
    return shape


def arm_at(y, side=-1):
    """(centre x, half width) of the arm at height y."""
    pts = ARM
    for (x0, y0, w0), (x1, y1, w1) in zip(pts, pts[1:]):
        if y <= y1:
            t = max(0.0, (y - y0) / (y1 - y0))
            x, w = x0 + (x1 - x0) * t, w0 + (w1 - w0) * t
            break
    else:
        x, w = pts[-1][0], pts[-1][2]
    if side > 0:
        x = 2 * CX - x
    return x, w


def _hand_pts(side):
    x, y = WRIST
    pts = [(x - 11.5, y - 14), (x - 13, y + 20), (x - 14.5, y + 44), (x - 13, y + 66), (x - 10, y + 86), (x - 5, y + 97),
           (x + 1, y + 99), (x + 5, y + 93), (x + 7, y + 78), (x + 8, y + 62), (x + 11, y + 52), (x + 15, y + 57),
           (x + 17.5, y + 49), (x + 15.5, y + 34), (x + 12, y + 20), (x + 11.5, y - 14)]
    return mirror_x(pts) if side > 0 else pts


def hand_shape(side=-1):
    """A relaxed hand hanging at the wrist, fingers together, the thumb on the inner side."""
    return smooth(_hand_pts(side))


def hand_edge(side=-1):
    """The hand's outline without its top across the wrist (so a hand laid over the arm leaves no seam)."""
    return smooth(_hand_pts(side), closed=False)


def hand_grip(side=-1):
    """Fingertip line of the hand for held things (x, y)."""
    x, y = WRIST
    return (x if side < 0 else 2 * CX - x, y + 62)


def new_layer():
    return Doc(W, H)


def torso_path(top=CHIN - 6, bottom=CROTCH_Y):
    ys = [y for y, _ in _TORSO if top <= y <= bottom]
    half = [(CX, top)] + [(CX + torso_half(y), y) for y in ys] + [(CX, bottom)]
    return smooth(mirror_half(half))


def leg_path(side=1, top=590.0, bottom=ANKLE_Y + 8):
    ys = [600, 700, 820, 905, 1000, 1100, 1200]
    outer = [(CX + side * (leg_center(y) + leg_half(y)), y) for y in ys]
    outer.append((CX + side * (leg_center(bottom) + leg_half(bottom)), bottom, 'c'))
    inner = [(CX + side * (leg_center(bottom) - leg_half(bottom)), bottom, 'c')]
    inner += [(CX + side * (leg_center(y) - leg_half(y)), y) for y in reversed(ys[1:])]
    return smooth([(CX + side * 4, top - 30, 'c'), (CX + side * 70, top - 30)] + outer + inner +
                  [(CX + side * 4, 640, 'c')])


def foot_path(side=1):
    c = CX + side * leg_center(ANKLE_Y)
    pts = [(c - 11, ANKLE_Y - 4), (c - 13, ANKLE_Y + 40), (c - 14, ANKLE_Y + 78), (c - 8, SOLE_Y - 4),
           (c, SOLE_Y), (c + 8, SOLE_Y - 4), (c + 14, ANKLE_Y + 78), (c + 13, ANKLE_Y + 40),
           (c + 11, ANKLE_Y - 4)]
    return smooth(pts)


def head_path():
    pts = [(CX, HEAD_TOP), (CX + 40, HEAD_TOP + 8), (CX + 58, HEAD_TOP + 42), (CX + 60, EYE_Y),
           (CX + 54, CHEEK_Y + 8), (CX + 38, CHIN - 16), (CX + 16, CHIN - 2), (CX, CHIN),
           (CX - 16, CHIN - 2), (CX - 38, CHIN - 16), (CX - 54, CHEEK_Y + 8), (CX - 60, EYE_Y),
           (CX - 58, HEAD_TOP + 42), (CX - 40, HEAD_TOP + 8)]
    return smooth(pts)


def neck_path():
    return smooth([(CX - 19, 200), (CX + 19, 200), (CX + 20, 250, 'c'), (CX + 42, 272), (CX - 42, 272),
                   (CX - 20, 250, 'c')])


# Highest row a layer may draw on: what reaches the canvas's top edge is cut off.
TOP_MARGIN = 8.0


def squashed_up(body, base_y, top_y):
    """SVG text drawn between base_y and a top at top_y, squashed upwards from base_y (which
    stays where it sits on the head) so its top keeps TOP_MARGIN inside the canvas."""
    if top_y >= TOP_MARGIN:
        return body
    s = (base_y - TOP_MARGIN) / float(base_y - top_y)
    return '<g transform="translate(0 %.2f) scale(1 %.4f) translate(0 %.2f)">%s</g>' % (base_y, s, -base_y, body)
