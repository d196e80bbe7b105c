#!/usr/bin/env python3
"""Compares two folders of frame shots (binary PPM, as bench_stage_frames writes them with
BLORPTIDE_BENCH_SHOTS=DIR): per file present in both, the largest difference of any pixel
channel and how many pixels differ at all. Exits 1 when a file's largest difference exceeds
--tolerance (default 0: identical)."""
import argparse
import pathlib
import sys


def read_ppm(path):
    data = path.read_bytes()
    header = data.split(b"\n", 3)
    if header[0] != b"P6" or header[2] != b"255":
        raise ValueError(f"{path}: not an 8-bit binary PPM")
    width, height = map(int, header[1].split())
    return width, height, header[3]


def compare(a, b):
    wa, ha, pa = read_ppm(a)
    wb, hb, pb = read_ppm(b)
    if (wa, ha) != (wb, hb):
        raise ValueError(f"{a.name}: {wa}x{ha} against {wb}x{hb}")
    largest = 0
    differing = 0
    for i in range(0, len(pa), 3):
        d = max(abs(pa[i] - pb[i]), abs(pa[i + 1] - pb[i + 1]), abs(pa[i + 2] - pb[i + 2]))
        if d:
            differing += 1
            largest = max(largest, d)
    return largest, differing


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("before", type=pathlib.Path)
    parser.add_argument("after", type=pathlib.Path)
    parser.add_argument("--tolerance", type=int, default=0)
    args = parser.parse_args()
    worst = 0
    for a in sorted(args.before.glob("*.ppm")):
        b = args.after / a.name
        if not b.exists():
            print(f"{a.name:20} missing in {args.after}")
            worst = max(worst, 256)
            continue
        largest, differing = compare(a, b)
        worst = max(worst, largest)
        print(f"{a.name:20} largest difference {largest:3d}  pixels differing {differing}")
    return 1 if worst > args.tolerance else 0


if __name__ == "__main__":
    sys.exit(main())
