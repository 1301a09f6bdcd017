"""kelvaro-cli csv KIND: every list read back with Python's csv module gives
the figures of the matching text command (or, for the three tables, what
dbfread reads from the files).

CTest runs one test class at a time with KELVARO_CLI naming the tool and
KELVARO_DBF_TOOL the bridge that writes the league's tables.
"""

import csv
import io
import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import league  # noqa: E402

try:
    import dbfread
except ImportError:
    sys.exit("dbfread is missing: scripts/install-deps installs python3-dbfread")

CLI = os.environ.get("KELVARO_CLI", "")


def tool(*arguments, expect=0):
    """Runs kelvaro-cli in the working directory; returns (stdout bytes, stderr text)."""
    result = subprocess.run([CLI, *arguments], capture_output=True,
                            env=dict(os.environ, KELVARO_TODAY=league.TODAY))
    if result.returncode != expect:
        raise AssertionError("kelvaro-cli %s: exit %d, expected %d: %s" % (
            " ".join(arguments), result.returncode, expect, result.stderr.decode(errors="replace")))
    return result.stdout, result.stderr.decode()


def lines(*arguments):
    out, err = tool(*arguments)
    assert err == "", err
    return out.decode("utf-8").split("\n")[:-1]


def parsed(pattern, texts):
    """The groups of PATTERN in each of the lines TEXTS (every one must match)."""
    groups = []
    for line in texts:
        match = re.fullmatch(pattern, line)
        if not match:
            raise AssertionError("%r does not match %r" % (line, pattern))
        groups.append(match.groups())
    return groups


def ranking_lines():
    """(rank, name, points) of each line of `kelvaro-cli ranking`, as texts."""
    return parsed(r"(\d\d)\.    (.+?) \.*\s*(\d+)", lines("ranking"))


def top20_lines():
    """(position, date, round, score, name) of each game `kelvaro-cli top20`
    lists below its heading, as texts."""
    return parsed(r"(\d\d)\.   (\S*)    (\d\d)      (\d{3})     (.*)", lines("top20")[1:])


def rows(*arguments):
    """The records of a CSV list as dictionaries by the header row."""
    out, _ = tool("csv", *arguments)
    return list(csv.DictReader(io.StringIO(out.decode("utf-8-sig"), newline="")))


def guarded(text):
    """A typed text as the CSV files carry it: an apostrophe before what a
    spreadsheet would take for a formula."""
    return "'" + text if text[:1] in ("=", "+", "-", "@", "\t", "\r") else text


def ungrouped(text):
    """A count as the text commands show it ("1.234") as a plain number."""
    return text.replace(".", "") if re.fullmatch(r"\d{1,3}(\.\d{3})+", text) else text


def number(text):
    return float(ungrouped(text).replace(" %", "").strip())


def displayed(iso):
    """YYYY-MM-DD as the program shows a date."""
    return "%s.%s.%s" % (iso[8:10], iso[5:7], iso[0:4]) if iso else ""


class LeagueTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.directory = tempfile.TemporaryDirectory()
        cls.previous = os.getcwd()
        os.chdir(cls.directory.name)
        league.write_league(".")

    @classmethod
    def tearDownClass(cls):
        os.chdir(cls.previous)
        cls.directory.cleanup()


class CsvFormat(LeagueTest):
    KINDS = [["players"], ["days"], ["games"], ["stats"], ["stats", "95010001"], ["top20"], ["ranking"],
             ["day", "95030001"], ["daystats", "95030001"]]

    def test_rfc_4180_in_utf8_with_a_byte_order_mark(self):
        for kind in self.KINDS:
            with self.subTest(kind=kind):
                out, err = tool("csv", *kind)
                self.assertEqual(err, "")
                self.assertTrue(out.startswith(b"\xef\xbb\xbf"))
                self.assertTrue(out.endswith(b"\r\n"))
                text = out.decode("utf-8-sig")
                # Line feeds only as the end of a record (no field holds one here).
                self.assertEqual(text.count("\n"), text.count("\r\n"))
                records = list(csv.reader(io.StringIO(text, newline="")))
                self.assertGreater(len(records), 1)
                header = records[0]
                self.assertTrue(all(re.fullmatch(r"[a-z0-9_]+", name) for name in header), header)
                for record in records[1:]:
                    self.assertEqual(len(record), len(header))
                    for name, value in zip(header, record):
                        if name == "date" or name.endswith("_date") or name == "born":
                            self.assertRegex(value, r"^(\d{4}-\d{2}-\d{2})?$")
                        if value and re.fullmatch(r"-?[\d.,]+", value):
                            self.assertRegex(value, r"^-?\d+(\.\d+)?$", name)  # a point, no grouping

    def test_a_file_is_written_whole_with_the_same_text(self):
        out, _ = tool("csv", "top20")
        tool("csv", "top20", "--output", "top20.csv")
        with open("top20.csv", "rb") as written:
            self.assertEqual(written.read(), out)
        self.assertEqual(sorted(n for n in os.listdir(".") if n != "DATEN"), ["top20.csv"])
        os.remove("top20.csv")

    def test_a_missing_day_or_player_number_is_an_error_and_writes_nothing(self):
        with open("kept.csv", "wb") as kept:
            kept.write(b"the old list")
        cases = [
            (["day", "99999999"], "There is no competition day with the number 99999999."),
            (["daystats", "95030003"], "There is no competition day with the number 95030003."),  # deleted
            (["stats", "95010004"], "There is no player with the number 95010004."),  # deleted
        ]
        for arguments, message in cases:
            for output in ("new.csv", "kept.csv"):
                with self.subTest(arguments=arguments, output=output):
                    out, err = tool("csv", *arguments, "--output", output, expect=1)
                    self.assertEqual((out, err), (b"", message + "\n"))
                    self.assertFalse(os.path.exists("new.csv"))
                    with open("kept.csv", "rb") as kept:
                        self.assertEqual(kept.read(), b"the old list")
            out, err = tool("csv", *arguments, expect=1)
            self.assertEqual((out, err), (b"", message + "\n"))
        self.assertEqual(sorted(n for n in os.listdir(".") if n != "DATEN"), ["kept.csv"])
        os.remove("kept.csv")
        tool("csv", "day", expect=2)


class CsvTables(LeagueTest):
    def dbf(self, name):
        return list(dbfread.DBF(os.path.join("DATEN", name), encoding="cp850", load=True).records)

    def test_players_are_the_active_records_by_number_with_their_names_unchanged(self):
        expected = []
        for record in sorted(self.dbf("PLAYER.DBF"), key=lambda r: r["NUMBER"]):
            born = record["BORN"].isoformat() if record["BORN"] else ""
            expected.append({"number": record["NUMBER"], "first_name": guarded(record["FIRSTNAME"]),
                             "family_name": guarded(record["NAME"]), "born": born, "gender": record["GENDER"]})
        self.assertEqual(rows("players"), expected)
        self.assertIn({"number": "95010001", "first_name": 'Anna "Ace"', "family_name": "Berger",
                       "born": "1961-04-12", "gender": "female"}, expected)
        names = [(r["first_name"], r["family_name"]) for r in rows("players")]
        self.assertIn(("Jörg", "Müller, Jr."), names)
        self.assertIn(("Søren", "Ærø <Skov>"), names)
        self.assertIn(("'=1+2", "Formel"), names)
        self.assertNotIn("Dora", [first for first, _ in names])
        self.assertIn("PLAYER.DBF: 6 records, 5 active, 1 deleted", lines("info"))

    def test_days_are_the_active_records_in_file_order(self):
        expected = [{"number": r["NUMBER"], "date": r["DATE"].isoformat(), "facility": r["FACILITY"],
                     "lane": r["LANE"]} for r in self.dbf("COMPDAY.DBF")]
        self.assertEqual(rows("days"), expected)
        self.assertEqual(expected[0]["facility"], "Bowling, Café & Bar")
        self.assertEqual(expected[1]["facility"], 'Kegelbahn "Zur Post"')

    def test_games_are_the_active_records_with_their_days_date_and_players_name(self):
        dates = {r["NUMBER"]: r["DATE"].isoformat() for r in self.dbf("COMPDAY.DBF")}
        expected = []
        for r in self.dbf("GAMES.DBF"):
            row = {"number": r["GAME_NR"], "day_number": r["CDAY_NR"], "date": dates[r["CDAY_NR"]],
                   "round": str(r["RNR"]), "player_number": r["PLAYER_NR"],
                   "player_name": guarded(league.display_name(r["PLAYER_NR"]))}
            row.update({"frame_%d" % k: r["FR%d" % k].rstrip() for k in range(1, 11)})
            row.update({"third_ball": r["HCP"].rstrip(), "score": str(r["SCORE"])})
            expected.append(row)
        self.assertEqual(rows("games"), expected)
        self.assertEqual(len(expected), 15)


class CsvFigures(LeagueTest):
    # The label of each line of `kelvaro-cli stats` and the columns of its figures.
    STATS_COLUMNS = {
        "Games": ["games"], "Shots": ["shots"], "Max Points": ["max_points"], "Avg Points": ["avg_points"],
        "Min Points": ["min_points"], "1st Shot Pins": ["first_shot_pins"], "Pins per Frame": ["pins_per_frame"],
        "Gutterballs": ["gutterballs", "gutterball_rate"],
        "with 1st Shot": ["gutterballs_1st_shot", "gutterball_rate_1st_shot"],
        "with 2nd Shot": ["gutterballs_2nd_shot", "gutterball_rate_2nd_shot"],
        "Strikes": ["strikes", "strike_rate"], "Spares": ["spares", "spare_rate"], "HCP 's": ["hcp_balls", "hcp_rate"],
        "Pins for Spare": ["pins_for_spare"],
    }

    def stats_lines(self, number):
        """label -> its figures, from `kelvaro-cli stats NUMBER`."""
        figures = {}
        for line in lines("stats", number):
            label, values = line.split(": ", 1)
            chance = re.fullmatch(r"Chance for (\d+) pins", label)
            parts = [p for p in re.split(r"  +", values.replace(" %", "%")) if p]
            if chance:
                figures["chance", int(chance[1])] = parts
            else:
                figures[label] = parts
        return figures

    def test_stats_equal_those_of_the_stats_command(self):
        all_rows = rows("stats")
        numbers = [p[1] for p in sorted(league.PLAYERS, key=lambda p: p[1]) if not p[0]]
        self.assertEqual([r["player_number"] for r in all_rows], numbers)
        for row in all_rows:
            with self.subTest(player=row["player_number"]):
                self.assertEqual(row["player_name"], guarded(league.display_name(row["player_number"])))
                figures = self.stats_lines(row["player_number"])
                for label, columns in self.STATS_COLUMNS.items():
                    shown = [number(v.rstrip("%")) for v in figures[label]]
                    self.assertEqual([float(row[c]) for c in columns], shown, label)
                    # Counts are whole numbers in the file.
                    self.assertRegex(row[columns[0]], r"^\d+(\.\d\d)?$")
                tallies = {shot: [int(row["%s_shots_%d" % (shot, k)]) for k in range(11)] for shot in ("first", "second")}
                for k in range(11):
                    first, second = figures["chance", k]
                    self.assertEqual(float(row["chance_1st_shot_%d" % k]), number(first.rstrip("%")), k)
                    self.assertEqual(float(row["chance_2nd_shot_%d" % k]), number(second.rstrip("%")), k)
                    # The chances come from the tallies.
                    for shot, column in (("first", "chance_1st_shot_%d"), ("second", "chance_2nd_shot_%d")):
                        total = sum(tallies[shot])
                        share = tallies[shot][k] * 100 / total if total else 0
                        self.assertLessEqual(abs(float(row[column % k]) - share), 0.005 + 1e-9)
                self.assertEqual(rows("stats", row["player_number"]), [row])
        anna = next(r for r in all_rows if r["player_number"] == "95010001")
        self.assertEqual((anna["games"], anna["max_points"], anna["avg_points"]), ("4", "300", "179.75"))

    def test_top20_equals_the_top20_command(self):
        shown = [(int(p), d, int(r), int(s), n) for p, d, r, s, n in top20_lines()]
        listed = [(int(r["position"]), displayed(r["date"]), int(r["round"]), int(r["score"]), r["player_name"])
                  for r in rows("top20")]
        self.assertEqual(listed, [(p, d, r, s, guarded(n)) for p, d, r, s, n in shown])
        self.assertEqual(len(listed), 15)

    def test_ranking_equals_the_ranking_command_with_each_players_counted_days(self):
        listed = rows("ranking")
        shown = [(int(rank), name, int(points)) for rank, name, points in ranking_lines()]
        self.assertEqual([(int(r["rank"]), r["player_name"], int(r["points"])) for r in listed],
                         [(rank, guarded(name), points) for rank, name, points in shown])
        for row, (_, name, _) in zip(listed, shown):
            with self.subTest(player=name):
                dialog = lines("ranking", "--player", name)
                self.assertEqual(len(dialog), 12)
                for k, day in enumerate(dialog, 1):
                    date, points = row["day_%d_date" % k], row["day_%d_points" % k]
                    self.assertEqual("%s\t%s" % (displayed(date)[:6], points) if date else "", day)
        anna = listed[0]
        self.assertEqual((anna["player_name"], anna["day_1_date"]), ('Anna "Ace" Berger', "1995-03-05"))

    def test_a_day_equals_the_day_command(self):
        for day in ("95030001", "95030002"):
            with self.subTest(day=day):
                text = lines("day", day)
                blank = text.index("")
                games = [line.split("\t") for line in text[:blank]]
                listed = rows("day", day)
                self.assertEqual(len(listed), len(games))
                for row, game in zip(listed, games):
                    self.assertEqual([row["round"], row["player_number"], row["player_name"]],
                                     [game[0], game[1], guarded(game[2])])
                    self.assertEqual([row["frame_%d" % k] for k in range(1, 11)] + [row["third_ball"]], game[3:14])
                    totals = [row["total_%d" % k] for k in range(1, 11)]
                    self.assertEqual(" ".join(totals), game[14])
                    self.assertEqual(row["score"], totals[-1])
                figures = rows("daystats", day)
                self.assertEqual(len(figures), len(text) - blank - 1)
                for row, line in zip(figures, text[blank + 1:]):
                    name, values = line.split("\t")
                    match = re.fullmatch(r"\s*([\d.]+)\s+(\d+)\s+(\d+)\s+(\d+) \(\s*([\d.]+)%\)\s+(\d+) \(\s*([\d.]+)%\)\s*",
                                         values)
                    self.assertTrue(match, values)
                    self.assertEqual(row["player_name"], guarded(name))
                    self.assertEqual([row[c] for c in ("average", "max_points", "min_points", "strikes",
                                                       "strike_percent", "spares", "spare_percent")], list(match.groups()))


if __name__ == "__main__":
    unittest.main()
