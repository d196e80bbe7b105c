#!/usr/bin/env python3
"""Checks the replay search server against the headless driver: a forked trial ends on the
same state as the server's own run of the same moves, and the input the server dumps replays
in a fresh driver run to that state too, with and without the close-range key, and when aiming
at a boss class. A difference means the search would hand out input that does not do what it
found.

    search_server_check.py SERVER BLORPTIDE
"""
import json
import os
import subprocess
import sys
import tempfile


def check(server, game, server_args, first_steps):
    with tempfile.TemporaryDirectory() as folder:
        trial = os.path.join(folder, "trial.jsonl")
        dumped = os.path.join(folder, "run.input")
        commands = "\n".join([
            "advance " + first_steps,
            f"try {trial} 20 3:900",
            "go 1",
            "advance 3:900",
            f"dump {dumped}",
            "quit",
        ]) + "\n"
        out = subprocess.run([server, "--stage", "1a", "--seed", "3", "--aim", "target"] + server_args,
                             input=commands, capture_output=True, text=True, timeout=300,
                             check=True).stdout.splitlines()
        assert out[1:3] == ["queued", "done"] and out[4] == "dumped", out
        own = json.loads(out[3])
        with open(trial) as f:
            tried = [json.loads(line) for line in f]
        fresh = subprocess.run([game, "--headless", "--stage", "1a", "--seed", "3", "--ticks", "900",
                                "--input", dumped], capture_output=True, text=True, timeout=300).stdout
        fresh = json.loads(fresh.splitlines()[0])
    assert own["state"] == "wave" and own["tick"] == 900, own
    assert tried[-1]["tick"] == 900 and tried[-1]["hash"] == own["hash"], (tried[-1], own)
    assert fresh["hash"] == own["hash"], (fresh, own)
    return own


def main():
    server, game = sys.argv[1], sys.argv[2]
    plain = check(server, game, [], "0:700 1:760 6:800")
    # The close-range key, held by a burst step and tapped at an interval, is input like any
    # other: the dumped script must carry it, and it must change the run.
    bursts = check(server, game, ["--burst-every", "40"], "0:700 1:760 B:780 6:800")
    assert bursts["hash"] != plain["hash"], (bursts, plain)
    # Aiming at a named boss class moves the pointer as input too, and the reports count the
    # energy left in that class as a stage counter.
    circling = check(server, game, ["--aim", "circle"], "0:700 1:760 6:800")
    boss = check(server, game, ["--aim", "circle", "--boss", "grunt"], "0:700 1:760 6:800")
    assert "grunt" in boss["stage"] and "grunt" not in circling["stage"], (boss, circling)
    assert boss["hash"] != circling["hash"], (boss, circling)
    print("trial, server and fresh run agree on", plain["hash"], "and, with bursts,", bursts["hash"],
          "and, aiming at a boss class,", boss["hash"])


if __name__ == "__main__":
    main()
