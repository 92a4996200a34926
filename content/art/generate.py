#!/usr/bin/env python3
"""Builds every picture of the game: each family module writes SVG text for its resource
paths; changed SVGs are rendered to PNG with rsvg-convert, in parallel.

  generate.py --out <build>/content [--work <dir>] [-j N] [--only PREFIX] [--list]

Incremental: a stamp beside each PNG holds the hash of the SVG it came from, so only
changed pictures are rendered again."""

import argparse
import hashlib
import multiprocessing
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from families import (figure, wardrobe, makeup, scenes, ui, people, match,  # noqa: E402
                      stickers, logo, front, rewards, lookbook, daily, shadesets, settings)

FAMILIES = [figure, wardrobe, makeup, scenes, ui, people, stickers, logo, front, match, rewards, lookbook, daily, shadesets,
            settings]

# The sample catalogue's icons double as the promotional images the game ships with.
from families import promo  # noqa: E402

FAMILIES.append(promo)


def collect():
    pics = {}
    for fam in FAMILIES:
        for pth, svg in fam.pictures():
            if pth in pics:
                raise SystemExit('picture %s made twice' % pth)
            pics[pth] = svg
    return pics


def render(job):
    svg_file, png_file = job
    tmp = png_file + '.tmp'
    r = subprocess.run(['rsvg-convert', '-f', 'png', '-o', tmp, svg_file],
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if r.returncode != 0:
        return png_file, r.stderr.decode(errors='replace')
    os.replace(tmp, png_file)
    return png_file, None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--out', required=True, help='built content folder')
    ap.add_argument('--work', help='folder for the SVG texts and stamps')
    ap.add_argument('-j', type=int, default=os.cpu_count() or 2)
    ap.add_argument('--only', default='', help='render only paths starting with this')
    ap.add_argument('--list', action='store_true', help='print the resource paths and stop')
    a = ap.parse_args()

    t0 = time.time()
    pics = collect()
    if a.list:
        for p in sorted(pics):
            print(p)
        return 0
    work = a.work or os.path.join(a.out, '..', 'content-svg')
    outdir = os.path.join(a.out, 'pictures')
    jobs = []
    for pth, svg in sorted(pics.items()):
        if a.only and not pth.startswith(a.only):
            continue
        data = svg.encode()
        digest = hashlib.sha1(data).hexdigest()
        svg_file = os.path.join(work, pth + '.svg')
        png_file = os.path.join(outdir, pth + '.png')
        stamp = png_file + '.stamp'
        try:
            with open(stamp) as f:
                if f.read().strip() == digest and os.path.exists(png_file):
                    continue
        except OSError:
            pass
        os.makedirs(os.path.dirname(svg_file), exist_ok=True)
        os.makedirs(os.path.dirname(png_file), exist_ok=True)
        with open(svg_file, 'wb') as f:
            f.write(data)
        jobs.append((svg_file, png_file, stamp, digest))

    failed = []
    if jobs:
        with multiprocessing.Pool(max(1, a.j)) as pool:
            results = pool.imap_unordered(render, [(j[0], j[1]) for j in jobs], chunksize=4)
            done = {png: err for png, err in results}
        for svg_file, png_file, stamp, digest in jobs:
            err = done.get(png_file)
            if err:
                failed.append('%s: %s' % (svg_file, err.strip()))
                continue
            with open(stamp, 'w') as f:
                f.write(digest + '\n')
    print('pictures: %d known, %d rendered in %.1fs' % (len(pics), len(jobs) - len(failed), time.time() - t0))
    for f in failed:
        print('error:', f, file=sys.stderr)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
