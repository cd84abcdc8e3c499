"""The whole program in a real window: menus, windows, pages, runs, exploration, drawing and
editing, stop and completion, save and reopen, preferences across a restart.

Usage: suite.py BUILD_DIR   (screenshots and logs go to BUILD_DIR/e2e-artifacts)
"""

import os
import shutil
import sys
import tempfile
import time
import traceback

import drawing
import runs
from steps import (bmp_pixels, bmp_size, check, choose_radio, idle, open_tab, picture_appeared,
                   picture_rect, press_run, set_edit, show_window, work_file)
from tables import (FRACTAL_PAGES, FRACTAL_RUNS, FRACTALS, MAIN, MATH, MATH_PAGES, MATH_RUNS,
                    MENUS, PLACES, WINDOW_ITEMS, XYZ_PAGES)
from xsession import Display, Session, centre, plain

SCREEN = (1920, 1200)


# -- scenarios ---------------------------------------------------------------------------------

def start_up(s):
    snap = s.snapshot()
    check(snap.window(MAIN) is not None, "no main window")
    rect = picture_rect(s)
    check(len(s.screen().colours(rect)) == 1, "the picture at start is not one colour")
    s.screenshot("start")


def main_menus(s):
    for path in MENUS:
        s.open_menu(path)
        items = s.popup_items()
        check(items, f"the menu {path} has no items")
        s.screenshot("menu-" + "-".join(p.replace(" ", "") for p in path))
        s.close_menus()


def windows_from_menus(s):
    for path, title, closing in WINDOW_ITEMS:
        s.choose(path)
        if closing == "file":
            s.cancel_file_dialog(title)
            continue
        s.wait(lambda x: x.window(title), f"'{title}' after {path}")
        if title in PLACES:
            s.move_window(title, *PLACES[title])
        s.screenshot("window-" + title.replace(" ", "").replace(":", ""))
        if closing != "stays":
            buttons = [w for w in s.snapshot().find(window=title)
                       if w["class"] in ("QPushButton",) and plain(w.get("text", "")) == closing]
            check(buttons, f"no '{closing}' button in '{title}'")
            s.click_at(*centre(buttons[0]["visible"]))
            s.wait(lambda x: not x.window(title), f"'{title}' to close")


def picture_popup_menu(s):
    rect = picture_rect(s)
    s.click_at(rect[0] + 40, rect[1] + 40, button=3)
    s.wait(lambda x: x.popup_menus(), "the picture's pop-up menu")
    s.screenshot("menu-picture")
    item = s.wait(lambda x: s._popup_item(x, "Pan"), "the item 'Pan'")
    s.click_at(*centre(item["rect"]))
    s.expect_message("Pan not done, too Windy", caption="State of Confusion")


def pages(table):
    def run(s):
        for window, caption, page in table:
            show_window(s, window)
            open_tab(s, window, caption, page)
            s.screenshot(f"page-{window.split()[0].strip(':')}-{page}")
    return run


def fractal_runs(s):
    show_window(s, FRACTALS)
    for tab, button, picture, message, changes in FRACTAL_RUNS:
        open_tab(s, FRACTALS, tab, dict((c, p) for _, c, p in FRACTAL_PAGES)[tab])
        group = next(w for w in s.snapshot().find(window=FRACTALS, cls="vorlane::ui::RadioGroup")
                     if w["name"].endswith("SetRG"))
        choose_radio(s, FRACTALS, group["name"], "Generate Base")
        before = s.screen()
        started = time.time() - 1
        s.click(button, window=FRACTALS, name=button)
        if message:
            s.expect_message(message)
        s.wait_file(picture, newer_than=started, timeout=120)
        idle(s)
        picture_appeared(s, before, f"run-{button}", min_changed=0.02 if changes else 0)
        check(bmp_size(work_file(s, picture)) == (640, 480, 24), f"{picture}: wrong size")


def math_runs(s):
    show_window(s, MATH)
    for tab, button in MATH_RUNS:
        open_tab(s, MATH, tab, dict((c, p) for _, c, p in MATH_PAGES)[tab])
        # A series of views (the Curves page's "Auto") waits for a click before each next one.
        before, _ = press_run(s, MATH, button)
        picture_appeared(s, before, f"run-{button}", min_colours=2, min_changed=0.0005)


def exploration(s):
    show_window(s, FRACTALS)
    open_tab(s, FRACTALS, "Mandelbrot", "Mandelbrot")
    choose_radio(s, FRACTALS, "FMSetRG", "Generate Base")
    started = time.time() - 1
    s.click("Mandelbrot Sets", window=FRACTALS, name="MandelbrotSets")
    s.wait_file("F_MANSET000.BMP", newer_than=started)
    idle(s)
    # Box zoom: arm it, drag a box on the picture, expand the box.
    s.click("Boxer", window=FRACTALS, name="FMBoxer")
    x, y, _, _ = picture_rect(s)
    s.drag((x + 120, y + 100), (x + 220, y + 180))
    s.wait(lambda v: (v.text("HiddenFX") or "").startswith("FX:"), "the FX readout")
    s.wait_file("TempFile.BMP")
    s.screenshot("box-picked")
    choose_radio(s, FRACTALS, "FMSetRG", "Expand File Section")
    before = s.screen()
    fxmax = s.snapshot().text("FMFXMaxEdit")
    s.click("Mandelbrot Sets", window=FRACTALS, name="MandelbrotSets")
    idle(s)
    s.wait(lambda v: v.text("FMFXMaxEdit") != fxmax, "the new window in the page's edits")
    picture_appeared(s, before, "box-expanded")
    # Point pick: a Julia base picture is a point picture; pick a point, draw its Julia set.
    choose_radio(s, FRACTALS, "FMSetRG", "Generate Base")
    started = time.time() - 1
    s.click("Julia Points", window=FRACTALS, name="JuliaPoints")
    s.wait_file("F_JULP__000.BMP", newer_than=started)
    idle(s)
    s.click("Pointer", window=FRACTALS, name="FMPointer")
    x, y, _, _ = picture_rect(s)
    # (295, 91) of the base window is near -0.12 + 0.75i, inside the set: a connected Julia set.
    s.move_mouse(x + 290, y + 90)
    s.wait(lambda v: (v.text("HiddenFX") or "").startswith("P:"), "the P readout")
    fvp = s.snapshot().text("FMFVPEdit")
    s.click_at(x + 295, y + 91)
    choose_radio(s, FRACTALS, "FMSetRG", "Generate a Julia Point")
    before = s.screen()
    s.click("Julia Points", window=FRACTALS, name="JuliaPoints")
    idle(s)
    s.wait(lambda v: v.text("FMFVPEdit") != fvp, "the picked point in the page's edits")
    picture_appeared(s, before, "julia-of-picked-point")
    open_tab(s, FRACTALS, "Recorder", "RecordReader")
    memo = s.snapshot().text("Memo1") or ""
    check("Mouse Caller" in memo, "the Recorder does not show the mouse picks")
    s.screenshot("recorder")


def save_and_reopen(s):
    show_window(s, MATH)
    open_tab(s, MATH, "Tree D Fern", "TreeDFern")
    s.click("Tree", window=MATH, name="MGTreeOK")
    idle(s)
    rect = picture_rect(s)
    saved_view = s.screen()
    saved = work_file(s, "F_SAVED_000.BMP")
    s.choose(["File", "Save As..."])
    s.file_dialog(saved)
    s.wait(lambda _: os.path.exists(saved), "the saved picture")
    check(bmp_size(saved) == (640, 480, 24), "the saved picture has the wrong size or depth")
    jpeg = work_file(s, "F_SAVED_000.JPG")
    s.choose(["File", "Save As..."])
    s.file_dialog(jpeg)
    s.wait(lambda x: x.window("JPEG file parameters"), "the JPEG options")
    s.click("OK", window="JPEG file parameters", text="OK", cls="QPushButton")
    s.wait(lambda _: os.path.exists(jpeg) and os.path.getsize(jpeg) > 100, "the JPEG file")
    with open(jpeg, "rb") as f:
        check(f.read(2) == b"\xff\xd8", "the JPEG file does not start as a JPEG")
    # Something else on the picture, then the saved one again.
    open_tab(s, MATH, "Iterated Fun", "IteratedFun")
    s.click("Display", window=MATH, name="MGIFOK")
    idle(s)
    check(s.screen().changed_fraction(saved_view, rect) > 0.01, "the fern did not replace the tree")
    s.choose(["File", "Open..."])
    s.file_dialog(saved, "Fractal File Selection")
    # A picture saved with Save As has no record beside it.
    s.expect_message("Unable to find Image Record files")
    s.wait(lambda _: s.screen().changed_fraction(saved_view, rect) < 0.001,
           "the reopened picture to show the tree")
    s.screenshot("reopened")


STOP_WINDOW = [("FMFXMinEdit", "-0.765"), ("FMFXMaxEdit", "-0.735"), ("FMFYMinEdit", "0.08"),
               ("FMFYMaxEdit", "0.11")]


def stop_and_complete(s):
    show_window(s, FRACTALS)
    open_tab(s, FRACTALS, "Mandelbrot", "Mandelbrot")
    choose_radio(s, FRACTALS, "FMSetRG", "Input Coordinates")
    for name, value in STOP_WINDOW:
        set_edit(s, FRACTALS, name, value)
    stopped = None
    for iterations in ("16000", "64000", "256000"):
        set_edit(s, FRACTALS, "FMEdit", iterations)
        before = set(os.listdir(s.work_dir))
        s.click("Mandelbrot Sets", window=FRACTALS, name="MandelbrotSets")
        s.wait(lambda x: int(x.text("ProgressBar1") or 0) >= 1, "the run's progress")
        # Focus back on the Fractals window (the run brings the main window forward), then a key.
        s.click("Iterations label", window=FRACTALS, text="Iterations", cls="QLabel")
        s.key("Escape")
        s.wait(lambda x: x.widget(name="ProgressBar1") is None, "the run to stop", 180)
        new = sorted(set(os.listdir(s.work_dir)) - before)
        stopped = next((n for n in new if n.endswith(".TMP")), None)
        if stopped:
            break
    check(stopped, "no stop record (.TMP) was written")
    picture = stopped[:-4] + ".BMP"
    check(os.path.exists(work_file(s, picture)), f"{picture} missing beside its stop record")
    s.screenshot("stopped")
    s.choose(["File", "Open..."])
    s.file_dialog(work_file(s, picture), "Fractal File Selection")
    choose_radio(s, FRACTALS, "FMSetRG", "Complete a Stop File")
    before_files = set(os.listdir(s.work_dir))
    s.click("Mandelbrot Sets", window=FRACTALS, name="MandelbrotSets")
    s.wait(lambda _: any(n.endswith(".RCD") for n in set(os.listdir(s.work_dir)) - before_files),
           "the completed picture's record", 300)
    s.wait(lambda x: x.widget(name="ProgressBar1") is None, "the completion to end", 300)
    check(not os.path.exists(work_file(s, stopped)), "the stop record was not consumed")
    s.screenshot("completed")
    completed = next(n[:-4] + ".BMP" for n in set(os.listdir(s.work_dir)) - before_files
                     if n.endswith(".RCD"))
    stopped_pixels = bmp_pixels(work_file(s, picture))
    completed_pixels = bmp_pixels(work_file(s, completed))
    # The columns computed before the stop are kept; the last column is still the background.
    width, height, _ = bmp_size(work_file(s, picture))
    stride = (width * 3 + 3) // 4 * 4
    last_column = {stopped_pixels[r * stride + (width - 1) * 3:r * stride + width * 3]
                   for r in range(height)}
    check(len(last_column) == 1, "the stopped picture's last column is not one colour")
    check(completed_pixels != stopped_pixels, f"{completed}: the completion drew nothing")


def preferences_restart(s):
    # A second size, the alarm, and "AutoSave (use) Preferences", saved from the dialog.
    s.choose(["Options", "Image Size", "800 x 600"])
    s.wait(lambda x: (x.widget(name="Image2") or {}).get("rect", [0, 0, 0, 0])[2:] == [800, 600],
           "an 800 x 600 picture")
    s.choose(["Options", "Processing Done Alarm"])
    s.choose(["Options", "Preferences..."])
    s.wait(lambda x: x.window("Preferences"), "the Preferences dialog")
    box = s.snapshot().widget(window="Preferences", text="AutoSave (use) Preferences")
    if not box.get("checked"):
        s.click_at(*centre(box["visible"]))
        s.wait(lambda x: x.widget(window="Preferences",
                                  text="AutoSave (use) Preferences").get("checked"), "AutoSave")
    s.screenshot("preferences")
    s.click("Save", window="Preferences", name="PrefSave")
    s.expect_message("Will Make it")
    settings = os.path.join(s.program_dir, "FRACTALS.KVZ")
    s.wait(lambda _: os.path.exists(settings), "the settings file")
    check(os.path.getsize(settings) == 1608, "the settings file is not 1608 bytes")
    # Exit from the menu, start again: the preferences are back.
    s.choose(["File", "Exit"], ends_program=True)
    check(s.wait_exit() == 0, "the program did not end cleanly on File > Exit")
    s.start()
    s.wait(lambda x: x.widget(name="Image2")["rect"][2:] == [800, 600],
           "the 800 x 600 picture after the restart")
    s.open_menu(["Options", "Image Size"])
    size = s.wait(lambda x: s._popup_item(x, "800 x 600"), "the size item")
    check(size.get("checked"), "800 x 600 is not checked after the restart")
    s.screenshot("restart-image-size")
    s.close_menus()
    s.open_menu(["Options"])
    alarm = s.wait(lambda x: s._popup_item(x, "Processing Done Alarm"), "the alarm item")
    check(alarm.get("checked"), "the alarm is not checked after the restart")
    s.close_menus()


def exit_by_menu(s):
    s.choose(["File", "Exit"], ends_program=True)
    check(s.wait_exit() == 0, "the program did not end cleanly")


SCENARIOS = [
    start_up,
    main_menus,
    windows_from_menus,
    picture_popup_menu,
    pages(FRACTAL_PAGES),
    pages(MATH_PAGES),
    pages(XYZ_PAGES),
    fractal_runs,
    math_runs,
    runs.chosen_math_runs,
    runs.vista_composer,
    runs.elevation_model,
    runs.idle_run_buttons,
    exploration,
    save_and_reopen,
    drawing.drawing_and_editing,
    # Last before the restart: a stopped run leaves its own marks on the program.
    stop_and_complete,
    preferences_restart,
    exit_by_menu,
]
NAMES = ["start_up", "main_menus", "windows_from_menus", "picture_popup_menu", "fractal_pages",
         "math_pages", "xyz_pages", "fractal_runs", "math_runs", "chosen_math_runs",
         "vista_composer", "elevation_model", "idle_run_buttons", "exploration",
         "save_and_reopen", "drawing_and_editing", "stop_and_complete", "preferences_restart",
         "exit_by_menu"]


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    artifacts = os.path.join(build, "e2e-artifacts")
    shutil.rmtree(artifacts, ignore_errors=True)
    os.makedirs(artifacts)
    temp = tempfile.mkdtemp(prefix="vorlane-e2e-")
    program_dir, work_dir = os.path.join(temp, "program"), os.path.join(temp, "work")
    os.makedirs(work_dir)
    display = Display(*SCREEN)
    s = Session(display, program_dir, work_dir, artifacts, None)
    failures = []
    began = time.monotonic()
    try:
        s.copy_program(os.path.join(build, "src", "app"))
        s.start()
        for name, scenario in zip(NAMES, SCENARIOS):
            t = time.monotonic()
            try:
                if not s.running():
                    s.start()
                scenario(s)
                if s.running():
                    s.unanswered(name)
                status = "ok"
            except Exception as e:  # one failed scenario does not stop the others
                status = f"FAILED: {e}"
                failures.append(name)
                with open(os.path.join(artifacts, "failures.txt"), "a") as f:
                    f.write(f"== {name}\n{traceback.format_exc()}\n")
                s.screenshot(f"failed-{name}")
                s.stop()
            print(f"{name:22s} {time.monotonic() - t:6.1f} s  {status}", flush=True)
    finally:
        s.stop()
        display.close()
        with open(os.path.join(artifacts, "work-folder.txt"), "w") as f:
            f.write("\n".join(sorted(os.listdir(work_dir))) + "\n")
        shutil.rmtree(temp, ignore_errors=True)
    for problem in s.problems:
        print("unanswered:", problem)
    print(f"whole program: {len(SCENARIOS) - len(failures)}/{len(SCENARIOS)} scenarios passed "
          f"in {time.monotonic() - began:.0f} s; screenshots in {artifacts}")
    return 1 if failures or s.problems else 0


if __name__ == "__main__":
    sys.exit(main())
