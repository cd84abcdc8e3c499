"""A private X server and the program running on it, worked with real mouse and keys.

Windows and widgets are found in the map the program writes when VORLANE_WIDGET_MAP names a
file (see docs/architecture.md); input goes in through xdotool, screenshots come from
ImageMagick's import. Every wait polls for a condition until a generous deadline.
"""

import json
import os
import select
import shutil
import subprocess
import time

# Deadlines are long because the machine may be shared and slow; waits end as soon as their
# condition holds.
DEFAULT_TIMEOUT = 60.0
POLL = 0.1


class SuiteFailure(Exception):
    pass


def plain(caption):
    """A caption as read on screen: accelerator marks removed."""
    return caption.replace("&&", "\0").replace("&", "").replace("\0", "&")


def centre(rect):
    x, y, w, h = rect
    return x + w // 2, y + h // 2


class Display:
    """Xvfb on a display number it picks itself."""

    def __init__(self, width, height):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + DEFAULT_TIMEOUT
        while not number.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            ready, _, _ = select.select([read_end], [], [], max(remaining, 0))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                self.close()
                raise SuiteFailure("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.name = ":" + number.decode().strip()

    def close(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()


class Snapshot:
    """One map written by the program: visible windows, widgets and menu items."""

    def __init__(self, data):
        self.sequence = data["sequence"]
        self.focus = data["focus"]
        self.active = data["active"]
        self.busy = data.get("busy", False)
        self.windows = data["windows"]
        self.widgets = data["widgets"]
        self.items = data["items"]

    def window(self, title):
        for w in self.windows:
            if w["title"] == title:
                return w
        return None

    def window_index(self, title):
        for i, w in enumerate(self.windows):
            if w["title"] == title:
                return i
        return None

    def message_boxes(self):
        return [w for w in self.windows if w["class"] == "QMessageBox"]

    def modal_windows(self):
        return [w for w in self.windows if w["modal"] or w["class"] == "QMessageBox"]

    def find(self, name=None, text=None, cls=None, window=None, parent=None):
        """Visible widgets matching every criterion given; text is compared without '&'."""
        index = self.window_index(window) if window is not None else None
        if window is not None and index is None:
            return []
        found = []
        for w in self.widgets:
            if index is not None and w["win"] != index:
                continue
            if name is not None and w["name"] != name:
                continue
            if cls is not None and w["class"] != cls:
                continue
            if parent is not None and w.get("parent") != parent:
                continue
            if text is not None and plain(w.get("text", "")).strip() != plain(text).strip():
                continue
            found.append(w)
        return found

    def widget(self, **criteria):
        found = self.find(**criteria)
        return found[0] if found else None

    def text(self, name, window=None):
        w = self.widget(name=name, window=window)
        return None if w is None else w.get("text", "")

    def menu_items(self, menu=None):
        return [i for i in self.items if menu is None or i["menu"] == menu]

    def item(self, text, menu=None):
        for i in self.items:
            if plain(i["text"]) == plain(text) and (menu is None or i["menu"] == menu):
                return i
        return None

    def bar_item(self, text):
        """An item of a window's menu bar (not of an open menu)."""
        for i in self.items:
            if self.windows[i["win"]]["class"] != "QMenu" and plain(i["text"]) == plain(text):
                return i
        return None

    def popup_menus(self):
        return [w for w in self.windows if w["class"] == "QMenu"]


class Screen:
    """A screenshot as RGB rows."""

    def __init__(self, ppm):
        header, rest = self._header(ppm)
        self.width, self.height, self.pixels = header[0], header[1], rest

    @staticmethod
    def _header(ppm):
        fields, pos = [], 0
        while len(fields) < 4:
            while ppm[pos:pos + 1].isspace():
                pos += 1
            if ppm[pos:pos + 1] == b"#":
                pos = ppm.index(b"\n", pos)
                continue
            start = pos
            while not ppm[pos:pos + 1].isspace():
                pos += 1
            fields.append(ppm[start:pos])
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise SuiteFailure("unexpected screenshot format")
        return (int(fields[1]), int(fields[2])), ppm[pos + 1:]

    def row(self, x, y, w):
        start = (y * self.width + x) * 3
        return self.pixels[start:start + w * 3]

    def clip(self, rect):
        x, y, w, h = rect
        x0, y0 = max(x, 0), max(y, 0)
        x1, y1 = min(x + w, self.width), min(y + h, self.height)
        return x0, y0, max(x1 - x0, 0), max(y1 - y0, 0)

    def colours(self, rect, step=2):
        """The distinct colours in a rectangle, sampling every step-th pixel."""
        x, y, w, h = self.clip(rect)
        seen = set()
        for yy in range(y, y + h, step):
            r = self.row(x, yy, w)
            for i in range(0, len(r), 3 * step):
                seen.add(r[i:i + 3])
        return seen

    def changed_fraction(self, other, rect):
        """The share of pixels of the rectangle that differ from another screenshot."""
        x, y, w, h = self.clip(rect)
        if w == 0 or h == 0:
            return 0.0
        changed = 0
        for yy in range(y, y + h):
            a, b = self.row(x, yy, w), other.row(x, yy, w)
            if a == b:
                continue
            changed += sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])
        return changed / (w * h)


class Session:
    """The program under test, its X server, its folders and the suite's record of problems."""

    def __init__(self, display, program_dir, work_dir, artifacts, log):
        self.display = display
        self.program_dir = program_dir
        self.work_dir = work_dir
        self.artifacts = artifacts
        self.log = log
        self.map_file = os.path.join(artifacts, "widget-map.json")
        self.proc = None
        self.problems = []
        self.shot_count = 0
        self.env = dict(os.environ)
        self.env.update({"DISPLAY": display.name, "QT_QPA_PLATFORM": "xcb",
                         "VORLANE_WIDGET_MAP": self.map_file, "QT_ACCESSIBILITY": "0",
                         "NO_AT_BRIDGE": "1"})
        self.env.pop("QT_QPA_PLATFORMTHEME", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.last_sequence = 0
        # True while the suite itself answers a message box.
        self.answering = False

    # -- the program -------------------------------------------------------------------------

    def start(self):
        if os.path.exists(self.map_file):
            os.remove(self.map_file)
        self.last_sequence = 0
        out = open(os.path.join(self.artifacts, "program-output.txt"), "a")
        self.proc = subprocess.Popen([os.path.join(self.program_dir, "vorlane")],
                                     cwd=self.work_dir, env=self.env, stdout=out,
                                     stderr=subprocess.STDOUT)
        out.close()
        return self.wait(lambda s: s.window("Vorlane Math Graphics"), "the main window")

    def running(self):
        return self.proc is not None and self.proc.poll() is None

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise SuiteFailure("the program did not end")

    def stop(self):
        """Ends the program if it still runs (after a failure)."""
        if self.running():
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()

    # -- reading the screen ------------------------------------------------------------------

    def snapshot(self, fresh=True, timeout=DEFAULT_TIMEOUT):
        """The program's latest map; fresh: one written after this call began."""
        deadline = time.monotonic() + timeout
        wanted = self.last_sequence + (1 if fresh else 0)
        while True:
            if not self.running():
                raise SuiteFailure(f"the program ended (exit {self.proc.poll()})")
            try:
                with open(self.map_file) as f:
                    data = json.load(f)
                if data["sequence"] >= wanted or data["sequence"] < self.last_sequence:
                    self.last_sequence = data["sequence"]
                    return Snapshot(data)
            except (OSError, ValueError):
                pass
            if time.monotonic() > deadline:
                raise SuiteFailure("the program stopped answering (no fresh widget map)")
            time.sleep(POLL)

    def wait(self, condition, what, timeout=DEFAULT_TIMEOUT):
        """Polls fresh maps until condition(snapshot) is true; returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            snap = self.snapshot(timeout=max(deadline - time.monotonic(), 1))
            value = condition(snap)
            if value:
                return value
            if snap.message_boxes() and not self.answering:
                self.unanswered(f"while waiting for {what}")
                continue
            if time.monotonic() > deadline:
                self.screenshot("timeout")
                raise SuiteFailure(f"timed out waiting for {what}")
            time.sleep(POLL)

    def wait_file(self, path, what=None, timeout=DEFAULT_TIMEOUT, newer_than=None):
        full = os.path.join(self.work_dir, path)

        def ready(_):
            return os.path.exists(full) and (newer_than is None or
                                             os.path.getmtime(full) > newer_than)
        return self.wait(ready, what or path, timeout)

    def screen(self):
        ppm = subprocess.run(["import", "-display", self.display.name, "-window", "root",
                              "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
        return Screen(ppm)

    def screenshot(self, label):
        """Keeps a numbered PNG of the whole screen among the artifacts; returns its path."""
        self.shot_count += 1
        label = "".join(c if c.isalnum() or c in "-_" else "-" for c in label)
        path = os.path.join(self.artifacts, f"{self.shot_count:03d}-{label}.png")
        # PNG quality 10: fastest compression; the files stay small as the screen is mostly flat.
        subprocess.run(["import", "-display", self.display.name, "-window", "root",
                        "-quality", "10", path],
                       check=False, capture_output=True)
        return path

    # -- input ---------------------------------------------------------------------------------

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], check=True, env=self.env,
                       capture_output=True)

    def move_mouse(self, x, y):
        # Without --sync: it waits for a motion that never comes when the pointer is there.
        self.xdotool("mousemove", x, y)

    def click_at(self, x, y, button=1):
        self.xdotool("mousemove", x, y, "click", button)

    def drag(self, start, end, steps=8):
        self.move_mouse(*start)
        self.xdotool("mousedown", 1)
        for i in range(1, steps + 1):
            self.move_mouse(start[0] + (end[0] - start[0]) * i // steps,
                            start[1] + (end[1] - start[1]) * i // steps)
            time.sleep(0.05)
        self.xdotool("mouseup", 1)

    def key(self, *keys):
        self.xdotool("key", "--delay", 60, *keys)

    def type_text(self, text):
        self.xdotool("type", "--delay", 30, "--", text)

    def click(self, what="a widget", **criteria):
        """Clicks the middle of the visible part of a widget found in a fresh map."""
        w = self.wait(lambda s: s.widget(**criteria), what)
        rect = w["visible"] if w["visible"][2] > 0 else w["rect"]
        if not w["enabled"]:
            raise SuiteFailure(f"{what} is disabled")
        self.click_at(*centre(rect))
        return w

    def raise_window(self, title):
        w = self.wait(lambda s: s.window(title), f"the window '{title}'")
        self.xdotool("windowraise", w["xid"])
        return w

    def move_window(self, title, x, y):
        w = self.wait(lambda s: s.window(title), f"the window '{title}'")
        if w["rect"][0] != x or w["rect"][1] != y:
            self.xdotool("windowmove", w["xid"], x, y)
            self.wait(lambda s: s.window(title) and s.window(title)["rect"][:2] == [x, y],
                      f"'{title}' at ({x}, {y})")

    # -- menus ---------------------------------------------------------------------------------

    def open_menu(self, path):
        """Opens a menu of the main window's bar by its captions and returns the last menu's
        items; path like ["Options", "Image Size"]."""
        bar_item = self.wait(lambda s: s.bar_item(path[0]), f"the menu '{path[0]}'")
        self.click_at(*centre(bar_item["rect"]))
        for depth, caption in enumerate(path[1:], start=1):
            parent = path[depth - 1]
            item = self.wait(lambda s: self._popup_item(s, caption),
                             f"the item '{caption}' under '{parent}'")
            self.click_at(*centre(item["rect"]))
        self.wait(lambda s: len(s.popup_menus()) >= len(path), f"the menu {path} open")

    @staticmethod
    def _popup_item(snap, caption):
        for item in snap.items:
            if snap.windows[item["win"]]["class"] == "QMenu" and \
                    plain(item["text"]) == plain(caption):
                return item
        return None

    def popup_items(self):
        """The items of the innermost open menu."""
        snap = self.snapshot()
        menus = [i for i, w in enumerate(snap.windows) if w["class"] == "QMenu"]
        if not menus:
            return []
        return [i for i in snap.items if i["win"] == menus[-1]]

    def close_menus(self):
        for _ in range(4):
            if not self.snapshot().popup_menus():
                return
            self.key("Escape")
        self.wait(lambda s: not s.popup_menus(), "the menus to close")

    def choose(self, path, ends_program=False):
        """Opens the menus of path[:-1] and clicks the item path[-1]."""
        if len(path) > 1:
            self.open_menu(path[:-1])
            item = self.wait(lambda s: self._popup_item(s, path[-1]), f"the item {path}")
            if not item["enabled"]:
                self.close_menus()
                raise SuiteFailure(f"the menu item {path} is disabled")
            self.click_at(*centre(item["rect"]))
        else:
            bar_item = self.wait(lambda s: s.bar_item(path[0]), f"the menu item {path}")
            self.click_at(*centre(bar_item["rect"]))
        if ends_program:
            return
        self.wait(lambda s: not s.popup_menus(), f"the menus to close after {path}")

    # -- message boxes and dialogs -------------------------------------------------------------

    def expect_message(self, text_part, answer="OK", caption=None, timeout=DEFAULT_TIMEOUT):
        """Waits for a message box whose text holds text_part and answers it."""
        def box(s):
            for i, w in enumerate(s.windows):
                if w["class"] != "QMessageBox":
                    continue
                label = s.widget(name="qt_msgbox_label", window=w["title"]) or {}
                if text_part in label.get("text", "") and \
                        (caption is None or w["title"] == caption):
                    return w
            return None
        self.answering = True
        try:
            w = self.wait(box, f"the message '{text_part}'", timeout)
            self.screenshot("message-" + "".join(c for c in text_part[:24] if c.isalnum()))
            self.click(f"the button '{answer}'", window=w["title"], text=answer,
                       cls="QPushButton")
            self.wait(lambda s: not box(s), f"the message '{text_part}' to close")
        finally:
            self.answering = False

    def unanswered(self, label):
        """Answers any message box or modal dialog left open, recording each as a problem."""
        was_answering, self.answering = self.answering, True
        try:
            self._answer_all(label)
        finally:
            self.answering = was_answering

    def _answer_all(self, label):
        for _ in range(5):
            snap = self.snapshot()
            boxes = snap.modal_windows()
            if not boxes:
                return
            w = boxes[-1]
            label_widget = snap.widget(name="qt_msgbox_label", window=w["title"]) or {}
            shot = self.screenshot(f"unanswered-{label}")
            self.problems.append(f"{label}: '{w['title']}' was left open "
                                 f"({label_widget.get('text', w['class'])!r}); see {shot}")
            self.dismiss(w["title"])

    def dismiss(self, title):
        snap = self.snapshot()
        for caption in ("OK", "Cancel", "No", "Close", "Yes"):
            b = snap.widget(window=title, text=caption)
            if b is not None and b["class"] in ("QPushButton", "QToolButton"):
                self.click_at(*centre(b["visible"]))
                break
        else:
            self.raise_window(title)
            self.key("Escape")
        self.wait(lambda s: not s.window(title), f"'{title}' to close")

    def file_dialog(self, path, title=None):
        """Answers the open or save dialog by typing a full path into its name edit."""
        def dialog(s):
            for w in s.windows:
                if w["class"] == "QFileDialog" and (title is None or w["title"] == title):
                    return w
            return None
        d = self.wait(dialog, f"the file dialog '{title or ''}'")
        self.click("the file name edit", window=d["title"], name="fileNameEdit")
        self.key("ctrl+a")
        self.type_text(path)
        self.wait(lambda s: s.text("fileNameEdit", window=d["title"]) == path,
                  "the file name typed")
        self.key("Return")
        self.wait(lambda s: not dialog(s), "the file dialog to close")

    def cancel_file_dialog(self, title=None):
        def dialog(s):
            for w in s.windows:
                if w["class"] == "QFileDialog" and (title is None or w["title"] == title):
                    return w
            return None
        d = self.wait(dialog, f"the file dialog '{title or ''}'")
        self.click("Cancel", window=d["title"], text="Cancel", cls="QPushButton")
        self.wait(lambda s: not dialog(s), "the file dialog to close")

    def copy_program(self, build_app_dir):
        os.makedirs(self.program_dir, exist_ok=True)
        for name in ("vorlane", "FRACTAL.HLP", "DONE.WAV"):
            shutil.copy2(os.path.join(build_app_dir, name), self.program_dir)
