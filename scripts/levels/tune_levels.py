#!/usr/bin/env python3
"""Tunes the moves and star scores of the levels with the level-design bot.

For each level the greedy bot plays a copy of the level file with a candidate number of moves;
a search over the moves finds the fewest whose win rate comes within 0.03 of the level's aim in
plan.json (the designed curve). The star scores are then set from the scores of the games:
one star for half the tenth percentile, two stars at the median, three at the ninetieth. The results go to
tuning.json, which make_levels.py reads, and the level files are written again.

    python3 scripts/levels/tune_levels.py --sim build/release/crumblix-sim [--levels 1-100]
        [--games 300] [--threads 2] [--report docs/level-report [--report-only]]
"""
import argparse, json, os, subprocess, sys, tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
LEVELS_DIR = os.path.join(ROOT, "resources", "Levels")
# Fewer moves than this feel like a puzzle, not a level, whatever the bot manages.
MIN_MOVES, MAX_MOVES = 10, 60
# A few games lost to bad luck should not buy a level many more moves.
TOLERANCE = 0.03


def play(sim, n, level_file, moves, games, seed, threads):
    """The bot's summary of one level played with the given moves."""
    with open(level_file) as f:
        level = json.load(f)
    level["properties"]["moves"] = str(moves)
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as copy:
        json.dump(level, copy)
    try:
        command = [sim, "bot", "--level", str(n), "--level-file", copy.name, "--games", str(games),
                   "--seed", str(seed), "--threads", str(threads), "--policy", "greedy", "--json"]
        out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    finally:
        os.unlink(copy.name)
    report = json.loads(out)
    return report["levels"][0]


def tune_level(sim, n, aim, games, threads):
    path = os.path.join(LEVELS_DIR, "%d.json" % n)
    low, high = MIN_MOVES, MAX_MOVES
    tried = {}
    # The win rate rises with the moves: a binary search finds the fewest moves whose rate comes
    # within the tolerance of the aim. A level that never gets there keeps its best rate.
    while low <= high:
        moves = (low + high) // 2
        tried[moves] = play(sim, n, path, moves, games, 1000 + n, threads)
        if tried[moves]["winRate"] >= aim - TOLERANCE:
            high = moves - 1
        else:
            low = moves + 1
    reaching = [m for m, r in tried.items() if r["winRate"] >= aim - TOLERANCE]
    chosen = min(reaching) if reaching else max(tried, key=lambda m: (tried[m]["winRate"], -m))
    best = (chosen, tried[chosen]["winRate"], tried[chosen])
    moves, rate, result = best
    # Stars from the scores of all games at those moves (the finishing play's bonus included):
    # one star for half the tenth percentile, two at the median, three at the ninetieth.
    scores = result["score"]
    star1 = max(100, int(scores["p10"] * 0.5) // 100 * 100)
    star2 = max(star1 + 100, int(scores["p50"]) // 100 * 100)
    star3 = max(star2 + 100, int(scores["p90"]) // 100 * 100)
    return {"moves": moves, "stars": [star1, star2, star3], "measured": round(rate, 3), "aim": aim}


def write_report(sim, report_dir, first, last, games, threads, tuning, plan):
    """The bot's report of the tuned levels, followed by the designed curve and the rates the
    tuning measured."""
    subprocess.run([sim, "bot", "--levels", "%d-%d" % (first, last), "--games", str(games), "--policy", "greedy",
                    "--threads", str(threads), "--report", report_dir], check=True, capture_output=True)
    lines = ["", "## Designed difficulty", "",
             "The aim is the greedy bot's win rate each level was tuned for: it falls slowly with a "
             "saw-tooth in every ten levels (a hard fifth, an easy sixth, the hardest tenth, an easy "
             "level after it); levels that bring in something new stay easy. Tuned is the rate measured "
             "with the chosen moves during tuning.", "",
             "| Level | New | Aim | Tuned | Moves |", "|---:|---|---:|---:|---:|"]
    for n in range(first, last + 1):
        t = tuning.get(str(n), {})
        lines.append("| %d | %s | %.0f%% | %s | %s |" % (
            n, plan[str(n)].get("new") or "", 100 * plan[str(n)]["aim"],
            "%.0f%%" % (100 * t["measured"]) if t else "-", t.get("moves", "-")))
    with open(os.path.join(report_dir, "report.md"), "a") as f:
        f.write("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sim", required=True)
    parser.add_argument("--levels", default="1-100")
    parser.add_argument("--games", type=int, default=300)
    parser.add_argument("--threads", type=int, default=2)
    parser.add_argument("--report", help="write the bot's report and the curve into this folder")
    parser.add_argument("--report-only", action="store_true", help="only write the report")
    args = parser.parse_args()
    first, last = (int(v) for v in args.levels.split("-"))
    with open(os.path.join(HERE, "plan.json")) as f:
        plan = json.load(f)
    tuning_path = os.path.join(HERE, "tuning.json")
    tuning = json.load(open(tuning_path)) if os.path.exists(tuning_path) else {}
    for n in range(first, last + 1):
        if args.report_only:
            break
        aim = plan[str(n)]["aim"]
        tuning[str(n)] = tune_level(args.sim, n, aim, args.games, args.threads)
        print("level %3d: aim %.2f  moves %2d  measured %.2f  stars %s" % (
            n, aim, tuning[str(n)]["moves"], tuning[str(n)]["measured"], tuning[str(n)]["stars"]),
            file=sys.stderr)
        with open(tuning_path, "w") as f:
            json.dump(tuning, f, indent=1, sort_keys=True)
            f.write("\n")
    if not args.report_only:
        subprocess.run([sys.executable, os.path.join(HERE, "make_levels.py"), LEVELS_DIR], check=True)
    if args.report:
        write_report(args.sim, args.report, first, last, args.games, args.threads, tuning, plan)


if __name__ == "__main__":
    main()
