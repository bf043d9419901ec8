"""Turns the raw results of scripts/bench into the table of docs/performance.md."""
import json
import pathlib
import statistics
import sys

out = pathlib.Path(sys.argv[1])


def lines(name):
    return [json.loads(l) for l in (out / name).read_text().splitlines() if l.strip()]


def verdict(ok):
    return "met" if ok else "**missed**"


def mib(kib):
    return f"{kib / 1024:.1f} MiB"


print((out / "machine.txt").read_text().rstrip().replace("\n", "  \n"))
print()

# Decoding: the median of the repetitions, CPU time.
decode = json.loads((out / "decode.json").read_text())
median = {}
pixels = {}
for b in decode["benchmarks"]:
    if b.get("aggregate_name") == "median":
        median[b["run_name"]] = b["cpu_time"]
        if "pixels" in b:
            pixels[b["run_name"].split("/", 1)[1]] = b["pixels"]
# Instructions of one decode each way (callgrind): free of the machine's noise.
instructions = {}
for r in lines("instructions.jsonl"):
    instructions[(r["picture"], r["way"])] = r["instructions"]

print("| Picture | Pixels | PictureAsset (ms) | bare libjpeg-turbo (ms) | ratio | within 5 % "
      "| instructions ratio | extra instructions per output byte |")
print("|---|---:|---:|---:|---:|---|---:|---:|")
ratios = []
for run in median:
    if not run.startswith("asset/"):
        continue
    name = run.split("/", 1)[1]
    ours, floor = median[run], median["bare/" + name]
    ratio = ours / floor
    ratios.append(ratio)
    ia, ib = instructions.get((name, "asset")), instructions.get((name, "bare"))
    icount = f"{ia / ib:.3f}" if ia and ib else "n/a"
    extra = f"{(ia - ib) / (3 * pixels[name]):.2f}" if ia and ib and pixels.get(name) else "n/a"
    print(f"| {name} | {int(pixels.get(name, 0)):,} | {ours:.3f} | {floor:.3f} | {ratio:.3f} | {verdict(ratio <= 1.05)} "
          f"| {icount} | {extra} |")
print(f"| all fourteen, geometric mean | | | | {statistics.geometric_mean(ratios):.3f} | "
      f"{verdict(statistics.geometric_mean(ratios) <= 1.05)} | | |")
print()

startup = json.loads((out / "startup.json").read_text())
probe = lines("probe.jsonl")
bare_rss = statistics.median(r["peak_rss_kib"] for r in lines("bare-rss.jsonl"))
ours_rss = statistics.median(r["peak_rss_kib"] for r in probe)
held_pixels = probe[0]["held_pixels"]
file_bytes = probe[0]["file_bytes"]
budget_kib = (3 * held_pixels + file_bytes) * 1.10 / 1024
difference = ours_rss - bare_rss
runs = startup["programs"]
ours_start = runs["Rebus"]["median_ms"]
ratio = ours_start / runs["Bare"]["median_ms"]
words_ratio = ours_start / runs["BareWords"]["median_ms"]
first = statistics.median(r["first_show_ms"] for r in probe)
second = statistics.median(r["second_show_ms"] for r in probe)
idle = json.loads((out / "idle.json").read_text())

print("| Measure | rebus | comparison | result | target |")
print("|---|---:|---:|---|---|")
print(f"| start-up, process start to task-bar entry waiting (median of {len(runs['Rebus']['runs_ms'])}) | "
      f"{ours_start:.1f} ms | bare Qt program {runs['Bare']['median_ms']:.1f} ms | "
      f"ratio {ratio:.2f} | within 1.5: {verdict(ratio <= 1.5)} |")
print(f"| start-up beside a bare Qt program with words (a label and a button, Cyrillic) | "
      f"{ours_start:.1f} ms | {runs['BareWords']['median_ms']:.1f} ms | ratio {words_ratio:.2f} | "
      f"within 1.25: {verdict(words_ratio <= 1.25)} |")
print(f"| pictures decoded during start-up | {startup['decodes_at_start']} | | | 0: "
      f"{verdict(startup['decodes_at_start'] == 0 and all(r['startup_decodes'] == 0 for r in probe))} |")
print(f"| in-process start-up phases (median) | QApplication {statistics.median(r['application_ms'] for r in probe):.1f} ms, "
      f"nine windows built {statistics.median(r['build_ms'] for r in probe):.1f} ms | | | |")
print(f"| first show of Form2, show to painted (median of {len(probe)}) | {first:.1f} ms | "
      f"{probe[0]['first_show_decodes']} pictures decoded | | |")
print(f"| second show of Form2 | {second:.1f} ms | {probe[0]['second_show_decodes']} pictures decoded | | |")
print(f"| peak resident size, every window shown once | {mib(ours_rss)} | bare Qt program {mib(bare_rss)} | "
      f"difference {mib(difference)} | within {mib(budget_kib)}: {verdict(difference <= budget_kib)} |")
print(f"| held picture pixels, file bytes | {held_pixels:,} px, {file_bytes:,} B | | "
      f"3 B/px + files + 10 % = {mib(budget_kib)} | |")
busy = ", ".join(f"{t['thread']} {t['wakeups']}" for t in idle["threads"] if t["wakeups"])
print(f"| idle, {idle['seconds']:.0f} s with Form1 shown, no input | {idle['cpu_ms']:.2f} ms CPU, "
      f"{idle['wakeups']} wake-ups | {busy or 'no thread woke'} | | no wake-ups: {verdict(idle['wakeups'] == 0)} |")

# On scaled screens, each scale beside the 1x runs interleaved with it.
words_rss = statistics.median(r["peak_rss_kib"] for r in lines("bare-words-rss.jsonl"))
print(f"\nbare Qt program with words: peak resident size {mib(words_rss)}\n")
print("Targets at each scale: first show of Form2 within 1.3 times its 1x time, second show within 2 times "
      "(1.8 at 2), "
      "peak resident size within the 1x peak + the growth of the backing stores of the windows on the screen "
      "at once (4 bytes a device pixel) + 10 % of the 1x peak + the pictures held beyond those held at 1x "
      "(3 bytes a pixel and their file bytes, plus 10 %: from 1.5 on, the larger pictures decoded in place of "
      "the designed ones).\n")
print("| Scale | first show | ratio to 1x | target 1.3 | second show | ratio to 1x | target 2 (1.8 at 2) "
      "| second show, processor time | ratio to 1x | page faults | peak resident size | allowance | within "
      "| allowance with every window's store | within |")
print("|---|---:|---:|---|---:|---:|---|---:|---:|---:|---:|---:|---|---:|---|")


def scales(prefix):
    found = sorted(out.glob(prefix + "-*.jsonl"), key=lambda p: float(p.stem.rsplit("-", 1)[1]))
    return [(float(p.stem.rsplit("-", 1)[1]), lines(p.name)) for p in found]


second1 = second
cpu1 = statistics.median(r["second_show_cpu_ms"] for r in probe)
missed = []
for scale, runs_s in scales("probe"):
    f = statistics.median(r["first_show_ms"] for r in runs_s)
    s2 = statistics.median(r["second_show_ms"] for r in runs_s)
    rss = statistics.median(r["peak_rss_kib"] for r in runs_s)
    cpu = statistics.median(r["second_show_cpu_ms"] for r in runs_s)
    faults = statistics.median(r["second_show_faults"] for r in runs_s)
    # The 1x peak, plus the backing stores' growth (4 bytes a device pixel of
    # the windows on the screen at once), plus 10 % of the 1x peak.
    growth_kib = 4 * runs_s[0]["on_screen_layout_px"] * (scale * scale - 1) / 1024
    # Pictures held beyond the 1x run's, counted as the 1x allowance counts them.
    pictures_kib = (3 * (runs_s[0]["held_pixels"] - held_pixels) + runs_s[0]["file_bytes"] - file_bytes) * 1.10 / 1024
    allowance = ours_rss + growth_kib + 0.10 * ours_rss + pictures_kib
    # For comparison: the stores of every window shown once, which the
    # toolkit keeps while they are hidden.
    every = runs_s[0].get("shown_once_layout_px")
    every_allowance = (ours_rss + 4 * every * (scale * scale - 1) / 1024 + 0.10 * ours_rss + pictures_kib
                       if every else None)
    second_target = 1.8 if scale >= 2 else 2.0
    checks = [("first show", f <= 1.3 * first), ("second show", s2 <= second_target * second1),
              ("peak", rss <= allowance)]
    missed += [f"{name} at {scale:g}" for name, ok in checks if not ok]
    print(f"| {scale:g} | {f:.1f} ms | {f / first:.2f} | {verdict(checks[0][1])} | {s2:.1f} ms | "
          f"{s2 / second1:.2f} | {verdict(checks[1][1])} | {cpu:.1f} ms | {cpu / cpu1:.2f} | {faults:,.0f} | "
          f"{mib(rss)} | {mib(allowance)} | {verdict(checks[2][1])} | "
          + (f"{mib(every_allowance)} | {verdict(rss <= every_allowance)} |" if every else "n/a | |"))
print(f"\nTargets missed: {', '.join(missed) if missed else 'none'}.")

# The floor: a bare window of Form2's size, filled, shown the same way.
bare = scales("bare-show")
if bare:
    print("\nFloor: a bare Qt window of Form2's size painting one fill, shown, hidden and shown again "
          "as the probe shows Form2 (medians)\n")
    print("| Scale | first show | ratio to 1x | second show | ratio to 1x | second show, processor time |")
    print("|---|---:|---:|---:|---:|---:|")
    b1 = dict(bare)[1.0] if 1.0 in dict(bare) else bare[0][1]
    bf1 = statistics.median(r["first_show_ms"] for r in b1)
    bs1 = statistics.median(r["second_show_ms"] for r in b1)
    for scale, runs_s in bare:
        bf = statistics.median(r["first_show_ms"] for r in runs_s)
        bs = statistics.median(r["second_show_ms"] for r in runs_s)
        bc = statistics.median(r["second_show_cpu_ms"] for r in runs_s)
        print(f"| {scale:g} | {bf:.1f} ms | {bf / bf1:.2f} | {bs:.1f} ms | {bs / bs1:.2f} | {bc:.1f} ms |")
