#!/usr/bin/env python3
"""Start-up of the program against a bare Qt program that asks the same question.

Both run under a private Xvfb with no window manager. For each run the clock starts just before
the program is started and stops when the X server reports its first top-level window mapped:
the start-up question, since the program asks it before its own window is built. At that
instant the program's peak resident memory (VmHWM) is read. The two programs take turns, after
one untimed run of each, and the medians and their ratios are printed.

This is a measurement, not a test: it exits 0 whether the goal is met or not, and non-zero only
when a run cannot be measured (no window within the time-out, or no X server).
"""

import argparse
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

SYSTEM_PYTHON = "/usr/bin/python3"

try:
    from Xlib import X, error
    from Xlib import display as xdisplay
except ImportError:
    # python3-xlib is a Debian package: only the system's python3 sees it. A python3 found
    # first on PATH (pyenv, a virtual environment) hands over to that one.
    if not os.path.exists(SYSTEM_PYTHON) or os.path.samefile(sys.executable, SYSTEM_PYTHON):
        raise
    os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, *sys.argv])

GOAL = 1.3
DISPLAYS = range(90, 100)
SCREEN = "1024x768x24"


class MeasureError(Exception):
    """A run that could not be measured."""


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the program under measure")
    parser.add_argument("--bare", required=True, help="the bare Qt program it is compared with")
    parser.add_argument("--runs", type=int, default=15, help="timed runs of each (at least 10)")
    parser.add_argument("--timeout", type=float, default=10.0,
                        help="seconds a run may take to map its window")
    arguments = parser.parse_args()
    if arguments.runs < 10:
        parser.error("--runs must be at least 10: fewer give no stable median")
    for path in (arguments.program, arguments.bare):
        if not os.access(path, os.X_OK):
            parser.error(f"{path} is not an executable file")
    return arguments


def display_in_use(number):
    return os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}")


def connect(name, server, deadline):
    """The connection to a starting X server, once it accepts one."""
    while True:
        try:
            return xdisplay.Display(name)
        except error.DisplayError:
            if server.poll() is not None or time.monotonic() > deadline:
                return None
            time.sleep(0.05)


def start_xvfb(timeout):
    """An Xvfb of our own on the first free display of DISPLAYS, and a connection to it.

    Another session may take a display between the check and the start; Xvfb then exits and
    the next number is tried."""
    for number in DISPLAYS:
        if display_in_use(number):
            continue
        name = f":{number}"
        server = subprocess.Popen(["Xvfb", name, "-screen", "0", SCREEN, "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        connection = connect(name, server, time.monotonic() + timeout)
        if connection is not None:
            return server, connection, name
        stop(server)
    raise MeasureError(f"no Xvfb could start on displays :{DISPLAYS[0]} to :{DISPLAYS[-1]}")


def stop(process):
    """SIGTERM, then SIGKILL if the process is still there after two seconds."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=2)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def drain(connection):
    connection.sync()
    while connection.pending_events():
        connection.next_event()


def window_pid(connection, window):
    """The _NET_WM_PID of a window, or None when it has none or is already gone."""
    try:
        prop = window.get_full_property(connection.intern_atom("_NET_WM_PID"),
                                        X.AnyPropertyType)
    except error.XError:
        return None
    return prop.value[0] if prop is not None and len(prop.value) > 0 else None


def next_top_level_map(connection, process, deadline):
    """The next top-level window mapped, as (window, instant of its MapNotify)."""
    while True:
        while connection.pending_events():
            event = connection.next_event()
            if event.type == X.MapNotify and not event.override:
                return event.window, time.monotonic()
        if process.poll() is not None:
            raise MeasureError(f"exited with status {process.returncode} before any window")
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            raise MeasureError("mapped no window in time")
        select.select([connection], [], [], min(remaining, 0.05))


def peak_memory_kb(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise MeasureError("no VmHWM in /proc status")


def measure_run(program, connection, name, timeout):
    """(milliseconds from start to the question mapped, VmHWM in kB then) of one run."""
    environment = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb")
    drain(connection)  # what the previous run's windows left, such as their DestroyNotify
    with tempfile.TemporaryFile() as program_errors:
        started = time.monotonic()
        process = subprocess.Popen([program], env=environment, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=program_errors)
        try:
            mapped = wait_for_own_window(connection, process, started + timeout)
            memory = peak_memory_kb(process.pid)
        except MeasureError as failure:
            program_errors.seek(0)
            output = program_errors.read().decode(errors="replace").strip()
            raise MeasureError(f"{program}: {failure}" + (f"\n{output}" if output else ""))
        finally:
            stop(process)
    return (mapped - started) * 1000.0, memory


def wait_for_own_window(connection, process, deadline):
    """The instant the process's first top-level window was mapped. Nothing else runs on the
    display, but a window that says it is another process's is passed over all the same."""
    while True:
        window, mapped = next_top_level_map(connection, process, deadline)
        pid = window_pid(connection, window)
        if pid is None or pid == process.pid:
            return mapped


def measure(arguments, connection, name):
    """Interleaved runs: ours, bare, ours, bare... after one untimed run of each."""
    programs = {"program": arguments.program, "bare": arguments.bare}
    for program in programs.values():
        measure_run(program, connection, name, arguments.timeout)
    results = {key: [] for key in programs}
    for _ in range(arguments.runs):
        for key, program in programs.items():
            results[key].append(measure_run(program, connection, name, arguments.timeout))
    return results


def medians(runs):
    return (statistics.median(ms for ms, _ in runs),
            statistics.median(kb for _, kb in runs) / 1024.0)


def report(arguments, name, results):
    ours_ms, ours_mb = medians(results["program"])
    bare_ms, bare_mb = medians(results["bare"])
    time_ratio, memory_ratio = ours_ms / bare_ms, ours_mb / bare_mb
    print(f"\nStart-up to the question mapped (Xvfb {name}, no window manager, "
          f"{arguments.runs} runs each, medians)")
    print(f"{'':28} {'time ms':>10} {'VmHWM MB':>10}")
    print(f"{os.path.basename(arguments.program):28} {ours_ms:10.1f} {ours_mb:10.1f}")
    print(f"{os.path.basename(arguments.bare):28} {bare_ms:10.1f} {bare_mb:10.1f}")
    print(f"{'ratio':28} {time_ratio:10.2f} {memory_ratio:10.2f}")
    print(f"{f'within {GOAL}x':28} {verdict(time_ratio):>10} {verdict(memory_ratio):>10}")


def verdict(ratio):
    return "yes" if ratio <= GOAL else "NO"


def leave_on_signal(number, _frame):
    raise SystemExit(128 + number)


def main():
    arguments = parse_arguments()
    # An interrupted run still reaches the clean-up below, so that no Xvfb is left behind.
    signal.signal(signal.SIGTERM, leave_on_signal)
    signal.signal(signal.SIGHUP, leave_on_signal)
    server = None
    try:
        server, connection, name = start_xvfb(arguments.timeout)
        connection.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        connection.sync()
        results = measure(arguments, connection, name)
        connection.close()
        report(arguments, name, results)
        return 0
    except MeasureError as failure:
        print(f"startup.py: {failure}", file=sys.stderr)
        return 1
    finally:
        if server is not None:
            stop(server)


if __name__ == "__main__":
    sys.exit(main())
