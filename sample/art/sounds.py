"""Short sounds and a pentatonic air, as WAV files."""
import math
import random
import struct

RATE = 22050


def wav(samples):
    data = b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples)
    return struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(data), b"WAVE", b"fmt ", 16, 1, 1, RATE, RATE * 2, 2, 16, b"data", len(data)) + data


def pluck(pitch, seconds, volume):
    """A plucked string: three partials, the higher ones dying first."""
    times = (i / RATE for i in range(int(seconds * RATE)))
    return [volume * min(t * 400, 1) * (1 - t / seconds) * sum(math.sin(2 * math.pi * pitch * n * t) * math.exp(-3 * n * t / seconds) / n
                                                              for n in (1, 2, 3)) for t in times]


def rush(seconds, brightness, swell, volume):
    """Filtered noise that peaks at the share `swell` of its length."""
    chance, level, count = random.Random(1), 0, int(seconds * RATE)
    for i in range(count):
        level += brightness * (chance.uniform(-1, 1) - level)
        yield volume * level * min(i / count / swell, (1 - i / count) / (1 - swell)) ** 2


def air():
    beat, notes = 0.6, (0, 7, 9, None, 12, 9, 7, None, 4, 7, 2, None, 0, None, -3, None, 0, 4, 7, 9, 7, None, 4, 2, 4, 2, -3, None, 0, None, None, None)
    tones = {note: pluck(293.66 * 2 ** (note / 12), 2, 0.16) for note in set(notes) - {None}}
    samples = [0.0] * int(len(notes) * beat * RATE)
    for step, note in enumerate(notes):
        for i, sample in enumerate(tones.get(note, ())):
            samples[(int(step * beat * RATE) + i) % len(samples)] += sample
    return samples


SOUNDS = {
    "click": lambda: pluck(1175, 0.09, 0.3),
    "swing": lambda: rush(0.3, 0.35, 0.4, 0.9),
    "step": lambda: rush(0.1, 0.08, 0.1, 0.9),
    "hit": lambda: map(sum, zip(rush(0.25, 0.5, 0.02, 0.5), pluck(110, 0.25, 0.5))),
    "air": air,
}
