# What a screen reader is given by the page on the AT-SPI bus, from Chromium shown with a window
# (screen-reader-tree.js, started here): a greyed key is a push button that is neither focusable
# nor sensitive and offers no click (which Orca announces as "clickable"); a key one can press is
# focusable and pressed; no label offers a click; and each result, an equal one too, comes as
# new text in a polite live region with the result field's name (what Orca reads out; an element
# added it passes over), and none is told again once a box has closed; typing over a selection,
# by keys or an on-screen keyboard, tells the selection deleted and then the typed text inserted.
# With "firefox", the page in Firefox ESR and only its typing over a selection by keys.
# Usage: python3 screen-reader-tree.py SITE_DIR [chromium|firefox]
#        (inside an X display with an AT-SPI bus)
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


def read_node(node):
    """What the checks ask of a node, read at once; a node the browser has replaced raises."""
    state = node.getState()
    return {'name': node.name, 'role': node.getRoleName(), 'actions': actions(node),
            'focusable': state.contains(pyatspi.STATE_FOCUSABLE),
            'sensitive': state.contains(pyatspi.STATE_SENSITIVE),
            'enabled': state.contains(pyatspi.STATE_ENABLED)}


def read_page():
    """The browser's page as read now, or None while its keys are not on the bus."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and 'hromium' in (app.name or ''):
            found = [read_node(node) for node in nodes(app)]
            if any(node['name'] == 'цифра A' for node in found):
                return found
    return None


def page_nodes():
    """The nodes of the browser's page, once its keys are on the bus and two readings in a row
    agree (10 s at most): the browser replaces objects while it builds the tree, and an object
    read as it goes is read again with the rest."""
    last = None
    changed = None
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        try:
            found = read_page()
        except Exception as error:
            changed = error
            found = None
        if found is not None and found == last:
            return found
        last = found
        time.sleep(0.2)
    if changed is not None:
        print('the page never read the same twice; last change: %s' % changed)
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


def told_edits(page, cases):
    """What each case leaves in its field and the text changes the field tells while the case
    types over its selection: (value, [(change, offset, text)...]) a case. A case is (field,
    selecting command, typing command); what the selecting tells is let in and passed over
    before the typing starts."""
    told = []
    listening = []

    # The field by its name, as a screen reader knows it: Firefox, emptying a field, tells it
    # without its other attributes.
    def heard(event):
        if not listening:
            return
        try:
            field = (event.source.getRoleName(), event.source.name)
        except Exception:
            return
        if field == ('entry', FIELD_NAMES[listening[0]]):
            told[-1][1].append((event.type.split(':')[2], event.detail1, event.any_data))

    def select():
        listening.clear()
        if not cases:
            pyatspi.Registry.stop()
            return False
        field, selecting, typing = cases.pop(0)
        page.stdin.write(selecting + '\n')
        page.stdin.flush()
        page.stdout.readline()
        GLib.timeout_add(800, typed, field, typing)
        return False

    def typed(field, typing):
        told.append(['', []])
        listening.append(field)
        page.stdin.write(typing + '\n')
        page.stdin.flush()
        told[-1][0] = page.stdout.readline().rstrip('\n').partition(' ')[2]
        # The typing's events are let in for a second before the next case.
        GLib.timeout_add(1000, select)
        return False

    for change in ('insert', 'delete'):
        pyatspi.Registry.registerEventListener(heard, 'object:text-changed:' + change)
    GLib.timeout_add(500, select)
    pyatspi.Registry.start()
    for change in ('insert', 'delete'):
        pyatspi.Registry.deregisterEventListener(heard, 'object:text-changed:' + change)
    return [tuple(case) for case in told]


FIELD_NAMES = {'Edit1': 'Число', 'Edit2': 'Основание системы счисления исходного числа',
               'Edit3': 'Основание системы счисления переведенного числа'}


# Typing over a selection, by key presses and as an on-screen keyboard types: the field tells that
# the selected text went and then that the typed one came, and nothing of its other text. Each by
# hand: field, text typed, keys that select, how and what is typed over, the field's text then,
# what it tells. (The browser tells a change as the part that differs, so no typed text shares an
# end with the selection it replaces.)
TYPED_OVER = [
    ('a digit pressed over the whole number: the selection deleted, then the digit inserted',
     'Edit1', '1234', 'Shift+Home', 'keys', '7', '7', [('delete', 0, '1234'), ('insert', 0, '7')]),
    ('a digit pressed over the middle of the number: the selection deleted, then the digit inserted',
     'Edit1', '1234', 'Home,ArrowRight,Shift+ArrowRight,Shift+ArrowRight', 'keys', '9', '194',
     [('delete', 1, '23'), ('insert', 1, '9')]),
    ('Backspace over the end of the number: the selection deleted', 'Edit1', '1234',
     'Shift+ArrowLeft', 'keys', 'Backspace', '123', [('delete', 3, '4')]),
    ('a letter the target base refuses, over its text: the text kept, nothing told', 'Edit3', '16',
     'Shift+Home', 'keys', 'x', '16', []),
    ('an on-screen keyboard\'s letter over the middle of the number: the selection deleted, then '
     'the letter inserted', 'Edit1', '1234', 'Home,ArrowRight,Shift+ArrowRight,Shift+ArrowRight',
     'screen', 'A', '1A4', [('delete', 1, '23'), ('insert', 1, 'A')]),
    ('an on-screen keyboard\'s digit over the whole source base: the selection deleted, then the '
     'digit inserted', 'Edit2', '16', 'Shift+Home', 'screen', '8', '8',
     [('delete', 0, '16'), ('insert', 0, '8')]),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    browser = sys.argv[2] if len(sys.argv) > 2 else 'chromium'
    page = subprocess.Popen(['node', os.path.join(here, 'screen-reader-tree.js'), sys.argv[1],
                             browser],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
    try:
        return check_page(page, browser)
    finally:
        page.stdin.close()
        page.wait()


def check_page(page, browser):
    if page.stdout.readline().strip() != 'shown':
        print('the page did not come up')
        return 1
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

    if browser == 'chromium':
        check_tree(page, check)
    else:
        # The bases typed and converted by, so that the number field can be entered.
        page.stdin.write('convert F\n')
        page.stdin.flush()
        page.stdout.readline()
    # Firefox offers a test no way to type as an on-screen keyboard does.
    cases = [row for row in TYPED_OVER if browser == 'chromium' or row[4] == 'keys']
    edits = told_edits(page, [(field, 'select %s %s %s' % (field, text, selecting),
                               '%s %s' % (how, typed))
                              for _, field, text, selecting, how, typed, _, _ in cases])
    for (name, *_, value, changes), edit in zip(cases, edits + [None] * len(cases)):
        check('typing over a selection, ' + name,
              [] if edit == (value, changes) else ['left and told %s' % (edit,)])
    print('%d of %d screen reader rows passed' % (rows - failed, rows))
    return 0 if failed == 0 and rows > 0 else 1


def check_tree(page, check):
    """The keys, the labels and the results told, as Chromium puts them on the bus."""
    found = page_nodes()
    by_name = {node['name']: node for node in found if node['role'] == 'push button'}
    for key in GREYED:
        node = by_name.get(key)
        faults = ['not on the bus'] if node is None else []
        if node is not None:
            if node['focusable']:
                faults.append('focusable')
            if node['sensitive'] or node['enabled']:
                faults.append('available')
            if node['actions'] & CLICKS:
                faults.append('clickable: ' + ', '.join(sorted(node['actions'])))
        check('the greyed key "%s" is unavailable and nothing else' % key, faults)
    for key in ENABLED:
        node = by_name.get(key)
        faults = ['not on the bus'] if node is None else []
        if node is not None:
            if not (node['focusable'] and node['sensitive']):
                faults.append('not focusable and sensitive')
            if 'press' not in node['actions']:
                faults.append('no press: ' + ', '.join(sorted(node['actions'])))
        check('the key "%s" can be pressed' % key, faults)
    labels = [node for node in found if node['role'] in ('static', 'label')]
    check('no label of the form offers a click (%d labels)' % len(labels),
          ['no labels on the bus'] if not labels else
          ['"%s": %s' % (node['name'], ', '.join(sorted(node['actions'] & CLICKS)))
           for node in labels if node['actions'] & CLICKS])
    # FF in base 16 is FF in base 16, F is F; by hand.
    numbers = ['FF', 'FF', 'F', 'F', 'F']
    told = told_results(page, ['convert ' + number for number in numbers] + ['box'])
    expected = [['Переведённое число. ' + number] for number in numbers]
    heard = [[text.replace('\u00a0', ' ') for text in texts] for texts in told[:-1]]
    # Orca passes over a text inserted equal to the one inserted before it.
    repeated = [texts for before, texts in zip(told, told[1:-1]) if texts == before]
    check('each of five results, equal or not, is told once with the field\'s name, none as the '
          'one before it',
          [] if heard == expected and not repeated else ['told %s' % told[:-1]])
    check('after a box closes no result is told again', [] if told[-1] == [] else ['told %s' % told[-1]])


sys.exit(main())
