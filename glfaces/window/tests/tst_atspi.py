# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# Reads glfaces's window over the AT-SPI bus as a screen reader does, and works it from there:
# the tree's roles, names and descriptions, the focused control, and the scroll bars set through
# their value interface (the change is announced, the picture on the screen follows, and the
# drawing area's description tells the new angles).
#   tst_atspi.py GLFACES GRAB-SCREEN
import pathlib
import sys

# The shared helpers, common/tests/atspi.py, found from this file's own place in the tree rather
# than through PYTHONPATH, a list split at colons, which a folder's name may hold.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "common" / "tests"))

from atspi import Events, Program, check, describe, wait_until
from pyatspi import ROLE_FRAME, ROLE_IMAGE, ROLE_SCROLL_BAR

VERTICAL = "Turn about the vertical axis"
HORIZONTAL = "Turn about the horizontal axis"
# Roles by their AT-SPI values; the names of the roles differ between at-spi releases.
TREE = [(ROLE_FRAME, "Form1", 3), (ROLE_IMAGE, "Cube faces", 0), (ROLE_SCROLL_BAR, VERTICAL, 0),
        (ROLE_SCROLL_BAR, HORIZONTAL, 0)]


def scene(angle1, angle2):
    return ("The front, left and top faces of a cube, orange, pink and yellow, lit by one light; "
            "turned %d° about the vertical axis and %d° about the horizontal axis."
            % (angle1, angle2))


program = Program(sys.argv[1], sys.argv[2])
window = program.window
print(describe(window))

tree = [(node.getRole(), node.name, node.childCount) for node in [window] + list(window)]
check(tree == TREE, "the tree's roles and names; the drawing area has no parts")
picture = program.find(ROLE_IMAGE, "Cube faces")
check(picture.description == scene(0, 0), "the drawing area tells the scene and its angles")
bars = {name: program.find(ROLE_SCROLL_BAR, name) for name in (VERTICAL, HORIZONTAL)}
for name, bar in bars.items():
    value = bar.queryValue()
    check((value.minimumValue, value.currentValue, value.maximumValue) == (-180, 0, 180),
          "%r runs from -180 to 180 and stands at 0" % name)
    check(bar.description == "Angle in degrees, from -180 to 180", "%r says its unit" % name)

program.focus()
check(wait_until(lambda: program.focused() is not None
                 and program.focused().name == VERTICAL), "the focus starts on the vertical bar")

values = Events("object:property-change:accessible-value")
initial = program.picture(picture)
shown = initial
for name, angles in ((VERTICAL, (90, 0)), (HORIZONTAL, (90, -45))):
    bars[name].queryValue().currentValue = angles[0] if name == VERTICAL else angles[1]
    check(values.wait_for(name), "the change of %r is announced" % name)
    check(wait_until(lambda: program.picture(picture) != shown), "the picture follows %r" % name)
    shown = program.picture(picture)
    check(wait_until(lambda: picture.description == scene(*angles)),
          "the description tells the angles %d and %d" % angles)

for bar in bars.values():
    bar.queryValue().currentValue = 0
check(wait_until(lambda: program.picture(picture) == initial), "back at 0 and 0, the first picture")

program.close()
