"""The toy factory of the inspection game and the assembly game."""

from zupassets import kit
from zupassets.drawing import SHOW, Drawing

from . import robots, scenes

TITLE = kit.Words("ROBOT", "로봇 공장", "ロボット")
TAP_TO_RESUME = kit.Words("Tap to resume", "화면을 누르면 계속해요", "タップでつづける")
GREEN = "#45cf68"
RED = "#f5485c"

_LIT = {"glass": {"fill": "#ff4d55"}}
SIREN_POSES = [
    {**_LIT, "beam": SHOW, "bulb": {"fill": "#fff3ad", "cx": -4}},
    {**_LIT, "glare": SHOW, "bulb": {"fill": "#ffffff", "rx": 8, "ry": 11}},
    {**_LIT, "beam": {**SHOW, "transform": "scale(-1 1)"}, "bulb": {"fill": "#fff3ad", "cx": 4}},
    {},  # turned away; also the lamp at rest
]


def describe(m):
    m.root = "Texture/ZupRobot"
    _factory(m)
    _robots(m)
    _popups(m)
    m.digits("w_75x114", scenes.BRASS)
    m.digits("w_20x30", outline=None, point=True)
    m.digits("w_99x152", scenes.BRASS)
    m.never_shown("play/adon_1", "play/adon_2", "play/ad2", "bg/bg_4",
                  "menu/share_i", "menu/star", "menu/more")
    m.never_shown_labels("adviewed_b", "era_b")


def _factory(m):
    m.picture("bg/bg_0", "factory/hall.svg", (720, 1280))
    m.picture("bg/bg_1", "factory/machines.svg", (960, 640))
    m.picture("play/belt0", scenes.upper_belt(), (960, 382))
    m.picture("play/belt1", "factory/conveyor.svg", (720, 225))
    m.picture("play/belt2", "factory/booth.svg", (180, 360))
    m.picture("play/belt3", "factory/spotlight.svg", (180, 240))
    m.picture("play/belt4", "factory/post.svg", (40, 240))
    m.picture("play/belt5", "factory/flash.svg", (260, 280))
    m.picture("play/time_bar1", "factory/gauge.svg", (660, 90))
    m.picture("play/time_bar2", "factory/gauge-fill.svg", (500, 38))

    # The games show these frames backwards, which turns the rollers the way the belt runs.
    for number, roller in ((1, "end-roller"), (2, "roller")):
        for frame in range(3):
            turned = m.svg(f"factory/{roller}.svg").posed({"spokes": f"rotate({30 * frame})"})
            m.picture(f"play/wheel_{number}_{frame + 1}", turned, (64, 64))
    for frame, pose in enumerate(SIREN_POSES, 1):
        m.picture(f"play/siren_{frame:02}", m.svg("factory/siren.svg").posed(pose), (160, 120))

    green = m.svg("factory/push-button.svg")
    red = green.recoloured({GREEN: RED, "#2a9a55": "#b92c50", "#b0f5b0": "#ffb8b0"})
    for name, cap, icon in (("pass", green, "tick"), ("reject", red, "cross")):
        button = Drawing.of((200, 200), cap.at(100, 100), kit.icon(icon, 100, 78, 96))
        m.picture(f"play/{name}", button, (200, 200))


def _robots(m):
    for model, rig in enumerate(robots.MODELS):
        for kind, (group, face, centre, size) in enumerate(robots.PICTURES):
            part = robots.picture(rig, group, face, centre, size)
            m.picture(f"robot/robot_{model}_{kind}", part, size)
        for column, button in enumerate(robots.BUTTONS):
            m.picture(f"unit/b_{4 * model + column}", robots.part_button(model, *button),
                      robots.BUTTON_SIZE)


def _popups(m):
    m.picture("bg/bg_2", scenes.showcase(), (960, 1400))
    m.picture("bg/bg_3", scenes.score_plate(), (600, 460))
    m.picture("bg/bg_5", scenes.result_desk(), (960, 1120))
    m.picture("menu/popup", scenes.dialog(), (620, 520))

    small, arrow = (100, 100), (66, 82)
    kit.menu_buttons(m, {"play": (170, 170), "replay": small, "rank": small, "exit": small,
                         "soundon": small, "soundoff": small, "share_g": small},
                     main=GREEN, plain=scenes.VIOLET)
    kit.menu_buttons(m, {"menu2": arrow, "menu3": arrow}, main=GREEN, plain=scenes.BRASS)
    kit.answer_buttons(m, (129, 63))

    m.localised("zuprobot", TITLE, scenes.title, (720, 900))
    for folder, language in kit.LANGUAGES.items():
        sign = scenes.pause_sign(getattr(kit.PAUSED, language), getattr(TAP_TO_RESUME, language))
        m.picture(f"language/{folder}/pause", sign, (520, 380))
    m.label("best", kit.BEST, (220, 52), "#e0521f", outline=None)
    m.label("played", kit.PLAYED, (190, 52), kit.INK, outline=None)
    m.label("exit", kit.QUIT, (460, 60), kit.INK, outline=None)
