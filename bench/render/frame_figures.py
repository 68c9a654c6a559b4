"""Reads what a run of the game or the bare program printed: the last frame stats line
(name=value pairs) and the peak memory /usr/bin/time -v reported, as peak_mib."""
import re


def figures(path):
    text = open(path).read()
    line = re.findall(r"frame stats: (.*)", text)
    out = {k: float(v) for k, v in re.findall(r"(\w+)=([\d.]+)", line[-1])} if line else {}
    rss = re.search(r"Maximum resident set size \(kbytes\): (\d+)", text)
    if rss:
        out["peak_mib"] = int(rss.group(1)) / 1024
    return out
