# What a screen reader reads of the page's keys and labels on the AT-SPI bus: a greyed key is a
# push button that is neither focusable nor sensitive and offers no click (which Orca announces
# as "clickable"); a key one can press is focusable and pressed; no label offers a click.
# Usage: python3 screen-reader-tree.py   (with the page shown by screen-reader-tree.js)
import sys
import time

import pyatspi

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


def main():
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
    print('%d of %d screen reader rows passed' % (rows - failed, rows))
    return 0 if failed == 0 and rows > 0 else 1


sys.exit(main())
