# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# Reads glfaces's window over the AT-SPI bus as a screen reader does, and works it from there:
# the tree's roles, names and descriptions, the focused control, and the scroll bars set through
# their value interface (the change is announced, the picture on the screen follows, and the
# drawing area's description tells the new angles).
# The tree's roles and names and the tab order are common/tests/accessible-names.tsv's, which the
# UI Automation test of the Windows build reads too.
#   tst_atspi.py GLFACES GRAB-SCREEN ACCESSIBLE-NAMES
import pathlib
import sys

# The shared helpers, common/tests/atspi.py, found from this file's own place in the tree rather
# than through PYTHONPATH, a list split at colons, which a folder's name may hold.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "common" / "tests"))

from atspi import Events, Program, accessible_parts, check, describe, tab_order, wait_until
from pyatspi import ROLE_IMAGE, ROLE_SCROLL_BAR

# In the C locale the window speaks its own language, English.
PARTS = accessible_parts(sys.argv[3], "glfaces", "en")
NAME = {part.object_name: part.name for part in PARTS}
VERTICAL = NAME["ScrollBar1"]
HORIZONTAL = NAME["ScrollBar2"]
# Roles by their AT-SPI values; the names of the roles differ between at-spi releases.
TREE = [(part.depth, part.role, part.name) for part in PARTS]


def flatten(node, depth=0):
    return [(depth, node.getRole(), node.name)] + \
        [entry for child in node for entry in flatten(child, depth + 1)]


def scene(angle1, angle2):
    return ("The front, left and top faces of a cube, orange, pink and yellow, lit by one light; "
            "turned %d° about the vertical axis and %d° about the horizontal axis."
            % (angle1, angle2))


program = Program(sys.argv[1], sys.argv[2])
window = program.window
print(describe(window))

check(flatten(window) == TREE, "the tree's roles and names; the drawing area has no parts")
picture = program.find(ROLE_IMAGE, NAME["Panel1"])
check(picture.description == scene(0, 0), "the drawing area tells the scene and its angles")
bars = {name: program.find(ROLE_SCROLL_BAR, name) for name in (VERTICAL, HORIZONTAL)}
for name, bar in bars.items():
    value = bar.queryValue()
    check((value.minimumValue, value.currentValue, value.maximumValue) == (-180, 0, 180),
          "%r runs from -180 to 180 and stands at 0" % name)
    check(bar.description == "Angle in degrees, from -180 to 180", "%r says its unit" % name)

program.focus()
order = tab_order(PARTS)
check(wait_until(lambda: program.focused() is not None
                 and program.focused().name == order[0]), "the focus starts on %r" % order[0])
program.check_tab_order(order)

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
