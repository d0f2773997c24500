"""Reads the DXF drawings zelvar-cli writes with ezdxf, an independent reader, and checks them
against figures worked out by hand.

usage: check_dxf.py ZELVAR_CLI SAMPLE_PROJECT SCRATCH_DIR
"""

import json
import math
import os
import subprocess
import sys
import unittest

import ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode

CLI, SAMPLE, SCRATCH = sys.argv[1:4]
del sys.argv[1:4]


def cli(*args):
    return subprocess.run([CLI, *args], capture_output=True, text=True)


def read_clean(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    problems = [f"{e.code} {e.message}" for e in auditor.errors + auditor.fixes]
    return doc, problems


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
        cls.msp = cls.doc.modelspace()

    def test_audits_clean_in_millimetres_with_layers_by_content(self):
        self.assertEqual(self.problems, [])
        self.assertEqual(self.doc.header["$INSUNITS"], 4)
        names = {layer.dxf.name for layer in self.doc.layers}
        for name in ("CONCRETE", "BARS", "LATTICE", "DIMENSIONS", "TEXTS", "TITLE"):
            self.assertIn(name, names)
        used = {e.dxf.layer for e in self.msp}
        self.assertGreaterEqual(len(used - {"0"}), 3)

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
        span = 4.2 * 1000
        bars = [l for l in self.msp.query("LINE[layer=='BARS']")]
        self.assertTrue(bars)
        for line in bars:
            self.assertAlmostEqual(math.dist(line.dxf.start, line.dxf.end), span, places=2)
        zigzag = self.msp.query("LWPOLYLINE[layer=='LATTICE']")
        nodes = [p for p in zigzag if not p.closed]
        self.assertEqual(len(nodes), 1)
        xs = [v[0] for v in nodes[0].get_points("xy")]
        self.assertEqual(len(xs), 4199 // 100 + 1)
        self.assertTrue(all(math.isclose(b - a, 100) for a, b in zip(xs, xs[1:])))

    def test_texts_name_the_arrangement_bars_and_verdict(self):
        texts = {t.dxf.text for t in self.msp.query("TEXT")}
        for wanted in ("2T12 + 1T8", "T10", "T6 @ 20 cm", "83 cm", "12 cm", "17.5 cm",
                       "Le = 4.2 m", "ACCEPTED", "J1", "A", "B", "C", "E"):
            self.assertIn(wanted, texts)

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
                texts = {t.dxf.text for t in doc.modelspace().query("TEXT")}
                self.assertIn(verdict, texts)
                self.assertNotIn("ACCEPTED", texts)


class Floor(unittest.TestCase):
    def test_every_type_in_the_grid_and_the_table(self):
        path = os.path.join(SCRATCH, "f.dxf")
        run = cli("project", SAMPLE, "--dxf", path, "--decimal=.")
        self.assertEqual(run.returncode, 0, run.stderr)
        doc, problems = read_clean(path)
        self.assertEqual(problems, [])
        texts = [decode_dxf_unicode(t.dxf.text) for t in doc.modelspace().query("TEXT")]
        for mark in ("J1", "J2", "J3"):
            self.assertGreaterEqual(texts.count(mark), 3)  # heading, title block, table
        # The project's Persian name comes back as written.
        with open(SAMPLE, encoding="utf-8") as f:
            name = json.load(f)["project"]["name"]
        self.assertIn(name, texts)
        # The table: J2 is 10 joists of 4.2 m, 2T12 + 1T8.
        for cell in ("10", "4.2", "2T12 + 1T8", "A 2T12 + 1T8, B T6, C T10, E 2 x T10"):
            self.assertIn(cell, texts)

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
