# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# What the AT-SPI tests share: start a program with its accessibility bridge on, find its window
# in the desktop's tree as a screen reader does, give it the keyboard focus the way a window
# manager would, read its pixels back from the X screen, and wait for events from the bus.
# The tests run inside tools/xvfb-exec and tools/atspi-exec, which give them a private X server
# and private session and accessibility buses.
import os
import subprocess
import tempfile
import time

import pyatspi
from gi.repository import GLib

# The roles of common/tests/accessible-names.tsv as AT-SPI has them.
ROLES = {"window": pyatspi.ROLE_FRAME, "pane": pyatspi.ROLE_PANEL, "image": pyatspi.ROLE_IMAGE,
         "label": pyatspi.ROLE_LABEL, "button": pyatspi.ROLE_PUSH_BUTTON,
         "scrollbar": pyatspi.ROLE_SCROLL_BAR}


def fail(message):
    raise SystemExit("FAIL: " + message)


def check(condition, message):
    if not condition:
        fail(message)
    print("ok:", message)


def wait_until(condition, timeout=10.0):
    """Runs the bus's events until condition() holds; False if it never did."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        if condition():
            return True
        time.sleep(0.05)
    return condition()


class Part:
    """One part of a window as common/tests/accessible-names.tsv lists it: its depth below the
    window, role (AT-SPI's value), object name, place in the tab order (0: none) and name."""

    def __init__(self, depth, role, object_name, tab, name):
        self.depth, self.role, self.object_name, self.tab, self.name = \
            depth, role, object_name, tab, name


def accessible_parts(table, program, language):
    """The parts of the program's window, in the tree's order, named in the language (ru, en)."""
    with open(table, encoding="utf-8") as lines:
        rows = [line.rstrip("\n").split("\t") for line in lines if not line.startswith("#")]
    header = rows.pop(0)
    parts = []
    for row in rows:
        entry = dict(zip(header, row))
        if entry["program"] == program:
            parts.append(Part(int(entry["depth"]), ROLES[entry["role"]], entry["object"],
                              int(entry["tab"] or 0), entry[language]))
    if not parts:
        fail("%s lists no parts of %s" % (table, program))
    return parts


def tab_order(parts):
    """The names of the parts that take the focus, in the order Tab goes round them."""
    return [part.name for part in sorted((p for p in parts if p.tab), key=lambda p: p.tab)]


def role_text(role):
    """A role value as pyatspi spells its constant (ROLE_PUSH_BUTTON), the same on every
    release, for messages."""
    return str(pyatspi.Role(int(role)))


def describe(node, depth=0):
    """The subtree as a screen reader reads it, one line per object."""
    states = " ".join(pyatspi.stateToString(s) for s in node.getState().getStates())
    line = "%s%s %r" % ("  " * depth, node.getRoleName(), node.name)
    if node.description:
        line += " (%s)" % node.description
    for relation in node.getRelationSet():
        targets = [relation.getTarget(i).name for i in range(relation.getNTargets())]
        line += " %s %r" % (pyatspi.relationToString(relation.getRelationType()), targets)
    line += " [%s]" % states
    return "\n".join([line] + [describe(child, depth + 1) for child in node])


def relation_targets(node, kind):
    """The objects the node has relations of this kind with (Qt sends one relation a target)."""
    return [relation.getTarget(i) for relation in node.getRelationSet()
            if relation.getRelationType() == kind for i in range(relation.getNTargets())]


class Picture:
    """The pixels of a rectangle of the screen, from tools/grab-screen as a PPM file."""

    def __init__(self, grab_screen, x, y, width, height):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "shot.ppm")
            subprocess.run([grab_screen, path, str(x), str(y), str(width), str(height)],
                           check=True)
            with open(path, "rb") as shot:
                data = shot.read()
        header = data.split(maxsplit=4)  # P6, width, height, 255, pixels
        if header[0] != b"P6" or (int(header[1]), int(header[2])) != (width, height):
            fail("grab-screen gave no %dx%d PPM picture" % (width, height))
        self.width, self.height = width, height
        self.pixels = header[4]

    def __eq__(self, other):
        return (self.width, self.height, self.pixels) == (other.width, other.height, other.pixels)

    def rgb(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.pixels[at:at + 3])


class Program:
    """A program started with its accessibility bridge on, and its window in the tree."""

    def __init__(self, binary, grab_screen):
        self.grab_screen = grab_screen
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([binary], env=environment)
        name = os.path.basename(binary)
        self.application = None

        def found():
            self.check_running()
            for application in pyatspi.Registry.getDesktop(0):
                if application is not None and application.name == name \
                        and application.childCount > 0:
                    self.application = application
                    return True
            return False

        if not wait_until(found, 30):
            fail("%s did not show up on the accessibility bus" % name)
        self.window = self.application[0]

    def check_running(self):
        if self.process.poll() is not None:
            fail("the program ended with status %d" % self.process.returncode)

    def focus(self):
        """Gives the window the keyboard focus, as a window manager does when it is clicked."""
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible",
                        "--pid", str(self.process.pid), "--name", "^%s$" % self.window.name,
                        "windowfocus", "--sync"], check=True)

    def find(self, role, name):
        """The object of this role (a pyatspi.ROLE_* value) and name. Roles are compared by
        value: their names differ between at-spi releases ("push button", later "button")."""
        found = pyatspi.findDescendant(
            self.window, lambda node: node.getRole() == role and node.name == name)
        if found is None:
            fail("no %s named %r in the tree" % (role_text(role), name))
        return found

    def focused(self):
        return pyatspi.findDescendant(
            self.window, lambda node: node.getState().contains(pyatspi.STATE_FOCUSED))

    def picture(self, node):
        """What the screen shows of the object, read back from the X server."""
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return Picture(self.grab_screen, box.x, box.y, box.width, box.height)

    def click(self, node):
        """A real click of the mouse at the middle of the object, through XTEST."""
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2),
                        str(box.y + box.height // 2), "click", "1"], check=True)

    def press(self, node, action_name="Press"):
        actions = node.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        if action_name not in names:
            fail("%r has no %s action, only %s" % (node.name, action_name, names))
        actions.doAction(names.index(action_name))

    def check_tab_order(self, order):
        """With the focus on the first of the order, Tab goes round the order and back to the
        first, and Shift+Tab round it the other way."""
        for key, names in (("Tab", order[1:] + order[:1]),
                           ("shift+Tab", order[-1:0:-1] + order[:1])):
            for name in names:
                subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
                check(wait_until(lambda: self.focused() is not None
                                 and self.focused().name == name), "%s focuses %r" % (key, name))

    def close(self):
        self.check_running()
        self.process.terminate()
        self.process.wait()


class Events:
    """The events of one kind that the bus delivers, as (source name, event) pairs; with read,
    also what read(source) gave as each was delivered, in values (for a property whose new value
    the event does not carry)."""

    def __init__(self, kind, read=None):
        self.kind = kind
        self.read = read
        self.seen = []
        self.values = []
        pyatspi.Registry.registerEventListener(self.on_event, kind)

    def on_event(self, event):
        self.seen.append((event.source.name, event))
        if self.read:
            self.values.append((event.source.name, self.read(event.source)))

    def wait_for(self, source_name, timeout=10.0):
        return wait_until(lambda: any(name == source_name for name, _ in self.seen), timeout)
