#!/usr/bin/env python3
"""Measures the whole program, under Xvfb, beside the least that its work could cost.

    bench/startup.py [path of orvane]

Each figure is a function in FIGURES. The exit status is 1 when one is over its limit.
"""

import contextlib
import ctypes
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
    """One run of the program, on a new device and with nothing cached; or of another program on that display."""

    def __init__(self, bench, argument, command=None):
        for cache in bench.photos[0].parent.glob(".*"):
            cache.unlink()
        environment = dict(os.environ, DISPLAY=bench.display, SDL_VIDEODRIVER="x11",
                           ORVANE_DEVICE=tempfile.mkdtemp(dir=bench.scratch))
        self.process = subprocess.Popen(command or [bench.executable, argument], env=environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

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

    def peak_megabytes(self):
        for line in Path(f"/proc/{self.process.pid}/status").read_text().splitlines():
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
        return 0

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


class Screen:
    """Reads the pixels of a display's root window, quickly enough to time a picture's arrival."""

    class Image(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                    ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                    ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XGetImage.restype = ctypes.POINTER(Screen.Image)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(display.encode())
        self.root = self.x11.XDefaultRootWindow(self.display)

    def read(self):
        image = self.x11.XGetImage(self.display, self.root, 0, 0, 1024, 768, 0xFFFFFFFF, 2)
        pixels = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * image.contents.height)
        self.x11.XDestroyImage(image)
        return pixels


def seconds_until_shown(bench, screen, command):
    """From the start of a program until the screen first shows what it shows when the program rests."""
    frames = []
    start = time.monotonic()
    with Program(bench, None, command) as program:
        # Until the screen has changed, and then stayed as it is for a while: a slow start shows nothing at first.
        changed = None
        while time.monotonic() - start < 10:
            frames.append((time.monotonic() - start, screen.read()))
            if frames[-1][1] != frames[-2 if len(frames) > 1 else -1][1]:
                changed = frames[-1][0]
            if changed is not None and frames[-1][0] - changed > QUIET_SECONDS:
                break
        megabytes = program.peak_megabytes()
    if changed is None:
        sys.exit(f"{command[0]} showed nothing")
    final = frames[-1][1]
    return next(moment for moment, frame in frames if frame == final), megabytes


def picture_until_shown(bench):
    """A picture named on the command line, until it is on the screen as it stays, beside feh."""
    photo = bench.scratch / "alone" / "IMG_0000.jpg"
    photo.parent.mkdir()
    shutil.copy(bench.photos[0], photo)
    screen = Screen(bench.display)
    times, memory = [], []
    for _ in range(RUNS):
        ours, ours_memory = seconds_until_shown(bench, screen, [bench.executable, photo])
        feh, feh_memory = seconds_until_shown(bench, screen, ["feh", "-Z", photo])
        times.append((ours, feh))
        memory.append((ours_memory, feh_memory))
    passed = report_ratio("picture, start to shown", times, 0.6)
    ours_memory, feh_memory = (statistics.median(column) for column in zip(*memory))
    return report("picture, peak memory", f"{ours_memory:.0f} MB / {feh_memory:.0f} MB",
                  ours_memory < feh_memory) and passed


def while_idle(bench):
    with Program(bench, bench.photos[0].parent) as program:
        before = program.seconds_until_idle()
        time.sleep(IDLE_SECONDS)
        used = program.seconds() - before
    return report(f"idle for {IDLE_SECONDS} s", f"{used:.6f} s  limit=0", used == 0)


FIGURES = [folder_to_idle, picture_until_shown, while_idle]


def main():
    executable = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build/release/bin/orvane"
    with tempfile.TemporaryDirectory() as scratch, virtual_display() as display:
        bench = Bench(executable, Path(scratch), display)
        return 0 if all([figure(bench) for figure in FIGURES]) else 1


if __name__ == "__main__":
    sys.exit(main())
