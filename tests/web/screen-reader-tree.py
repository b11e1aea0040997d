# What a screen reader is given by the page on the AT-SPI bus, from Chromium shown with a window
# (screen-reader-tree.js, started here): a greyed key is a push button that is neither focusable
# nor sensitive and offers no click (which Orca announces as "clickable"); a key one can press is
# focusable and pressed; no label offers a click; and each result, an equal one too, comes as
# new text in a polite live region with the result field's name (what Orca reads out; an element
# added it passes over), and none is told again once a box has closed.
# Usage: python3 screen-reader-tree.py SITE_DIR   (inside an X display with an AT-SPI bus)
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

GREYED = ['цифра ' + d for d in 'ABCDEF'] + ['запятая']
ENABLED = ['цифра ' + d for d in '0123456789']
CLICKS = {'click', 'clickAncestor'}


def nodes(root, depth=0):
    if depth > 60:
        return
    try:
        children = list(root)
    except Exception:
        return
    for child in children:
        if child is None:
            continue
        yield child
        yield from nodes(child, depth + 1)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return set()
    return {action.getName(i) for i in range(action.nActions)}


def page_nodes():
    """The nodes of the browser's page, once its keys are on the bus (10 s at most)."""
    for _ in range(50):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and 'hromium' in (app.name or ''):
                found = list(nodes(app))
                if any(node.name == 'цифра A' for node in found):
                    return found
        time.sleep(0.2)
    return []


def told_results(page, commands):
    """The texts inserted into live regions while each command runs, one list a command."""
    told = []

    def heard(event):
        try:
            attributes = dict(item.split(':', 1) for item in event.source.getAttributes())
        except Exception:
            return
        if attributes.get('container-live') in ('polite', 'assertive') and told:
            told[-1].append(event.any_data)

    def next_command():
        if not commands:
            pyatspi.Registry.stop()
            return False
        told.append([])
        page.stdin.write(commands.pop(0) + '\n')
        page.stdin.flush()
        page.stdout.readline()
        return True

    pyatspi.Registry.registerEventListener(heard, 'object:text-changed:insert')
    # Each command's events are let in for a second before the next.
    GLib.timeout_add(1000, next_command)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(heard, 'object:text-changed:insert')
    return told


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    page = subprocess.Popen(['node', os.path.join(here, 'screen-reader-tree.js'), sys.argv[1]],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
    try:
        return check_page(page)
    finally:
        page.stdin.close()
        page.wait()


def check_page(page):
    if page.stdout.readline().strip() != 'shown':
        print('the page did not come up')
        return 1
    found = page_nodes()
    by_name = {node.name: node for node in found if node.getRoleName() == 'push button'}
    failed = 0
    rows = 0

    def check(name, faults):
        nonlocal failed, rows
        rows += 1
        if faults:
            failed += 1
            print('FAIL ' + name + '\n     ' + '\n     '.join(faults))
        else:
            print('ok   ' + name)

    for key in GREYED:
        node = by_name.get(key)
        faults = ['not on the bus'] if node is None else []
        if node is not None:
            state = node.getState()
            if state.contains(pyatspi.STATE_FOCUSABLE):
                faults.append('focusable')
            if state.contains(pyatspi.STATE_SENSITIVE) or state.contains(pyatspi.STATE_ENABLED):
                faults.append('available')
            if actions(node) & CLICKS:
                faults.append('clickable: ' + ', '.join(sorted(actions(node))))
        check('the greyed key "%s" is unavailable and nothing else' % key, faults)
    for key in ENABLED:
        node = by_name.get(key)
        faults = ['not on the bus'] if node is None else []
        if node is not None:
            state = node.getState()
            if not (state.contains(pyatspi.STATE_FOCUSABLE) and state.contains(pyatspi.STATE_SENSITIVE)):
                faults.append('not focusable and sensitive')
            if 'press' not in actions(node):
                faults.append('no press: ' + ', '.join(sorted(actions(node))))
        check('the key "%s" can be pressed' % key, faults)
    labels = [node for node in found if node.getRoleName() in ('static', 'label')]
    check('no label of the form offers a click (%d labels)' % len(labels),
          ['no labels on the bus'] if not labels else
          ['"%s": %s' % (node.name, ', '.join(sorted(actions(node) & CLICKS)))
           for node in labels if actions(node) & CLICKS])
    # FF in base 16 is FF in base 16, F is F; by hand.
    numbers = ['FF', 'FF', 'F', 'F', 'F']
    told = told_results(page, ['convert ' + number for number in numbers] + ['box'])
    expected = [['Переведённое число. ' + number] for number in numbers]
    check('each of five results, equal or not, is told once with the field\'s name',
          [] if told[:-1] == expected else ['told %s' % told[:-1]])
    check('after a box closes no result is told again', [] if told[-1] == [] else ['told %s' % told[-1]])
    print('%d of %d screen reader rows passed' % (rows - failed, rows))
    return 0 if failed == 0 and rows > 0 else 1


sys.exit(main())
