# Drives a program's window while Orca runs, and prints what Orca spoke after each step, read
# from Orca's debug log (it records every text it hands to speech).
# Usage: python3 screen-reader-steps.py DEBUG_LOG < STEPS
# A step a line: "key KEYS" and "type TEXT" (as xdotool takes them), "click NAME" (a click into
# the middle of the first visible focusable object of that accessible name), "wait SECONDS",
# "shot FILE.png" (a PNG of the screen where the frames of the running programs are); # starts a
# comment.
import re
import subprocess
import sys
import time

import gi
import pyatspi

gi.require_version('Gdk', '3.0')
from gi.repository import Gdk  # noqa: E402

# A key's echo is written with a space before its voice settings.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?(?:\{[^}]*\})?$", re.M)
SETTLE = 2.5  # seconds Orca is given to speak after a step


def named(root, name, depth=0):
    if depth > 40 or root is None:
        return None
    try:
        state = root.getState()
        if (root.name == name and state.contains(pyatspi.STATE_SHOWING)
                and state.contains(pyatspi.STATE_FOCUSABLE)):
            return root
        children = list(root)
    except Exception:
        return None
    for child in children:
        found = named(child, name, depth + 1)
        if found is not None:
            return found
    return None


def click(name):
    target = named(pyatspi.Registry.getDesktop(0), name)
    if target is None:
        sys.exit(f"screen-reader-steps.py: nothing named '{name}' on the screen")
    box = target.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(['xdotool', 'mousemove', str(box.x + box.width // 2),
                    str(box.y + box.height // 2), 'click', '1'], check=True)


def shot(path):
    left = top = right = bottom = None
    for app in pyatspi.Registry.getDesktop(0):
        for frame in app or []:
            box = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if box.width <= 0 or box.height <= 0:
                continue
            left = box.x if left is None else min(left, box.x)
            top = box.y if top is None else min(top, box.y)
            right = box.x + box.width if right is None else max(right, box.x + box.width)
            bottom = box.y + box.height if bottom is None else max(bottom, box.y + box.height)
    if left is None:
        sys.exit('screen-reader-steps.py: no window on the screen to take')
    image = Gdk.pixbuf_get_from_window(Gdk.get_default_root_window(), max(left, 0), max(top, 0),
                                       right - max(left, 0), bottom - max(top, 0))
    image.savev(path, 'png', [], [])


def run(step):
    verb, _, argument = step.partition(' ')
    if verb == 'key':
        subprocess.run(['xdotool', 'key', '--delay', '150'] + argument.split(), check=True)
    elif verb == 'type':
        subprocess.run(['xdotool', 'type', '--delay', '150', argument], check=True)
    elif verb == 'click':
        click(argument)
    elif verb == 'shot':
        shot(argument)
    elif verb == 'wait':
        time.sleep(float(argument))
    else:
        sys.exit(f"screen-reader-steps.py: unknown step '{step}'")


def main():
    with open(sys.argv[1], encoding='utf-8', errors='replace') as log:
        log.seek(0, 2)  # what Orca said before the first step is not asked for
        for line in sys.stdin:
            step = line.split('#', 1)[0].strip()
            if not step:
                continue
            run(step)
            time.sleep(SETTLE)
            print(f'== {step}', flush=True)
            for said in SPOKEN.findall(log.read()):
                print(f'   {said}', flush=True)


main()
