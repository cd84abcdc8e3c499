"""Drawing on the picture with the style palette's tools, an annotation, area edits, resize and
print, checked in the pictures saved before and after the resize and in the printed file."""

import os
import re

from steps import (Bmp, check, idle, picture_origin, picture_rect, raise_main_window,
                   save_picture_as, screen_area, set_edit, work_file)
from xsession import SuiteFailure

STYLER = "Pen and Brush Styler"
ANNOTATION = "Annotation Text"
RESIZE = "Bitmap Dimensions"
PRINT = "Print"
WHITE = (255, 255, 255)

# Picture coordinates of what is drawn: (left, top, right, bottom).
CUT = (10, 10, 300, 250)
LINE = (20, 30, 200, 30)
BOX = (30, 50, 100, 110)
ELLIPSE = (120, 50, 200, 110)
HATCHED = (220, 50, 290, 110)
BRUSH_AT = (40, 150)
TEXT_AT = (120, 180)
TEXT = "Vorlane E2E"
COPIED = (20, 40, 300, 120)
PASTED = (310, 140, 450, 250)
# Parts of the cut area that nothing is drawn on.
LEFT_BLANK = [(210, 130, 300, 175), (15, 215, 110, 245)]


def on_screen(origin, x, y):
    return origin[0] + x, origin[1] + y


def drag_on_picture(s, area, changes=None):
    """Drags across the picture from (left, top) to (right, bottom) and waits until the area
    `changes` (the dragged one if not given) changed on screen."""
    origin = picture_origin(s)
    left, top, right, bottom = area
    left, top, right, bottom = changes or (left, top, right + 1, bottom + 1)
    where = screen_area(origin, left, top, right, bottom)
    before = s.screen()
    s.drag(on_screen(origin, *area[:2]), on_screen(origin, *area[2:]))
    s.wait(lambda _: s.screen().changed_fraction(before, where) > 0, f"a change at {area}")


def menu_checked(s, path):
    s.open_menu(path[:-1])
    item = s.wait(lambda x: s._popup_item(x, path[-1]), f"the item {path}")
    s.close_menus()
    return bool(item.get("checked"))


def tool(s, name):
    s.click(name, window=STYLER, name=name)
    s.wait(lambda x: (x.widget(window=STYLER, name=name) or {}).get("checked"), f"{name} on")


def draw_shapes(s):
    s.choose(["Options", "Draw"])
    s.wait(lambda x: x.window(STYLER), "the style palette")
    check(menu_checked(s, ["Options", "Draw"]), "Draw is not checked")
    raise_main_window(s)
    drag_on_picture(s, LINE)  # the line tool is on at start
    tool(s, "StyleRectangle")
    drag_on_picture(s, BOX)
    tool(s, "StyleEllipse")
    drag_on_picture(s, ELLIPSE)
    s.click("the brush bar", window=STYLER, name="StyleBrushBar")
    tool(s, "BrushCross")
    tool(s, "StyleRectangle")
    drag_on_picture(s, HATCHED)
    tool(s, "StylePaintBrush")
    x, y = BRUSH_AT
    drag_on_picture(s, (x, y, x, y), (x, y, x + 11, y + 11))
    s.screenshot("drawn")
    s.click("Exit", window=STYLER, name="StyleExit")
    s.wait(lambda x: not x.window(STYLER), "the style palette to close")
    check(menu_checked(s, ["Options", "Draw"]), "the palette's Exit unchecked Draw")
    s.choose(["Options", "Draw"])
    check(not menu_checked(s, ["Options", "Draw"]), "Draw is still checked")


def annotate(s):
    s.choose(["Options", "Annotate..."])
    s.wait(lambda x: x.window(ANNOTATION), "the annotation dialog")
    set_edit(s, ANNOTATION, "AnnotationEdit", TEXT)
    s.click_at(*on_screen(picture_origin(s), *TEXT_AT))
    s.wait(lambda x: not x.window(ANNOTATION), "the annotation dialog to close")
    # The annotation's font is offered to the vista composer as a file.
    font = work_file(s, "E2E_FONT.vft")
    s.file_dialog(font)
    s.wait(lambda _: os.path.exists(font), "the font file")
    with open(font, "rb") as f:
        check(f.read().startswith(b"Vista Font\r\nName: "), "the font file is not a vista font")
    check(not menu_checked(s, ["Options", "Annotate..."]), "Annotate is still checked")


def area_edit(s, item, area):
    s.choose(["Edit", item])
    drag_on_picture(s, area)


def copy_area(s, area):
    # Nothing to see: the paste that follows shows what was copied.
    s.choose(["Edit", "Copy Area"])
    origin = picture_origin(s)
    s.drag(on_screen(origin, *area[:2]), on_screen(origin, *area[2:]))


def resize(s, width, message=None):
    s.choose(["File", "Resize..."])
    s.wait(lambda x: x.window(RESIZE), "the resize dialog")
    set_edit(s, RESIZE, "ResizeWidthEdit", str(width))
    s.click("OK", window=RESIZE, name="ResizeOK")
    if message:
        s.expect_message(message)
    s.wait(lambda x: not x.window(RESIZE), "the resize dialog to close")
    height = width * 3 // 4
    s.wait(lambda x: x.widget(name="Image2")["rect"][2:] == [width, height],
           f"a {width} x {height} picture")


def print_to_file(s, path):
    s.choose(["File", "Print"])
    s.wait(lambda x: x.window(PRINT), "the print dialog")
    printers = s.snapshot().widget(window=PRINT, name="printers")
    if printers is None or "PDF" not in printers.get("text", ""):
        s.click("Cancel", window=PRINT, text="Cancel", cls="QPushButton")
        raise SuiteFailure("the print dialog does not offer a PDF file")
    set_edit(s, PRINT, "filename", path)
    s.click("Print", window=PRINT, text="Print", cls="QPushButton")
    s.wait(lambda x: not x.window(PRINT), "the print dialog to close")
    s.wait(lambda _: os.path.exists(path) and os.path.getsize(path) > 1000, "the printed file")
    idle(s)
    with open(path, "rb") as f:
        return f.read()


def check_drawn(picture):
    """The shapes, text and edits at their places in the saved picture."""
    for left, top, right, bottom in LEFT_BLANK:
        check(picture.colours(left, top, right, bottom) == {WHITE}, "the cut area is not white")
    pen = picture.pixel(LINE[0] + 10, LINE[1])
    check(pen != WHITE and picture.colours(LINE[0] + 1, LINE[1], LINE[2] - 1, LINE[1] + 1) ==
          {pen}, "no line in the pen's colour")
    left, top, right, bottom = BOX
    brush = picture.pixel(left + 5, top + 5)
    check(picture.colours(left + 1, top + 1, right - 2, bottom - 2) == {brush} and brush != WHITE,
          "the rectangle is not filled with the brush")
    check(picture.pixel(left, top + 20) == pen, "the rectangle has no outline in the pen's colour")
    left, top, right, bottom = ELLIPSE
    check(picture.pixel((left + right) // 2, (top + bottom) // 2) == brush, "no filled ellipse")
    check(picture.pixel(left + 2, top + 2) == WHITE, "the ellipse fills its corners")
    left, top, right, bottom = HATCHED
    check(picture.colours(left + 2, top + 2, right - 2, bottom - 2) == {brush, WHITE},
          "the hatched rectangle is not hatched")
    x, y = BRUSH_AT
    check(len(picture.colours(x, y, x + 10, y + 10)) >= 2, "no paint brush circle")
    x, y = TEXT_AT
    check(len(picture.colours(x, y, x + 60, y + 12)) >= 2, "no annotation text")
    left, top, right, bottom = PASTED
    check({WHITE, pen, brush} <= picture.colours(left + 2, top + 2, right - 2, bottom - 2),
          "the pasted area does not show the copied shapes")
    return brush


def drawing_and_editing(s):
    raise_main_window(s)
    idle(s)
    visible = picture_rect(s)
    origin = picture_origin(s)
    check(visible[0] <= origin[0] and visible[1] <= origin[1] and
          visible[0] + visible[2] > origin[0] + PASTED[2] and
          visible[1] + visible[3] > origin[1] + CUT[3], "the picture is scrolled or too small")
    area_edit(s, "Cut Out inner", CUT)
    draw_shapes(s)
    annotate(s)
    copy_area(s, COPIED)
    area_edit(s, "Paste into area", PASTED)
    s.screenshot("edited")
    drawn = work_file(s, "E2E_DRAWN.BMP")
    save_picture_as(s, drawn)
    picture = Bmp(drawn)
    check((picture.width, picture.height) == (640, 480), "the drawn picture has the wrong size")
    brush = check_drawn(picture)
    # Resized to a width of no menu item, printed, saved; then back to 640 x 480.
    resize(s, 1000, "Image Size not Standard")
    s.screenshot("resized")
    printed = print_to_file(s, work_file(s, "E2E_PRINT.pdf"))
    check(printed.startswith(b"%PDF"), "the printed file is not a PDF file")
    sizes = re.findall(rb"/Width (\d+)\s*/Height (\d+)", printed)
    check((b"1000", b"750") in sizes, f"the printed page holds no 1000 x 750 picture ({sizes})")
    resized = work_file(s, "E2E_RESIZED.BMP")
    save_picture_as(s, resized)
    picture = Bmp(resized)
    check((picture.width, picture.height) == (1000, 750), "the resized picture has the wrong size")
    left, top, right, bottom = BOX
    check(picture.pixel((left + right) * 25 // 32, (top + bottom) * 25 // 32) == brush,
          "the resized picture lost the rectangle")
    resize(s, 640)
    check(menu_checked(s, ["Options", "Image Size", "640 x 480"]), "640 x 480 is not checked")
