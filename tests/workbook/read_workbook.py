#!/usr/bin/env python3
"""Reads an .xlsx file with nothing but Python's zipfile and the sheets' XML, independently of
the library that wrote it, and prints what a spreadsheet would find as one JSON object:

  {"sheets": [{"name": "...", "right_to_left": true,
               "rows": [[{"type": "number", "value": 2.7632, "format": "0.000"},
                         {"type": "text", "value": "J2"}, null, ...], ...]}]}

A cell is "number" only when the sheet stores it as a number (no t attribute, or t="n"); its
format is the code of its style's number format ("General" for the built-in 0); a cell whose style
fills it with a solid colour also has "fill": "RRGGBB". Exits 1 with
the reason when the file is no readable workbook.
"""
import json
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

MAIN = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
REL = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"
PKG_REL = "{http://schemas.openxmlformats.org/package/2006/relationships}"
BUILT_IN_FORMATS = {0: "General", 1: "0", 2: "0.00", 3: "#,##0", 4: "#,##0.00", 11: "0.00E+00"}


def column_index(reference):
    letters = re.match(r"[A-Z]+", reference).group(0)
    index = 0
    for letter in letters:
        index = index * 26 + (ord(letter) - ord("A") + 1)
    return index - 1


def text_of(element):
    return "".join(t.text or "" for t in element.iter(MAIN + "t"))


def main(path):
    with zipfile.ZipFile(path) as book:
        names = set(book.namelist())
        shared = []
        if "xl/sharedStrings.xml" in names:
            root = ET.fromstring(book.read("xl/sharedStrings.xml"))
            shared = [text_of(si) for si in root.findall(MAIN + "si")]
        styles = ET.fromstring(book.read("xl/styles.xml"))
        custom = {int(f.get("numFmtId")): f.get("formatCode")
                  for f in styles.iter(MAIN + "numFmt")}
        # The colour of each solid fill, "RRGGBB"; None for a fill of no colour.
        fills = []
        for fill in styles.iter(MAIN + "fill"):
            pattern = fill.find(MAIN + "patternFill")
            colour = pattern.find(MAIN + "fgColor") if pattern is not None else None
            solid = pattern is not None and pattern.get("patternType") == "solid"
            fills.append(colour.get("rgb")[-6:] if solid and colour is not None
                         and colour.get("rgb") else None)
        cell_formats = []
        cell_fills = []
        xfs = styles.find(MAIN + "cellXfs")
        for xf in xfs.findall(MAIN + "xf") if xfs is not None else []:
            number_format = int(xf.get("numFmtId", "0"))
            cell_formats.append(custom.get(number_format,
                                           BUILT_IN_FORMATS.get(number_format, str(number_format))))
            fill = int(xf.get("fillId", "0"))
            cell_fills.append(fills[fill] if fill < len(fills) else None)
        relations = ET.fromstring(book.read("xl/_rels/workbook.xml.rels"))
        targets = {r.get("Id"): r.get("Target") for r in relations.iter(PKG_REL + "Relationship")}
        workbook = ET.fromstring(book.read("xl/workbook.xml"))
        sheets = []
        for sheet in workbook.iter(MAIN + "sheet"):
            target = targets[sheet.get(REL + "id")]
            xml = ET.fromstring(book.read("xl/" + target.lstrip("/").removeprefix("xl/")))
            view = xml.find(f"{MAIN}sheetViews/{MAIN}sheetView")
            rows = []
            for row in xml.iter(MAIN + "row"):
                number = int(row.get("r")) - 1
                while len(rows) <= number:
                    rows.append([])
                cells = rows[number]
                for cell in row.findall(MAIN + "c"):
                    column = column_index(cell.get("r"))
                    while len(cells) <= column:
                        cells.append(None)
                    kind = cell.get("t", "n")
                    value = cell.find(MAIN + "v")
                    style = int(cell.get("s", "0"))
                    if kind == "n" and value is not None:
                        cells[column] = {"type": "number", "value": float(value.text),
                                         "format": cell_formats[style] if style < len(cell_formats)
                                         else "General"}
                    elif kind == "s" and value is not None:
                        cells[column] = {"type": "text", "value": shared[int(value.text)]}
                    elif kind == "inlineStr":
                        cells[column] = {"type": "text", "value": text_of(cell)}
                    elif kind == "str" or cell.find(MAIN + "f") is not None:
                        cells[column] = {"type": "formula", "value": value.text if value is not None else ""}
                    if cells[column] is not None and style < len(cell_fills) and cell_fills[style]:
                        cells[column]["fill"] = cell_fills[style]
            sheets.append({"name": sheet.get("name"),
                           "right_to_left": view is not None and view.get("rightToLeft") in ("1", "true"),
                           "rows": rows})
    json.dump({"sheets": sheets}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except (OSError, KeyError, ValueError, zipfile.BadZipFile, ET.ParseError) as error:
        print(f"{sys.argv[1]}: not a readable workbook: {error}", file=sys.stderr)
        sys.exit(1)
