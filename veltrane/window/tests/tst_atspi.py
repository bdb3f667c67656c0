# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# Reads veltrane's window over the AT-SPI bus as a screen reader does, and works it from there:
# the tree's roles, names and descriptions, the rows' labels that label no button, the focused
# button, "+ X" pressed through its action (the picture on the screen must change exactly as a
# real click changes it), and random motion told in the descriptions of the drawing area and of
# the focused "Random" and reset buttons, each change once.
#   tst_atspi.py VELTRANE GRAB-SCREEN
import subprocess
import sys

import pyatspi
from atspi import Events, Program, check, describe, relation_targets, wait_until
from pyatspi import ROLE_FRAME, ROLE_IMAGE, ROLE_LABEL, ROLE_PANEL, ROLE_PUSH_BUTTON

FIGURE = "Фигура из семи блоков и двух антенн, белые контуры на бирюзовом фоне."
ROWS = [("Поворот вокруг %s:" % axis, axis) for axis in "XYZ"]
OFF = "Случайное движение выключено."
WAITING = "Случайное движение включено: направление выбирается."
# Roles by their AT-SPI values; the names of the roles differ between at-spi releases.
TREE = [
    (0, ROLE_FRAME, "Veltrane"),
    (1, ROLE_PANEL, ""),
    (2, ROLE_IMAGE, "Фигура из блоков"),
    (1, ROLE_PANEL, ""),
    (2, ROLE_LABEL, ROWS[0][0]),
    (2, ROLE_LABEL, ROWS[1][0]),
    (2, ROLE_LABEL, ROWS[2][0]),
    (2, ROLE_PUSH_BUTTON, "Random"),  # the two with the motion's state in their names on 6.4
    (2, ROLE_PUSH_BUTTON, "Исходное положение"),
] + [(2, ROLE_PUSH_BUTTON, "Поворот вокруг %s, %s" % (axis, sign))
     for axis in "XYZ" for sign in ("отрицательный", "положительный")]


def flatten(node, depth=0):
    return [(depth, node.getRole(), node.name)] + \
        [entry for child in node for entry in flatten(child, depth + 1)]


program = Program(sys.argv[1], sys.argv[2])
print(describe(program.window))
# "Random" and the reset button tell the motion in their descriptions; on Qt 6.4, whose bridge
# sends a change of description without the new text, in their names after their own texts.
IN_NAME = tuple(int(part) for part in program.application.toolkitVersion.split(".")[:2]) < (6, 8)
TEXTS = {"Random": "Random", "reset": "Исходное положение"}


def told(node, text):
    if not IN_NAME:
        return node.description
    return node.name[len(text) + 2:] if node.name.startswith(text + ". ") else None


def name_of(text):
    return text + ". " + OFF if IN_NAME else text


tree = [(depth, role, name_of(name) if name in TEXTS.values() and depth == 2 else name)
        for depth, role, name in TREE]
check(flatten(program.window) == tree, "the tree's roles and names")
image = program.find(ROLE_IMAGE, "Фигура из блоков")
check(image.description == FIGURE + " " + OFF, "the drawing area says what it shows")
for label_text, axis in ROWS:
    label = program.find(ROLE_LABEL, label_text)
    buttons = [program.find(ROLE_PUSH_BUTTON, "Поворот вокруг %s, %s" % (axis, sign))
               for sign in ("отрицательный", "положительный")]
    check(all(relation_targets(button, pyatspi.RELATION_LABELLED_BY) == []
              for button in buttons), "the %s buttons say their axis without a label" % axis)
    check(relation_targets(label, pyatspi.RELATION_LABEL_FOR) == [],
          "the %s label labels no button" % axis)

program.focus()
check(wait_until(lambda: program.focused() is not None
                 and program.focused().name == name_of("Random")), "the focus starts on Random")

# "+ X" pressed through its action, the way a screen reader's user presses it.
plus_x = program.find(ROLE_PUSH_BUTTON, "Поворот вокруг X, положительный")
reset = program.find(ROLE_PUSH_BUTTON, name_of(TEXTS["reset"]))
initial = program.picture(image)
check((initial.width, initial.height) == (486, 480), "the drawing area is 486 x 480")
program.press(plus_x)
check(wait_until(lambda: program.picture(image) != initial), "the press turns the figure")
pressed = program.picture(image)
# Vertex 2, (0, 150, 100), turned by -0.1 about X, projects to (11, 177).
check(pressed.rgb(193 + 11, 290 - 177) == (255, 255, 255), "the turned vertex is drawn")

program.press(reset)
check(wait_until(lambda: program.picture(image) == initial), "reset shows the initial picture")
program.click(plus_x)
check(wait_until(lambda: program.picture(image) != initial), "a real click turns the figure")
check(program.picture(image) == pressed, "the press and the click show the same picture")

# Random motion: the chooser's first pick in a fresh process is "+ Y". Pressed from the keyboard
# on the focused "Random", whose description tells the motion, each change once.
random = program.find(ROLE_PUSH_BUTTON, name_of("Random"))
check(told(random, "Random") == OFF and told(reset, TEXTS["reset"]) == OFF,
      "Random and the reset button tell that random motion is off")
if IN_NAME:
    changes = Events("object:property-change:accessible-name", read=lambda source: source.name)
else:
    changes = Events("object:property-change:accessible-description",
                     read=lambda source: source.description)


def told_by(node, text):
    """What the node's changes told, one entry for each change sent."""
    values = [value for source, value in changes.values if source == node]
    return [value[len(text) + 2:] if IN_NAME else value for value in values]


subprocess.run(["xdotool", "key", "--clearmodifiers", "shift+Tab", "shift+Tab", "shift+Tab"],
               check=True)  # from "+ X", which the click focused
check(wait_until(lambda: program.focused() == random), "the focus is back on Random")
subprocess.run(["xdotool", "key", "--clearmodifiers", "space"], check=True)
turning = "Случайное движение: поворот вокруг Y, положительный."
check(wait_until(lambda: image.description == FIGURE + " " + turning, 5),
      "the drawing area's description tells the motion")
check(wait_until(lambda: told(random, "Random") == turning), "so does Random")
check(wait_until(lambda: told_by(random, "Random") == [WAITING, turning]),
      "Random's changes told random mode on, then the motion: %s" % told_by(random, "Random"))
subprocess.run(["xdotool", "key", "--clearmodifiers", "space"], check=True)
check(wait_until(lambda: (told(random, "Random") or "").startswith(
    "Случайное движение: текущее движение остановлено")), "a second press tells the stop")
check(wait_until(lambda: (told(random, "Random") or "").startswith(
    "Случайное движение: поворот"), 5), "and then the next motion")
sent = told_by(random, "Random")
check(all(a != b for a, b in zip(sent, sent[1:])), "no change is sent twice: %s" % sent)

program.press(reset)
check(wait_until(lambda: image.description == FIGURE + " " + OFF),
      "reset tells that the motion stopped")
check(wait_until(lambda: told_by(reset, TEXTS["reset"])[-1:] == [OFF]),
      "the reset button's last change told random motion off")

program.close()
