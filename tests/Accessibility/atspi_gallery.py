#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
"""Walks the gallery as a screen reader does, over AT-SPI, and plays a TV-wall session.

Run under an X server and the accessibility bus (tools/with-xserver.sh
tools/with-accessibility-bus.sh /usr/bin/python3 tests/Accessibility/atspi_gallery.py GALLERY).
Fails when an interactive node showing on any page has no name, when an event a reader needs
does not arrive for the object it concerns, or when a reader that keeps what it read (names and
children, updated from events only) ends with another wall than one that reads afresh. Qt's
AT-SPI bridge forwards no location changes, so a move is checked by reading the window's
extents again.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LINK, pyatspi.ROLE_DIAL, pyatspi.ROLE_TEXT,
}
failures = []
context = GLib.MainContext.default()


def fail(message):
    failures.append(message)
    print('FAIL: ' + message, flush=True)


def pump(seconds):
    end = time.time() + seconds
    while time.time() < end:
        if not context.iteration(False):
            time.sleep(0.005)


class Gallery:
    def __init__(self, path):
        self.process = subprocess.Popen([path, '--commands'], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, bufsize=1)
        self.app = None
        for _ in range(200):
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == self.process.pid:
                    self.app = app
            if self.app is not None:
                break
            pump(0.05)
        if self.app is None:
            raise SystemExit('the gallery did not appear on the accessibility bus')

    def try_run(self, command):
        self.process.stdin.write(command + '\n')
        self.process.stdin.flush()
        answer = self.process.stdout.readline().strip()
        pump(0.25)
        return answer == 'ok ' + command

    def run(self, command):
        if not self.try_run(command):
            fail('gallery did not do %r' % command)

    def quit(self):
        try:
            self.process.stdin.write('quit\n')
            self.process.stdin.flush()
            self.process.wait(10)
        except (BrokenPipeError, subprocess.TimeoutExpired):
            self.process.kill()


def children(node):
    result = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            result.append(child)
    return result


def describe(node):
    parts = []
    while node is not None and node.getRole() != pyatspi.ROLE_APPLICATION:
        parts.append('%s %r' % (node.getRoleName(), node.name))
        node = node.parent
    return ' < '.join(parts)


def unnamed_interactive(node, found):
    states = node.getState()
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    role = node.getRole()
    editable_text = role != pyatspi.ROLE_TEXT or states.contains(pyatspi.STATE_EDITABLE)
    if role in INTERACTIVE and editable_text and not node.name.strip():
        found.append(describe(node))
    for child in children(node):
        unnamed_interactive(child, found)


def find(node, predicate):
    if predicate(node):
        return node
    for child in children(node):
        hit = find(child, predicate)
        if hit is not None:
            return hit
    return None


def wall_view(app):
    """The showing view whose children are the screens."""
    screen = find(app, lambda n: n.name == 'Screen 1'
                  and n.getState().contains(pyatspi.STATE_SHOWING))
    return screen.parent if screen is not None else None


def fresh_tree(view):
    return [(s.name, [w.name for w in children(s) if w.name.startswith('Window')])
            for s in children(view) if s.name.startswith('Screen')]


class CachingReader:
    """Reads the wall once and then follows events only, as a reader with a cache does."""

    def __init__(self, view):
        self.view = view
        self.names = {}
        self.kids = {}
        self.learn(view)

    def learn(self, node):
        self.names[node] = node.name
        self.kids[node] = children(node)
        for child in self.kids[node]:
            if child.name.startswith('Screen'):
                self.learn(child)
            else:
                self.names[child] = child.name

    def on_event(self, event):
        source = event.source
        if event.type.startswith('object:property-change:accessible-name'):
            if source in self.names:
                value = event.any_data
                self.names[source] = value if isinstance(value, str) else source.name
        elif event.type.startswith('object:children-changed:add'):
            if source in self.kids and event.any_data is not None:
                child = event.any_data
                index = event.detail1
                siblings = self.kids[source]
                siblings.insert(index if 0 <= index <= len(siblings) else len(siblings), child)
                self.names[child] = child.name
        elif event.type.startswith('object:children-changed:remove'):
            if source in self.kids:
                siblings = self.kids[source]
                if event.any_data in siblings:
                    siblings.remove(event.any_data)
                elif 0 <= event.detail1 < len(siblings):
                    del siblings[event.detail1]

    def tree(self):
        return [(self.names.get(s, ''),
                 [self.names.get(w, '') for w in self.kids.get(s, [])
                  if self.names.get(w, '').startswith('Window')])
                for s in self.kids[self.view] if self.names.get(s, '').startswith('Screen')]


class Listener:
    TYPES = ['object:children-changed', 'object:property-change:accessible-name',
             'object:property-change:accessible-description', 'object:state-changed',
             'object:bounds-changed', 'focus:']

    def __init__(self):
        self.events = []
        self.reader = None
        for event_type in self.TYPES:
            pyatspi.Registry.registerEventListener(self.on_event, event_type)

    def on_event(self, event):
        try:
            source_name = event.source.name
        except Exception:  # the object is gone; a reader drops it
            source_name = None
        child_name = None
        if isinstance(event.any_data, pyatspi.Accessible):
            try:
                child_name = event.any_data.name
            except Exception:
                child_name = None
        self.events.append((event.type, source_name, child_name, event.detail1))
        if self.reader is not None:
            self.reader.on_event(event)

    def expect(self, step, event_type, source_name, child_name=None):
        for told_type, told_source, told_child, _ in self.events:
            if told_type.startswith(event_type) and told_source == source_name and (
                    child_name is None or told_child == child_name):
                return
        fail('%s: no %s for %r%s; told: %s' % (
            step, event_type, source_name, '' if child_name is None else ' (%s)' % child_name,
            [e for e in self.events if 'showing' not in e[0]][:12]))


def session(gallery, listener, mode):
    gallery.run('mode ' + mode)
    pump(0.3)
    view = wall_view(gallery.app)
    if view is None:
        fail('%s view: no screens found' % mode)
        return
    first = fresh_tree(view)[0]
    count = len(first[1])
    listener.reader = CachingReader(view)

    def step(command):
        listener.events.clear()
        gallery.run(command)

    step('open 0 0.05 0.05 0.45 0.45')
    listener.expect(mode + ' open', 'object:children-changed:add', 'Screen 1',
                    'Window 1-%d' % (count + 1))
    step('open 0 0.5 0.5 0.95 0.95')
    newest = 'Window 1-%d' % (count + 2)
    listener.expect(mode + ' open', 'object:children-changed:add', 'Screen 1', newest)
    window = find(view, lambda n: n.name == newest)
    step('select 0 %d' % (count + 1))
    listener.expect(mode + ' select', 'object:state-changed:selected', newest)
    if window is None or not window.getState().contains(pyatspi.STATE_SELECTED):
        fail('%s select: %s does not read as selected' % (mode, newest))
    before = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS) if window else None
    step('move 0 %d 0.3 0.3 0.7 0.7' % (count + 1))
    after = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS) if window else None
    if before is not None and (before.x, before.y) == (after.x, after.y):
        fail('%s move: %s reads at the same place' % (mode, newest))
    step('content 0 %d Front door' % (count + 1))
    listener.expect(mode + ' content', 'object:property-change:accessible-description', newest)
    step('delete 0 0')
    listener.expect(mode + ' delete', 'object:children-changed:remove', 'Screen 1')
    renamed = 'Window 1-%d' % (count + 1)
    listener.expect(mode + ' renumber', 'object:property-change:accessible-name', renamed)
    if window is not None and window.name != renamed:
        fail('%s renumber: the moved window reads %r, not %r' % (mode, window.name, renamed))
    pump(0.3)
    cached, fresh = listener.reader.tree(), fresh_tree(view)
    if cached != fresh:
        fail('%s: the caching reader has %s, a fresh read %s' % (mode, cached, fresh))
    listener.reader = None


def main():
    started = time.time()
    page = 0
    gallery = Gallery(sys.argv[1])
    listener = Listener()
    try:
        page = 0
        while gallery.try_run('page %d' % page):
            found = []
            unnamed_interactive(gallery.app, found)
            for node in found:
                fail('page %d: unnamed %s' % (page, node))
            page += 1
        if page < 2:
            fail('only %d gallery pages could be shown' % page)
        gallery.run('page 0')
        for mode in ('editing', 'live'):
            session(gallery, listener, mode)
    finally:
        gallery.quit()
    print('AT-SPI walk and session: %d failures in %.1f s' % (len(failures),
                                                             time.time() - started))
    print('pages walked: %d' % page)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
