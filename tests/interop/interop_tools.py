"""What the interop tests share: the tables' fields, the three writers of a
table (the program's DbfTable through kelvaro_dbf_tool, shapelib's dbfcreate
and dbfadd, GDAL's ogr2ogr) and the ways of running programs.

The files hold code page 850, memory holds Windows-1252. CTest names the
bridges built from this folder in the environment: KELVARO_DBF_TOOL,
KELVARO_SESSION and KELVARO_CLI.
"""

import csv
import os
import shutil
import subprocess
import sys

try:
    import dbfread  # noqa: F401 (the tests import it from here)
except ImportError:
    sys.exit("dbfread is missing: scripts/install-deps installs python3-dbfread")

FILE_CODE_PAGE = "cp850"
MEMORY_CODE_PAGE = "cp1252"

# The fields of the three tables as the program stores them.
SCHEMAS = {
    "player": [("NUMBER", "C", 8), ("NAME", "C", 20), ("FIRSTNAME", "C", 20), ("BORN", "D", 8), ("GENDER", "C", 8)],
    "compday": [("NUMBER", "C", 8), ("DATE", "D", 8), ("FACILITY", "C", 30), ("LANE", "C", 6)],
    "games": [("GAME_NR", "C", 8), ("CDAY_NR", "C", 8), ("RNR", "N", 2), ("PLAYER_NR", "C", 8)]
    + [("FR%d" % frame, "C", 2) for frame in range(1, 11)]
    + [("HCP", "C", 1), ("SCORE", "N", 3)],
}

# The table files of a data folder, by schema.
TABLE_FILES = {"player": "PLAYER.DBF", "compday": "COMPDAY.DBF", "games": "GAMES.DBF"}


def bridge(variable):
    """The path of a program that CTest names in the environment."""
    path = os.environ.get(variable, "")
    if not path:
        sys.exit("%s must name the program built for the interop tests" % variable)
    return path


def run(command, stdin=b"", cwd=None, env=None, check=True):
    """Runs a program and returns what it did; a failure names the command."""
    result = subprocess.run(command, input=stdin, capture_output=True, cwd=cwd, env=env)
    if check and result.returncode != 0:
        raise AssertionError("%s failed (exit %d): %s" % (" ".join(map(str, command)), result.returncode,
                                                            result.stderr.decode(errors="replace")))
    return result


def tool(name, package):
    path = shutil.which(name)
    if path is None:
        raise AssertionError("%s is missing: scripts/install-deps installs %s" % (name, package))
    return path


def write_with_kelvaro(schema, path, records):
    """The table DbfTable writes: records are (deleted, field texts)."""
    lines = "".join("\t".join(["*" if deleted else " "] + texts) + "\n" for deleted, texts in records)
    run([bridge("KELVARO_DBF_TOOL"), "write", schema, path], lines.encode(MEMORY_CODE_PAGE))


def write_with_shapelib(schema, path, texts_of_records, names=str.upper):
    """The table dbfcreate and dbfadd write. dbfcreate knows character and
    numeric fields only: a date field becomes a character field of its
    width. Numbers are written right-aligned."""
    arguments = []
    for name, field_type, width in SCHEMAS[schema]:
        arguments += ["-n", names(name), str(width), "0"] if field_type == "N" else ["-s", names(name), str(width)]
    run([tool("dbfcreate", "shapelib"), path] + arguments)
    for texts in texts_of_records:
        run([tool("dbfadd", "shapelib"), path] + [text.encode(FILE_CODE_PAGE) for text in texts])


def write_with_gdal(schema, path, texts_of_records, directory):
    """The table ogr2ogr writes from a CSV file with its column types: dates
    as date fields, numbers right-aligned, an empty date as 00000000."""
    types = {"C": "String(%d)", "N": "Integer(%d)", "D": "Date"}
    fields = SCHEMAS[schema]
    source = os.path.join(directory, schema + "-source.csv")
    with open(source, "w", newline="", encoding="utf-8") as out:
        writer = csv.writer(out)
        writer.writerow([name for name, _, _ in fields])
        for texts in texts_of_records:
            writer.writerow([("%s-%s-%s" % (t[:4], t[4:6], t[6:]) if t else "") if f[1] == "D" else t
                             for f, t in zip(fields, texts)])
    with open(source[:-4] + ".csvt", "w", encoding="utf-8") as out:
        out.write(",".join('"%s"' % (types[t] % w if "%" in types[t] else types[t]) for _, t, w in fields) + "\n")
    run([tool("ogr2ogr", "gdal-bin"), "-f", "ESRI Shapefile", "-lco", "ENCODING=CP850", path, source])


def kelvaro_cli(arguments, cwd, today):
    """kelvaro-cli's output (UTF-8) in the working directory cwd on a fixed
    today; the arguments are texts."""
    env = dict(os.environ, KELVARO_TODAY=today)
    return run([bridge("KELVARO_CLI")] + arguments, cwd=cwd, env=env).stdout.decode("utf-8")
