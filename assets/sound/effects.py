"""The sound effects: each is a short score for instruments, with synthesised layers on top."""

from zupassets.sound import Effect, Layer, Level

# The game plays everything at 0.7, so an effect at this ceiling still fits on top of the music.
CEILING = -3
LOUD = Level(-13, CEILING)  # a play is won or lost
CLEAR = Level(-15, CEILING)  # a reward
LIGHT = Level(-17, CEILING)  # heard many times a minute

EFFECTS = {
    # Any button: a round wooden pop.
    "btn1": Effect(0.2, LIGHT, [
        Layer("effects/btn1.abc"),
        Layer("synth 0.07 sine 390/880 fade q 0.002 0.07 0.06", db=-3),  # bubble
    ]),
    # A crash or a wrong tile.
    "fail": Effect(0.75, LOUD, [
        Layer("effects/fail.abc"),
        Layer("synth 0.2 sine 260/60 fade t 0.001 0.2 0.19", db=-5),  # thump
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
