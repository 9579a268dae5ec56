"""The sound effects: each is a short score for instruments, with synthesised layers on top.

An `Effect` gives its length in seconds, its level and its layers. A layer is a score in effects/
or a chain of sox effects; `db` is its peak against the others, and `at` is when it starts.
"""

from zupassets.sound import Effect, Layer, Level

# The game plays everything at 0.7, so an effect at this ceiling still fits on top of the music.
CEILING = -3
LOUD = Level(-13.5, CEILING)  # a play is won or lost
CLEAR = Level(-15, CEILING)  # a reward
LIGHT = Level(-16, CEILING)  # heard many times a minute

EFFECTS = {
    # Any button: a round wooden pop.
    "btn1": Effect(0.17, LIGHT, [
        Layer("effects/btn1.abc"),
        Layer("synth 0.07 sine 390/880 fade q 0.002 0.07 0.06", db=-3),  # bubble
    ], fade=0.7),
    # A right answer at the checkpoint: the pass is stamped.
    "btn2": Effect(0.4, LIGHT, [
        Layer("effects/btn2.abc"),
        Layer("synth 0.06 sine 240/110 fade t 0.001 0.06 0.055", db=-5),  # stamp
    ], fade=0.6),
    # An item is picked up, or a run was perfect.
    "item": Effect(0.75, CLEAR, [
        Layer("effects/item.abc"),
        Layer("synth 0.4 whitenoise highpass 7000 tremolo 28 80 fade t 0.12 0.4 0.28",
              db=-20),  # glitter
    ]),
    # Coins come in rows, so this one is bright and soon out of the way.
    "coin": Effect(0.34, LIGHT, [
        Layer("effects/coin.abc"),
        Layer("synth 0.1 sine 4270 synth 0.1 sine mix 6830 fade l 0 0.1 0.1", db=-8),  # clink
    ], fade=0.85),
    # The burglar leaves the roof.
    "jump": Effect(0.28, LIGHT, [
        Layer("effects/jump.abc"),
        Layer("synth 0.16 triangle 260/780 lowpass 1800 fade q 0.004 0.16 0.12", db=-7),  # lift
        Layer("synth 0.22 pinknoise bandpass 2200 1q fade h 0.07 0.22 0.15", db=-9),  # rush of air
    ]),
    # A crash or a wrong tile.
    "fail": Effect(0.75, LOUD, [
        Layer("effects/fail.abc"),
        Layer("synth 0.2 sine 260/60 fade t 0.001 0.2 0.19", db=-6),  # thump
        Layer("synth 0.14 pinknoise bandpass 2000 0.8q fade l 0 0.14 0.14", db=-6),  # smack
    ]),
    # A toy gun: the cork pops, the spring shivers, the cork hits and bounces.
    "fail_gun": Effect(0.85, LOUD, [
        Layer("synth 0.07 sine 1100/280 fade t 0.0005 0.07 0.06"),  # pop
        Layer("synth 0.12 pinknoise bandpass 1400 1.5q fade l 0 0.12 0.12", db=-5),  # puff
        Layer("synth 0.45 sawtooth 190/300 bandpass 800 2q tremolo 24 90 fade t 0.005 0.45 0.42",
              db=-4, at=0.04),  # spring
        Layer("effects/fail_gun.abc", db=-2, at=0.17),
    ]),
    # The burglar runs into a crate.
    "fail_run": Effect(1.1, LOUD, [
        Layer("effects/fail_run.abc"),
        Layer("synth 0.16 sine 200/55 fade t 0.001 0.16 0.15", db=-8),  # thump
        Layer("synth 0.3 pinknoise bandpass 1600 0.7q tremolo 45 90 fade l 0 0.3 0.3",
              db=-7),  # splinters
    ]),
    # A stage is cleared.
    "win": Effect(2.2, LOUD, [
        Layer("effects/win.abc"),
    ]),
    # The result of a lost play.
    "lose": Effect(1.9, CLEAR, [
        Layer("effects/lose.abc"),
    ]),
}
