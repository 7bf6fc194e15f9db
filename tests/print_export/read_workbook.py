#!/usr/bin/env python3
"""Prints a workbook's first sheet as JSON, as a spreadsheet reads it: the
sheet's name, its frozen cell, and every cell with its row and column (from
0), its type, its value, its number format and whether it is bold."""
import datetime
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
cells = []
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is None:
            continue
        value = cell.value
        kind = "number" if isinstance(value, (int, float)) else "text"
        if isinstance(value, datetime.datetime):
            kind, value = "date", value.strftime("%m/%Y")
        cells.append({"row": cell.row - 1, "column": cell.column - 1, "type": kind,
                      "value": value, "format": cell.number_format,
                      "bold": bool(cell.font and cell.font.b)})
json.dump({"sheet": sheet.title, "frozen": sheet.freeze_panes, "cells": cells}, sys.stdout)
