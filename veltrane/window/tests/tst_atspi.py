# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# Reads veltrane's window over the AT-SPI bus as a screen reader does, and works it from there:
# the tree's roles, names and descriptions, the rows' labels, named by the words they show and
# labelling no button, the focused button, "+ X" pressed through its action (the picture on the
# screen must change exactly as a real click changes it), and random motion told in the
# descriptions of the drawing area and of the focused "Random" and reset buttons, each change
# once. Where Qt's bridge sends such a change
# without its text (before Qt 6.8), the window also has a notification, of no size and never
# focused, shown anew and named by what a press of one of those two buttons brings (the state it
# sets, and the motion the chooser picks next), once each, while one of them has the focus, and
# not for the chooser's later picks, nor while another control has the focus.
# The tree's roles and names and the tab order are common/tests/accessible-names.tsv's, which the
# UI Automation test of the Windows build reads too.
#   tst_atspi.py VELTRANE GRAB-SCREEN ACCESSIBLE-NAMES
import pathlib
import subprocess
import sys

# The shared helpers, common/tests/atspi.py, found from this file's own place in the tree rather
# than through PYTHONPATH, a list split at colons, which a folder's name may hold.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "common" / "tests"))

import pyatspi
from atspi import (Events, Program, accessible_parts, check, describe, relation_targets,
                   tab_order, wait_until)
from pyatspi import ROLE_IMAGE, ROLE_LABEL, ROLE_NOTIFICATION, ROLE_PUSH_BUTTON

FIGURE = "Фигура из семи блоков и двух антенн, белые контуры на бирюзовом фоне."
# The rows' labels as they are shown (the first with the Cyrillic Х) and their axes.
ROWS = [("Смещение по \u0425:", "X"), ("Смещение по Y:", "Y"), ("Смещение по Z:", "Z")]
# The Cyrillic letters that look like the Latin axis letters, which a Russian voice reads as
# Cyrillic ones ("ха" for Х, not "икс").
LOOKALIKES = {"\u0425": "X", "\u0445": "X", "\u04ae": "Y", "\u04af": "Y"}


def latin_axes(text):
    return "".join(LOOKALIKES.get(letter, letter) for letter in text)


OFF = "Случайное движение выключено."
# In the C locale the window speaks its own language, Russian.
PARTS = accessible_parts(sys.argv[3], "veltrane", "ru")
NAME = {part.object_name: part.name for part in PARTS}
# Roles by their AT-SPI values; the names of the roles differ between at-spi releases.
TREE = [(part.depth, part.role, part.name) for part in PARTS]
# Each row's buttons, "-" and "+".
BUTTONS = {"X": ("Button6", "Button7"), "Y": ("Button5", "Button2"), "Z": ("Button3", "Button4")}


def flatten(node, depth=0):
    return [(depth, node.getRole(), node.name)] + \
        [entry for child in node for entry in flatten(child, depth + 1)]


program = Program(sys.argv[1], sys.argv[2])
print(describe(program.window))
qt = tuple(int(part) for part in program.application.toolkitVersion.split(".")[:2])
print("Qt", program.application.toolkitVersion)
notified = qt < (6, 8)
if notified:
    TREE.append((1, ROLE_NOTIFICATION, ""))

check(flatten(program.window) == TREE, "the tree's roles and names")
if notified:
    notice = program.find(ROLE_NOTIFICATION, "")
    box = notice.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    check(box.width * box.height <= 0, "the motion notice takes no room on the screen")
    check(not notice.getState().contains(pyatspi.STATE_FOCUSABLE)
          and not notice.getState().contains(pyatspi.STATE_SHOWING),
          "the motion notice takes no focus and is not shown before the motion changes")
image = program.find(ROLE_IMAGE, NAME["Image1"])
check(image.description == FIGURE + " " + OFF, "the drawing area says what it shows")
labels = pyatspi.findAllDescendants(program.window, lambda node: node.getRole() == ROLE_LABEL)
check(len(labels) == len(ROWS), "one label for each row")
for label, (shown, axis) in zip(labels, ROWS):
    # Label in name: the label's name holds the words it shows, with the Latin axis letter.
    check(latin_axes(shown) in label.name and not set(LOOKALIKES) & set(label.name),
          "the %s label's name %r holds its visible words %r" % (axis, label.name, shown))
    buttons = [program.find(ROLE_PUSH_BUTTON, NAME[button]) for button in BUTTONS[axis]]
    check(all(relation_targets(button, pyatspi.RELATION_LABELLED_BY) == []
              for button in buttons), "the %s buttons say their axis without a label" % axis)
    check(relation_targets(label, pyatspi.RELATION_LABEL_FOR) == [],
          "the %s label labels no button" % axis)

program.focus()
order = tab_order(PARTS)
check(wait_until(lambda: program.focused() is not None
                 and program.focused().name == order[0]), "the focus starts on %r" % order[0])
program.check_tab_order(order)

# "+ X" pressed through its action, the way a screen reader's user presses it.
plus_x = program.find(ROLE_PUSH_BUTTON, NAME["Button7"])
reset = program.find(ROLE_PUSH_BUTTON, NAME["Button1"])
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
random = program.find(ROLE_PUSH_BUTTON, NAME["Button8"])
check(random.description == OFF and reset.description == OFF,
      "Random and the reset button tell that random motion is off")
descriptions = Events("object:property-change:accessible-description",
                      read=lambda source: source.description)
shown = Events("object:state-changed:showing")


def announced():
    """The names the notification had as each showing of it was delivered."""
    return [name for name, event in shown.seen
            if event.source.getRole() == ROLE_NOTIFICATION and event.detail1 == 1]


subprocess.run(["xdotool", "key", "--clearmodifiers", "shift+Tab", "shift+Tab", "shift+Tab"],
               check=True)  # from "+ X", which the click focused
check(wait_until(lambda: program.focused() == random), "the focus is back on Random")
subprocess.run(["xdotool", "key", "--clearmodifiers", "space"], check=True)
turning = "Случайное движение: поворот вокруг Y, положительный."
check(wait_until(lambda: image.description == FIGURE + " " + turning, 5),
      "the drawing area's description tells the motion")
check(wait_until(lambda: random.description == turning), "so does Random's")
told = [value for name, value in descriptions.values if name == "Random"]
CHOOSING = "Случайное движение включено: направление выбирается."
STOPPED = "Случайное движение: текущее движение остановлено, новое начнётся в течение 1,5 с."
check(told == [CHOOSING, turning],
      "Random's description changed to random mode on, then to the motion: %s" % told)
# The chooser's next pick is told in the descriptions too, which "where am I" reads, but it
# answers no press: where the notice is needed, it is not shown for it.
check(wait_until(lambda: random.description != turning, 10), "the chooser picks another motion")
wait_until(lambda: False, 0.5)  # the bus's events of the pick delivered
if notified:
    check(announced() == [CHOOSING, turning],
          "the notice was shown for the press and the motion it chose, not for the next pick: %s"
          % announced())
subprocess.run(["xdotool", "key", "--clearmodifiers", "space"], check=True)
check(wait_until(lambda: random.description == STOPPED), "a second press tells the stop")
check(wait_until(lambda: random.description.startswith("Случайное движение: поворот"), 5),
      "and then the next motion")
next_motion = random.description
told = [value for name, value in descriptions.values if name == "Random"]
check(all(a != b for a, b in zip(told, told[1:])), "no change is sent twice")

program.press(reset)
check(wait_until(lambda: image.description == FIGURE + " " + OFF), "reset tells that the motion stopped")
check(wait_until(lambda: (reset.name, OFF) in descriptions.values),
      "the reset button's description changed to random motion off")
if notified:
    check(wait_until(lambda: announced()[-1:] == [OFF]), "the notice is shown for the reset")
    check(announced() == [CHOOSING, turning, STOPPED, next_motion, OFF],
          "the notice was shown once for what each press brought, named by it: %s" % announced())
    box = notice.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    check(notice.getState().contains(pyatspi.STATE_SHOWING) and box.width * box.height <= 0
          and program.focused() == random, "shown, it still takes no room and no focus")
else:
    check(announced() == [], "no notification where the descriptions are said")

# With the focus elsewhere, the motion is still described, but not announced.
minus_x = program.find(ROLE_PUSH_BUTTON, NAME["Button6"])
subprocess.run(["xdotool", "key", "--clearmodifiers", "Tab", "Tab"], check=True)
check(wait_until(lambda: program.focused() == minus_x), "Tab, Tab from Random focus - X")
before = len(announced())
program.press(random)
check(wait_until(lambda: random.description.startswith("Случайное движение: поворот"), 5),
      "Random pressed through its action starts a motion")
program.press(reset)
check(wait_until(lambda: random.description == OFF), "and reset ends it")
wait_until(lambda: False, 0.5)  # the bus's events of the presses delivered
check(len(announced()) == before, "nothing is announced while - X has the focus: %s"
      % announced()[before:])

program.close()
