#!/usr/bin/python3
# A listener on the accessibility bus that behaves towards a program as a screen reader does: it
# registers for the events a reader follows (the registry daemon then tells the program's bridge to
# send them) and, for each event, asks the event's source back over D-Bus for its name, role,
# parent, child count and states, and the child an event names for its name and role (Debian's
# screen reader asks about as much per event: role, name, parent, states). What a reader then does
# with the answers (speech, braille) the program does not wait for. It is ours, not a reader, so
# that the benchmark knows when every event sent so far has been heard and asked about: an event
# from an object named "orvelle-bench-sync ..." is acknowledged with a line in the file named on the
# command line (that name, the events heard and the questions asked since the last acknowledgement,
# the events by kind; tab-separated). On SIGTERM it prints what it heard in all to standard error.
#
#   screen_reader_listener.py ACKNOWLEDGEMENT_FILE
import signal
import sys
from collections import Counter

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

EVENTS = [
    "focus:",
    "window:activate",
    "window:deactivate",
    "window:create",
    "window:destroy",
    "object:children-changed",
    "object:state-changed",
    "object:property-change",
    "object:text-changed",
    "object:text-caret-moved",
    "object:text-selection-changed",
    "object:text-attributes-changed",
    "object:active-descendant-changed",
    "object:selection-changed",
    "object:value-changed",
    "object:visible-data-changed",
    "object:row-inserted",
    "object:row-deleted",
    "object:row-reordered",
    "object:column-reordered",
    "object:model-changed",
    "object:announcement",
]
SYNC = "orvelle-bench-sync"

heard = Counter()
asked = Counter()
heard_since = Counter()
asked_since = Counter()
acknowledgements = open(sys.argv[1], "w", buffering=1)


def ask(accessible, questions):
    # libatspi keeps what the program sent with its events; a reader asks afresh, over the bus.
    accessible.clear_cache()
    answers = {}
    for question in questions:
        try:
            answers[question] = getattr(accessible, "get_" + question)()
        except GLib.Error:
            answers[question] = None
        asked_since[question] += 1
    return answers


def on_event(event):
    heard_since[event.type] += 1
    if event.source is None:
        return
    answers = ask(event.source, ("name", "role", "child_count", "state_set", "parent"))
    if isinstance(event.any_data, Atspi.Accessible):
        ask(event.any_data, ("name", "role"))
    name = answers["name"] or ""
    if name.startswith(SYNC):
        kinds = ",".join("%s=%d" % kind for kind in heard_since.most_common())
        acknowledgements.write(
            "%s\t%d\t%d\t%s\n" % (name, sum(heard_since.values()), sum(asked_since.values()), kinds))
        heard.update(heard_since)
        asked.update(asked_since)
        heard_since.clear()
        asked_since.clear()


def report():
    heard.update(heard_since)
    asked.update(asked_since)
    total = sum(heard.values())
    sys.stderr.write("listener: %d events heard, %d questions asked back\n" % (total, sum(asked.values())))
    for kind, count in heard.most_common():
        sys.stderr.write("  %s: %d\n" % (kind, count))
    Atspi.event_quit()
    return GLib.SOURCE_REMOVE


listener = Atspi.EventListener.new(on_event)
for kind in EVENTS:
    listener.register(kind)
# The main loop runs in C: Python's own signal handlers would wait for it to end.
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, report)
acknowledgements.write("listening\n")
Atspi.event_main()
