#!/usr/bin/env python3
"""vorgicaciones-acuerdo over many exams against cat of the same files.

Writes the two correctors' grades files of 10,000 exams of the largest size (acuerdo_files: 60
students, 15 situations, names and labels of 255 characters; about 440 MB) into a folder under
/tmp, removed at the end. Reads them all once with cat so that both programs find them in the
page cache, then times, in turns, cat of every file and vorgicaciones-acuerdo over the folder,
both writing to /dev/null, and prints the medians and their ratio (goal: at most 3). The peak
resident memory of each run (the child's ru_maxrss, taken by peak_rss) at 1,000 and at 10,000
exams shows whether it grows with the number of files.

This is a measurement, not a test: it exits 0 whether the goal is met or not, and non-zero only
when a run fails (the program exits with an error, or its CSV has not one line per situation
and criterion of every exam).
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

GOAL = 3.0
LINES_PER_EXAM = 15 * 3 + 4  # every situation's R, P and J, then the totals R, P, J and RPJ


class RunError(Exception):
    """A run whose result cannot be trusted."""


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True,
                        help="the build folder of vorgicaciones-acuerdo, acuerdo_files, peak_rss")
    parser.add_argument("--exams", type=int, default=10000, help="exams in the large folder")
    parser.add_argument("--small", type=int, default=1000, help="exams in the small folder")
    parser.add_argument("--runs", type=int, default=5, help="timed runs of each (at least 3)")
    arguments = parser.parse_args()
    if arguments.runs < 3:
        parser.error("--runs must be at least 3 for a median")
    if not 0 < arguments.small < arguments.exams:
        parser.error("--small must be between 0 and --exams")
    arguments.program = os.path.join(arguments.build, "tools", "vorgicaciones-acuerdo")
    arguments.generator = os.path.join(arguments.build, "bench", "acuerdo_files")
    arguments.launcher = os.path.join(arguments.build, "bench", "peak_rss")
    for path in (arguments.program, arguments.generator, arguments.launcher):
        if not os.access(path, os.X_OK):
            parser.error(f"{path} is not an executable file")
    return arguments


def timed(launcher, command):
    """Runs `command` with its output to /dev/null: its seconds and peak memory in kB."""
    result = subprocess.run([launcher, *command], stdout=subprocess.PIPE, check=False)
    if result.returncode != 0:
        raise RunError(f"{command[0]} exited with {result.returncode}")
    seconds, memory = result.stdout.split()
    return float(seconds), int(memory)


def files_under(folder):
    return sorted(os.path.join(root, name)
                  for root, _, names in os.walk(folder) for name in names)


def argument_chunks(paths):
    """The paths in as few command lines as the system takes."""
    limit = os.sysconf("SC_ARG_MAX") // 2
    chunk, size = [], 0
    for path in paths:
        if chunk and size + len(path) + 1 > limit:
            yield chunk
            chunk, size = [], 0
        chunk.append(path)
        size += len(path) + 1
    if chunk:
        yield chunk


def time_cat(launcher, paths):
    seconds, memory = 0.0, 0
    for chunk in argument_chunks(paths):
        run_seconds, run_memory = timed(launcher, ["cat", *chunk])
        seconds += run_seconds
        memory = max(memory, run_memory)
    return seconds, memory


def check_output(program, folder, exams):
    """One run whose CSV is counted: the header and every exam's lines."""
    result = subprocess.run([program, folder], stdout=subprocess.PIPE, check=False)
    lines = result.stdout.count(b"\r\n")
    expected = 1 + exams * LINES_PER_EXAM
    if result.returncode != 0 or lines != expected:
        raise RunError(f"{program} on {folder}: exit {result.returncode}, "
                       f"{lines} lines instead of {expected}")


def generate(generator, folder, first, count):
    subprocess.run([generator, folder, str(first), str(count)], check=True)


def measure(arguments, folder, exams):
    """Median times of cat and of the program, interleaved, and their peak memories."""
    paths = files_under(folder)
    check_output(arguments.program, folder, exams)
    time_cat(arguments.launcher, paths)  # into the page cache
    cat_times, program_times, cat_memory, program_memory = [], [], [], []
    for _ in range(arguments.runs):
        seconds, memory = time_cat(arguments.launcher, paths)
        cat_times.append(seconds)
        cat_memory.append(memory)
        seconds, memory = timed(arguments.launcher, [arguments.program, folder])
        program_times.append(seconds)
        program_memory.append(memory)
    size = sum(os.path.getsize(path) for path in paths)
    return {
        "exams": exams,
        "files": len(paths),
        "megabytes": size / 1e6,
        "cat": statistics.median(cat_times),
        "program": statistics.median(program_times),
        "cat_memory": max(cat_memory),
        "program_memory": max(program_memory),
    }


def report(results):
    print(f"vorgicaciones-acuerdo against cat, warm cache, medians of the runs (goal: {GOAL:g}x)")
    print(f"{'exams':>7} {'files':>7} {'MB':>7} {'cat s':>8} {'acuerdo s':>10} {'ratio':>6}"
          f" {'cat peak kB':>12} {'acuerdo peak kB':>16}")
    for r in results:
        print(f"{r['exams']:>7} {r['files']:>7} {r['megabytes']:>7.0f} {r['cat']:>8.3f}"
              f" {r['program']:>10.3f} {r['program'] / r['cat']:>6.2f}"
              f" {r['cat_memory']:>12} {r['program_memory']:>16}")
    small, large = results
    print(f"peak memory at {large['exams']} exams over {small['exams']}:"
          f" {large['program_memory'] / small['program_memory']:.2f}")


def main():
    arguments = parse_arguments()
    root = tempfile.mkdtemp(prefix="acuerdo-bench-", dir="/tmp")
    try:
        small = os.path.join(root, "pocos")
        rest = os.path.join(root, "resto")
        generate(arguments.generator, small, 0, arguments.small)
        generate(arguments.generator, rest, arguments.small, arguments.exams - arguments.small)
        report([measure(arguments, small, arguments.small),
                measure(arguments, root, arguments.exams)])
    except RunError as failure:
        print(f"acuerdo.py: {failure}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(root, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
