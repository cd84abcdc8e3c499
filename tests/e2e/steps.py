"""Steps the scenarios share: windows and pages, edits and choices, waiting for runs, looking
at the picture on screen and in saved BMP files."""

import os
import struct
import time

from tables import FRACTALS, MAIN_CLASS, MATH, PLACES, XYZ
from xsession import SuiteFailure, centre, plain

# The hint shown while a run waits for a click on the picture before its next view.
CLICK_FOR_NEXT_VIEW = "Click the picture for the next view"


def check(condition, message):
    if not condition:
        raise SuiteFailure(message)


def show_window(s, title):
    """Shows a generator window from the main menu bar and puts it in its place."""
    if s.snapshot().window(title) is None:
        s.choose([{FRACTALS: "Fractals...", MATH: "Math...", XYZ: "3D..."}[title]])
    s.wait(lambda x: x.window(title), f"the window '{title}'")
    s.move_window(title, *PLACES[title])
    s.raise_window(title)


def raise_main_window(s):
    """Raises the main window, whose title changes when a picture is opened."""
    w = s.wait(lambda x: next((w for w in x.windows if w["class"] == MAIN_CLASS), None),
               "the main window")
    s.xdotool("windowraise", w["xid"])


def open_tab(s, window, caption, page):
    tabs = [w for w in s.snapshot().find(window=window, cls="QToolButton")
            if plain(w.get("text", "")) == caption and w["name"].endswith("Tab")]
    check(tabs, f"no tab '{caption}' in '{window}'")
    s.click_at(*centre(tabs[0]["visible"]))
    s.wait(lambda x: x.widget(name=page, window=window), f"the page '{caption}'")


def picture_rect(s):
    return s.snapshot().widget(name="Image2")["visible"]


def picture_origin(s):
    """Where the picture's pixel (0, 0) is on the screen."""
    return tuple(s.snapshot().widget(name="Image2")["rect"][:2])


def set_edit(s, window, name, value):
    s.click(name, window=window, name=name)
    s.key("ctrl+a")
    s.type_text(value)
    s.wait(lambda x: x.text(name, window=window) == value, f"{name} to read {value}")


def choose_radio(s, window, group, caption):
    # On the round mark: a wide item takes clicks on its mark and caption only.
    item = s.wait(lambda x: x.widget(window=window, parent=group, text=caption),
                  f"the item '{caption}'")
    x, y, _, h = item["visible"]
    s.click_at(x + 8, y + h // 2)
    s.wait(lambda x: (x.widget(window=window, parent=group, text=caption) or {}).get("checked"),
           f"'{caption}' chosen")


def idle(s, timeout=120):
    """Waits until no run is in progress: no busy cursor, no progress bar."""
    s.wait(lambda x: not x.busy and x.widget(name="ProgressBar1") is None, "the run to end",
           timeout)


def press_run(s, window, button, timeout=120):
    """Presses a run button and waits for its run to end, clicking through a series of views;
    returns the screen as it was before and the number of clicks."""
    rect = picture_rect(s)
    before = s.screen()
    s.click(button, window=window, name=button)
    # Started: busy, or already drawn (a short run may begin and end between two maps).
    s.wait(lambda x: x.busy or s.screen().changed_fraction(before, rect) > 0,
           f"the run of {button} to start", timeout)
    return before, click_through(s, timeout)


def click_through(s, timeout=120, most=12):
    """Waits for a run to end, clicking the picture whenever it waits for the next view;
    returns the number of clicks."""
    def state(x):
        if not x.busy and x.widget(name="ProgressBar1") is None:
            return "ended"
        return "waiting" if x.text("HintPanel") == CLICK_FOR_NEXT_VIEW else None

    for clicks in range(most + 1):
        if s.wait(state, "the run to end or wait for a click", timeout) == "ended":
            return clicks
        rect = picture_rect(s)
        shown = s.screen()
        s.click_at(rect[0] + 20, rect[1] + 20)
        s.wait(lambda x: not x.busy or s.screen().changed_fraction(shown, rect) > 0.0005,
               "the next view", timeout)
    raise SuiteFailure(f"the run still waits after {most} clicks")


def picture_appeared(s, before, label, min_colours=2, min_changed=0.02):
    """The picture area changed and shows more than one colour; keeps a screenshot."""
    rect = picture_rect(s)
    after = s.screen()
    changed = after.changed_fraction(before, rect)
    colours = len(after.colours(rect))
    s.screenshot(label)
    check(changed >= min_changed, f"{label}: the picture did not change ({changed:.3f})")
    check(colours >= min_colours, f"{label}: the picture shows {colours} colour(s)")
    return after


def screen_area(origin, left, top, right, bottom):
    """A rectangle of picture pixels as a screen rectangle (x, y, w, h)."""
    return origin[0] + left, origin[1] + top, right - left, bottom - top


def bmp_size(path):
    with open(path, "rb") as f:
        header = f.read(54)
    check(header[:2] == b"BM", f"{path} is not a BMP file")
    width, height = struct.unpack("<ii", header[18:26])
    bits = struct.unpack("<H", header[28:30])[0]
    return width, abs(height), bits


def bmp_pixels(path):
    with open(path, "rb") as f:
        data = f.read()
    offset = struct.unpack("<I", data[10:14])[0]
    return data[offset:]


class Bmp:
    """A 24-bit BMP file's pixels as (red, green, blue) by picture coordinates."""

    def __init__(self, path):
        self.width, self.height, bits = bmp_size(path)
        check(bits == 24, f"{path} is not a 24-bit BMP file")
        with open(path, "rb") as f:
            data = f.read()
        self.bottom_up = struct.unpack("<i", data[22:26])[0] > 0
        self.pixels = bmp_pixels(path)
        self.stride = (self.width * 3 + 3) // 4 * 4

    def pixel(self, x, y):
        row = self.height - 1 - y if self.bottom_up else y
        b, g, r = self.pixels[row * self.stride + x * 3:row * self.stride + x * 3 + 3]
        return r, g, b

    def colours(self, left, top, right, bottom):
        """The distinct colours of the pixels left <= x < right, top <= y < bottom."""
        return {self.pixel(x, y) for y in range(top, bottom) for x in range(left, right)}


def work_file(s, name):
    return os.path.join(s.work_dir, name)


def save_picture_as(s, path):
    """File > Save As with a BMP name; waits for the file."""
    started = time.time() - 1
    s.choose(["File", "Save As..."])
    s.file_dialog(path)
    s.wait(lambda _: os.path.exists(path) and os.path.getmtime(path) > started,
           f"the saved picture {os.path.basename(path)}")
