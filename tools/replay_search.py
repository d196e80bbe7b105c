#!/usr/bin/env python3
"""Searches scripted input for a headless run that survives a stage and leaves by an exit.

The game is deterministic for a seed and an input, so a run can be planned in segments: each
segment holds one of nine moves (still or one of eight directions) with the fire button held,
while the pointer circles or (--aim target) keeps the aim marker on the nearest enemy. The
planning runs on build/replay_search_server, which keeps the run in memory and forks it to try
every move of the next segment (looking one segment further) from the current tick. Moves are
ranked by how long the ship then lives, and among those that live, by --prefer: staying near
the arena centre (or --centre), gaining score, or bringing a stage counter (a boss's health)
down. When every move loses a ship the planner steps back and takes the next best move of an
earlier segment (replaying the plan in a fresh server). Once the wave is over and no enemy is left it tries
each direction (and steers to each --exit-point) for the last stretch, after a wait for the
exits to rise, and keeps the first whose run leaves the stage.

    tools/replay_search.py --stage 11a [--challenge] [--seed 3] [--aim target] --out F.input

The input file it writes is in the driver's `--input` format; record the replay with
`build/blorptide --headless --stage 11a --seed 3 --input F.input --ticks N --record F.replay`
(N is printed at the end).
"""
import argparse
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

MOVES = 9


class Server:
    """One replay_search_server process: the run so far, in memory."""

    def __init__(self, args):
        cmd = [args.server, "--stage", args.stage, "--seed", str(args.seed), "--aim", args.aim]
        for point in args.aim_point:
            cmd += ["--aim-point", point]
        if args.challenge:
            cmd.append("--challenge")
        if getattr(args, "burst_every", 0):
            cmd += ["--burst-every", str(args.burst_every)]
        for boss in getattr(args, "boss", []):
            cmd += ["--boss", boss]
        self.proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.workers = args.workers
        self.folder = tempfile.mkdtemp(prefix="replay-search-")
        self.tick = 0

    def ask(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline().strip()
        if not answer or answer.startswith("error"):
            raise RuntimeError(f"server: {line!r} -> {answer!r}")
        return answer

    @staticmethod
    def steps(plan):
        return " ".join(f"{move}:{until}" for move, until in plan)

    def advance(self, plan):
        report = json.loads(self.ask("advance " + self.steps(plan)))
        self.tick = report["tick"]
        return report

    def trials(self, plans, every=4):
        files = []
        for k, plan in enumerate(plans):
            path = os.path.join(self.folder, f"trial{k}.jsonl")
            files.append(path)
            self.ask(f"try {path} {every} " + self.steps(plan))
        self.ask(f"go {self.workers}")
        results = []
        for path in files:
            with open(path) as f:
                results.append([json.loads(line) for line in f if line.startswith("{")])
            os.unlink(path)
        return results

    def dump(self, path):
        self.ask("dump " + path)

    def close(self):
        try:
            self.ask("quit")
        except (RuntimeError, BrokenPipeError):
            pass
        self.proc.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


def left_stage(report, start):
    """True when the run ended or moved on to another stage after it started at `start`."""
    if report.get("end", "running") not in ("running", "gameover"):
        return True
    return (report["level"], report["sublevel"]) != start


def survived(reports, after, lives):
    """Ticks lived after `after` before a ship was lost (all of them when none was)."""
    for r in reports:
        if r["tick"] > after and (r["lives"] < lives or r["state"] in ("dying", "ended")):
            return r["tick"] - after
    return reports[-1]["tick"] - after + 1


def counter(report, names):
    """The sum of the stage counters named, joined by '+' (e.g. "fuse0+fuse1")."""
    total = 0
    for name in names.split("+"):
        value = report.get("stage", {}).get(name, 0)
        total += value if isinstance(value, (int, float)) else 0
    return total


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--stage", required=True)
    p.add_argument("--challenge", action="store_true")
    p.add_argument("--seed", type=int, default=3)
    p.add_argument("--segment", type=int, default=40, help="ticks a move is held")
    p.add_argument("--aim", choices=("circle", "target"), default="circle")
    p.add_argument("--aim-point", action="append", default=[], metavar="X,Y,COUNTER",
                   help="an arena point to shoot first while the stage counter is 0 or more")
    p.add_argument("--centre", default="800,600", metavar="X,Y",
                   help="the arena point the ship keeps near when nothing else decides")
    p.add_argument("--prefer", default="centre",
                   help="centre, score, or counter:NAME[+NAME...] (stage counters to bring down)")
    p.add_argument("--burst-every", type=int, default=0,
                   help="taps the close-range key every this many ticks (0: never)")
    p.add_argument("--boss", action="append", default=[], metavar="CLASS",
                   help="aims at an enemy of this class while one is present and reports the energy of "
                        "the class as the stage counter CLASS (for --prefer counter:CLASS)")
    p.add_argument("--max-tick", type=int, default=12000)
    p.add_argument("--backtracks", type=int, default=400)
    p.add_argument("--workers", type=int, default=8)
    p.add_argument("--server", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                     "build", "replay_search_server"))
    p.add_argument("--exit-point", action="append", default=[], metavar="X,Y",
                   help="an exit the last stretch also steers straight to (besides the eight directions)")
    p.add_argument("--plan-out", help="keeps the plan so far here (JSON), rewritten each segment")
    p.add_argument("--resume", help="starts from a plan kept by --plan-out (same stage, seed, aim)")
    p.add_argument("--resume-until", type=int, default=None,
                   help="takes only the resumed segments that end by this tick")
    p.add_argument("--out", required=True)
    args = p.parse_args()
    seg = args.segment
    centre_x, centre_y = (float(v) for v in args.centre.split(","))

    server = Server(args)
    report = server.advance([(0, 1)])
    start_cell = (report["level"], report["sublevel"])
    while report["state"] == "arrival" and server.tick < 3000:
        report = server.advance([(0, server.tick + 10)])
    t0 = server.tick
    print("wave starts at tick", t0, flush=True)

    def secondary(at_end, base):
        ship = at_end["ship"]
        centre = -math.hypot(ship["x"] - centre_x, ship["y"] - centre_y) / 1000.0
        if args.prefer == "score":
            return at_end["score"] - base["score"] + centre
        if args.prefer.startswith("counter:"):
            name = args.prefer.split(":", 1)[1]
            return counter(base, name) - counter(at_end, name) + centre / 10
        return centre

    stack = []  # per segment: ranked candidates (key, move, report at segment end) and the pick

    def plan_now():
        return [(0, t0)] + [(s["ranked"][s["pick"]][1], t0 + (i + 1) * seg) for i, s in enumerate(stack)]

    def rank(base):
        t = server.tick
        plans = [[(m, t + seg), (m, t + 2 * seg)] for m in range(MOVES)]
        ranked = []
        for m, reports in enumerate(server.trials(plans)):
            at_end = [r for r in reports if r["tick"] <= t + seg][-1]
            lived = survived(reports, t, base["lives"])
            key = (1, secondary(at_end, base)) if lived > 2 * seg else (0, lived)
            ok = lived > seg
            ranked.append((key, m, at_end, ok))
        ranked.sort(key=lambda c: c[0], reverse=True)
        return ranked

    def keep_plan():
        if args.plan_out:
            with open(args.plan_out, "w") as f:
                json.dump({"t0": t0, "segment": seg, "moves": [move for move, _ in plan_now()[1:]]}, f)

    base = report
    if args.resume:
        with open(args.resume) as f:
            kept = json.load(f)
        if kept["t0"] != t0 or kept["segment"] != seg:
            raise SystemExit("the resumed plan has another wave start or segment length")
        for i, move in enumerate(kept["moves"]):
            if args.resume_until is not None and t0 + (i + 1) * seg > args.resume_until:
                break
            # A resumed segment has no alternatives: stepping back stops there.
            stack.append({"ranked": [((1, 0), move, None, True)], "pick": 0})
        base = server.advance(plan_now())
        print("resumed", len(stack), "segments to tick", server.tick, flush=True)

    backtracks = 0
    while True:
        t = server.tick
        ranked = rank(base)
        if not ranked[0][3] and backtracks < args.backtracks:
            back = 0
            for depth in (1, 2, 3, 4):
                if len(stack) < depth:
                    break
                s = stack[-depth]
                if s["pick"] + 1 < len(s["ranked"]) and s["ranked"][s["pick"] + 1][3]:
                    del stack[len(stack) - depth + 1:]
                    s["pick"] += 1
                    back = depth
                    break
            if back:
                backtracks += 1
                server.close()
                server = Server(args)
                base = server.advance(plan_now())
                print("back", back, "segment(s) to tick", server.tick, flush=True)
                keep_plan()
                continue
        stack.append({"ranked": ranked, "pick": 0})
        move = ranked[0][1]
        base = server.advance([(move, t + seg)])
        keep_plan()
        print(server.tick, "move", move, "state", base["state"], "gametimer", base["gametimer"],
              "lives", base["lives"], "combo", base["combo"], "score", base["score"],
              "exits", base["exits"], "stage", base.get("stage"), flush=True)
        cleared = base["state"] == "exit" and not base["enemies"]
        if cleared or base["state"] == "ended" or base.get("final") or server.tick > args.max_tick:
            break

    # The last stretch: the exits rise some hundred ticks after the wave is over, so the ship
    # waits a while, then holds each direction until the stage is left; the first that leaves wins.
    t = server.tick
    finish = None
    ways = list(range(1, MOVES)) + args.exit_point
    trials = [(wait, m, [(0, t + wait), (m, t + wait + 900)]) for wait in (0, 200, 400) for m in ways]
    results = server.trials([plan for _, _, plan in trials], 10)
    for (wait, m, plan), reports in zip(trials, results):
        leaving = [r for r in reports if left_stage(r, start_cell)]
        if leaving:
            finish = plan
            end_tick = leaving[0]["tick"]
            print("leaves the stage with move", m, "after waiting", wait, "by tick", end_tick, flush=True)
            break
    if finish:
        server.advance(finish[:1] + [(finish[1][0], end_tick + 60)])
    server.dump(args.out)
    print("wrote", args.out, "ticks", server.tick, "" if finish else "(no exit found)", flush=True)
    server.close()
    return 0 if finish else 1


if __name__ == "__main__":
    sys.exit(main())
