"""A league whose tables other dBase tools wrote gives the same results.

One small league is written three times: by the program's DbfTable, by
shapelib's dbfcreate and dbfadd, and by GDAL's ogr2ogr. The two tools write
numbers right-aligned (a round " 1", a score " 90"), shapelib keeps the
dates in character fields and GDAL writes an empty date as 00000000. The
days, the Top 20, every player's statistics and the ranking that
kelvaro-cli shows, and its CSV lists, are the same for all three.
"""

import os
import tempfile
import unittest

from interop_tools import SCHEMAS, TABLE_FILES, kelvaro_cli, write_with_gdal, write_with_kelvaro, write_with_shapelib

TODAY = "19950320"

# The frames (Fr1 ... Fr10, HCP) of a few games and their scores.
GAMES = [
    (["X", "9/", "-5", "81", "X", "X", "7/", "9-", "X", "XX"], "X", 187),
    (["X"] * 9 + ["XX"], "X", 300),
    (["9-"] * 10, "", 90),
    (["5/"] * 10, "5", 150),
    (["7/"] * 10, "7", 170),
    (["81"] * 10, "", 90),
]

PLAYERS = [
    ["94010001", "Müller", "Jürgen", "19610412", "male"],
    ["94010002", "Ærøskøbing", "Åse", "", "female"],
    ["94010003", "Ñúñez García", "François", "19991231", "female"],
    ["94010004", "Groß-Übelhör-Straßen", "Ida", "20000229", "male"],
]

# The last record is of this month, so that a day added later gets the next
# number of the month.
DAYS = [
    ["94120001", "19941224", "Kegelbahn Müller", ""],
    ["95030001", "19950305", "Bowlingcenter Ærøskøbing", "3-4"],
    ["95030002", "19950312", "Café Éclair", "1"],
]


def league_games():
    """Ten rounds of three players on the first day, so that round 10
    follows round 9; two rounds of all four on the second; one game on the
    third."""
    games = []

    def add(day, round_number, player, pattern):
        frames, third, score = GAMES[pattern % len(GAMES)]
        number = "9503%04d" % (len(games) + 1)
        games.append([number, day, str(round_number), player] + frames + [third, str(score)])

    for round_number in range(1, 11):
        for k, player in enumerate(PLAYERS[:3]):
            add("95030001", round_number, player[0], round_number + 2 * k)
    for round_number in (1, 2):
        for k, player in enumerate(PLAYERS):
            add("95030002", round_number, player[0], round_number * k)
    add("94120001", 1, PLAYERS[3][0], 1)
    return games


RECORDS = {"player": PLAYERS, "compday": DAYS, "games": league_games()}


def league_folder(root, writer):
    """A working directory with the league's DATEN written by `writer`."""
    folder = os.path.join(root, writer)
    data = os.path.join(folder, "DATEN")
    os.makedirs(data)
    for schema in SCHEMAS:
        if writer == "kelvaro":
            write_with_kelvaro(schema, os.path.join(data, TABLE_FILES[schema]), [(False, t) for t in RECORDS[schema]])
        elif writer == "shapelib":
            write_with_shapelib(schema, os.path.join(data, TABLE_FILES[schema]), RECORDS[schema])
        else:
            # ogr2ogr names its files in lower case, beside a .cpg file.
            write_with_gdal(schema, os.path.join(data, TABLE_FILES[schema].lower()), RECORDS[schema], root)
    return folder


def results(folder):
    """Everything kelvaro-cli shows of the league, by command."""
    commands = [["top20"], ["ranking"]] + [["csv", kind] for kind in ("players", "days", "games", "stats", "top20", "ranking")]
    for day in DAYS:
        commands += [["day", day[0]], ["csv", "day", day[0]], ["csv", "daystats", day[0]]]
    shown = {" ".join(command): kelvaro_cli(command, folder, TODAY) for command in commands}
    for player in PLAYERS:
        shown["stats " + player[0]] = kelvaro_cli(["stats", player[0]], folder, TODAY)
        name = player[2] + " " + player[1]
        shown["ranking --player " + name] = kelvaro_cli(["ranking", "--player", name], folder, TODAY)
    return shown


class ForeignTablesGiveTheSameResults(unittest.TestCase):
    def test_shapelib_and_gdal_tables_show_what_the_programs_own_show(self):
        with tempfile.TemporaryDirectory() as root:
            expected = results(league_folder(root, "kelvaro"))
            # The league's own tables show a real ranking and the rounds in
            # their order, so that equal outputs mean something.
            first_day = [line.split("\t")[0] for line in expected["day 95030001"].split("\n\n")[0].split("\n")]
            self.assertEqual(first_day, [str(r) for r in range(1, 11) for _ in range(3)])
            best_total = expected["ranking"].split("\n")[0].split()[-1]
            self.assertGreater(int(best_total), 0)
            self.assertIn("300", expected["top20"])
            for writer in ("shapelib", "gdal"):
                shown = results(league_folder(root, writer))
                for command in expected:
                    with self.subTest(writer=writer, command=command):
                        self.assertEqual(shown[command], expected[command])


if __name__ == "__main__":
    unittest.main()
