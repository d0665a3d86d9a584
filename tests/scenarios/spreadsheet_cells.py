#!/usr/bin/python3
"""Reads what another spreadsheet stored, and ends it.

Usage: spreadsheet_cells.py calc-read <pipe>    the cells of A1:C10 of Calc's current document
       spreadsheet_cells.py calc-quit <pipe>    ends Calc without saving
       spreadsheet_cells.py gnumeric-read <file>  the cells of a file that Gnumeric saved
A cell is written as "A1 VALUE 0.5" (the double as Python writes it back exactly) or "A1 TEXT some text",
one a line, row by row; empty cells are left out.
"""

import gzip
import re
import sys
import xml.sax.saxutils


def cell_line(row, column, value):
    name = chr(ord("A") + column) + str(row + 1)
    return f"{name} VALUE {value!r}" if isinstance(value, float) else f"{name} TEXT {value}"


def connect(pipe):
    import uno
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    context = resolver.resolve(f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
    return context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)


def calc_read(pipe):
    document = connect(pipe).getCurrentComponent()
    cells = document.getSheets().getByIndex(0).getCellRangeByName("A1:C10").getDataArray()
    for row, values in enumerate(cells):
        for column, value in enumerate(values):
            if value != "":
                print(cell_line(row, column, value))


def calc_quit(pipe):
    desktop = connect(pipe)
    documents = desktop.getComponents().createEnumeration()
    while documents.hasMoreElements():
        documents.nextElement().setModified(False)
    try:
        desktop.terminate()
    except Exception:
        pass  # the bridge goes down with the program


def gnumeric_read(name):
    with gzip.open(name, "rt", encoding="utf-8") as f:
        text = f.read()
    cells = []
    for row, column, kind, value in re.findall(
            r'<gnm:Cell Row="(\d+)" Col="(\d+)" ValueType="(\d+)"[^>]*>([^<]*)</gnm:Cell>', text):
        value = xml.sax.saxutils.unescape(value, {"&quot;": '"'})
        cells.append((int(row), int(column), float(value) if kind == "40" else value))
    for row, column, value in sorted(cells, key=lambda c: (c[0], c[1])):
        print(cell_line(row, column, value))


if __name__ == "__main__":
    {"calc-read": calc_read, "calc-quit": calc_quit, "gnumeric-read": gnumeric_read}[sys.argv[1]](sys.argv[2])
