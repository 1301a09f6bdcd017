"""After an import, every reader reads every table.

A handful of transfer files carry the values old installations left behind:
dates of birth such as 1.2.1960 or 31.02.1980, rounds "x" and "AB", scores
"abc" and "99/", 0x1A bytes in texts, padding after the game list. Each is
imported through the program's own commands into a fresh data folder and
into a league that GDAL wrote, followed by "&Validate Database" and a game
typed in "New &Game..." (kelvaro_program_session). dbfread, shapelib's
dbfdump and GDAL's ogrinfo then read every record of every table, and so
does the check that the transfer fuzzer applies (kelvaro_dbf_tool check).
A file with a competition day dated 1.3.2024 or 31.02.1980 is damaged:
nothing is imported.

The second test holds that check against dbfread itself.
"""

import datetime
import os
import re
import shutil
import struct
import tempfile
import unittest

import foreign_league_test
from interop_tools import (FILE_CODE_PAGE, MEMORY_CODE_PAGE, SCHEMAS, TABLE_FILES, bridge, dbfread, kelvaro_cli, run,
                           tool, write_with_kelvaro)

TODAY = foreign_league_test.TODAY


def text_field(text, size):
    """A text of the transfer file: Windows-1252, a zero byte, zeros."""
    data = text.encode(MEMORY_CODE_PAGE) if isinstance(text, str) else text
    assert len(data) < size
    return data + b"\0" * (size - len(data))


def transfer_list(tag, entries, capacity):
    body = b"".join(struct.pack("<H", tag) + entry for entry in entries)
    while capacity < len(entries):
        capacity += 10
    return struct.pack("<HhhH", 50, len(entries), capacity, 10) + body


def transfer_file(days, players, games, padding=b""):
    """days: (number, stored date, facility, lane); players: (number, name,
    first name, born DD.MM.YYYY); games: (number, day, round, player, ten
    frames, third ball, score). Texts may be bytes."""
    day_entries = [b"".join(text_field(t, n) for t, n in zip(day, (9, 9, 31, 7))) for day in days]
    player_entries = [b"".join(text_field(t, n) for t, n in zip(p, (9, 21, 21, 11))) + struct.pack("<hh", 1, 0)
                      for p in players]
    game_entries = []
    for number, day, round_text, player, frames, third, score in games:
        record = b"".join(text_field(t, n) for t, n in zip((number, day, round_text, player), (9, 9, 3, 9)))
        record += b"".join(text_field(frame, 3) for frame in frames) + text_field(third, 2) + text_field(score, 4)
        game_entries.append(record + struct.pack("<10h", *([-1] * 10)))
    return (transfer_list(151, day_entries, 20) + transfer_list(152, player_entries, 20)
            + transfer_list(150, game_entries, 100) + padding)


STRIKES = ["X"] * 9 + ["XX"]
OPEN = ["81"] * 10

# name: (bytes, values the import changes)
FILES = {
    "old_values.kvf": (transfer_file(
        [("95020001", "19950211", b"Bowling\x1acenter", "3-4")],
        [("95020001", "Berger", "Anna", "1.2.1960"), ("95020002", "Cern\xfd", "Jan", "31.02.1980"),
         ("95020003", b"M\x1aller", "Eva", "29.02.1996"), ("95020004", "Kern", "Otto", "")],
        [("95020001", "95020001", "x", "95020001", STRIKES, "X", "abc"),
         ("95020002", "95020001", "AB", "95020002", OPEN, "", "99/"),
         ("95020003", "95020001", "01", "95020003", OPEN, "", "-5"),
         ("95020004", "95020001", " 3", "95020004", [b"8\x1a"] + OPEN[1:], "", " 90")]),
        # facility, two dates of birth, a name, two rounds, three scores, a cell
        10),
    "padded.kvf": (transfer_file(
        [("95020001", "19950211", "Kegelhalle", "7")],
        [("95020001", "Berger", "Anna", "03.04.1960")],
        [("95020001", "95020001", "1", "95020001", OPEN, "", "90")], padding=b"\x1a" * 37), 0),
}

DAMAGED = {
    "short_date.kvf": transfer_file([("95020001", "1.3.2024", "Kegelhalle", "7")], [], []),
    "no_such_day.kvf": transfer_file([("95020001", "19800231", "Kegelhalle", "7")], [], []),
}


def target_folder(root, kind):
    """A working directory with an empty DATEN, or the league GDAL wrote."""
    if kind == "gdal":
        return foreign_league_test.league_folder(root, "gdal")
    folder = os.path.join(root, kind)
    os.makedirs(os.path.join(folder, "DATEN"))
    return folder


def table_path(folder, schema):
    data = os.path.join(folder, "DATEN")
    return next(os.path.join(data, name) for name in os.listdir(data) if name.upper() == TABLE_FILES[schema])


def session(folder, transfer, player):
    """Import, validation and a new game of round "01" on day 95030001."""
    env = dict(os.environ, KELVARO_TODAY=TODAY)
    result = run([bridge("KELVARO_SESSION"), transfer, "95030001", "01", player, "x" * 12], cwd=folder, env=env,
                 check=False)
    if result.returncode != 0:
        raise AssertionError("the session failed: %s%s" % (result.stdout.decode(), result.stderr.decode()))
    return result.stdout.decode("utf-8")


def header_count(path):
    with open(path, "rb") as table:
        return struct.unpack("<I", table.read(8)[4:8])[0]


OGR_DATE = re.compile(r"^\s+\w+ \(Date\) = (.*)$", re.M)


class ImportedTablesAreReadByEveryReader(unittest.TestCase):
    def assert_every_reader_reads(self, folder):
        for schema in SCHEMAS:
            path = table_path(folder, schema)
            with self.subTest(table=os.path.basename(path)):
                count = header_count(path)
                table = dbfread.DBF(path, encoding=FILE_CODE_PAGE, load=True)
                self.assertEqual(len(table.records) + len(table.deleted), count)

                dump = run([tool("dbfdump", "shapelib"), "-m", "-r", path]).stdout.decode(FILE_CODE_PAGE)
                self.assertEqual(dump.count("Record: "), count)

                info = run([tool("ogrinfo", "gdal-bin"), "-ro", "-al", "-oo", "ENCODING=CP850", path]).stdout
                info = info.decode("utf-8")
                self.assertIn("Feature Count: %d" % len(table.records), info)
                for shown in OGR_DATE.findall(info):
                    if shown != "(null)":
                        datetime.datetime.strptime(shown, "%Y/%m/%d")  # raises on 0000/00/60

                check = run([bridge("KELVARO_DBF_TOOL"), "check", path], check=False)
                self.assertEqual(check.returncode, 0, check.stdout.decode(errors="replace"))
        return {schema: dbfread.DBF(table_path(folder, schema), encoding=FILE_CODE_PAGE, load=True).records
                for schema in SCHEMAS}

    def test_imported_validated_and_new_games_leave_readable_tables(self):
        for target in ("fresh", "gdal"):
            for name, (data, changed) in FILES.items():
                with self.subTest(target=target, file=name), tempfile.TemporaryDirectory() as root:
                    folder = target_folder(root, target)
                    transfer = os.path.join(root, name)
                    with open(transfer, "wb") as out:
                        out.write(data)
                    player = "95030001" if target == "fresh" else "94010001"
                    shown = session(folder, transfer, player)
                    self.assertIn("Imported <- " + name, shown)
                    if changed:
                        self.assertIn("     %02d   Value(s) made readable" % changed, shown)
                    else:
                        self.assertNotIn("Value(s)", shown)
                    self.assertIn("Database validated", shown)

                    records = self.assert_every_reader_reads(folder)
                    typed = records["games"][-1]
                    self.assertEqual((typed["RNR"], typed["SCORE"], typed["PLAYER_NR"]), (1, 300, player),
                                     "the game typed with round 01")
                    if name == "old_values.kvf":
                        born = {p["FIRSTNAME"]: p["BORN"] for p in records["player"]}
                        self.assertEqual((born["Anna"], born["Jan"], born["Eva"], born["Otto"]),
                                         (None, None, datetime.date(1996, 2, 29), None))
                        self.assertIn("M ller", [p["NAME"] for p in records["player"]])
                        day = records["compday"][-1]["NUMBER"]
                        imported = [g for g in records["games"][:-1] if g["CDAY_NR"] == day]
                        self.assertEqual([(g["RNR"], g["SCORE"]) for g in imported],
                                         [(None, 300), (None, 90), (1, 90), (3, 81)],
                                         "rounds x and AB empty; scores from the frames, also after validation "
                                         "(which counts nothing for the frame \"8 \" left of the 0x1A)")

    def test_a_day_without_a_calendar_date_imports_nothing(self):
        for name, data in DAMAGED.items():
            with self.subTest(file=name), tempfile.TemporaryDirectory() as root:
                folder = target_folder(root, "gdal")
                transfer = os.path.join(root, name)
                with open(transfer, "wb") as out:
                    out.write(data)
                before = {s: open(table_path(folder, s), "rb").read() for s in SCHEMAS}
                env = dict(os.environ, KELVARO_TODAY=TODAY)
                result = run([bridge("KELVARO_CLI"), "import", transfer], cwd=folder, env=env, check=False)
                self.assertEqual((result.returncode, result.stderr), (1, b"Error reading file\n"))
                self.assertEqual({s: open(table_path(folder, s), "rb").read() for s in SCHEMAS}, before)


# (table, field, stored bytes, dbfread reads it): the values the check is
# held against. Where the check asks more than dbfread (a sign, a blank in
# a date, a control byte in a text), it refuses what dbfread reads.
CHECK_CASES = [
    ("player", "BORN", b"19610412", True),
    ("player", "BORN", b"        ", True),
    ("player", "BORN", b"00000000", True),
    ("player", "BORN", b"19800231", False),
    ("player", "BORN", b"19959999", False),
    ("player", "BORN", b"1.2.1960", False),
    ("compday", "DATE", b"20230229", False),
    ("games", "RNR", b" 1", True),
    ("games", "RNR", b"10", True),
    ("games", "RNR", b"  ", True),
    ("games", "RNR", b"AB", False),
    ("games", "RNR", b"x ", False),
    ("games", "SCORE", b"99/", False),
    ("games", "SCORE", b"abc", False),
    ("games", "SCORE", b" 90", True),
]
STRICTER_CASES = [
    ("games", "SCORE", b" -5"),
    ("games", "RNR", b"+1"),
    ("compday", "DATE", b"1995 305"),
    ("player", "NAME", b"M\x1aller".ljust(20)),
    ("compday", "FACILITY", b"Bowling\tcenter".ljust(30)),
]

SAMPLE = {
    "player": ["94010001", "Müller", "Jürgen", "19610412", "male"],
    "compday": ["95030001", "19950305", "Bowlingcenter", "3-4"],
    "games": ["95030001", "95030001", "1", "94010001"] + OPEN + ["", "90"],
}


def table_with(directory, schema, field, stored):
    """A table of one record that DbfTable wrote, with one field's bytes
    replaced."""
    path = os.path.join(directory, TABLE_FILES[schema])
    write_with_kelvaro(schema, path, [(False, SAMPLE[schema])])
    offset, width = 1, None
    for name, _, field_width in SCHEMAS[schema]:
        if name == field:
            width = field_width
            break
        offset += field_width
    assert width == len(stored), (field, stored)
    with open(path, "r+b") as table:
        header_length = struct.unpack("<H", table.read(10)[8:10])[0]
        table.seek(header_length + offset)
        table.write(stored)
    return path


def dbfread_reads(path):
    try:
        dbfread.DBF(path, encoding=FILE_CODE_PAGE, load=True)
        return True
    except ValueError:
        return False


def check_passes(path):
    return run([bridge("KELVARO_DBF_TOOL"), "check", path], check=False).returncode == 0


class TheCheckOfTheFuzzerAgreesWithDbfread(unittest.TestCase):
    def test_what_dbfread_refuses_the_check_refuses(self):
        for schema, field, stored, readable in CHECK_CASES:
            with self.subTest(field=field, stored=stored), tempfile.TemporaryDirectory() as directory:
                path = table_with(directory, schema, field, stored)
                self.assertEqual(dbfread_reads(path), readable)
                self.assertEqual(check_passes(path), readable)

    def test_the_check_asks_a_little_more(self):
        for schema, field, stored in STRICTER_CASES:
            with self.subTest(field=field, stored=stored), tempfile.TemporaryDirectory() as directory:
                path = table_with(directory, schema, field, stored)
                self.assertTrue(dbfread_reads(path))
                self.assertFalse(check_passes(path))


if __name__ == "__main__":
    unittest.main()
