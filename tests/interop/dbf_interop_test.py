"""Other dBase readers and writers agree with DbfTable, in both directions.

Python's dbfread and shapelib's dbfdump read the tables that DbfTable writes
for the three schemas of the program; DbfTable reads the tables that
shapelib's dbfcreate and dbfadd write. CTest runs one test class at a time
(see interop_tools for the writers and the bridge programs).
"""

import datetime
import os
import re
import tempfile
import unittest

from interop_tools import (FILE_CODE_PAGE, MEMORY_CODE_PAGE, SCHEMAS, bridge, dbfread, run, tool,
                           write_with_kelvaro, write_with_shapelib)

# (deleted, field texts) per table: letters outside ASCII that both code
# pages have, texts that fill their field, empty texts and dates, deleted
# records among active ones.
RECORDS = {
    "player": [
        (False, ["94010001", "Müller", "Jürgen", "19610412", "male"]),
        (True, ["94010002", "Ærøskøbing", "Åse", "", "female"]),
        (False, ["94010003", "Ñúñez García", "François", "19991231", "female"]),
        (False, ["94010004", "Groß-Übelhör-Straßen", "", "20000229", "male"]),
        (True, ["94010005", "Öztürk", "Élodie", "19700101", "female"]),
    ],
    "compday": [
        (False, ["94030001", "19940305", "Bowlingcenter Ærøskøbing", "3-4"]),
        (True, ["94030002", "19940312", "Kegelbahn Müller", "1"]),
        (False, ["94030003", "", "Café Éclair über der Kegelbahn", ""]),
    ],
    "games": [
        (False, ["94030001", "94030001", "1", "94010001"] + ["X", "9/", "-5", "81", "X", "X", "7/", "9-", "X", "XX"] + ["X", "187"]),
        (True, ["94030002", "94030001", "2", "94010003"] + ["9-"] * 10 + ["", "90"]),
        (False, ["94030003", "94030002", "12", "94010004"] + ["X"] * 9 + ["XX"] + ["X", "300"]),
    ],
}


def kelvaro_table(schema, directory):
    """The table DbfTable writes for the records of `schema`."""
    path = os.path.join(directory, schema.upper() + ".DBF")
    write_with_kelvaro(schema, path, RECORDS[schema])
    return path


def dbfread_value(field_type, text):
    """What dbfread makes of a stored text: dates and numbers are parsed."""
    if field_type == "D":
        return datetime.date(int(text[:4]), int(text[4:6]), int(text[6:])) if text else None
    if field_type == "N":
        return int(text) if text else None
    return text


class DbfreadReadsKelvaroTables(unittest.TestCase):
    def test_fields_texts_and_deletions(self):
        for schema, fields in SCHEMAS.items():
            with self.subTest(schema=schema), tempfile.TemporaryDirectory() as directory:
                table = dbfread.DBF(kelvaro_table(schema, directory), encoding=FILE_CODE_PAGE, load=True)
                self.assertEqual([(f.name, f.type, f.length) for f in table.fields], fields)

                def expected(deleted):
                    return [[dbfread_value(field[1], text) for field, text in zip(fields, texts)]
                            for is_deleted, texts in RECORDS[schema] if is_deleted == deleted]

                self.assertEqual([list(r.values()) for r in table.records], expected(False))
                self.assertEqual([list(r.values()) for r in table.deleted], expected(True))


class DbfdumpReadsKelvaroTables(unittest.TestCase):
    FIELD_LINE = re.compile(r"Field \d+: Type=(.)/\w+, Title=`(.*)', Width=(\d+), Decimals=0")

    @staticmethod
    def parse(output, fields):
        """dbfdump -h -m -r: the field lines, then per record "Record: n",
        one "TITLE: value" line per field with the stored bytes and, when the
        record is deleted, a line "(DELETED)"."""
        header, records = [], []
        for line in output.decode(FILE_CODE_PAGE).split("\n"):
            match = DbfdumpReadsKelvaroTables.FIELD_LINE.fullmatch(line)
            if match:
                header.append((match[2], match[1], int(match[3])))
            elif line.startswith("Record: "):
                records.append([False, []])
            elif line == "(DELETED)":
                records[-1][0] = True
            elif line and records:
                title = fields[len(records[-1][1])][0]
                if not line.startswith(title + ": "):
                    raise AssertionError("dbfdump shows %r where field %s was expected" % (line, title))
                records[-1][1].append(line[len(title) + 2:])
        return header, [tuple(r) for r in records]

    def test_fields_stored_bytes_and_deletions(self):
        for schema, fields in SCHEMAS.items():
            with self.subTest(schema=schema), tempfile.TemporaryDirectory() as directory:
                output = run([tool("dbfdump", "shapelib"), "-h", "-m", "-r", kelvaro_table(schema, directory)]).stdout
                header, records = self.parse(output, fields)
                self.assertEqual(header, fields)
                # Every text left-aligned and padded with blanks to its width.
                expected = [(deleted, [text.ljust(field[2]) for field, text in zip(fields, texts)])
                            for deleted, texts in RECORDS[schema]]
                self.assertEqual(records, expected)


class KelvaroReadsShapelibTables(unittest.TestCase):
    # dbfcreate knows character and numeric fields only: the date fields
    # become character fields of the same width. The names are given in mixed
    # case ("Game_Nr"), which the program's lookups do not tell apart.
    def test_fields_texts_and_numbers(self):
        for schema, fields in SCHEMAS.items():
            with self.subTest(schema=schema), tempfile.TemporaryDirectory() as directory:
                path = os.path.join(directory, schema + ".dbf")
                write_with_shapelib(schema, path, [texts for _, texts in RECORDS[schema]], names=str.title)

                lines = run([bridge("KELVARO_DBF_TOOL"), "dump", schema, path]).stdout.decode(MEMORY_CODE_PAGE).split("\n")
                blank = lines.index("")
                self.assertEqual(
                    [tuple(line.split("\t")) for line in lines[:blank]],
                    [(name.title(), "N" if t == "N" else "C", str(width)) for name, t, width in fields])
                records = [line.split("\t") for line in lines[blank + 1:] if line]
                self.assertEqual(len(records), len(RECORDS[schema]))
                for record, (_, texts) in zip(records, RECORDS[schema]):
                    self.assertEqual(record[0], " ", "every record shapelib adds is active")
                    for (name, field_type, _), read, written in zip(fields, record[1:], texts):
                        if field_type == "N":
                            # shapelib writes numbers right-aligned.
                            self.assertEqual(int(read), int(written), name)
                        else:
                            self.assertEqual(read, written, name)


if __name__ == "__main__":
    unittest.main()
