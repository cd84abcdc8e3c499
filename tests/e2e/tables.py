"""What the suite works through, one line per window, page, menu or run button.

Captions are written as read on screen (without accelerator marks).
"""

MAIN = "Vorlane Math Graphics"
MAIN_CLASS = "vorlane::ui::TMainForm"
FRACTALS = "Fractals"
MATH = "Math Graphics"
XYZ = "XYZ: 3D"
HELP = "Vorlane Help"

# Where each window is put, so that none covers another's working area.
PLACES = {FRACTALS: (490, 0), MATH: (870, 0), XYZ: (490, 460), HELP: (1380, 560)}

# Menus of the main window's bar, with the submenus opened inside them.
MENUS = [
    ["File"],
    ["Edit"],
    ["Options"],
    ["Options", "Image Size"],
    ["Options", "Background Color"],
    ["Options", "Foreground Color Set"],
    ["Tools"],
    ["Help"],
]

# Menu items that open a window or dialog: (path, window title, how it is closed).
# "stays": a window beside the main window, left open; "Cancel"/"OK": the button that
# closes it; "file": a file dialog, cancelled.
WINDOW_ITEMS = [
    (["Fractals..."], FRACTALS, "stays"),
    (["3D..."], XYZ, "stays"),
    (["Math..."], MATH, "stays"),
    (["Options", "Preferences..."], "Preferences", "Cancel"),
    (["Help", "About..."], "About Vorlane", "OK"),
    (["Help", "Contents..."], HELP, "stays"),
    (["Help", "Search for Help On..."], HELP, "stays"),
    (["Help", "How to Use Help..."], HELP, "stays"),
    (["File", "Open..."], "Fractal File Selection", "file"),
    (["File", "Save As..."], "Save As", "file"),
    (["File", "Print Setup..."], "Page Setup", "Cancel"),
    (["Options", "Select Font..."], "Select Font", "Cancel"),
]

# Pages of the generator windows: (window, tab caption, object name of the page).
FRACTAL_PAGES = [
    (FRACTALS, "Mandelbrot", "Mandelbrot"),
    (FRACTALS, "Dragon", "Dragons"),
    (FRACTALS, "Phoenix", "Phoenix"),
    (FRACTALS, "Newton", "Newton"),
    (FRACTALS, "Working", "Out3D"),
    (FRACTALS, "Blanket", "Blanket"),
    (FRACTALS, "Recorder", "RecordReader"),
    (FRACTALS, "16 Picks", "Color16Picker"),
    (FRACTALS, "256 Color Picker", "ColorPicker"),
]
MATH_PAGES = [
    (MATH, "Population", "Population"),
    (MATH, "Attractors", "Attractors"),
    (MATH, "Random", "RandomPage"),
    (MATH, "Curves", "Curves"),
    (MATH, "Turtles", "Turtles"),
    (MATH, "Bumps", "Bumps"),
    (MATH, "Mtns", "Mtns"),
    (MATH, "Iterated Fun", "IteratedFun"),
    (MATH, "Tree D Fern", "TreeDFern"),
    (MATH, "Sky 2D", "Sky2D"),
    (MATH, "Numb 3D", "Numb3D"),
    (MATH, "Collage", "Collage"),
    (MATH, "Torso", "Torso"),
    (MATH, "DIY", "DIY"),
]
XYZ_PAGES = [
    (XYZ, "D Elevation M", "DElevationM"),
    (XYZ, "Perspective", "Perspective"),
    (XYZ, "Textures", "Textures"),
    (XYZ, "Lighting", "Lighting"),
    (XYZ, "Tiling", "Tiling"),
    (XYZ, "DEM Import", "DEMImport"),
]

# Escape-time runs with their defaults but "Generate Base": (tab, run button, picture file
# written, message shown before the run, whether the picture differs from the run before).
FRACTAL_RUNS = [
    ("Mandelbrot", "MandelbrotSets", "F_MANSET000.BMP", None, True),
    # The Julia base picture is the Mandelbrot base picture under a point picture's name.
    ("Mandelbrot", "JuliaPoints", "F_JULP__000.BMP", None, False),
    ("Dragon", "DragonSets", "F_DRGSET000.BMP", None, True),
    ("Dragon", "DragonPoints", "F_DRGP__000.BMP", "Dragon Base Point Generation needs", True),
    ("Dragon", "SanMarcos", "SAN_MARCOS.BMP", "Dragon Base Point Generation needs", True),
    ("Phoenix", "PhoenixSets", "F_PHESET000.BMP", None, True),
    ("Phoenix", "PhoenixPoints", "F_PHEP__000.BMP", "Phoenix Base Point Generation needs", True),
    ("Newton", "LobsterSets", "F_LOBSTR000.BMP", None, True),
    ("Newton", "NewtonSets", "F_NWTSON000.BMP", None, True),
]

# Math Graphics runs with the page's defaults: (tab, run button). A run that shows a series of
# views is clicked through.
MATH_RUNS = [
    ("Population", "MGPOK"),
    ("Attractors", "MGAOK"),
    ("Random", "MGBMOKBtn"),
    ("Curves", "MGCOK"),
    ("Turtles", "TurtleOK"),
    ("Bumps", "FOK"),
    ("Mtns", "MtnsDisplay"),
    ("Iterated Fun", "MGIFOK"),
    ("Tree D Fern", "MGTreeOK"),
    ("Tree D Fern", "MGFernOK"),
    ("Tree D Fern", "MGDragon3DOK"),
    ("Sky 2D", "SkyShow"),
    ("Numb 3D", "NFRun"),
]

# Run buttons of pages that do nothing in this version: (window, tab, button). Pressed once
# each, they must leave the picture as it was and show no message.
IDLE_RUNS = [
    (FRACTALS, "Working", "FDOSets"),
    (FRACTALS, "Working", "FDOPoints"),
    (FRACTALS, "Newton", "BlobsterSets"),
    (FRACTALS, "Newton", "TadpoleSets"),
    (FRACTALS, "Newton", "FrogSets"),
    (FRACTALS, "Newton", "Clobster"),
    (FRACTALS, "Newton", "ToadSets"),
    (FRACTALS, "Newton", "Slobster"),
    (MATH, "Collage", "CollageRun"),
    (MATH, "Torso", "TorsoOK"),
    (XYZ, "Perspective", "PerspRun"),
    (XYZ, "Textures", "TexRun"),
    (XYZ, "Lighting", "LightRun"),
    (XYZ, "Tiling", "TileRun"),
    (XYZ, "DEM Import", "DEMShow"),
]
