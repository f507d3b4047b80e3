#!/usr/bin/env python3
"""Makes the game's sound files: every clip under assets/resources/Audio is
synthesised here (tones, sweeps, noise), at the length the game expects.
Run it again after changing a sound; the files it writes are committed.

    python3 scripts/make-sounds.py [assets/resources/Audio]
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050        # effects: 16-bit mono
MUSIC_RATE = 11025  # music: 8-bit mono keeps the long loops small


def tone(freq, t, shape="sine"):
    phase = (freq * t) % 1.0
    if shape == "square":
        return 1.0 if phase < 0.5 else -1.0
    if shape == "triangle":
        return 4.0 * abs(phase - 0.5) - 1.0
    if shape == "saw":
        return 2.0 * phase - 1.0
    return math.sin(2 * math.pi * phase)


def envelope(t, length, attack=0.005, release=0.05):
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def render(length, fn, rate=RATE):
    return [fn(i / rate) for i in range(int(length * rate))]


def noise_source(seed, smooth):
    rng = random.Random(seed)
    state = [0.0]

    def next_value():
        state[0] += (rng.uniform(-1, 1) - state[0]) * smooth
        return state[0]
    return next_value


def click(length):
    return render(length, lambda t: tone(1200, t) * math.exp(-t * 120) * 0.8)


def sweep(length, f0, f1):
    def fn(t):
        f = f0 + (f1 - f0) * t / length
        return math.sin(2 * math.pi * (f0 * t + (f1 - f0) * t * t / (2 * length))) * 0.5 * envelope(t, length)
    return render(length, fn)


def notes(length, seq, shape="square", gain=0.35, decay=6.0):
    step = length / len(seq)

    def fn(t):
        i = min(int(t / step), len(seq) - 1)
        local = t - i * step
        f = seq[i]
        if f <= 0:
            return 0.0
        return tone(f, t, shape) * gain * math.exp(-local * decay) * envelope(local, step, 0.003, 0.01)
    return render(length, fn)


def bell(length, f):
    return render(length, lambda t: (math.sin(2 * math.pi * f * t) + 0.5 * math.sin(2 * math.pi * 2.76 * f * t)
                                     + 0.25 * math.sin(2 * math.pi * 5.4 * f * t)) * 0.35 * math.exp(-t * 5))


def noise(length, seed, smooth, decay, gain=0.8):
    n = noise_source(seed, smooth)
    return render(length, lambda t: n() * gain * math.exp(-t * decay) * envelope(t, length, 0.002, 0.05))


def engine_loop(length):
    # Whole periods of 50 Hz fit the clip, so the loop has no seam.
    base = round(50 * length) / length
    def fn(t):
        wobble = 1.0 + 0.15 * math.sin(2 * math.pi * t / length * 4)
        return (tone(base, t, "saw") * 0.3 + tone(2 * base, t, "square") * 0.1) * wobble
    return render(length, fn)


def motor_loop(length, hz, grit):
    # Whole periods of the firing tone fit the clip, so the loop has no seam.
    base = round(hz * length) / length
    def fn(t):
        return tone(base, t, "saw") * 0.25 + tone(base / 2, t, "square") * grit
    return render(length, fn)


def rotor_loop(length):
    # Eight blade beats a second over a low hum; whole beats fit the clip.
    beats = round(8 * length) / length
    def fn(t):
        beat = (t * beats) % 1.0
        return tone(60, t, "triangle") * 0.2 + math.exp(-beat * 9) * tone(110, t, "saw") * 0.5
    return render(length, fn)


def horn(length):
    return render(length, lambda t: (tone(415, t, "square") * 0.2 + tone(523, t, "square") * 0.2)
                  * envelope(t, length, 0.01, 0.08))


def ratchet(length):
    n = noise_source(7, 0.9)
    def fn(t):
        local = t % 0.075
        return n() * math.exp(-local * 200) * 0.7
    return render(length, fn)


def music(length, seed, tempo, root):
    rng = random.Random(seed)
    beat = 60.0 / tempo
    scale = [0, 2, 4, 7, 9, 12, 14, 16]
    progression = [0, 5, 3, 4]  # I vi IV V
    chords = {0: [0, 4, 7], 5: [9, 12, 16], 3: [5, 9, 12], 4: [7, 11, 14]}
    melody = [rng.choice(scale + [-1]) for _ in range(64)]

    def hz(semitones):
        return root * 2 ** (semitones / 12.0)

    def fn(t):
        b = t / beat
        bar = int(b / 4) % len(progression)
        chord = chords[progression[bar]]
        local = b % 1.0
        bass = tone(hz(chord[0] - 12), t, "triangle") * 0.25
        arp = tone(hz(chord[int(b * 2) % 3] + 12), t, "square") * 0.07 * math.exp(-(b * 2 % 1.0) * 3)
        m = melody[int(b) % len(melody)]
        lead = tone(hz(m + 12), t, "triangle") * 0.18 * math.exp(-local * 2.5) if m >= 0 else 0.0
        return (bass + arp + lead) * envelope(t, length, 0.02, 0.02)
    return render(length, fn, MUSIC_RATE)


SOUNDS = {
    "menu_click01": lambda n: click(n),
    "uishow": lambda n: sweep(n, 400, 900),
    "uihide": lambda n: sweep(n, 900, 400),
    "buy": lambda n: notes(n, [988, 1319, 1319, 0], "square", 0.3, 4),
    "eatstar": lambda n: notes(n, [1568, 2093, 2637, 3136], "triangle", 0.4, 8),
    "level_star": lambda n: bell(n, 1568),
    "levelcomplete": lambda n: notes(n, [523, 659, 784, 1047, 784, 1047], "square", 0.3, 2),
    "fail": lambda n: notes(n, [392, 370, 349, 330], "triangle", 0.45, 1.5),
    "timeout": lambda n: notes(n, [880, 0, 880, 0, 880, 0], "square", 0.3, 3),
    "ready": lambda n: notes(n, [660, 0, 990, 0], "sine", 0.5, 2),
    "upgrade": lambda n: notes(n, [523, 587, 659, 784, 880, 1047], "square", 0.25, 5),
    "crash": lambda n: noise(n, 1, 0.5, 6),
    "explo_small": lambda n: noise(n, 2, 0.15, 4, 1.0),
    "fireball": lambda n: noise(n, 3, 0.3, 2),
    "rockbreaked": lambda n: noise(n, 4, 0.7, 5),
    "rockstartbreak": lambda n: noise(n, 5, 0.8, 9),
    "paint": lambda n: noise(n, 6, 0.95, 0.5, 0.35),
    "ride": lambda n: engine_loop(n),
    "wheelupdate": lambda n: ratchet(n),
    "engine_idle": lambda n: motor_loop(n, 40, 0.12),
    "engine_run": lambda n: motor_loop(n, 90, 0.05),
    "rotor": lambda n: rotor_loop(n),
    "horn": lambda n: horn(n),
    "break": lambda n: noise(n, 8, 0.6, 7),
    "music_cover": lambda n: music(n, 11, 112, 196.0),
    "music_ingame": lambda n: music(n, 23, 132, 220.0),
}

LENGTHS = {
    "buy": 0.8, "crash": 0.8, "eatstar": 0.5, "explo_small": 1.0, "fail": 2.0, "fireball": 1.5,
    "level_star": 0.6, "levelcomplete": 2.5, "menu_click01": 0.2, "music_cover": 62.0,
    "music_ingame": 75.0, "paint": 0.9, "ready": 1.0, "ride": 0.7, "rockbreaked": 1.1,
    "rockstartbreak": 0.6, "timeout": 1.0, "uihide": 0.3, "uishow": 0.3, "upgrade": 1.2,
    "wheelupdate": 0.9, "engine_idle": 1.0, "engine_run": 1.0, "rotor": 1.0, "horn": 0.6, "break": 0.7,
}


def write(path, samples, rate, bits):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(bits // 8)
        w.setframerate(rate)
        if bits == 8:
            w.writeframes(bytes(max(0, min(255, int(128 + s * 127))) for s in samples))
        else:
            w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "resources", "Audio")
    for name, make in SOUNDS.items():
        music_clip = name.startswith("music_")
        samples = make(LENGTHS[name])
        write(os.path.join(folder, name + ".wav"), samples, MUSIC_RATE if music_clip else RATE, 8 if music_clip else 16)
        print(name, len(samples), "samples")


if __name__ == "__main__":
    main()
