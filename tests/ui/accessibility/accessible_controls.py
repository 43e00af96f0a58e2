#!/usr/bin/python3
"""Prints, as one JSON list, every showing control that takes the keyboard focus
in the windows of the program with the given process id, as a screen reader
reaches it over the accessibility bus: window title, role, name, description."""
import json
import sys

import pyatspi


def program(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that went away meanwhile
            continue
    return None


def walk(node, window, found, parent=""):
    try:
        states = node.getState()
        showing = states.contains(pyatspi.STATE_SHOWING)
        focusable = states.contains(pyatspi.STATE_FOCUSABLE)
        count = node.childCount
    except Exception:
        return
    if not showing:
        return
    # An editable list takes the focus in its text field, which is checked itself.
    try:
        role = node.getRole()
        editableList = role == pyatspi.ROLE_COMBO_BOX and any(
            node.getChildAtIndex(i) is not None and node.getChildAtIndex(i).getRole() == pyatspi.ROLE_TEXT
            for i in range(count))
    except Exception:
        editableList = False
    if focusable and not editableList:
        found.append({"window": window, "role": node.getRoleName(), "name": node.name or "",
                      "description": node.description or "", "parent": parent})
    for index in range(count):
        child = node.getChildAtIndex(index)
        if child is not None:
            walk(child, window, found, "%s '%s'" % (node.getRoleName(), node.name or ""))


def main():
    app = program(int(sys.argv[1]))
    if app is None:
        print(json.dumps({"error": "the program is not on the accessibility bus"}))
        return 1
    found = []
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is not None:
            walk(window, window.name or "", found)
    print(json.dumps(found))
    return 0


if __name__ == "__main__":
    sys.exit(main())
