"""kelvaro-cli publish DIR in a real browser: headless Chromium loads the
index, a day page and a player page from the files, and the figures of the
rendered pages equal those of kelvaro-cli ranking, top20, day and stats on
the same league; every link leads to a written file, nothing loads from
elsewhere, and tidy finds nothing to complain about.

CTest runs one test class at a time with KELVARO_CLI naming the tool and
KELVARO_DBF_TOOL the bridge that writes the league's tables; chromium and
tidy come from scripts/install-deps.
"""

import html.parser
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(__file__))
from csv_test import LeagueTest, lines, ranking_lines, tool, top20_lines  # noqa: E402

TITLE = "Kegelclub <Alle Neune> & Co"


def program(name):
    path = shutil.which(name)
    if path is None:
        raise AssertionError("%s is missing: scripts/install-deps installs it" % name)
    return path


def chromium_dom(path):
    """The document as headless Chromium renders it from the file."""
    with tempfile.TemporaryDirectory() as profile:
        command = [program("chromium"), "--headless", "--disable-gpu", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update", "--disable-sync",
                   "--user-data-dir=" + profile, "--dump-dom", "file://" + os.path.abspath(path)]
        if os.geteuid() == 0:
            command.insert(1, "--no-sandbox")  # Chromium refuses to run as root otherwise
        result = subprocess.run(command, capture_output=True, timeout=120)
    if result.returncode != 0 or not result.stdout:
        raise AssertionError("chromium failed on %s: %s" % (path, result.stderr.decode(errors="replace")))
    return result.stdout.decode("utf-8")


class Node:
    def __init__(self, tag, attributes, parent=None):
        self.tag, self.attributes, self.parent, self.children = tag, dict(attributes), parent, []

    def text(self):
        return "".join(c if isinstance(c, str) else c.text() for c in self.children)

    def all(self, tag, **attributes):
        """The descendants of that tag whose attributes hold these values
        (class_ matches one of the classes)."""
        found = []
        for child in self.children:
            if isinstance(child, str):
                continue
            wanted = all((value in child.attributes.get("class", "").split()) if name == "class_"
                         else child.attributes.get(name) == value for name, value in attributes.items())
            if child.tag == tag and wanted:
                found.append(child)
            found.extend(child.all(tag, **attributes))
        return found

    def first(self, tag, **attributes):
        found = self.all(tag, **attributes)
        if not found:
            raise AssertionError("no <%s %s>" % (tag, attributes))
        return found[0]


class TreeBuilder(html.parser.HTMLParser):
    VOID = {"meta", "link", "br", "img", "input", "hr", "line", "rect", "polyline"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.root = Node("#document", {})
        self.current = self.root

    def handle_starttag(self, tag, attributes):
        node = Node(tag, attributes, self.current)
        self.current.children.append(node)
        if tag not in self.VOID:
            self.current = node

    def handle_startendtag(self, tag, attributes):
        self.current.children.append(Node(tag, attributes, self.current))

    def handle_endtag(self, tag):
        node = self.current
        while node is not self.root and node.tag != tag:
            node = node.parent
        if node is not self.root:
            self.current = node.parent

    def handle_data(self, data):
        self.current.children.append(data)


def parse(document):
    builder = TreeBuilder()
    builder.feed(document)
    return builder.root


def cells(row):
    return [c.text().replace("\xa0", " ").strip() for c in row.children if not isinstance(c, str) and c.tag in ("th", "td")]


def body_rows(table):
    return [cells(row) for row in table.first("tbody").all("tr")]


def table_captioned(page, caption):
    for table in page.all("table"):
        if table.first("caption").text() == caption:
            return table
    raise AssertionError("no table captioned %r" % caption)


class Website(LeagueTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        tool("publish", "site", "--title", TITLE)
        cls.files = sorted(os.listdir("site"))

    def test_the_index_shows_the_ranking_and_the_top20_of_the_text_commands(self):
        page = parse(chromium_dom("site/index.html"))
        self.assertEqual(page.first("title").text(), TITLE)
        self.assertIn("Made with Kelvaro 1.1 on 12.03.1995 at ", page.first("main").text())
        ranking = [[str(int(rank)), points, name] for rank, name, points in ranking_lines()]
        self.assertEqual(body_rows(page.first("section", id="ranking").first("table")), ranking)
        top20 = [[str(int(p)), d, str(int(r)), str(int(s)), n] for p, d, r, s, n in top20_lines()]
        self.assertEqual(body_rows(page.first("section", id="top20").first("table")), top20)
        days = body_rows(page.first("section", id="days").first("table"))
        self.assertEqual([d[0] for d in days], ["10.03.1995", "05.03.1995"])  # the ranked twelve months

    def test_a_day_page_shows_the_games_and_figures_of_the_day_command(self):
        page = parse(chromium_dom("site/day-95030001.html"))
        self.assertEqual(page.first("h1").text(), "Competition day 05.03.1995")
        self.assertIn("Bowling, Café & Bar, lane 1-2", page.first("main").text())
        text = lines("day", "95030001")
        blank = text.index("")
        shown = []
        for sheet in page.all("table", class_="sheet"):
            round_ = sheet.first("caption").text().replace("Round ", "")
            for row in sheet.first("tbody").all("tr"):
                name = row.first("th").text()
                frames, totals = [], []
                for frame in row.all("td", class_="frame"):
                    balls = [b.text().replace("\xa0", "") for b in frame.all("span", class_="ball")]
                    frames.append(balls)
                    totals.append(frame.first("span", class_="total").text())
                fields = ["".join(balls).rstrip() for balls in frames[:9]]
                fields += ["".join(frames[9][:2]).rstrip(), frames[9][2]]
                shown.append([round_, name] + fields + [" ".join(totals)])
        expected = [[g[0], g[2]] + g[3:14] + [g[14]] for g in (line.split("\t") for line in text[:blank])]
        self.assertEqual(shown, expected)
        best = [row.first("th").text() for row in page.all("tr") if "best of the day" in row.text()]
        self.assertEqual(best, ['Anna "Ace" Berger'])  # in text, not in colour alone

        figures = body_rows(table_captioned(page, "The players of the day by their average"))
        summary = []
        for line in text[blank + 1:]:
            name, values = line.split("\t")
            summary.append([name] + re.findall(r"[\d.]+", values))
        self.assertEqual([[f[0]] + f[2:] for f in figures], summary)

    def test_a_player_page_shows_the_stats_command_and_the_development_chart(self):
        page = parse(chromium_dom("site/player-95010003.html"))
        self.assertEqual(page.first("h1").text(), "Søren Ærø <Skov>")
        shown = []
        statistics = page.first("section", id="statistics")
        for caption in ("Game Statistics", "Skill Statistics", "Strikes, Spares and HCP"):
            for row in body_rows(table_captioned(statistics, caption)):
                label, values = row[0], [v for v in row[1:] if v]
                shown.append("%s: %s" % (label, "  ".join(values)))
        for row in body_rows(table_captioned(statistics, "Chance for Pins with 1st and 2nd Shot in %")):
            shown.append("Chance for %s pins: %s  %s" % tuple(row))
        self.assertEqual(sorted(shown), sorted(lines("stats", "95010003")))

        counted = body_rows(page.first("section", id="ranking").first("table"))
        dialog = [line for line in lines("ranking", "--player", "Søren Ærø <Skov>") if line]
        self.assertEqual(["%s\t%s" % (date[:6], points) for _, date, points in counted], dialog)

        chart = page.first("section", id="development").first("svg")
        self.assertEqual(len(chart.all("polyline")), 4 + 2)  # the curves and the two axes
        texts = [t.text() for t in chart.all("text")]
        for text in ("Skilldevelopment of player", "Maximum", "Minimum", "Average", "Up to date average",
                     "05.03.95", "10.03.95", "15.01.94"):
            self.assertIn(text, texts)
        games = body_rows(page.first("section", id="games").first("table"))
        self.assertEqual([g[0] for g in games], ["10.03.1995", "10.03.1995", "05.03.1995", "05.03.1995", "15.01.1994"])
        self.assertEqual(games[0][1:], ["1", "164", ""])
        self.assertEqual(games[1][1:], ["2", "300", "best"])
        self.assertEqual(games[4][1:], ["1", "150", "worst"])

    def test_every_link_leads_to_a_written_file_and_nothing_comes_from_elsewhere(self):
        ids = {}
        links = []
        for name in self.files:
            if not name.endswith(".html"):
                continue
            with open(os.path.join("site", name), encoding="utf-8") as page:
                text = page.read()
            tree = parse(text)
            ids[name] = {node.attributes["id"] for node in tree.all("section") if "id" in node.attributes}
            for tag, attribute in (("a", "href"), ("link", "href"), ("img", "src"), ("script", "src")):
                links += [(name, node.attributes[attribute]) for node in tree.all(tag) if attribute in node.attributes]
            self.assertEqual(tree.all("script"), [], name)
            self.assertNotRegex(re.sub(r'xmlns="http://www.w3.org/2000/svg"', "", text), r"(https?:)?//", name)
        self.assertGreater(len(links), 50)
        for page, target in links:
            parts = urllib.parse.urlsplit(target)
            self.assertEqual((parts.scheme, parts.netloc), ("", ""), target)
            self.assertIn(parts.path, self.files, "%s links to %s" % (page, target))
            if parts.fragment:
                self.assertIn(parts.fragment, ids[parts.path], target)
        every_page = {name for name in self.files if name.endswith(".html")} - {"index.html"}
        self.assertEqual({target for page, target in links if page == "index.html"} & every_page, every_page)

    def test_tidy_finds_no_errors_or_warnings(self):
        for name in self.files:
            if name.endswith(".html"):
                with self.subTest(page=name):
                    result = subprocess.run([program("tidy"), "-errors", "-quiet", os.path.join("site", name)],
                                            capture_output=True)
                    self.assertEqual((result.returncode, result.stderr.decode()), (0, ""))

    def test_the_site_has_a_page_per_player_and_ranked_day_and_a_manifest_of_them(self):
        self.assertEqual(self.files, [".kelvaro-site", "day-95030001.html", "day-95030002.html", "index.html",
                                      "kelvaro.css", "player-95010001.html", "player-95010002.html",
                                      "player-95010003.html", "player-95010005.html", "player-95010006.html"])
        with open("site/.kelvaro-site") as manifest:
            listed = [line.strip() for line in manifest if not line.startswith("#")]
        self.assertEqual(listed, [name for name in self.files if name != ".kelvaro-site"])


if __name__ == "__main__":
    unittest.main()
