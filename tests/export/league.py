"""A small league for the tests of the CSV files and the results website.

Its tables are written through kelvaro_dbf_tool (the program's own table
classes, named by KELVARO_DBF_TOOL), in a fresh working directory. The
names hold what a CSV file or a web page must carry unchanged: commas,
double quotes, letters beyond ASCII, markup characters and a text a
spreadsheet would take for a formula.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "interop"))
from interop_tools import write_with_kelvaro  # noqa: E402  (through the bridge KELVARO_DBF_TOOL)

TODAY = "19950312"

# (deleted, number, family name, first name, born YYYYMMDD, gender): the
# fields of the player table in their order.
PLAYERS = [
    (False, "95010001", "Berger", 'Anna "Ace"', "19610412", "female"),
    (False, "95010002", "Müller, Jr.", "Jörg", "", "male"),
    (False, "95010003", "Ærø <Skov>", "Søren", "19991231", "male"),
    (True, "95010004", "Ems", "Dora", "19700101", "female"),
    (False, "95010005", "Formel", "=1+2", "20000229", "female"),
    (False, "95010006", "Dahl", "Carl", "", "male"),  # no games
]

# (deleted, number, date YYYYMMDD, facility, lane)
DAYS = [
    (False, "95030001", "19950305", "Bowling, Café & Bar", "1-2"),
    (False, "95030002", "19950310", 'Kegelbahn "Zur Post"', "3"),
    (True, "95030003", "19950311", "Gone", ""),
    (False, "94010001", "19940115", "Bowlingcenter", ""),  # before the ranked twelve months
]

# The cells of a game: ten frames of two characters and the third ball,
# with the score they make.
PATTERNS = {
    "perfect": (["X "] * 9 + ["XX"], "X", 300),
    "spares": (["5/"] * 10, "5", 150),
    "sevens": (["7/"] * 10, "7", 170),
    "open": (["81"] * 10, "", 90),
    "gutter": (["9-"] * 10, "", 90),
    "zero": (["--"] * 10, "", 0),
    "mixed": (["X ", "9/", "-5", "81", "X ", "X ", "7/", "9-", "X ", "XX"], "X", 179),
    "late": (["72", "63", "-/", "X ", "54", "9-", "8/", "X ", "X ", "9/"], "X", 164),
}

# (deleted, game number, day, round, player, pattern)
GAMES = [
    (False, "95030001", "95030001", "1", "95010001", "perfect"),
    (False, "95030002", "95030001", "1", "95010002", "open"),
    (False, "95030003", "95030001", "1", "95010003", "mixed"),
    (False, "95030004", "95030001", "1", "95010005", "late"),
    (False, "95030005", "95030001", "2", "95010001", "spares"),
    (False, "95030006", "95030001", "2", "95010002", "zero"),
    (False, "95030007", "95030001", "2", "95010003", "sevens"),
    (False, "95030008", "95030001", "2", "95010005", "open"),
    (False, "95030009", "95030002", "1", "95010001", "gutter"),
    (False, "95030010", "95030002", "1", "95010002", "sevens"),
    (False, "95030011", "95030002", "1", "95010003", "late"),
    (True, "95030012", "95030002", "1", "95010004", "perfect"),
    (False, "95030013", "95030002", "2", "95010003", "perfect"),
    (False, "95030014", "95030002", "2", "95010001", "mixed"),
    (False, "95030015", "94010001", "1", "95010002", "perfect"),
    (False, "95030016", "94010001", "1", "95010003", "spares"),
]


def display_name(number):
    for _, n, family, first, _, _ in PLAYERS:
        if n == number:
            return first + " " + family
    return ""


def write_league(directory):
    """The three tables in DIRECTORY/DATEN."""
    data = os.path.join(directory, "DATEN")
    os.makedirs(data)
    write_with_kelvaro("player", os.path.join(data, "PLAYER.DBF"), [(d, list(fields)) for d, *fields in PLAYERS])
    write_with_kelvaro("compday", os.path.join(data, "COMPDAY.DBF"), [(d, list(fields)) for d, *fields in DAYS])
    games = []
    for deleted, number, day, round_, player, pattern in GAMES:
        frames, third, score = PATTERNS[pattern]
        games.append((deleted, [number, day, round_, player, *frames, third, str(score)]))
    write_with_kelvaro("games", os.path.join(data, "GAMES.DBF"), games)
    return data
