#!/usr/bin/env python3
"""Searches scripted input for a headless run that survives a stage and leaves by an exit.

The game is deterministic for a seed and an input file, so a run can be planned in segments:
each segment holds one of nine moves (still or one of eight directions) while the mouse aims
in a circle with the fire button held. For each segment every move is played from the start
of the run (the driver has no snapshots) and ranked by how long the ship then lives, looking
one segment further; when every move loses a ship, the planner steps back and takes the next
best move of an earlier segment. Once the wave is over and no enemy is left it tries each
direction for the last stretch (after a wait for the exits to rise) and keeps the first
whose run leaves the stage.

    tools/replay_search.py --stage 11a [--challenge] [--seed 3] --out /tmp/11a.input

The input file it writes is in the driver's `--input` format; record the replay with
`build/blorptide --headless --stage 11a --seed 3 --input /tmp/11a.input --record F.replay`.
"""
import argparse
import concurrent.futures as cf
import json
import math
import os
import subprocess
import sys
import tempfile

W, A, S, D = 87, 65, 83, 68
DIRS = [(0, 0), (1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1)]


def keys_for(direction):
    dx, dy = direction
    keys = set()
    if dx > 0:
        keys.add(D)
    if dx < 0:
        keys.add(A)
    if dy > 0:
        keys.add(S)
    if dy < 0:
        keys.add(W)
    return keys


def script(plan, upto, aim):
    """The input text: fire held from tick 1, the mouse circling, and the plan's moves."""
    events = [(1, "1 button 1 down")]
    held = set()
    for start, move in plan:
        want = keys_for(DIRS[move])
        events += [(start, f"{start} key {k} up") for k in sorted(held - want)]
        events += [(start, f"{start} key {k} down") for k in sorted(want - held)]
        held = want
    for t in range(1, upto + 1, 3):
        a = math.radians(t * aim)
        events.append((t, f"{t} mouse {int(400 + 160 * math.cos(a))} {int(300 + 160 * math.sin(a))}"))
    events.sort(key=lambda e: e[0])
    return "\n".join(line for _, line in events) + "\n"


class Runner:
    def __init__(self, args):
        self.args = args
        self.folder = tempfile.mkdtemp(prefix="replay-search-")
        self.count = 0

    def run(self, plan, upto, every=4):
        self.count += 1
        path = os.path.join(self.folder, f"run{self.count}-{os.getpid()}-{len(plan)}-{plan[-1][1]}.input")
        with open(path, "w") as f:
            f.write(script(plan, upto, self.args.aim))
        cmd = [self.args.bin, "--headless", "--stage", self.args.stage, "--seed", str(self.args.seed),
               "--ticks", str(upto), "--input", path, "--report-every", str(every)]
        if self.args.challenge:
            cmd.insert(4, "--challenge")
        out = subprocess.run(cmd, capture_output=True, text=True, timeout=900).stdout
        os.unlink(path)
        return [json.loads(line) for line in out.splitlines() if line.startswith("{")]


def left_stage(reports, start):
    """True when the run ended or moved on to another stage after it started at `start`."""
    last = reports[-1]
    if last.get("end", "running") not in ("running", "gameover"):
        return True
    return (last["level"], last["sublevel"]) != start


def survived(reports, after, lives):
    """Ticks lived after `after` before a ship was lost (all of them when none was)."""
    for r in reports:
        if r["tick"] > after and (r["lives"] < lives or r["state"] in ("dying", "ended")):
            return r["tick"] - after
    return reports[-1]["tick"] - after + 1


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--stage", required=True)
    p.add_argument("--challenge", action="store_true")
    p.add_argument("--seed", type=int, default=3)
    p.add_argument("--segment", type=int, default=40, help="ticks a move is held")
    p.add_argument("--aim", type=float, default=7.0, help="degrees the aim turns every tick")
    p.add_argument("--max-tick", type=int, default=9000)
    p.add_argument("--backtracks", type=int, default=400)
    p.add_argument("--workers", type=int, default=8)
    p.add_argument("--bin", default=os.path.join(os.path.dirname(__file__), "..", "build", "blorptide"))
    p.add_argument("--out", required=True)
    args = p.parse_args()
    runner = Runner(args)
    seg = args.segment

    probe = runner.run([(1, 0)], 900, 5)
    start_cell = (probe[0]["level"], probe[0]["sublevel"])
    t0 = next((r["tick"] for r in probe if r["state"] == "wave"), 1)
    print("wave starts at tick", t0, flush=True)

    stack = []  # per segment: ranked candidates (score, move, last report) and the pick

    def plan_now():
        return [(1, 0)] + [(t0 + i * seg + 1, s["ranked"][s["pick"]][1]) for i, s in enumerate(stack)]

    def lives_now():
        return stack[-1]["ranked"][stack[-1]["pick"]][2]["lives"] if stack else probe[0]["lives"]

    def score(move, plan, t, lives):
        reports = runner.run(plan + [(t + 1, move), (t + seg + 1, move)], t + 2 * seg)
        at_end = [r for r in reports if r["tick"] <= t + seg][-1]
        lived = survived(reports, t, lives)
        ship = at_end["ship"]
        centre = -math.hypot(ship["x"] - 800, ship["y"] - 600) / 1000.0
        return (lived + centre if lived > seg else -1e6 + lived), move, at_end

    backtracks = 0
    with cf.ThreadPoolExecutor(max_workers=args.workers) as pool:
        while True:
            t = t0 + len(stack) * seg
            plan, lives = plan_now(), lives_now()
            ranked = sorted(pool.map(lambda m: score(m, plan, t, lives), range(len(DIRS))), key=lambda c: -c[0])
            if ranked[0][0] < 0 and backtracks < args.backtracks:
                for back in (1, 2, 3, 4):
                    if len(stack) < back:
                        break
                    s = stack[-back]
                    if s["pick"] + 1 < len(s["ranked"]) and s["ranked"][s["pick"] + 1][0] > 0:
                        del stack[len(stack) - back + 1:]
                        s["pick"] += 1
                        backtracks += 1
                        print("back", back, "segment(s) to tick", t0 + len(stack) * seg, flush=True)
                        break
                else:
                    back = 0
                if back:
                    continue
            stack.append({"ranked": ranked, "pick": 0})
            last = ranked[0][2]
            print(t + seg, "move", ranked[0][1], "state", last["state"], "gametimer", last["gametimer"],
                  "lives", last["lives"], "combo", last["combo"], "exits", last["exits"], flush=True)
            cleared = last["state"] == "exit" and not last["enemies"]
            if cleared or last["state"] == "ended" or t + seg > args.max_tick:
                break

    # The last stretch: the exits rise some hundred ticks after the wave is over, so the ship
    # waits a while, then holds each direction until the stage is left; the first that leaves wins.
    plan, t = plan_now(), t0 + len(stack) * seg
    finish = None
    for wait in (0, 200, 400):
        for move in range(1, len(DIRS)):
            trial = plan + [(t + 1, 0), (t + wait + 1, move)]
            reports = runner.run(trial, t + wait + 900, 10)
            if left_stage(reports, start_cell):
                finish = trial
                end_tick = next(r["tick"] for r in reports if left_stage([r], start_cell))
                print("leaves the stage with move", move, "after waiting", wait, "by tick", end_tick, flush=True)
                break
        if finish:
            break
    final = finish or plan
    upto = (end_tick + 60) if finish else t
    with open(args.out, "w") as f:
        f.write(script(final, upto, args.aim))
    print("wrote", args.out, "ticks", upto, "(no exit found)" if finish is None else "", flush=True)
    return 0 if finish else 1


if __name__ == "__main__":
    sys.exit(main())
