"""Small helpers for writing Crumblix's SVG art by hand-written code (Python 3 standard library only).

The pictures are rasterised by a small nanosvg-style renderer, so everything here sticks to
plain paths, circles, ellipses, rects, linear and radial gradients and opacity, written as
presentation attributes. Gradients are written in <defs> before any shape that uses them.
Shapes are mostly built here as dense polygons so that stripes, highlights and insets can be
computed in Python instead of relying on clipping or masking in the renderer.
"""

import math
import os

# ---------------------------------------------------------------------------------------------
# Colours


def hex_to_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb_to_hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    """Blend colour a toward colour b by t (0 gives a, 1 gives b)."""
    ra, rb = hex_to_rgb(a), hex_to_rgb(b)
    return rgb_to_hex([x + (y - x) * t for x, y in zip(ra, rb)])


def lighten(c, t):
    return mix(c, "#FFFFFF", t)


def darken(c, t):
    return mix(c, "#000000", t)


# ---------------------------------------------------------------------------------------------
# Numbers and points


def fmt(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    if s in ("-0", ""):
        s = "0"
    return s


def pts_d(pts, closed=True):
    """Path data for one polygon (or an open polyline when closed is False)."""
    if not pts:
        return ""
    out = ["M%s %s" % (fmt(pts[0][0]), fmt(pts[0][1]))]
    for x, y in pts[1:]:
        out.append("L%s %s" % (fmt(x), fmt(y)))
    if closed:
        out.append("Z")
    return "".join(out)


def multi_d(polys, closed=True):
    return "".join(pts_d(p, closed) for p in polys if p)


def translate(pts, dx, dy):
    return [(x + dx, y + dy) for x, y in pts]


def scale(pts, sx, sy=None, cx=64.0, cy=64.0):
    if sy is None:
        sy = sx
    return [(cx + (x - cx) * sx, cy + (y - cy) * sy) for x, y in pts]


def rotate(pts, deg, cx=64.0, cy=64.0):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in pts]


def area(pts):
    s = 0.0
    for i in range(len(pts)):
        x1, y1 = pts[i]
        x2, y2 = pts[(i + 1) % len(pts)]
        s += x1 * y2 - x2 * y1
    return s / 2.0


def bounds(pts):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def fit(pts, box):
    """Scale and move pts uniformly so that they fit centred in box (x0, y0, x1, y1)."""
    x0, y0, x1, y1 = bounds(pts)
    bx0, by0, bx1, by1 = box
    s = min((bx1 - bx0) / (x1 - x0), (by1 - by0) / (y1 - y0))
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    tx, ty = (bx0 + bx1) / 2, (by0 + by1) / 2
    return [(tx + (x - cx) * s, ty + (y - cy) * s) for x, y in pts]


def arc_pts(cx, cy, r, a0, a1, n=None, ry=None):
    """Points on an arc, angles in degrees, y pointing down (0 = right, 90 = down)."""
    if ry is None:
        ry = r
    if n is None:
        n = max(2, int(abs(a1 - a0) / 4) + 1)
    out = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        out.append((cx + r * math.cos(a), cy + ry * math.sin(a)))
    return out


def circle_pts(cx, cy, r, n=96, ry=None):
    return arc_pts(cx, cy, r, 0, 360, n, ry)[:-1]


def regular(n, cx, cy, r, start=-90.0):
    return [(cx + r * math.cos(math.radians(start + 360.0 * i / n)),
             cy + r * math.sin(math.radians(start + 360.0 * i / n))) for i in range(n)]


def star_vertices(n, cx, cy, r_out, r_in, start=-90.0):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start + 180.0 * i / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def rounded_poly(vertices, radius, step_deg=5.0):
    """A polygon whose corners are replaced by circular fillets (radius may be a list)."""
    n = len(vertices)
    radii = radius if isinstance(radius, (list, tuple)) else [radius] * n
    out = []
    for i in range(n):
        p0 = vertices[i - 1]
        p1 = vertices[i]
        p2 = vertices[(i + 1) % n]
        r = radii[i]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1 = math.hypot(*v1)
        l2 = math.hypot(*v2)
        if r <= 0 or l1 == 0 or l2 == 0:
            out.append(p1)
            continue
        u1 = (v1[0] / l1, v1[1] / l1)
        u2 = (v2[0] / l2, v2[1] / l2)
        cosang = max(-1.0, min(1.0, u1[0] * u2[0] + u1[1] * u2[1]))
        ang = math.acos(cosang)  # interior angle at the corner
        if ang < 1e-6 or abs(ang - math.pi) < 1e-6:
            out.append(p1)
            continue
        t = r / math.tan(ang / 2)
        t = min(t, l1 * 0.5, l2 * 0.5)
        r_eff = t * math.tan(ang / 2)
        a = (p1[0] + u1[0] * t, p1[1] + u1[1] * t)
        b = (p1[0] + u2[0] * t, p1[1] + u2[1] * t)
        bis = (u1[0] + u2[0], u1[1] + u2[1])
        bl = math.hypot(*bis)
        bis = (bis[0] / bl, bis[1] / bl)
        dc = r_eff / math.sin(ang / 2)
        c = (p1[0] + bis[0] * dc, p1[1] + bis[1] * dc)
        a0 = math.degrees(math.atan2(a[1] - c[1], a[0] - c[0]))
        a1 = math.degrees(math.atan2(b[1] - c[1], b[0] - c[0]))
        d = a1 - a0
        while d > 180:
            d -= 360
        while d < -180:
            d += 360
        steps = max(2, int(abs(d) / step_deg) + 1)
        out.extend(arc_pts(c[0], c[1], r_eff, a0, a0 + d, steps))
    return out


def offset(pts, d):
    """Move every point of a closed, fairly smooth polygon outward by d (inward when d < 0)."""
    n = len(pts)
    ccw = area(pts) > 0  # in y-down coordinates, positive area means clockwise on screen
    out = []
    for i in range(n):
        p0 = pts[i - 1]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        normals = []
        for a, b in ((p0, p1), (p1, p2)):
            ex, ey = b[0] - a[0], b[1] - a[1]
            ln = math.hypot(ex, ey) or 1.0
            # outward normal for a positive-area (screen clockwise) polygon is (ey, -ex)
            nx, ny = (ey / ln, -ex / ln) if ccw else (-ey / ln, ex / ln)
            normals.append((nx, ny))
        (ax, ay), (bx, by) = normals
        sx, sy = ax + bx, ay + by
        dot = ax * bx + ay * by
        k = d / (1.0 + dot) if dot > -0.95 else d
        out.append((p1[0] + sx * k, p1[1] + sy * k))
    return out


def clip_convex(subject, clip):
    """Sutherland-Hodgman: the part of polygon subject inside convex polygon clip."""
    if area(clip) < 0:
        clip = list(reversed(clip))

    def inside(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

    def cross(p1, p2, a, b):
        x1, y1 = p1
        x2, y2 = p2
        x3, y3 = a
        x4, y4 = b
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        if abs(den) < 1e-12:
            return p2
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)

    out = list(subject)
    for i in range(len(clip)):
        a = clip[i]
        b = clip[(i + 1) % len(clip)]
        inp = out
        out = []
        if not inp:
            break
        s = inp[-1]
        for e in inp:
            if inside(e, a, b):
                if not inside(s, a, b):
                    out.append(cross(s, e, a, b))
                out.append(e)
            elif inside(s, a, b):
                out.append(cross(s, e, a, b))
            s = e
    return out


def band(p0, p1, width):
    """A long rectangle of the given width along the segment p0-p1 (convex, for clipping)."""
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    ln = math.hypot(dx, dy)
    nx, ny = -dy / ln * width / 2, dx / ln * width / 2
    return [(p0[0] + nx, p0[1] + ny), (p1[0] + nx, p1[1] + ny), (p1[0] - nx, p1[1] - ny), (p0[0] - nx, p0[1] - ny)]


def cubic(p0, p1, p2, p3, n=16):
    out = []
    for i in range(n + 1):
        t = i / n
        mt = 1 - t
        out.append((mt ** 3 * p0[0] + 3 * mt * mt * t * p1[0] + 3 * mt * t * t * p2[0] + t ** 3 * p3[0],
                    mt ** 3 * p0[1] + 3 * mt * mt * t * p1[1] + 3 * mt * t * t * p2[1] + t ** 3 * p3[1]))
    return out


# ---------------------------------------------------------------------------------------------
# Documents


def _attrs(kw):
    parts = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = fmt(v)
        parts.append('%s="%s"' % (name, v))
    return (" " + " ".join(parts)) if parts else ""


class Svg:
    def __init__(self, width=128, height=128):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self.count = 0

    def _id(self):
        self.count += 1
        return "g%d" % self.count

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1.0
            extra = '' if op >= 1.0 else ' stop-opacity="%s"' % fmt(op)
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (fmt(off), col, extra))
        return "".join(out)

    def lin(self, x1, y1, x2, y2, stops):
        gid = self._id()
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def rad(self, cx, cy, r, stops, transform=None):
        gid = self._id()
        tr = ' gradientTransform="%s"' % transform if transform else ""
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                         % (gid, fmt(cx), fmt(cy), fmt(r), tr, self._stops(stops)))
        return "url(#%s)" % gid

    def add(self, text):
        self.body.append(text)

    def path(self, d, **kw):
        if d:
            self.body.append('<path d="%s"%s/>' % (d, _attrs(kw)))

    def poly(self, pts, **kw):
        self.path(pts_d(pts), **kw)

    def polys(self, polys, **kw):
        self.path(multi_d(polys), **kw)

    def line(self, pts, **kw):
        kw.setdefault("fill", "none")
        self.path(pts_d(pts, closed=False), **kw)

    def circle(self, cx, cy, r, **kw):
        self.body.append('<circle cx="%s" cy="%s" r="%s"%s/>' % (fmt(cx), fmt(cy), fmt(r), _attrs(kw)))

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), _attrs(kw)))

    def rect(self, x, y, w, h, rx=0, **kw):
        r = ' rx="%s" ry="%s"' % (fmt(rx), fmt(rx)) if rx else ""
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (fmt(x), fmt(y), fmt(w), fmt(h), r, _attrs(kw)))

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                % (self.width, self.height, self.width, self.height))
        defs = ("<defs>\n" + "\n".join(self.defs) + "\n</defs>\n") if self.defs else ""
        return head + defs + "\n".join(self.body) + "\n</svg>\n"

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())


def pictures_dir():
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.normpath(os.path.join(here, "..", "..", "resources", "Pictures"))


def _seg_cross(p1, p2, p3, p4):
    """The crossing point of segments p1-p2 and p3-p4, or None."""
    d = (p2[0] - p1[0]) * (p4[1] - p3[1]) - (p2[1] - p1[1]) * (p4[0] - p3[0])
    if abs(d) < 1e-12:
        return None
    t = ((p3[0] - p1[0]) * (p4[1] - p3[1]) - (p3[1] - p1[1]) * (p4[0] - p3[0])) / d
    u = ((p3[0] - p1[0]) * (p2[1] - p1[1]) - (p3[1] - p1[1]) * (p2[0] - p1[0])) / d
    if 0 < t < 1 and 0 < u < 1:
        return (p1[0] + (p2[0] - p1[0]) * t, p1[1] + (p2[1] - p1[1]) * t)
    return None


def untangle(pts):
    """Cut out the small loops that an inward offset makes at tight convex corners."""
    pts = list(pts)
    changed = True
    while changed:
        changed = False
        n = len(pts)
        limit = max(3, n // 3)
        for i in range(n):
            for k in range(2, limit):
                j = (i + k) % n
                c = _seg_cross(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])
                if c is not None:
                    # drop the points strictly inside the loop, i+1 .. j
                    if i + k < n:
                        pts = pts[:i + 1] + [c] + pts[j + 1:]
                    else:
                        pts = [c] + pts[(j + 1):i + 1]
                    changed = True
                    break
            if changed:
                break
    return pts


def inset(pts, d):
    """An inward offset by d with any loops at tight corners cut away."""
    return untangle(offset(pts, -d))
