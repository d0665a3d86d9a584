#!/usr/bin/python3
"""Exchanges cells with LibreOffice Calc through its clipboard, run headless.

Usage: calc_exchange.py <folder>, or calc_exchange.py --start-and-end to start Calc and end it alone, or
       calc_exchange.py --start-and-wait to start it, print $ZP_READY_SIGN and wait for a signal to end
Reads from the folder "ours.dif" and "ours.txt", the DIF and the text that we put on the clipboard. Writes:
  pasted-dif.txt   the cells that Calc's Paste Special of that DIF makes
  pasted-text.txt  the cells that Calc's import of that text makes, with the tab as separator, as its Text
                   Import dialog does when the user accepts it (the dialog cannot open without a display)
  theirs.dif, theirs.txt  what Calc puts on the clipboard for the cells that it is given on standard input
A cell is written as "A1 VALUE 1.5" or "A1 TEXT some text", one a line; empty cells are left out.
"""

import contextlib
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import uno
import unohelper
from com.sun.star.beans import PropertyValue
from com.sun.star.datatransfer import DataFlavor, XTransferable

DIF = 'application/x-openoffice-dif;windows_formatname="DIF"'
TEXT = "text/plain;charset=utf-16"
DIF_FORMAT_ID = 60  # Calc's number for DIF among the formats of Paste Special


def prop(name, value):
    p = PropertyValue()
    p.Name, p.Value = name, value
    return p


class Offer(unohelper.Base, XTransferable):
    def __init__(self, items):
        self.items = items

    def getTransferDataFlavors(self):
        flavors = []
        for mime in self.items:
            f = DataFlavor()
            f.MimeType, f.HumanPresentableName = mime, mime
            f.DataType = uno.getTypeByName("string" if mime == TEXT else "[]byte")
            flavors.append(f)
        return tuple(flavors)

    def isDataFlavorSupported(self, flavor):
        return flavor.MimeType in self.items

    def getTransferData(self, flavor):
        data = self.items[flavor.MimeType]
        return data if isinstance(data, str) else uno.ByteSequence(data)


def cells_of(sheet):
    """The cells of A1:H8, read in one call."""
    lines = []
    for row, values in enumerate(sheet.getCellRangeByName("A1:H8").getDataArray()):
        for column, value in enumerate(values):
            name = chr(ord("A") + column) + str(row + 1)
            if isinstance(value, float):
                lines.append(f"{name} VALUE {value!r}")
            elif value != "":
                lines.append(f"{name} TEXT {value}")
    return "\n".join(lines) + "\n"


def connect(pipe, process):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.monotonic() + 60
    while True:
        try:
            return resolver.resolve(f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
        except Exception:
            if time.monotonic() > deadline or process.poll() is not None:
                raise
            time.sleep(0.1)


def processes_using(profile):
    """The processes whose command line names the profile, as every process of that Calc does."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                if profile.encode() in f.read():
                    found.append(int(pid))
        except OSError:
            pass
    return found


def end_calc(process, desktop):
    """Ends Calc, which is a launcher and the program it starts: over UNO when it still answers, and then
    its whole process group."""
    if desktop is not None:
        try:
            documents = desktop.getComponents().createEnumeration()
            while documents.hasMoreElements():
                documents.nextElement().setModified(False)
            desktop.terminate()
        except Exception:
            pass  # the bridge goes down with the program, or the program is gone
    try:
        process.wait(timeout=20)
    except subprocess.TimeoutExpired:
        pass
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()


@contextlib.contextmanager
def running_calc():
    """Calc, headless, and its component context. Ends it afterwards, and fails when a process of it is left."""
    profile = tempfile.mkdtemp()
    pipe = f"zp_exchange_{os.getpid()}"
    # In a process group of its own, so that the program that the launcher starts can be ended with it.
    process = subprocess.Popen(
        ["soffice", "--headless", "--invisible", "--norestore", "--nologo", "--nodefault",
         f"-env:UserInstallation=file://{profile}", f"--accept=pipe,name={pipe};urp;"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    desktop = None
    try:
        context = connect(pipe, process)
        desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
        yield context, desktop
    finally:
        end_calc(process, desktop)
        # A process that is ending may still be listed for a moment.
        deadline = time.monotonic() + 1
        while processes_using(profile) and time.monotonic() < deadline:
            time.sleep(0.1)
        left = processes_using(profile)
        shutil.rmtree(profile, ignore_errors=True)
        if left:
            sys.exit(f"Calc left processes behind: {left}")


def main(folder):
    with running_calc() as (context, desktop):
        services = context.ServiceManager
        dispatcher = services.createInstanceWithContext("com.sun.star.frame.DispatchHelper", context)
        clipboard = services.createInstanceWithContext("com.sun.star.datatransfer.clipboard.SystemClipboard",
                                                       context)

        def new_sheet():
            document = desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0,
                                                    (prop("Hidden", True),))
            return document, document.getSheets().getByIndex(0)

        # Our text, split at tabs, as UTF-8.
        url = uno.systemPathToFileUrl(os.path.abspath(os.path.join(folder, "ours.txt")))
        document = desktop.loadComponentFromURL(url, "_blank", 0, (
            prop("Hidden", True), prop("FilterName", "Text - txt - csv (StarCalc)"),
            prop("FilterOptions", "9,34,76,1")))
        with open(os.path.join(folder, "pasted-text.txt"), "w", encoding="utf-8") as f:
            f.write(cells_of(document.getSheets().getByIndex(0)))
        document.close(True)

        # What Calc offers for cells of its own: one entry a line, the columns split at tabs.
        document, sheet = new_sheet()
        for row, line in enumerate(sys.stdin.read().splitlines()):
            for column, entry in enumerate(line.split("\t")):
                if entry:
                    sheet.getCellByPosition(column, row).setFormula(entry)
        used = sheet.createCursor()
        used.gotoEndOfUsedArea(False)
        end = used.getRangeAddress()
        controller = document.getCurrentController()
        controller.select(sheet.getCellRangeByPosition(0, 0, end.EndColumn, end.EndRow))
        offered = controller.getTransferable()
        for mime, name in ((DIF, "theirs.dif"), (TEXT, "theirs.txt")):
            flavor = next(f for f in offered.getTransferDataFlavors() if f.MimeType == mime)
            data = offered.getTransferData(flavor)
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data.encode("utf-8") if isinstance(data, str) else data.value)
        document.close(True)

        # Our DIF, through Paste Special.
        document, sheet = new_sheet()
        with open(os.path.join(folder, "ours.dif"), "rb") as f:
            clipboard.setContents(Offer({DIF: f.read()}), None)
        controller = document.getCurrentController()
        controller.select(sheet.getCellRangeByName("A1"))
        dispatcher.executeDispatch(controller.getFrame(), ".uno:ClipboardFormatItems", "", 0,
                                   (prop("SelectedFormat", DIF_FORMAT_ID),))
        # Headless, the program fails a moment after this paste, so the cells are read at once, and last.
        pasted = cells_of(sheet)
        with open(os.path.join(folder, "pasted-dif.txt"), "w", encoding="utf-8") as f:
            f.write(pasted)


def end_on_signal(number, frame):
    """A run that is stopped, as a time limit stops it, still ends Calc: Calc is in a session of its own,
    which no signal to this one reaches."""
    sys.exit(128 + number)


if __name__ == "__main__":
    for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        signal.signal(number, end_on_signal)
    if sys.argv[1] == "--start-and-end":
        with running_calc():
            pass
    elif sys.argv[1] == "--start-and-wait":
        with running_calc():
            print(os.environ["ZP_READY_SIGN"], flush=True)
            signal.pause()
    else:
        main(sys.argv[1])
