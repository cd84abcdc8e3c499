"""Runs beyond a page's defaults: a chosen curve and level, a walker stopped by a click, the
vista composer's list, an elevation model saved, loaded and drawn, and the run buttons that do
nothing yet."""

import os
import time

from steps import (check, choose_radio, idle, open_tab, picture_appeared, picture_origin,
                   picture_rect, press_run, screen_area, show_window, work_file)
from tables import FRACTAL_PAGES, IDLE_RUNS, MATH, MATH_PAGES, XYZ, XYZ_PAGES

PAGES = {(w, c): p for w, c, p in FRACTAL_PAGES + MATH_PAGES + XYZ_PAGES}


def tab(s, window, caption):
    open_tab(s, window, caption, PAGES[(window, caption)])


def run_math(s, button, label):
    before, _ = press_run(s, MATH, button)
    return picture_appeared(s, before, label, min_changed=0.0005)


def chosen_math_runs(s):
    show_window(s, MATH)
    # A curve at a chosen level draws once, without waiting for clicks.
    tab(s, MATH, "Curves")
    choose_radio(s, MATH, "MGCVKRG", "Koch 3")
    choose_radio(s, MATH, "MGCurvesRG", "3")
    peano = s.snapshot().widget(window=MATH, parent="MGCPRG", text="Peano")
    check(not peano.get("checked"), "choosing Koch 3 left Peano chosen")
    before, clicks = press_run(s, MATH, "MGCOK")
    check(clicks == 0, "a curve at a fixed level waited for a click")
    picture_appeared(s, before, "run-curve-koch3-level3", min_changed=0.0005)
    # A walker runs until a click on the picture.
    tab(s, MATH, "Random")
    choose_radio(s, MATH, "MGBMRG", "Cellar Walk (Click it to Stop)")
    before = s.screen()
    s.click("MGBMOKBtn", window=MATH, name="MGBMOKBtn")
    s.wait(lambda x: x.busy and (x.text("HiddenFX") or "").startswith("FX:"), "the walker")
    time.sleep(1)
    rect = picture_rect(s)
    s.click_at(rect[0] + 30, rect[1] + 30)
    idle(s, 30)
    position = s.snapshot().text("HiddenFX")
    time.sleep(0.5)
    check(s.snapshot().text("HiddenFX") == position, "the walker goes on after the click")
    picture_appeared(s, before, "run-cellar-walk", min_changed=0.0001)


VISTA_RECTANGLE = (60, 60, 200, 160)  # picture coordinates of the landed rectangle


def rectangle_inside(s, origin):
    """The colours inside the landed rectangle, on screen."""
    left, top, right, bottom = VISTA_RECTANGLE
    return s.screen().colours(screen_area(origin, left + 5, top + 5, right - 5, bottom - 5), 1)


def vista_composer(s):
    show_window(s, MATH)
    tab(s, MATH, "DIY")
    # Run and Gear with the page as it starts: each says what it needs first.
    s.click("DIYRun", window=MATH, name="DIYRun")
    s.expect_message("Vista must be set up")
    s.click("DIYGear", window=MATH, name="DIYGear")
    s.expect_message("A VL file must be loaded")
    # Set up, land a rectangle by a drag on the picture, add it to the list.
    s.click("DIYSetup", window=MATH, name="DIYSetup")
    idle(s)
    s.wait(lambda x: (x.text("DIYMemo") or "").startswith("Vista List"), "the list's first line")
    choose_radio(s, MATH, "DIYPallette", "Rectangle")
    s.click("DIYLand", window=MATH, name="DIYLand")
    origin = picture_origin(s)
    left, top, right, bottom = VISTA_RECTANGLE
    s.drag((origin[0] + left, origin[1] + top), (origin[0] + right, origin[1] + bottom))
    edits = [str(v) for v in VISTA_RECTANGLE]
    names = ("DIYXEdit", "DIYYEdit", "DIYWxEdit", "DIYHyEdit")
    s.wait(lambda x: [x.text(n, window=MATH) for n in names] == edits, "the landed area's edits")
    landed = rectangle_inside(s, origin)
    check(len(landed) == 1, "the landed rectangle is not filled with one colour")
    s.click("DIYAdd", window=MATH, name="DIYAdd")
    s.wait(lambda x: "dtRectangle" in (x.text("DIYMemo") or ""), "the rectangle in the list")
    # Saved and loaded again: the Gear symbolizer needs a loaded file.
    vista = work_file(s, "E2E_VISTA.vlz")
    s.click("DIYSave", window=MATH, name="DIYSave")
    s.file_dialog(vista)
    s.wait(lambda _: os.path.exists(vista), "the vista file")
    with open(vista, "rb") as f:
        check(f.read().startswith(b"Vista List\r\ndtRectangle\r\nX : 60\r\n"),
              "the vista file does not hold the list")
    s.click("DIYLoad", window=MATH, name="DIYLoad")
    s.file_dialog(vista)
    # Run and Gear each draw the rectangle again over another picture.
    for button in ("DIYRun", "DIYGear"):
        tab(s, MATH, "Population")
        run_math(s, "MGPOK", f"before-{button}")
        check(rectangle_inside(s, origin) != landed, "the rectangle outlived another picture")
        tab(s, MATH, "DIY")
        press_run(s, MATH, button)
        s.screenshot(f"run-{button}")
        check(rectangle_inside(s, origin) == landed, f"{button} did not draw the rectangle")


def elevation_model(s):
    # The 3D page's Run with its start-up edits reports the two that are no numbers.
    show_window(s, XYZ)
    tab(s, XYZ, "D Elevation M")
    s.click("EleRun", window=XYZ, name="EleRun")
    s.expect_message("Edit4")
    s.expect_message("Edit5")
    idle(s)
    # A mountain saved from the Mtns page, loaded into the 3D window and drawn as tints.
    show_window(s, MATH)
    tab(s, MATH, "Mtns")
    run_math(s, "MtnsDisplay", "run-mountain-to-save")
    model = work_file(s, "E2E_MTN.vlm")
    grid = model[:-4] + ".BIN"
    s.click("MtnsSave", window=MATH, name="MtnsSave")
    s.file_dialog(model)
    s.wait(lambda _: os.path.exists(model) and os.path.exists(grid), "the model and its grid")
    s.wait(lambda x: not x.busy, "the mountain to be drawn", 120)
    show_window(s, XYZ)
    s.click("ELoad", window=XYZ, name="ELoad")
    s.file_dialog(grid)
    s.wait(lambda x: x.text("EMaxEdit", window=XYZ) != "Edit4", "the model's heights in the page")
    idle(s)
    check(s.snapshot().text("EFileNameEdit", window=XYZ) == model, "the page names another model")
    before, _ = press_run(s, XYZ, "EleRun")
    picture_appeared(s, before, "run-EleRun", min_colours=16)


def idle_run_buttons(s):
    shown = None
    rect = picture_rect(s)
    before = s.screen()
    for window, caption, button in IDLE_RUNS:
        if (window, caption) != shown:
            show_window(s, window)
            tab(s, window, caption)
            shown = (window, caption)
        s.click(button, window=window, name=button)
    # Two fresh maps after the last click: every click has been handled.
    s.snapshot()
    idle(s)
    check(s.screen().changed_fraction(before, rect) == 0, "an idle run button changed the picture")
    s.screenshot("idle-run-buttons")
