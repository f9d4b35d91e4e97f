#!/usr/bin/env python3
"""Measures the whole program, under Xvfb, beside the least that its work could cost.

    bench/startup.py [path of orvane]

Each figure is a function in FIGURES. The exit status is 1 when one is over its limit.
"""

import contextlib
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PHOTOS = Path("/usr/share/backgrounds/mate/nature")
PHOTO_COUNT = 40
PHOTO_SIZE = "4000x3000"
RUNS = 5
QUIET_SECONDS = 0.5
IDLE_SECONDS = 3


@contextlib.contextmanager
def virtual_display():
    reading, writing = os.pipe()
    command = ["Xvfb", "-displayfd", str(writing), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"]
    with subprocess.Popen(command, pass_fds=[writing], stderr=subprocess.DEVNULL) as server:
        os.close(writing)
        try:
            with os.fdopen(reading) as announcement:
                yield ":" + announcement.readline().strip()
        finally:
            server.terminate()


def make_photos(folder):
    """Twelve-megapixel JPEGs without embedded thumbnails. The grain gives them a camera's file size."""
    folder.mkdir()
    sources = sorted(PHOTOS.glob("*.jpg"))[:4]
    photos = [folder / f"IMG_{number:04}.jpg" for number in range(PHOTO_COUNT)]
    for source, photo in zip(sources, photos):
        subprocess.run(["convert", source, "-resize", PHOTO_SIZE + "!", "-attenuate", "0.2", "+noise", "Gaussian",
                        "-strip", "-sampling-factor", "2x2", "-quality", "90", photo], check=True)
    for number in range(len(sources), PHOTO_COUNT):
        shutil.copy(photos[number % len(sources)], photos[number])
    return photos


def seconds_of(commands):
    """The processor time that the commands take together."""
    def used():
        usage = resource.getrusage(resource.RUSAGE_CHILDREN)
        return usage.ru_utime + usage.ru_stime

    before = used()
    for command in commands:
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    return used() - before


class Program:
    """One run of the program, on a new device and with nothing cached."""

    def __init__(self, bench, argument):
        for cache in bench.photos[0].parent.glob(".*"):
            cache.unlink()
        environment = dict(os.environ, DISPLAY=bench.display, SDL_VIDEODRIVER="x11",
                           ORVANE_DEVICE=tempfile.mkdtemp(dir=bench.scratch))
        self.process = subprocess.Popen([bench.executable, argument], env=environment)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()

    def seconds(self):
        """The processor time of all its threads so far."""
        if self.process.poll() is not None:
            sys.exit(f"the program ended with status {self.process.returncode}")
        # What clock_getcpuclockid answers; it counts nanoseconds, where /proc counts hundredths.
        return time.clock_gettime((~self.process.pid << 3) | 2)

    def bytes_read(self):
        return int(Path(f"/proc/{self.process.pid}/io").read_text().split()[1])

    def seconds_until_idle(self):
        before, now = -1, self.seconds()
        while now != before:
            time.sleep(QUIET_SECONDS)
            before, now = now, self.seconds()
        return now


class Bench:
    def __init__(self, executable, scratch, display):
        self.executable = executable
        self.scratch = scratch
        self.display = display
        self.photos = make_photos(scratch / "photos")


def report(name, text, passed):
    print(f"{name:<28}{text}{'' if passed else '  OVER'}")
    return passed


def report_ratio(name, pairs, limit):
    """Takes pairs of our seconds and the reference's, each measured one right after the other."""
    ratio = statistics.median(ours / reference for ours, reference in pairs)
    ours, reference = (statistics.median(column) for column in zip(*pairs))
    return report(name, f"{ours:.3f} s / {reference:.3f} s  ratio={ratio:.2f} limit={limit}", ratio <= limit)


def folder_to_idle(bench):
    def measure():
        with Program(bench, bench.photos[0].parent) as program:
            ours = program.seconds_until_idle()
            if program.bytes_read() < sum(photo.stat().st_size for photo in bench.photos):
                sys.exit("the program went idle before it had read every photo")
        return ours, seconds_of(["djpeg", "-scale", "1/8", photo] for photo in bench.photos)

    return report_ratio("folder, start to idle", [measure() for _ in range(RUNS)], 1.3)


def while_idle(bench):
    with Program(bench, bench.photos[0].parent) as program:
        before = program.seconds_until_idle()
        time.sleep(IDLE_SECONDS)
        used = program.seconds() - before
    return report(f"idle for {IDLE_SECONDS} s", f"{used:.6f} s  limit=0", used == 0)


FIGURES = [folder_to_idle, while_idle]


def main():
    executable = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build/release/bin/orvane"
    with tempfile.TemporaryDirectory() as scratch, virtual_display() as display:
        bench = Bench(executable, Path(scratch), display)
        return 0 if all([figure(bench) for figure in FIGURES]) else 1


if __name__ == "__main__":
    sys.exit(main())
