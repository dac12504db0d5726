#!/usr/bin/env python3
"""Writes AudioPointTexts.golden: the three texts (description, short
description, parent-based name) of every send and receive point, for the
set-up that tst_AudioPointTexts.cpp builds, once with every input pair mono
and once with every pair stereo.

The texts are worked out here from the wording rules of the points, written
down independently of the C++ code; the test compares the points' own texts
with this file. After a deliberate change of a text, change the rule here and
regenerate:

    python3 tests/ZEMCommon/TouchScreen/UIManagers/make_audio_point_texts.py

The set-up (keep it in step with the test):
- every strip is named by its type's tag and its 1-based number ("Gp3"); a
  stereo input pair shows the name of its left input;
- the mixer configuration: 8 mono and 4 stereo groups, 2 mono and 2 stereo
  FX sends, 8 mono and 2 stereo auxes, 5.1 mains with stereo LR, 2 mono and
  1 stereo matrix, 1 PAFL bus;
- every point of a socket's kind is owned by a stand-in socket named
  "Socket R<type>" (receive) or "Socket S<type>" (send); no other owners.
"""

import os

SEND_COUNTS = [64, 512, 128, 128, 128, 32, 32, 128, 128, 128, 64, 0, 64, 64, 64, 64, 6, 64, 64, 64, 1,
               64, 64, 64, 64, 6, 64, 64, 32, 16, 1, 0, 0, 2, 1, 64, 2, 16, 128, 64, 128, 4]
RECEIVE_COUNTS = [1, 32, 512, 128, 128, 128, 32, 32, 128, 128, 128, 128, 32, 64, 32, 32, 64, 32, 32, 6, 64,
                  32, 32, 64, 32, 32, 64, 32, 32, 6, 64, 32, 32, 32, 1, 10, 40, 64]

# Strip types: full name, short name, short name with the stereo prefix.
INPUT, MONO_GROUP, STEREO_GROUP, MONO_AUX, STEREO_AUX, MONO_FX, STEREO_FX, MAIN = 1, 2, 3, 4, 5, 6, 7, 8
MONO_MATRIX, STEREO_MATRIX, FX_RETURN, WEDGE, IEM = 10, 11, 12, 14, 15
FULL = {1: "Input", 2: "Group", 3: "Group", 4: "Aux", 5: "Aux", 6: "FX Send", 7: "FX Send", 8: "Main",
        10: "Matrix", 11: "Matrix", 12: "FX Return", 14: "Wedge", 15: "IEM"}
SHORT = {1: "Ip", 2: "Grp", 3: "Grp", 4: "Aux", 5: "Aux", 6: "FX", 7: "FX", 8: "Main", 10: "Mtx", 11: "Mtx",
         12: "FXRet", 14: "PAFL", 15: "PAFL"}
STEREO_TYPES = {3, 5, 7, 11}
TAGS = {1: "In", 2: "Gp", 3: "SGp", 4: "Ax", 5: "SAx", 6: "Fx", 7: "SFx", 8: "Mn", 10: "Mx", 11: "SMx",
        12: "Rt", 14: "Wdg", 15: "Iem"}

MONO_FX_SENDS, STEREO_FX_SENDS = 2, 2
# 5.1 mains with stereo LR: audio text, type text and main strip of main n.
MAIN_AUDIO = ["Main (L)", "Main (R)", "Main (C)", "Main (LFE)", "Main (sL)", "Main (sR)"]
MAIN_TYPE = ["Main (LR)", "Main (LR)", "Main (C)", "Main (LFE)", "Main (sLR)", "Main (sLR)"]
MAIN_STRIP = [0, 0, 2, 3, 4, 4]

RECEIVE_SOCKETS = set(range(1, 8)) | {36}
SEND_SOCKETS = set(range(0, 7)) | {38}


def key_short(strip):
    return ("St" + SHORT[strip]) if strip in STEREO_TYPES else SHORT[strip]


def side(left):
    return "Left" if left else "Right"


def short_side(left):
    return "L" if left else "R"


class Setup:
    def __init__(self, stereo_inputs):
        self.stereo_inputs = stereo_inputs

    def input_stereo(self, number):
        return self.stereo_inputs  # every pair alike

    def name(self, key):
        strip, number = key
        if strip == 0:
            return "Unused"
        if strip == INPUT and self.stereo_inputs:
            number -= number % 2
        return TAGS[strip] + str(number + 1)

    def in_side(self, key, n):
        return side(n % 2 == 0) if self.input_stereo(key[1]) else ""

    def pair(self, key):
        if key[0] == 0:
            return "Bus Unavailable"
        return "%s - %s" % (self.name(key), key_short(key[0]))

    def main_pair(self, key):
        if key[0] == 0:
            return "Bus Unavailable"
        return "%s - %s" % (self.name(key), MAIN_TYPE[key[1]])


# ---------------------------------------------------------------------------
# Receive points

# Insert returns (13..22) and external inputs (23..32): strip and half.
BUS_INPUTS = [(MONO_GROUP, None), (STEREO_GROUP, "L"), (STEREO_GROUP, "R"), (MONO_AUX, None),
              (STEREO_AUX, "L"), (STEREO_AUX, "R"), (MAIN, "main"), (MONO_MATRIX, None),
              (STEREO_MATRIX, "L"), (STEREO_MATRIX, "R")]


def receive_key(t, n):
    if 8 <= t <= 11:
        return (INPUT, n % 256)
    if t == 12:
        return (FX_RETURN, n // 2)
    if 13 <= t <= 32:
        strip, half = BUS_INPUTS[(t - 13) % 10]
        return (MAIN, MAIN_STRIP[n]) if half == "main" else (strip, n)
    return (0, 0)


def surface_output(n):
    if n <= 7:
        return "Surface Output, %d" % (n + 1), "Surface %d" % (n + 1)
    if n <= 13:
        return "AES Out %d" % (n + 1), "AES Out %d/%s" % (n + 1, short_side(n % 2 == 0))
    if n <= 15:
        return "Surface Headphone Output %d" % (n - 13), "Headphone %d" % (n - 13)
    if n <= 47:
        return "Surface Exo, Output %d" % (n - 15), "Exo 5/6 %d" % (n - 15)
    if n <= 175:
        return "Surface I/O Port 4, Output %d" % (n - 47), "I/O Port 1 %d" % (n - 47)
    if n <= 303:
        return "Surface I/O Port 5, Output %d" % (n - 175), "I/O Port 2 %d" % (n - 175)
    if n <= 305:
        text = "USB Record, %s" % side(n == 304)
        return text, text
    text = "Output, Number: %d" % (n - 303)
    return text, text


RACK_OUTPUTS = {3: ("Tarvex I/O Port 1 Output, %d", "I/O Port 1 %d"),
                4: ("Tarvex I/O Port 2 Output, %d", "I/O Port 2 %d"),
                5: ("Tarvex I/O Port 3 Output, %d", "I/O Port 3 %d"),
                6: ("Tarvex Exo 1/2 Output, %d", "Exo 1/2 %d"),
                7: ("Tarvex Exo 3/4 Output, %d", "Exo 3/4 %d")}


def receive_texts(s, t, n, socket):
    key = receive_key(t, n)
    N, H, P = n + 1, n // 2 + 1, n % 2 + 1
    left = n % 2 == 0
    name = s.name(key)
    if t == 0:
        full = short = "Unassigned"
    elif t == 1:
        full, short = "Tarvex Output, %d" % N, "Tarvex Output %d" % N
    elif t == 2:
        full, short = surface_output(n)
    elif t in RACK_OUTPUTS:
        full, short = RACK_OUTPUTS[t][0] % N, RACK_OUTPUTS[t][1] % N
    elif t in (8, 9, 10, 11):
        kind = {8: "Channel Source", 9: "Channel Virtual Source", 10: "Insert Return A", 11: "Insert Return B"}[t]
        full = "Input %s, %s %s" % (kind, name, s.in_side(key, n))
        stereo = s.input_stereo(n % 256)
        if t == 8:
            short = "St Ip %d %s" % (N, short_side(left)) if stereo else "Ip %d" % N
        elif t == 9:
            short = "St Ip Virtual %d %s" % (N, short_side(left)) if stereo else "Ip %d Virtual" % N
        else:
            short = "Ip %s %d" % ("InsA" if t == 10 else "InsB", N)
    elif t == 12:
        full, short = "FX Return, %s %s" % (name, side(left)), "FXRet %d%s" % (H, short_side(left))
    elif 13 <= t <= 32:
        strip, half = BUS_INPUTS[(t - 13) % 10]
        ext = t >= 23
        if half is None:
            full = "%s %s, %s" % (FULL[strip], "Ext In" if ext else "Insert Return", name)
            short = ("%s %d" if ext else "%s Ins %d") % (SHORT[strip], N)
        elif half == "main":
            full = "%s %s, %s" % (MAIN_AUDIO[n], "Ext In" if ext else "Insert Return", name)
            short = MAIN_AUDIO[n] if ext else "%s Ins" % MAIN_AUDIO[n]
        else:
            full = "St %s %s, %s %s" % (FULL[strip], "Ext In" if ext else "Insert Return", name,
                                        side(half == "L"))
            short = ("St %s %d%s" if ext else "St %s Ins %d%s") % (SHORT[strip], N, half)
    elif t == 33:
        full, short = "FX Unit %d, Input %d" % (H, P), "FX %d Ip %d" % (H, P)
    elif t == 34:
        full = short = "Talkback"
    elif t == 35:
        if n <= 1:
            full, short = "PAFL, %s" % side(left), "PAFL %s" % short_side(left)
        else:
            full, short = "PAFL, %d" % n, "PAFL"
    elif t == 36:
        full, short = "Tarvex QO Output, %d" % N, "QO %d" % N
    elif t == 37:
        full = short = "Skarn %d" % N
    else:
        full = short = "Unhandled Receive Point. TargetType: %d  Num: %d" % (t, n)

    if 1 <= t <= 7:
        parent = socket or full
    elif t in (8, 10, 11, 12):
        parent = "%s - %s" % (name, key_short(key[0]))
    elif t in (19, 29):
        parent = s.main_pair(key)
    elif 13 <= t <= 32:
        parent = s.pair(key)
    elif t == 33:
        parent = "FX - %d" % H
    elif t == 37:
        parent = "Dyn - %d" % N
    else:
        parent = full
    return full, short, parent


# ---------------------------------------------------------------------------
# Send points

# Bus outputs and insert sends: source type -> strip, form, insert send.
BUS_OUTPUTS = {12: (MONO_GROUP, "mono", False), 13: (STEREO_GROUP, "stereo", False),
               14: (MONO_AUX, "mono", False), 15: (STEREO_AUX, "stereo", False), 16: (MAIN, "main", False),
               17: (MONO_MATRIX, "mono", False), 18: (STEREO_MATRIX, "stereo", False),
               21: (MONO_GROUP, "mono", True), 22: (STEREO_GROUP, "stereo", True),
               23: (MONO_AUX, "mono", True), 24: (STEREO_AUX, "stereo", True), 25: (MAIN, "main", True),
               26: (MONO_MATRIX, "mono", True), 27: (STEREO_MATRIX, "stereo", True)}


def send_key(t, n):
    if t in (7, 8, 9):
        return (INPUT, n % 256)
    if t in BUS_OUTPUTS:
        strip, form, _ = BUS_OUTPUTS[t]
        if form == "main":
            return (MAIN, {1: 0, 5: 4}.get(n, n))  # stereo LR mains
        return (strip, n // 2 if form == "stereo" else n)
    if t == 29:
        if n < MONO_FX_SENDS:
            return (MONO_FX, n)
        if n < MONO_FX_SENDS + STEREO_FX_SENDS:
            return (STEREO_FX, n - MONO_FX_SENDS)
        return (0, 0)
    if t == 30:
        return (WEDGE, 0)
    if t == 33:
        return (IEM, 0)
    return (0, 0)


def surface_input(n):
    if n <= 7:
        return "Surface Input, %d" % (n + 1), "Surface %d" % (n + 1)
    if n <= 11:
        return "AES In %d" % (n + 1), "AES In %d" % (n + 1)
    if n <= 43:
        return "Surface Exo 5/6, Input %d" % (n - 11), "Exo 5/6 %d" % (n - 11)
    if n <= 171:
        return "Surface I/O Port 4, Input %d" % (n - 43), "I/O Port 4 %d" % (n - 43)
    if n <= 299:
        return "Surface I/O Port 5, Input %d" % (n - 171), "I/O Port 5 %d" % (n - 171)
    if n <= 301:
        text = "USB Play, %s" % side(n == 300)
        return text, text
    text = "Input, Number: %d" % (n + 1)
    return text, text


RACK_INPUTS = {0: ("Tarvex Input, %d", "Tarvex %d"), 2: ("Tarvex I/O Port 1 Input, %d", "I/O Port 1 %d"),
               3: ("Tarvex I/O Port 2 Input, %d", "I/O Port 2 %d"),
               4: ("Tarvex I/O Port 3 Input, %d", "I/O Port 3 %d"),
               5: ("Tarvex Exo 1/2 Input, %d", "Exo 1/2 %d"), 6: ("Tarvex Exo 3/4 Input, %d", "Exo 3/4 %d")}


def send_texts(s, t, n, socket):
    key = send_key(t, n)
    N, H, P = n + 1, n // 2 + 1, n % 2 + 1
    left = n % 2 == 0
    name = s.name(key)
    unhandled = "Unhandled Send Point. SourceType: %d  Num: %d" % (t, n)
    if t in RACK_INPUTS:
        full, short = RACK_INPUTS[t][0] % N, RACK_INPUTS[t][1] % N
    elif t == 1:
        full, short = surface_input(n)
    elif t == 7:
        full, short = "Ip Direct Output, %s %s" % (name, s.in_side(key, n)), "Dir Out %d" % N
    elif t in (8, 9):
        letter = "A" if t == 8 else "B"
        full = "Input Insert %s Send, %s %s" % (letter, name, s.in_side(key, n))
        short = "Ip Ins %s %d" % (letter, N)
    elif t == 10:
        full, short = "Mix Outs, %d" % N, "Mix Outs %d" % N
    elif t in BUS_OUTPUTS:
        strip, form, insert = BUS_OUTPUTS[t]
        what = "Insert Send" if insert else "Out"
        if form == "mono":
            full = "%s %s, %s" % (FULL[strip], what, name)
            short = ("%s Ins %d" if insert else "%s %d") % (SHORT[strip], N)
        elif form == "main":
            full = "%s %s, %s" % (MAIN_AUDIO[n], what, name)
            short = "%s Ins" % MAIN_AUDIO[n] if insert else MAIN_AUDIO[n]
        else:
            full = "St %s %s, %s %s" % (FULL[strip], what, name, side(left))
            # A stereo insert send is numbered like its bus's outputs.
            short = ("St %s Ins %d %s" if insert else "St %s %d %s") % (SHORT[strip], H, short_side(left))
    elif t == 19:
        full = short = "PAFL %d - %s" % (H, side(left))
    elif t == 20:
        full = short = "Unassigned"
    elif t == 28:
        full, short = "FX Unit %d, Output %d" % (H, P), "FX %d Out %d" % (H, P)
    elif t == 29:
        full, short = "FX Send %d" % N, "FX %d" % N
    elif t == 30:
        full = short = "Wedge"
    elif t == 33:
        full, short = "IEM %s" % side(n == 0), "St IEM %s" % short_side(n == 0)
    elif t == 37:
        full = short = "SigGen" if n == 9 else \
            "Unhandled Monitor DSP Send Point. SourceType: 37  Num: %d" % n
    elif t == 38:
        full = short = "Rozodid AvoviRuved Input %d" % N
    elif t == 39:
        full, short = "Skarn Output: %d" % N, "Dyn Out: %d" % N
    else:
        full = short = unhandled

    if t in (0, 2, 3, 4, 38):
        parent = socket or full
    elif t == 7:
        parent = "Direct Out - %s" % name
    elif t in (8, 9):
        parent = "%s - %s %s" % (name, key_short(key[0]), "A" if t == 8 else "B")
    elif t == 20:
        parent = "Unassigned"
    elif t == 28:
        parent = "FX - %d" % H
    elif t in (16, 25):
        parent = s.main_pair(key)
    elif t in BUS_OUTPUTS or t == 29:
        parent = s.pair(key)
    elif t in (30, 33):
        parent = name
    elif t == 39:
        parent = "Skarn %d" % N
    else:
        parent = full
    return full, short, parent


def lines(stereo):
    s = Setup(stereo)
    out = []
    for t, count in enumerate(RECEIVE_COUNTS):
        socket = "Socket R%d" % t if t in RECEIVE_SOCKETS else None
        for n in range(count):
            out.append('R %d %d "%s" "%s" "%s"' % ((t, n) + receive_texts(s, t, n, socket)))
    for t, count in enumerate(SEND_COUNTS):
        socket = "Socket S%d" % t if t in SEND_SOCKETS else None
        for n in range(count):
            out.append('S %d %d "%s" "%s" "%s"' % ((t, n) + send_texts(s, t, n, socket)))
    return out


def main():
    assert sum(SEND_COUNTS) == 2775 and sum(RECEIVE_COUNTS) == 2464
    text = ["# The texts of every patch point: kind (R receive, S send), type, number, then the",
            "# description, the short description and the parent-based name.",
            "# Made by make_audio_point_texts.py beside this file, from the wording rules; do not edit.",
            "# Regenerate: python3 tests/ZEMCommon/TouchScreen/UIManagers/make_audio_point_texts.py",
            "# tst_AudioPointTexts.cpp compares every point's texts with it (set-up: see the script)."]
    for stereo in (False, True):
        text.append("[inputs %s]" % ("stereo" if stereo else "mono"))
        text.extend(lines(stereo))
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "AudioPointTexts.golden")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(text) + "\n")


if __name__ == "__main__":
    main()
