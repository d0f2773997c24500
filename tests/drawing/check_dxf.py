"""Reads the DXF drawings zelvar-cli writes with ezdxf, an independent reader, and checks them
against figures worked out by hand.

usage: check_dxf.py ZELVAR_CLI SAMPLE_PROJECT SCRATCH_DIR [ZELVAR_PRINT]
"""

import json
import math
import os
import subprocess
import sys
import unittest

import ezdxf
from ezdxf import recover

CLI, SAMPLE, SCRATCH = sys.argv[1:4]
PRINT = sys.argv[4] if len(sys.argv) > 4 and not sys.argv[4].startswith("-") else None
del sys.argv[1:4 if PRINT is None else 5]


def cli(*args):
    return subprocess.run([CLI, *args], capture_output=True, text=True)


def read_clean(path):
    """The file as ezdxf's recovering reader takes it, and whatever it or an audit found."""
    doc, recovered = recover.readfile(path)
    auditor = doc.audit()
    problems = [f"{e.code} {e.message}"
                for e in recovered.errors + recovered.fixes + auditor.errors + auditor.fixes]
    return doc, problems


def typed(text):
    """A text as the recovering reader gives it (\\U+XXXX decoded), a character beyond U+FFFF
    joined from its two UTF-16 halves."""
    return text.encode("utf-16", "surrogatepass").decode("utf-16")


def texts_of(layout):
    """Every text, attribute and dimension figure of a layout or block, as typed."""
    found = [typed(e.dxf.text) for e in layout.query("TEXT ATTDEF")]
    for insert in layout.query("INSERT"):
        found += [typed(a.dxf.text) for a in insert.attribs]
    found += [typed(d.dxf.text) for d in layout.query("DIMENSION")]
    return found


def all_texts(doc):
    found = []
    for layout in doc.layouts:
        found += texts_of(layout)
    for block in doc.blocks:
        if not block.name.lower().startswith("*paper_space"):
            found += texts_of(block)
    return found


def joist_blocks(doc):
    return [b for b in doc.blocks if b.name.startswith("JOIST_")]


def sheets(doc):
    return [doc.layouts.get(name) for name in doc.layouts.names() if name != "Model"]


def detail_viewports(layout):
    # The first viewport is the sheet's own.
    return [v for v in layout.query("VIEWPORT") if v.dxf.id >= 2]


def segments(polyline):
    points = [(p[0], p[1]) for p in polyline.get_points("xy")]
    return [math.dist(a, b) for a, b in zip(points, points[1:])]


class WorkedCase(unittest.TestCase):
    """Span 4.2 m with T12 / T8 and the window's other defaults (DL 620, LL 200, f'c 200,
    Fy 3000, hb 20, s 50, t 5). By hand: As needs 2T12 + 1T8; bar C is T10 (4 <= 4.2 <= 5.6);
    bar E is floor(4.2 x 0.2 x 100) = 83 cm (4.2 as a Single is 4.19999981), its leg 12 cm;
    the lattice is hb - t / 2 = 17.5 cm high; the main bars' centres lie 20 + 6 mm above the
    bottom of the 100 mm rib and 20 + 6 mm in from its sides."""

    @classmethod
    def setUpClass(cls):
        cls.path = os.path.join(SCRATCH, "j.dxf")
        run = cli("dxf", cls.path, "--main=12", "--extra=8", "--span=4.2", "--decimal=.")
        assert run.returncode == 0, run.stderr
        cls.doc, cls.problems = read_clean(cls.path)
        # The detail is the type's block; model space inserts it once.
        cls.msp = cls.doc.blocks.get("JOIST_J1")

    def test_audits_clean_in_millimetres_with_layers_by_content(self):
        self.assertEqual(self.problems, [])
        self.assertEqual(self.doc.header["$INSUNITS"], 4)
        names = {layer.dxf.name for layer in self.doc.layers}
        for name in ("CONCRETE", "BARS", "LATTICE", "DIMENSIONS", "TEXTS", "TITLE"):
            self.assertIn(name, names)
        used = {e.dxf.layer for e in self.msp}
        self.assertGreaterEqual(len(used - {"0"}), 3)
        inserts = self.doc.modelspace().query("INSERT")
        self.assertEqual([i.dxf.name for i in inserts], ["JOIST_J1"])
        self.assertEqual([(a.dxf.tag, a.dxf.text) for a in inserts[0].attribs], [("MARK", "J1")])

    def rib(self):
        # The web: the concrete rectangle 100 mm wide that stands on y = 0.
        for p in self.msp.query("LWPOLYLINE[layer=='CONCRETE']"):
            xs = [v[0] for v in p.get_points("xy")]
            ys = [v[1] for v in p.get_points("xy")]
            if p.closed and len(xs) == 4 and math.isclose(max(xs) - min(xs), 100) and min(ys) == 0:
                return min(xs), max(xs), min(ys), max(ys)
        self.fail("no rib")

    def test_bottom_bars_are_circles_of_their_diameter_inside_the_rib_with_cover(self):
        left, right, bottom, top = self.rib()
        self.assertEqual((right - left, top - bottom), (100, 200))
        # The section is 25 cm deep: the block's 20 and the slab's 5.
        in_rib = [c for c in self.msp.query("CIRCLE[layer=='BARS']")
                  if left <= c.dxf.center.x <= right and c.dxf.center.y < 250]
        bottom_bars = sorted((c for c in in_rib if c.dxf.center.y < 50),
                             key=lambda c: c.dxf.center.x)
        self.assertEqual([c.dxf.radius for c in bottom_bars], [6, 4, 6])
        for c in bottom_bars:
            x, y, r = c.dxf.center.x, c.dxf.center.y, c.dxf.radius
            self.assertGreaterEqual(x - r, left + 20 - 1e-9)
            self.assertLessEqual(x + r, right - 20 + 1e-9)
            self.assertGreaterEqual(y - r, bottom + 20 - 1e-9)
        self.assertAlmostEqual(bottom_bars[0].dxf.center.x, left + 26)
        self.assertAlmostEqual(bottom_bars[0].dxf.center.y, 26)
        # Bar C, T10, on top of the 17.5 cm lattice.
        top_bar = [c for c in in_rib if c.dxf.center.y > 50]
        self.assertEqual(len(top_bar), 1)
        self.assertEqual(top_bar[0].dxf.radius, 5)
        self.assertAlmostEqual(top_bar[0].dxf.center.y, 26 + 175)

    def test_lengths_are_the_runs_figures(self):
        ends = [segments(p) for p in self.msp.query("LWPOLYLINE[layer=='BARS']")]
        self.assertEqual(len(ends), 2)
        for lengths in ends:
            self.assertAlmostEqual(lengths[0], 830, places=6)
            self.assertAlmostEqual(lengths[1], 120, places=6)
        # The main bars and bar C run over the whole joist, 4.2 x 100 + 2 x 10 = 440 cm, as
        # they are cut; the reinforcing bar over 2/3 of it, centred on the span.
        joist = 4400
        reinforcing = 2 / 3 * joist
        bars = sorted((math.dist(l.dxf.start, l.dxf.end), (l.dxf.start[0] + l.dxf.end[0]) / 2)
                      for l in self.msp.query("LINE[layer=='BARS']"))
        self.assertEqual(len(bars), 3)
        # The file holds coordinates to a tenth of a millimetre.
        self.assertAlmostEqual(bars[0][0], reinforcing, delta=0.1)
        self.assertAlmostEqual(bars[0][1], bars[1][1], delta=0.1)
        for length, middle in bars[1:]:
            self.assertAlmostEqual(length, joist, places=2)
            self.assertAlmostEqual(middle, bars[0][1], delta=0.1)
        zigzag = self.msp.query("LWPOLYLINE[layer=='LATTICE']")
        nodes = [p for p in zigzag if not p.closed]
        self.assertEqual(len(nodes), 1)
        xs = [v[0] for v in nodes[0].get_points("xy")]
        self.assertEqual(len(xs), joist // 100 + 1)
        self.assertTrue(all(math.isclose(b - a, 100) for a, b in zip(xs, xs[1:])))

    def test_texts_name_the_arrangement_bars_and_verdict(self):
        texts = set(all_texts(self.doc))
        for wanted in ("2T12 + 1T8", "T10", "T6 @ 20 cm", "83 cm", "12 cm", "17.5 cm",
                       "Le = 4.2 m", "20 cm", "ACCEPTED", "J1", "A", "B", "C", "E"):
            self.assertIn(wanted, texts)

    def test_dimensions_are_entities_measuring_their_figures_in_a_style_of_their_scale(self):
        dimensions = self.msp.query("DIMENSION")
        self.assertGreaterEqual(len(dimensions), 4)
        for d in dimensions:
            text = d.dxf.text
            figure = float(text.split("=")[-1].split()[0])
            unit = {"m": 1000, "cm": 10}[text.split()[-1]]
            self.assertAlmostEqual(d.get_measurement(), figure * unit, delta=0.5, msg=text)
            style = self.doc.dimstyles.get(d.dxf.dimstyle)
            # Figures 2.5 mm high on paper at the view's scale.
            block = self.doc.blocks.get(d.dxf.geometry)
            heights = {t.dxf.height for t in block.query("TEXT")}
            self.assertEqual(heights, {2.5 * style.dxf.dimscale}, text)
        # The zigzag's leg along the bar, aligned: sqrt(10^2 + 17.5^2) = 20.16 cm.
        legs = [d for d in dimensions if d.dimtype == 1]
        self.assertEqual([d.dxf.text for d in legs], ["20.16 cm"])
        scales = {self.doc.dimstyles.get(d.dxf.dimstyle).dxf.dimscale for d in dimensions}
        # The section at 1:5, the 4.2 m elevation at 1:25, the 25 cm deep tie's section at 1:10.
        self.assertEqual(scales, {5, 10, 25})

    def test_a_joist_alone_has_its_bar_schedule_and_the_section_of_its_tie(self):
        # Its sheets: the type with the notes, the schedule, the detail.
        self.assertEqual(len(sheets(self.doc)), 3)
        rows = Floor.schedule_rows(self)
        # One joist 440 cm long: two T12 main bars, 8.8 m at 0.785 x 3.14 x 144 / 400 =
        # 0.887364 kg/m, 7.809 kg; two bars E of 83 + 12 = 95 cm, 1.9 m of T10 at 0.616225
        # kg/m, 1.171 kg; the reinforcing T8 over 2/3 of 440 cm.
        self.assertIn(["J1", "A1", "12", "440", "2", "1", "2", "8.8", "7.809"], rows)
        self.assertIn(["J1", "E", "10", "83 + 12", "95", "2", "1", "2", "1.9", "1.171"], rows)
        self.assertEqual([row[1] for row in rows[1:]], ["A1", "A2", "B", "C", "E"])
        # A 4.2 m span under 200 kg/m2 needs one tie of As / 2, a T10 at top and bottom.
        self.assertIn("TIE SECTION", texts_of(self.msp))
        self.assertIn("1T10 TOP", texts_of(self.msp))
        self.assertEqual(len(detail_viewports(sheets(self.doc)[2])), 3)
        facts = texts_of(sheets(self.doc)[2])
        self.assertIn("TIES: 1 ACROSS THE SPAN, EACH 1.169 cm2, 1T10 TOP AND BOTTOM", facts)
        self.assertFalse([t for t in facts if "COVERED" in t])

    def test_draws_to_png(self):
        png = os.path.join(SCRATCH, "j.png")
        run = subprocess.run([sys.executable, "-m", "ezdxf", "draw", "-o", png, self.path],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)
        with open(png, "rb") as f:
            self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")


class Verdicts(unittest.TestCase):
    def test_a_failing_design_is_not_accepted_and_a_run_ended_early_draws_nothing(self):
        cases = [
            # span 6.5 with 25 cm is too shallow (least depth fails)
            ("fails", ["--main=12", "--extra=10", "--span=6.5"], 0, "NOT ACCEPTED"),
            ("ended early", ["--main=12", "--extra=8", "--fy=0"], 1, None),
        ]
        for name, args, status, verdict in cases:
            with self.subTest(name):
                path = os.path.join(SCRATCH, name.replace(" ", "-") + ".dxf")
                run = cli("dxf", path, "--decimal=.", *args)
                self.assertEqual(run.returncode, status, run.stderr)
                if verdict is None:
                    self.assertFalse(os.path.exists(path))
                    continue
                doc, problems = read_clean(path)
                self.assertEqual(problems, [])
                texts = set(all_texts(doc))
                self.assertIn(verdict, texts)
                self.assertNotIn("ACCEPTED", texts)


class Floor(unittest.TestCase):
    """The sample floor: J1 (5.8 m, 18 joists), J2 (4.2 m, 10) and J3 (3.5 m, 6)."""

    @classmethod
    def setUpClass(cls):
        cls.path = os.path.join(SCRATCH, "f.dxf")
        run = cli("project", SAMPLE, "--dxf", cls.path, "--decimal=.")
        assert run.returncode == 0, run.stderr
        cls.doc, cls.problems = read_clean(cls.path)
        with open(SAMPLE, encoding="utf-8") as f:
            cls.project = json.load(f)["project"]

    def test_recovers_and_audits_clean(self):
        self.assertEqual(self.problems, [])

    def test_one_block_per_type_inserted_once_with_its_mark(self):
        self.assertEqual([b.name for b in joist_blocks(self.doc)],
                         ["JOIST_J1", "JOIST_J2", "JOIST_J3"])
        for block in joist_blocks(self.doc):
            self.assertGreaterEqual(len(block.query("DIMENSION")), 4, block.name)
            self.assertEqual([a.dxf.tag for a in block.query("ATTDEF")], ["MARK"])
        marks = [(i.dxf.name, i.get_attrib_text("MARK")) for i in self.doc.modelspace().query("INSERT")]
        self.assertEqual(marks, [("JOIST_J1", "J1"), ("JOIST_J2", "J2"), ("JOIST_J3", "J3")])

    def test_sheets_a3_with_viewports_at_drawing_office_scales_and_a_title_block(self):
        layouts = sheets(self.doc)
        # The types and notes, the bar schedule, then a sheet for each type.
        self.assertEqual(len(layouts), 5)
        for number, layout in enumerate(layouts, 1):
            texts = texts_of(layout)
            for word in ("PROJECT", "TITLE", "DRAWING NO.", "SHEET", "REVISION", "DATE", "DRAWN",
                         "CHECKED", "APPROVED", "PROGRAM"):
                self.assertIn(word, texts, layout.name)
            self.assertIn(f"{number} OF 5", texts)
            self.assertIn(self.project["name"], texts)
            self.assertIn(self.project["date"], texts)
            heights = {t.dxf.height for t in layout.query("TEXT")}
            self.assertEqual(heights, {2.5, 3.5}, layout.name)
            frame = [p for p in layout.query("LWPOLYLINE")
                     if p.closed and max(v[0] for v in p.get_points("xy")) == 420
                     and max(v[1] for v in p.get_points("xy")) == 297]
            self.assertTrue(frame, layout.name)
        self.assertIn("GENERAL NOTES", texts_of(layouts[0]))
        self.assertIn("1. CONCRETE: f'c = 200 kg/cm2 (C20).", texts_of(layouts[0]))
        self.assertIn("2. BARS A, C AND E: Fy = 3000 kg/cm2 (AII).", texts_of(layouts[0]))
        # Each elevation at 1:25 and each section at 1:5, then the section of the tie each
        # span needs; each viewport inside the frame.
        scales = []
        for layout in layouts[2:]:
            ports = detail_viewports(layout)
            self.assertEqual(len(ports), 3)
            scales.append([round(v.dxf.view_height / v.dxf.height) for v in ports[:2]])
            for v in ports:
                c, w, h = v.dxf.center, v.dxf.width, v.dxf.height
                self.assertTrue(20 <= c.x - w / 2 and c.x + w / 2 <= 410, layout.name)
                self.assertTrue(10 <= c.y - h / 2 and c.y + h / 2 <= 287, layout.name)
        self.assertEqual(scales, [[25, 5], [25, 5], [25, 5]])

    def schedule_rows(self):
        """The bar schedule's rows, each the texts of one line of the table left to right."""
        layout = sheets(self.doc)[1]
        cells = [(round(t.dxf.insert.y, 1), t.dxf.insert.x, typed(t.dxf.text))
                 for t in layout.query("TEXT")
                 if t.dxf.insert.x < 260 and t.dxf.insert.y > 60 and t.dxf.height == 2.5]
        rows = {}
        for y, x, text in cells:
            rows.setdefault(y, []).append((x, text))
        return [[text for _, text in sorted(row)] for _, row in sorted(rows.items(), reverse=True)]

    def test_bar_schedule_lists_every_bar_with_its_weight(self):
        rows = self.schedule_rows()
        self.assertEqual(rows[0][:3], ["TYPE", "MARK", "DIA. (mm)"])
        # J2: 10 joists of 4.2 m resting 10 cm on each support, 440 cm long; its two T12 main
        # bars, 20 bars, 88 m at 0.785 x 3.14 x 144 / 400 = 0.887364 kg/m: 78.09 kg. Its bars
        # E: floor(4.2 x 0.2 x 100) = 83 cm along C and a 12 cm leg, 95 cm.
        self.assertIn(["J2", "A1", "12", "440", "2", "10", "20", "88", "78.09"], rows)
        self.assertIn(["J2", "E", "10", "83 + 12", "95", "2", "10", "20", "19", "11.71"], rows)
        self.assertEqual(len(rows), 1 + 15)  # A1, A2, B, C and E of each of the three types
        totals = texts_of(sheets(self.doc)[1])
        self.assertIn("STEEL BY DIAMETER", totals)
        self.assertIn("TOTAL", totals)

    def test_bar_schedule_weights_are_the_json_quantities(self):
        run = cli("project", SAMPLE, "--json", "--decimal=.")
        self.assertEqual(run.returncode, 0, run.stderr)
        quantities = json.loads(run.stdout)["quantities"]
        # The drawing prints figures to four significant digits, as the tables do.
        def four(figure):
            return float(f"{figure:.4g}")
        drawn = [(row[0], row[1], float(row[-1])) for row in self.schedule_rows()[1:]]
        listed = [(bar["type"], bar["mark"], four(bar["weight_kg"])) for bar in quantities["bars"]]
        self.assertEqual(drawn, listed)
        # The steel by diameter and the floor's total: 808.8 kg.
        totals = texts_of(sheets(self.doc)[1])
        for diameter in quantities["by_diameter"]:
            self.assertIn(f"{four(diameter['weight_kg']):g}", totals)
        self.assertIn(f"{four(quantities['floor']['steel_kg']):g}", totals)
        self.assertIn("808.8", totals)

    def test_texts_come_back_as_typed_and_the_table_lists_every_type(self):
        texts = all_texts(self.doc)
        self.assertIn(self.project["name"], texts)
        for mark in ("J1", "J2", "J3"):
            self.assertGreaterEqual(texts.count(mark), 2)  # the table and the insert
        # The table: J2 is 10 joists of 4.2 m, 2T12 + 1T8.
        for cell in ("10", "4.2", "2T12 + 1T8", "A 2T12 + 1T8, B T6, C T10, E 2 x T10"):
            self.assertIn(cell, texts)

    def test_header_seed_above_every_handle_and_extents_hold_the_model(self):
        # As written: a reader gives handles of its own to what it adds.
        with open(self.path, encoding="ascii") as f:
            lines = [line.strip() for line in f.read().split("\n")]
        pairs = list(zip(lines[0::2], lines[1::2]))
        handles = [int(value, 16) for (code, value), before in zip(pairs[1:], pairs)
                   if code in ("5", "105") and before[1] != "$HANDSEED"]
        self.assertEqual(len(handles), len(set(handles)))
        self.assertGreater(int(self.doc.header["$HANDSEED"], 16), max(handles))
        low, high = self.doc.header["$EXTMIN"], self.doc.header["$EXTMAX"]
        for insert in self.doc.modelspace().query("INSERT"):
            p = insert.dxf.insert
            self.assertTrue(low[0] <= p.x <= high[0] and low[1] <= p.y <= high[1])
        self.assertGreater(high[0] - low[0], 4200)

    def test_model_space_holds_each_sheet_as_it_prints_in_a_row_a_printer_tiles(self):
        # The five sheets side by side from (0, 1000), above the blocks, on the layer SHEETS
        # that every viewport onto the details freezes.
        self.assertEqual(tuple(self.doc.header["$PINSBASE"])[:2], (0, -1000))
        frames = sorted(
            (min(v[0] for v in p.get_points("xy")), min(v[1] for v in p.get_points("xy")),
             max(v[0] for v in p.get_points("xy")), max(v[1] for v in p.get_points("xy")))
            for p in self.doc.modelspace().query("LWPOLYLINE[layer=='SHEETS']")
            if p.closed and math.isclose(max(v[1] for v in p.get_points("xy")), 1297))
        self.assertEqual(frames, [(420 * i, 1000, 420 * (i + 1), 1297) for i in range(5)])
        for layout in sheets(self.doc)[2:]:
            for port in detail_viewports(layout):
                self.assertEqual(list(port.frozen_layers), ["SHEETS"])
        # The span of J2 (4.2 m) on its sheet at 1:25: 168 mm of paper, the figure its own.
        spans = [d for d in self.doc.modelspace().query("DIMENSION[layer=='SHEETS']")
                 if d.dxf.text == "Le = 4.2 m"]
        self.assertEqual(len(spans), 1)
        self.assertAlmostEqual(spans[0].get_measurement(), 168, delta=0.1)
        self.assertEqual(self.doc.dimstyles.get(spans[0].dxf.dimstyle).dxf.dimlfac, 25)

    def test_librecad_prints_the_sheets_one_to_a_page(self):
        pdf = os.path.join(SCRATCH, "f.pdf")
        if os.path.exists(pdf):
            os.remove(pdf)
        run = subprocess.run(["librecad", "dxf2pdf", "-z", "5x1", "-o", pdf, self.path],
                             capture_output=True, text=True,
                             env={**os.environ, "QT_QPA_PLATFORM": "offscreen"}, timeout=120)
        self.assertEqual(run.returncode, 0, run.stderr)
        with open(pdf, "rb") as f:
            data = f.read()
        self.assertTrue(data.startswith(b"%PDF-"))
        self.assertIn(b"/Count 5", data)


@unittest.skipIf(PRINT is None, "zelvar-print is not built")
class PersianOutlines(unittest.TestCase):
    """zelvar-print project --dxf-text=outlines: Persian texts as Qt joins their letters."""

    def test_persian_texts_are_grouped_filled_letters_every_reader_shows(self):
        path = os.path.join(SCRATCH, "outlined.dxf")
        run = subprocess.run([PRINT, "project", SAMPLE, os.path.join(SCRATCH, "report.pdf"),
                              "--dxf=" + path, "--dxf-text=outlines"],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)
        doc, problems = read_clean(path)
        self.assertEqual(problems, [])
        with open(SAMPLE, encoding="utf-8") as f:
            name = json.load(f)["project"]["name"]
        groups = {group_name: group for group_name, group in doc.groups}
        # The name in the title block of each of the five sheets.
        named = [g for g in groups.values() if g.dxf.description == name]
        self.assertEqual(len(named), 5)
        self.assertTrue(all(n.startswith("TEXT_OUTLINE_") for n in groups))
        for group in named:
            letters = list(group)
            self.assertGreater(len(letters), 10)
            self.assertEqual({e.dxftype() for e in letters}, {"HATCH"})
            self.assertTrue(all(e.dxf.solid_fill for e in letters))
            # In the title block's PROJECT row: 2.5 mm letters a little above and below.
            ys = [v[1] for e in letters for p in e.paths for v in p.vertices]
            self.assertGreater(min(ys), 10 + 5 * 8 - 1)
            self.assertLess(max(ys), 10 + 6 * 8)
        # No sheet holds the name as a text any more; the Latin words stay texts.
        for layout in sheets(doc):
            texts = texts_of(layout)
            self.assertNotIn(name, texts)
            self.assertIn("PROJECT", texts)


class DoubledJoistsAndTies(unittest.TestCase):
    """The sample floor with J3 doubled. By the tie rules: J1 (5.8 m, LL 200) needs one tie of
    As / 2 = 2.29 cm2, which K1's 2.3 cm2 across it covers; J2 (4.2 m) one of As / 2 that no
    tie covers; J3 (3.5 m, LL 500) one of the rib's As."""

    @classmethod
    def setUpClass(cls):
        with open(SAMPLE, encoding="utf-8") as f:
            project = json.load(f)
        project["joists"][2]["doubled"] = True
        source = os.path.join(SCRATCH, "doubled.zelvar")
        with open(source, "w", encoding="utf-8") as f:
            json.dump(project, f, ensure_ascii=False)
        cls.path = os.path.join(SCRATCH, "doubled.dxf")
        run = cli("project", source, "--dxf", cls.path, "--decimal=.")
        assert run.returncode == 0, run.stderr
        cls.doc, cls.problems = read_clean(cls.path)

    def test_a_doubled_type_shows_two_joists_and_each_needed_tie_its_section(self):
        self.assertEqual(self.problems, [])
        block = self.doc.blocks.get("JOIST_J3")
        # 2T10 in each joist, the section's bottom bars 20 + 5 mm above the rib's underside.
        bottom = [c for c in block.query("CIRCLE[layer=='BARS']")
                  if c.dxf.radius == 5 and math.isclose(c.dxf.center.y, 25)]
        self.assertEqual(sorted(round(c.dxf.center.x) for c in bottom), [-75, -25, 25, 75])
        for name in ("JOIST_J1", "JOIST_J2", "JOIST_J3"):
            self.assertIn("TIE SECTION", texts_of(self.doc.blocks.get(name)), name)
        details = sheets(self.doc)[2:]
        self.assertEqual([len(detail_viewports(s)) for s in details], [3, 3, 3])
        facts = [texts_of(s) for s in details]
        self.assertIn("COVERED BY K1", facts[0])
        self.assertIn("TIE NOT COVERED BY THE PROJECT'S TIES", facts[1])
        self.assertIn("DOUBLED: TWO JOISTS SIDE BY SIDE IN EACH RIB", facts[2])
        # The schedule orders a doubled type's bars for both joists of each rib.
        rows = Floor.schedule_rows(self)
        self.assertIn(["J3", "A1", "10", "370", "2", "12", "24", "88.8", "54.72"], rows)


class HostileMarks(unittest.TestCase):
    """Marks a user may type that a careless writer turns into codes."""

    MARKS = ["\\U+004A1", "J1", "%%u%%c%%d", "^J", "\U0001F600J", "j1", "J-1",
             "\u062a\u06cc\u0631"]

    def test_every_reader_shows_them_as_typed_in_distinct_blocks(self):
        with open(SAMPLE, encoding="utf-8") as f:
            project = json.load(f)
        marks = self.MARKS
        base = project["joists"][1]
        project["joists"] = [dict(base, mark=m) for m in marks]
        source = os.path.join(SCRATCH, "hostile.zelvar")
        with open(source, "w", encoding="utf-8") as f:
            json.dump(project, f, ensure_ascii=False)
        path = os.path.join(SCRATCH, "hostile.dxf")
        run = cli("project", source, "--dxf", path, "--decimal=.")
        self.assertEqual(run.returncode, 0, run.stderr)
        doc, problems = read_clean(path)
        self.assertEqual(problems, [])
        names = [b.name for b in joist_blocks(doc)]
        self.assertEqual(len(set(n.upper() for n in names)), len(marks))
        self.assertTrue(all(n.replace("_", "").isalnum() and n.isascii() for n in names))
        inserted = [i.get_attrib_text("MARK") for i in doc.modelspace().query("INSERT")]
        self.assertEqual([typed(m) for m in inserted], marks)
        table = texts_of(sheets(doc)[0])
        for mark in marks:
            self.assertEqual(table.count(mark), 1, mark)
        # Nothing reads as a control code: no text holds a bare backslash, "%%" or "^".
        with open(path, encoding="ascii") as f:
            lines = f.read().split("\n")
        for value in lines[1::2]:
            self.assertNotIn("%%", value)
            self.assertNotIn("^", value)
            self.assertEqual(value.replace("\\U+", "").count("\\"), 0, value)


    def test_a_pipe_is_refused_and_left_as_it_is(self):
        fifo = os.path.join(SCRATCH, "pipe.dxf")
        if os.path.exists(fifo):
            os.remove(fifo)
        os.mkfifo(fifo)
        for args in (["dxf", fifo, "--main=12", "--extra=8"], ["project", SAMPLE, "--dxf", fifo]):
            with self.subTest(args[0]):
                run = cli(*args)
                self.assertEqual(run.returncode, 3)
                self.assertIn(fifo, run.stderr)
                self.assertTrue(os.path.exists(fifo) and not os.path.isfile(fifo))


if __name__ == "__main__":
    unittest.main()
