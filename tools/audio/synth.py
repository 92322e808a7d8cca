#!/usr/bin/env python3
"""Synthesises every sound of Lindenmoor (standard library only) and writes them as OGG Vorbis into
assets/Audio/ (through sox). Soft bell and music-box timbres for the effects, a synthetic voice
for the meow, and a calm 40-second loop for the lobby and rooms.

    python3 tools/audio/synth.py            # all clips
    python3 tools/audio/synth.py sfx_meow   # some of them
    python3 tools/audio/synth.py --check    # exit 1 when a committed clip differs from its generator

The check encodes every clip afresh and compares the decoded samples with those of the committed
file: Vorbis streams carry a random serial number, so the files' bytes differ from run to run.
"""

import array
import math
import os
import random
import subprocess
import sys
import tempfile
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "Audio")
TAU = 2 * math.pi


def note(name):
    """Frequency of a note such as 'C5' or 'Bb3'."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis, rest = semis + 1, rest[1:]
    elif rest.startswith("b"):
        semis, rest = semis - 1, rest[1:]
    midi = 12 * (int(rest) + 1) + semis
    return 440.0 * 2 ** ((midi - 69) / 12.0)


class Track:
    def __init__(self, seconds):
        self.buf = [0.0] * int(seconds * RATE)

    def add(self, start, samples, gain=1.0):
        i0 = int(start * RATE)
        buf = self.buf
        n = len(buf)
        for i, v in enumerate(samples):
            j = i0 + i
            if j >= n:
                break
            buf[j] += v * gain

    def add_wrapped(self, start, samples, gain=1.0):
        """Mixes past the end back onto the start, so a loop has no seam."""
        i0 = int(start * RATE)
        n = len(self.buf)
        for i, v in enumerate(samples):
            self.buf[(i0 + i) % n] += v * gain


def tone(freq, dur, partials=((1, 1.0),), attack=0.005, decay=3.0, vibrato=0.0):
    """A struck tone: partials (ratio, level) with an exponential decay (per second)."""
    n = int(dur * RATE)
    out = [0.0] * n
    for ratio, level in partials:
        f = freq * ratio
        if f > RATE / 2.2:
            continue
        step = TAU * f / RATE
        d = decay * (0.6 + 0.4 * ratio)
        ph = 0.0
        for i in range(n):
            t = i / RATE
            env = min(1.0, t / attack) * math.exp(-d * t)
            if vibrato:
                ph += step * (1 + vibrato * math.sin(TAU * 5.5 * t))
            else:
                ph += step
            out[i] += level * env * math.sin(ph)
    # a short fade at the end avoids a click
    fade = min(n, int(0.01 * RATE))
    for i in range(fade):
        out[n - 1 - i] *= i / fade
    return out


BELL = ((1, 1.0), (2, 0.45), (3.01, 0.22), (4.2, 0.12), (5.4, 0.06))
MUSICBOX = ((1, 1.0), (2, 0.3), (4, 0.12), (6.1, 0.05))
EPIANO = ((1, 1.0), (2, 0.25), (3, 0.08))
SOFT = ((1, 1.0), (2, 0.12))


def normalise(samples, peak=0.8):
    m = max(1e-9, max(abs(v) for v in samples))
    return [v * peak / m for v in samples]


def lowpass(samples, cutoff):
    a = math.exp(-TAU * cutoff / RATE)
    y = 0.0
    out = []
    for v in samples:
        y = (1 - a) * v + a * y
        out.append(y)
    return out


def write(name, samples, peak=0.8, quality=4, out=OUT):
    os.makedirs(out, exist_ok=True)
    data = array.array("h", (int(max(-1.0, min(1.0, v)) * 32767) for v in normalise(samples, peak)))
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, name + ".wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(data.tobytes())
        subprocess.check_call(["sox", wav, "-C", str(quality), os.path.join(out, name + ".ogg")])


# -- effects ------------------------------------------------------------------------------------
def sfx_click():
    n = int(0.07 * RATE)
    out = []
    ph = 0.0
    for i in range(n):
        t = i / RATE
        f = 1400 - 5000 * t
        ph += TAU * f / RATE
        out.append(math.sin(ph) * math.exp(-60 * t) * min(1, t / 0.002))
    return out


def sequence(notes, step, partials, decay, length, gain=1.0):
    tr = Track(length)
    for i, n in enumerate(notes):
        tr.add(i * step, tone(note(n), length - i * step, partials, decay=decay), gain)
    return tr.buf


def sfx_open():
    return sequence(["G5", "D6"], 0.06, MUSICBOX, 9, 0.35)


def sfx_close():
    return sequence(["D6", "G5"], 0.06, MUSICBOX, 10, 0.32)


def sfx_reward():
    tr = Track(1.2)
    for i, n in enumerate(["C6", "E6", "G6", "C7"]):
        tr.add(i * 0.08, tone(note(n), 1.0, BELL, decay=4), 0.8)
    tr.add(0.34, tone(note("E7"), 0.8, BELL, decay=5), 0.35)
    return tr.buf


def sfx_levelup():
    tr = Track(1.8)
    for i, n in enumerate(["C5", "E5", "G5", "C6"]):
        tr.add(i * 0.11, tone(note(n), 0.6, EPIANO, decay=6), 0.8)
    for n in ("C5", "E5", "G5", "C6", "E6"):
        tr.add(0.48, tone(note(n), 1.3, BELL, decay=2.6), 0.45)
    for i in range(6):
        tr.add(0.55 + i * 0.09, tone(note(["G6", "C7", "E7"][i % 3]), 0.4, BELL, decay=9), 0.18)
    return tr.buf


def sfx_buy():
    tr = Track(0.7)
    tr.add(0.0, tone(note("B6"), 0.5, BELL, decay=8), 0.7)
    tr.add(0.07, tone(note("E7"), 0.6, BELL, decay=6), 0.8)
    return tr.buf


def sfx_eat():
    rnd = random.Random(4)
    tr = Track(0.62)
    for k in range(3):
        n = int(0.09 * RATE)
        burst = [rnd.uniform(-1, 1) * math.exp(-35 * i / RATE) for i in range(n)]
        burst = lowpass(burst, 1800)
        tr.add(k * 0.19, burst, 1.0)
        tr.add(k * 0.19, tone(220 - k * 12, 0.1, SOFT, decay=30), 0.5)
    return tr.buf


def sfx_meow():
    """A small voice: a glottal source of harmonics shaped by formants gliding 'mi-aa-ow'."""
    dur = 0.62
    n = int(dur * RATE)
    formants = [((300, 2300, 3000), 0.0), ((750, 1500, 2600), 0.32), ((450, 850, 2400), 1.0)]

    def lerp(a, b, t):
        return a + (b - a) * t

    def formant_at(t):
        for (f0, t0), (f1, t1) in zip(formants, formants[1:]):
            if t <= t1:
                k = (t - t0) / (t1 - t0)
                return [lerp(a, b, k) for a, b in zip(f0, f1)]
        return list(formants[-1][0])

    out = []
    ph = 0.0
    rnd = random.Random(8)
    for i in range(n):
        t = i / n
        pitch = 520 + 300 * math.sin(math.pi * t ** 0.8) - 90 * t
        pitch *= 1 + 0.012 * math.sin(TAU * 6.0 * i / RATE)
        ph += TAU * pitch / RATE
        fs = formant_at(t)
        v = 0.0
        for k in range(1, 12):
            fk = k * pitch
            g = 0.0
            for j, fc in enumerate(fs):
                bw = 90 + 60 * j
                g += (0.9 ** j) / (1 + ((fk - fc) / bw) ** 2)
            v += g * math.sin(k * ph) / k ** 0.5
        env = min(1.0, t / 0.08) * (1 - t) ** 1.6
        out.append(v * env + rnd.uniform(-0.04, 0.04) * env)
    return lowpass(out, 5000)


def sfx_purr():
    """A contented purr: a low rumble of soft noise pulsing about 25 times a second, louder on the
    breath in, quieter on the breath out, over two breaths."""
    dur = 1.1
    n = int(dur * RATE)
    rnd = random.Random(12)
    noise = lowpass([rnd.uniform(-1, 1) for _ in range(n)], 320)
    out = []
    for i in range(n):
        t = i / RATE
        breath = 0.65 + 0.35 * math.sin(TAU * t / 0.55)
        pulse = 0.5 + 0.5 * math.sin(TAU * 25 * t) ** 2
        env = min(1.0, t / 0.08) * min(1.0, (dur - t) / 0.2)
        out.append(noise[i] * pulse * breath * env + 0.25 * math.sin(TAU * 50 * t) * pulse * env * breath)
    return lowpass(out, 900)


def sfx_error():
    tr = Track(0.45)
    for i, n in enumerate(["E4", "Eb4"]):
        tr.add(i * 0.13, tone(note(n), 0.3, ((1, 1.0), (3, 0.3), (5, 0.1)), decay=10), 0.8)
    return lowpass(tr.buf, 2400)


# -- music --------------------------------------------------------------------------------------
BPM = 96
BEAT = 60.0 / BPM
BARS = 16
CHORDS = [("F3", ["A3", "C4", "E4"]), ("D3", ["F3", "A3", "C4"]), ("Bb2", ["D4", "F4", "A4"]),
          ("C3", ["E4", "G4", "Bb4"])]
# melody per bar: (beat, note, beats held); four phrases over the four-bar progression
MELODY = [
    [(0, "C5", 1.5), (1.5, "A4", 0.5), (2, "G4", 1), (3, "A4", 1)],
    [(0, "F4", 2), (2, "A4", 1), (3, "C5", 1)],
    [(0, "D5", 1.5), (1.5, "C5", 0.5), (2, "A4", 2)],
    [(0, "G4", 3), (3, "E4", 1)],
    [(0, "F4", 1), (1, "G4", 1), (2, "A4", 1), (3, "C5", 1)],
    [(0, "D5", 2), (2, "F5", 1), (3, "E5", 1)],
    [(0, "D5", 1), (1, "C5", 1), (2, "A4", 1.5), (3.5, "G4", 0.5)],
    [(0, "A4", 3), (3, "G4", 1)],
    [(0, "C5", 1), (1, "F5", 1.5), (2.5, "E5", 0.5), (3, "D5", 1)],
    [(0, "C5", 2), (2, "A4", 2)],
    [(0, "Bb4", 1), (1, "D5", 1), (2, "F5", 1), (3, "D5", 1)],
    [(0, "E5", 2), (2, "G5", 1), (3, "E5", 1)],
    [(0, "F5", 1.5), (1.5, "E5", 0.5), (2, "C5", 2)],
    [(0, "A4", 2), (2, "C5", 1), (3, "A4", 1)],
    [(0, "Bb4", 1), (1, "A4", 1), (2, "G4", 2)],
    [(0, "E4", 2), (2, "G4", 2)],
]


def bgm_main():
    length = BARS * 4 * BEAT
    tr = Track(length)
    for bar in range(BARS):
        t0 = bar * 4 * BEAT
        root, chord = CHORDS[bar % 4]
        tr.add_wrapped(t0, tone(note(root), 4 * BEAT, SOFT, attack=0.03, decay=0.9), 0.55)
        tr.add_wrapped(t0 + 2 * BEAT, tone(note(root) * 2, 2 * BEAT, SOFT, attack=0.03, decay=1.4), 0.25)
        # gently rolled chords on beats one and three
        for half in (0, 2):
            for k, n in enumerate(chord):
                tr.add_wrapped(t0 + half * BEAT + k * 0.045, tone(note(n), 2.6 * BEAT, EPIANO, attack=0.01,
                                                                 decay=1.3), 0.22)
        for beat, n, held in MELODY[bar]:
            tr.add_wrapped(t0 + beat * BEAT, tone(note(n), held * BEAT + 1.2, MUSICBOX, attack=0.004,
                                                 decay=2.2), 0.42)
        # a soft high sparkle every other bar
        if bar % 2 == 1:
            tr.add_wrapped(t0 + 3.5 * BEAT, tone(note(chord[-1]) * 4, 1.5, BELL, decay=3.5), 0.06)
    return lowpass(tr.buf, 6000)


CLIPS = {
    "sfx_click": (sfx_click, 0.6), "sfx_open": (sfx_open, 0.6), "sfx_close": (sfx_close, 0.55),
    "sfx_reward": (sfx_reward, 0.75), "sfx_levelup": (sfx_levelup, 0.8), "sfx_buy": (sfx_buy, 0.7),
    "sfx_eat": (sfx_eat, 0.6), "sfx_meow": (sfx_meow, 0.75), "sfx_error": (sfx_error, 0.6),
    "sfx_purr": (sfx_purr, 0.6),
    "bgm_main": (bgm_main, 0.6),
}


def make(name, out):
    fn, peak = CLIPS[name]
    samples = fn()
    write(name, samples, peak, quality=3 if name.startswith("bgm") else 4, out=out)
    return len(samples)


def decoded(path):
    """The 16-bit samples of an audio file, decoded by sox."""
    return subprocess.run(["sox", path, "-t", "raw", "-"], check=True, capture_output=True).stdout


def check():
    """Names the clips whose committed file is missing, extra or sounds other than its generator."""
    differ = sorted(f[:-4] for f in os.listdir(OUT) if f.endswith(".ogg") and f[:-4] not in CLIPS)
    with tempfile.TemporaryDirectory() as tmp:
        for name in CLIPS:
            committed = os.path.join(OUT, name + ".ogg")
            make(name, tmp)
            if not os.path.exists(committed) or decoded(committed) != decoded(os.path.join(tmp, name + ".ogg")):
                differ.append(name)
    return differ


def main(argv):
    if "--check" in argv:
        differ = check()
        if differ:
            print("audio: %d clip(s) differ from their generator: %s" % (len(differ), ", ".join(differ)))
            return 1
        return 0
    for name in argv or CLIPS:
        print(name, "%.2fs" % (make(name, OUT) / RATE))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
