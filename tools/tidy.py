#!/usr/bin/env python3
"""Runs clang-tidy over the files of a compile database, in parallel, and skips each file that it found clean before
with the same checks, the same tools and the same sources: the file and every header that it includes, from the
repository or the system.

  tools/tidy.py BUILD_FOLDER JOBS [FILE PATTERN...]

A file pattern is a regular expression on the file's path. Clean files are remembered in $TORVANE_TIDY_CACHE, or
~/.cache/torvane/tidy; a file with a finding is checked again every time. Exits 1 on a finding.
"""
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TIDY = "clang-tidy-16"
# The compiler's warnings are g++'s business; some of its options are unknown to clang.
EXTRA = ["-extra-arg=-Wno-unknown-warning-option", "-extra-arg=-Wno-error"]
NOISE = re.compile(r"^(clang-tidy-16 |\d+ warnings? generated|Suppressed \d+ warnings|Use -header-filter)")
COLOUR = re.compile(r"\x1b\[[0-9;]*m")


def digest(*parts):
    hashed = hashlib.sha256()
    for part in parts:
        hashed.update(part if isinstance(part, bytes) else str(part).encode())
        hashed.update(b"\0")
    return hashed.hexdigest()


def tools_key():
    """What every file's result depends on besides its sources."""
    version = subprocess.run([TIDY, "--version"], capture_output=True, text=True, check=True).stdout
    return digest(version, (ROOT / ".clang-tidy").read_bytes(), *EXTRA)


class Sources:
    """The files that a translation unit reads, each hashed once however many units include it."""

    def __init__(self):
        self.hashes = {}

    def of(self, entry):
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        listing = []
        skip = False
        for argument in arguments:
            if skip:
                skip = False
            elif argument == "-o":
                skip = True
            elif argument != "-c":
                listing.append(argument)
        made = subprocess.run(listing + ["-M"], cwd=entry["directory"], capture_output=True, text=True)
        if made.returncode != 0:
            return None
        rule = made.stdout.replace("\\\n", " ")
        files = rule.split(":", 1)[1].split()
        return sorted(self.hash(Path(entry["directory"], name).resolve()) for name in files)

    def hash(self, path):
        if path not in self.hashes:
            shown = path.relative_to(ROOT) if path.is_relative_to(ROOT) else path
            self.hashes[path] = digest(shown, path.read_bytes())
        return self.hashes[path]


def check(entry, build, cache, tools, sources):
    """Returns the findings for one file, empty when it is clean."""
    deps = sources.of(entry)
    marker = cache / digest(tools, Path(entry["file"]).resolve().relative_to(ROOT), *deps) if deps else None
    if marker and marker.exists():
        return ""
    run = subprocess.run([TIDY, "-quiet", "-p", str(build), *EXTRA, entry["file"]], capture_output=True, text=True)
    output = "\n".join(
        line for line in COLOUR.sub("", run.stdout + run.stderr).splitlines() if line and not NOISE.match(line)
    )
    if run.returncode == 0 and "warning:" not in output and "error:" not in output:
        if marker:
            marker.touch()
        return ""
    return output or f"{entry['file']}: clang-tidy failed with status {run.returncode}"


def main():
    build, jobs, patterns = Path(sys.argv[1]).resolve(), int(sys.argv[2]), [re.compile(p) for p in sys.argv[3:]]
    entries = json.loads((build / "compile_commands.json").read_text())
    entries = [e for e in entries if not patterns or any(p.search(e["file"]) for p in patterns)]
    cache = Path(os.environ.get("TORVANE_TIDY_CACHE", Path.home() / ".cache" / "torvane" / "tidy"))
    cache.mkdir(parents=True, exist_ok=True)
    tools, sources = tools_key(), Sources()
    findings = 0
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for output in pool.map(lambda entry: check(entry, build, cache, tools, sources), entries):
            if output:
                findings += 1
                print(output, flush=True)
    print(f"tidy: {len(entries)} files, {findings} with findings")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
