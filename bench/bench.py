#!/usr/bin/env python3
"""Measures a long scripted session of estravoline against its yardsticks and prints a table.

The session: LISTS room lists of ten lines each (codes cycling through the catalogue,
quantities 0, 1 and -1), each followed by one refused menu choice, then 0. It is piped from
a file with standard output on /dev/null. Runs are interleaved, round after round, after
a few rounds of warm-up, and the best and the median of each are reported:

  - cat writing the program's own output bytes from a file to /dev/null (the floor), and
    both of them again with their output into a pipe that a second cat drains;
  - instructions per output byte, counted with callgrind when valgrind is installed: the
    figure that the machine's load does not move;
  - plain_reference.c, the same dialogue written with printf and scanf, as a yardstick of
    speed only: the program's output must be the plain model's (tests/support), the one
    other place that lays out every text, while the reference's is only reported;
  - write calls for the session, counted with strace when it is installed;
  - start-up: the first menu and out on "0", against plain_reference.c doing the same;
  - peak resident memory of the program and of plain_reference.c, for the session and the
    start-up.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
CAT = shutil.which("cat")
QUANTITIES = (0, 1, -1)


def catalogue_codes(program):
    """The article codes, read off the program's own listing."""
    listing = subprocess.run([program], input=b"1\nx\n0\n\n0\n", stdout=subprocess.PIPE,
                             check=True).stdout.decode("latin-1")
    codes = [int(code) for code in re.findall(r"^(\d{5})\t", listing, re.M)]
    if not codes:
        sys.exit("bench: no article codes in the program's listing")
    return codes


def make_session(codes, lists):
    parts = []
    position = 0
    for number in range(lists):
        parts.append("1\nstanza%d\n" % number)
        for _ in range(10):
            parts.append("%d %d\n" % (codes[position % len(codes)],
                                      QUANTITIES[position % len(QUANTITIES)]))
            position += 1
        parts.append("0\n\n9\n")
    parts.append("0\n")
    return "".join(parts).encode()


def run(argv, stdin_path, stdout_path=os.devnull):
    """Runs argv once; returns (seconds, exit status)."""
    with open(stdin_path, "rb") as given, open(stdout_path, "wb") as taken:
        start = time.perf_counter()
        pid = os.posix_spawn(argv[0], argv, os.environ,
                             file_actions=[(os.POSIX_SPAWN_DUP2, given.fileno(), 0),
                                           (os.POSIX_SPAWN_DUP2, taken.fileno(), 1)])
        _, status = os.waitpid(pid, 0)
        seconds = time.perf_counter() - start
    return seconds, os.waitstatus_to_exitcode(status)


def run_into_pipe(argv, stdin_path):
    """Runs argv once with its output into a pipe that cat drains to /dev/null; returns
    (seconds, exit status) for the two together."""
    drain_end, write_end = os.pipe()
    with open(stdin_path, "rb") as given, open(os.devnull, "wb") as discard:
        start = time.perf_counter()
        drainer = os.posix_spawn(CAT, [CAT], os.environ,
                                 file_actions=[(os.POSIX_SPAWN_DUP2, drain_end, 0),
                                               (os.POSIX_SPAWN_DUP2, discard.fileno(), 1),
                                               (os.POSIX_SPAWN_CLOSE, write_end)])
        pid = os.posix_spawn(argv[0], argv, os.environ,
                             file_actions=[(os.POSIX_SPAWN_DUP2, given.fileno(), 0),
                                           (os.POSIX_SPAWN_DUP2, write_end, 1),
                                           (os.POSIX_SPAWN_CLOSE, drain_end)])
        os.close(drain_end)
        os.close(write_end)
        _, status = os.waitpid(pid, 0)
        os.waitpid(drainer, 0)
        seconds = time.perf_counter() - start
    return seconds, os.waitstatus_to_exitcode(status)


def interleaved(commands, rounds, warm_up=3, runner=run):
    """Runs each (name, argv, stdin) once per round, in turn; returns name -> list of runs.

    The first warm_up rounds are not kept: they bring the caches and the processor's clock up
    to speed, which on this kind of virtual machine takes a few runs.
    """
    results = {name: [] for name, _, _ in commands}
    for round_number in range(warm_up + rounds):
        for name, argv, stdin_path in commands:
            seconds, status = runner(argv, stdin_path)
            if status != 0:
                sys.exit("bench: %s exited with %d" % (name, status))
            if round_number >= warm_up:
                results[name].append(seconds)
    return results


def instructions(argv, stdin_path, workdir):
    """The instructions that argv executes on stdin_path, counted by callgrind; None without
    valgrind. The count does not move with the machine's load."""
    if shutil.which("valgrind") is None:
        return None
    out = os.path.join(workdir, "callgrind.out")
    with open(stdin_path, "rb") as given, open(os.devnull, "wb") as taken:
        subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out] + argv,
                       stdin=given, stdout=taken, stderr=subprocess.DEVNULL, check=True)
    with open(out) as lines:
        for line in lines:
            if line.startswith("summary:"):
                return int(line.split()[1])
    sys.exit("bench: callgrind wrote no summary")


def count_writes(argv, stdin_path, workdir):
    if shutil.which("strace") is None:
        return None
    log = os.path.join(workdir, "strace.log")
    with open(stdin_path, "rb") as given, open(os.devnull, "wb") as taken:
        subprocess.run(["strace", "-f", "-qq", "-e", "trace=write", "-o", log] + argv,
                       stdin=given, stdout=taken, check=True)
    with open(log) as lines:
        return sum(1 for line in lines if "write(" in line)


def compile_c(source, target, static=False, defines=()):
    compiler = shutil.which("cc") or shutil.which("gcc") or shutil.which("clang")
    if compiler is None:
        sys.exit("bench: no C compiler for the yardsticks")
    flags = ["-O2"] + ["-D" + define for define in defines]
    if static and subprocess.run([compiler] + flags + ["-static", "-o", target, source],
                                 stderr=subprocess.DEVNULL).returncode == 0:
        return
    subprocess.run([compiler] + flags + ["-o", target, source], check=True)


def model_program(program):
    """The plain model of the dialogue that the build of program made beside its tests."""
    model = os.path.join(os.path.dirname(program), "tests", "plain_model")
    if not os.access(model, os.X_OK):
        sys.exit("bench: no plain model at %s; give the program of a CMake build with its tests"
                 % model)
    return model


def password_setting(program):
    """The password setting of the build that made program, from its generated header."""
    header = os.path.join(os.path.dirname(program), "generated", "estravoline_config.h")
    try:
        with open(header) as text:
            found = re.search(r"initial_password = static_cast<std::int32_t>\((-?[0-9]+)LL\)",
                              text.read())
    except OSError:
        found = None
    if found is None:
        sys.exit("bench: no password setting in %s; give the program of a CMake build" % header)
    return found.group(1)


def peak_memory(launcher, argv, stdin_path, runs=5):
    """The largest peak resident memory, in KiB, over a few runs under the small launcher."""
    most = 0
    for _ in range(runs):
        with open(stdin_path, "rb") as given, open(os.devnull, "wb") as taken:
            done = subprocess.run([launcher] + argv, stdin=given, stdout=taken,
                                  stderr=subprocess.PIPE, check=True)
        most = max(most, int(done.stderr.split()[-1]))
    return most


# The session's targets hold for a session of this many lists: in a shorter one the program's
# start-up weighs more.
FULL_LISTS = 5000


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", help="the estravoline executable")
    parser.add_argument("--lists", type=int, default=FULL_LISTS, help="room lists in the session")
    parser.add_argument("--rounds", type=int, default=61, help="interleaved rounds")
    parser.add_argument("--starts", type=int, default=300, help="start-up runs of each")
    options = parser.parse_args()
    program = os.path.abspath(options.program)

    with tempfile.TemporaryDirectory(prefix="estravoline-bench-") as workdir:
        reference = os.path.join(workdir, "plain_reference")
        compile_c(os.path.join(HERE, "plain_reference.c"), reference,
                  defines=["INITIAL_PASSWORD=" + password_setting(program)])
        launcher = os.path.join(workdir, "peak_rss")
        compile_c(os.path.join(HERE, "peak_rss.c"), launcher, static=True)

        session = os.path.join(workdir, "session.in")
        with open(session, "wb") as out:
            out.write(make_session(catalogue_codes(program), options.lists))
        expected = os.path.join(workdir, "session.out")
        run([program], session, expected)  # also warms the caches
        output_bytes = os.path.getsize(expected)
        zero = os.path.join(workdir, "zero.in")
        with open(zero, "wb") as out:
            out.write(b"0\n")

        # The printf/scanf reference runs ten times longer than the program; it is timed in a
        # phase of its own, with fewer rounds, so that the comparison with cat stays short.
        floor_runs = interleaved([
            ("estravoline", [program], session),
            ("cat", [CAT, expected], os.devnull),
        ], options.rounds)
        pipe_runs = interleaved([
            ("estravoline", [program], session),
            ("cat", [CAT, expected], os.devnull),
        ], options.rounds, runner=run_into_pipe)
        plain_runs = interleaved([
            ("estravoline", [program], session),
            ("plain_reference", [reference], session),
        ], max(3, options.rounds // 4))
        reference_out = os.path.join(workdir, "reference.out")
        run([reference], session, reference_out)
        model_out = os.path.join(workdir, "model.out")
        run([model_program(program)], session, model_out)
        with open(expected, "rb") as a, open(model_out, "rb") as b:
            identical = a.read() == b.read()
        with open(expected, "rb") as a, open(reference_out, "rb") as b:
            reference_identical = a.read() == b.read()
        start_runs = interleaved([
            ("estravoline", [program], zero),
            ("plain_reference", [reference], zero),
        ], options.starts)
        writes = count_writes([program], session, workdir)
        counted = instructions([program], session, workdir)
        memory = {
            "session": (peak_memory(launcher, [program], session),
                        peak_memory(launcher, [reference], session)),
            "start-up": (peak_memory(launcher, [program], zero),
                         peak_memory(launcher, [reference], zero)),
        }
        input_bytes = os.path.getsize(session)

    def best(runs):
        return min(runs)

    def median(runs):
        return statistics.median(runs)

    ms = 1000.0
    ours = floor_runs["estravoline"]
    floor = floor_runs["cat"]
    ours_beside_plain = plain_runs["estravoline"]
    plain = plain_runs["plain_reference"]
    print("session: %d lists, %d input bytes, %d output bytes; %d rounds, %d start-ups"
          % (options.lists, input_bytes, output_bytes, options.rounds, options.starts))
    print("output identical to the plain model's: %s" % ("yes" if identical else "NO"))
    print("the printf/scanf reference, a yardstick only, writes the same bytes: %s"
          % ("yes" if reference_identical else "no"))
    full = options.lists >= FULL_LISTS
    if not full:
        print("a short session: the session's targets apply to %d lists or more and are not shown"
              % FULL_LISTS)

    # Each row: measure, ours, yardstick, ratio, target, and whether the target is met (None
    # where no target is judged: a short session's rows, a figure that could not be had).
    rows = []

    def row(measure, ours_text, yardstick_text, ratio_text, target, met, session_only=True):
        if session_only and not full:
            target, met = "", None
        rows.append((measure, ours_text, yardstick_text, ratio_text, target, met))

    if counted is None:
        row("instructions per output byte", "(no valgrind)", "", "", "at most 0.65", None)
    else:
        per_byte = counted / output_bytes
        row("instructions per output byte (callgrind)", "%.3f" % per_byte, "", "", "at most 0.65",
            per_byte <= 0.65)
    for measure, ratio, ours_ms, floor_ms in (
            ("session to /dev/null, median ms, against cat", median(ours) / median(floor),
             median(ours) * ms, median(floor) * ms),
            ("session to /dev/null, best ms, against cat", best(ours) / best(floor),
             best(ours) * ms, best(floor) * ms)):
        row(measure, "%.2f" % ours_ms, "%.2f" % floor_ms, "%.2f" % ratio, "at most 1.0",
            ratio <= 1.0)
    # Each round's two runs follow each other within milliseconds, so their ratio holds even
    # when the machine's speed swings from one second to the next.
    round_ratio = statistics.median(o / c for o, c in zip(ours, floor))
    row("session to /dev/null, median of each round's ratio to cat", "", "", "%.2f" % round_ratio,
        "at most 1.0", round_ratio <= 1.0)
    piped, piped_floor = pipe_runs["estravoline"], pipe_runs["cat"]
    pipe_ratio = median(piped) / median(piped_floor)
    row("session through a pipe, median ms, against cat", "%.2f" % (median(piped) * ms),
        "%.2f" % (median(piped_floor) * ms), "%.2f" % pipe_ratio, "at most 1.0", pipe_ratio <= 1.0)
    faster = median(plain) / median(ours_beside_plain)
    row("session, median ms, against printf/scanf", "%.2f" % (median(ours_beside_plain) * ms),
        "%.2f" % (median(plain) * ms), "%.2f faster" % faster, "at least 5 faster", faster >= 5)
    if writes is None:
        row("write calls", "(no strace)", "", "", "", None, session_only=False)
    else:
        allowed = output_bytes // 16384 + 8
        row("write calls", "%d" % writes, "%d allowed" % allowed, "",
            "at most 1 per 16 KiB plus 8", writes <= allowed, session_only=False)
    start_ratio = median(start_runs["estravoline"]) / median(start_runs["plain_reference"])
    row("start-up, median ms, against plain C", "%.3f" % (median(start_runs["estravoline"]) * ms),
        "%.3f" % (median(start_runs["plain_reference"]) * ms), "%.2f" % start_ratio, "at most 1",
        start_ratio <= 1.0, session_only=False)
    for what, (ours_kib, plain_kib) in memory.items():
        row("peak memory KiB (%s), against plain C" % what, "%d" % ours_kib, "%d" % plain_kib,
            "%.2f" % (ours_kib / plain_kib), "at most 1", ours_kib <= plain_kib,
            session_only=False)

    print()
    print("| measure | estravoline | yardstick | ratio | target |")
    print("|---|---:|---:|---:|---|")
    for measure, ours_text, yardstick_text, ratio_text, target, _ in rows:
        print("| %s | %s | %s | %s | %s |" % (measure, ours_text, yardstick_text, ratio_text, target))
    judged = [(measure, met) for measure, _, _, _, _, met in rows if met is not None]
    missed = [measure for measure, met in judged if not met]
    print()
    if missed:
        print("verdict: %d of %d targets met; missed: %s"
              % (len(judged) - len(missed), len(judged), "; ".join(missed)))
    else:
        print("verdict: all %d targets met" % len(judged))
    if not identical:
        sys.exit(1)


if __name__ == "__main__":
    main()
