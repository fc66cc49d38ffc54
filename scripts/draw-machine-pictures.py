#!/usr/bin/env python3
"""Draws the machine pictures of the machine list and editor as SVG sources
(qml/machines/*.svg); the build turns them into the PNG files that the
scene loads as qrc:/machines/<name>.png.

Each picture is a front view of the machine in the program's flat style: the
cabinet in the series' colour, its width following the model's table, a lid
window (or, on galvo machines, the galvo head over an open work area), a
control panel and the model's size. Run it again after changing a model.

    python3 scripts/draw-machine-pictures.py
"""
from pathlib import Path

BLUE = "#00578A"
LIGHT = "#E6EEF5"
WHITE = "#FFFFFF"
GLASS = "#9FC3DC"

# Series: cabinet colour, trim colour.
SERIES = {
    "sorvek": ("#3A3F44", "#00578A"),
    "quorvi": ("#5B6770", "#C9A227"),
    "orvath": ("#2F4858", "#33658A"),
    "pazu": ("#6B4E3D", "#D08C60"),
    "vanta": ("#23272B", "#00A3E0"),
    "kelto": ("#2E3B4E", "#7FB800"),
    "dumo": ("#3B3355", "#F26419"),
    "tarvo": ("#2B4141", "#0EB1D2"),
    "galvo": ("#4A4E69", "#C9ADA7"),
    "unknown": ("#8A8F94", "#C0C4C8"),
}

# Picture name: series, table width and height in inches, label, kind.
MODELS = {
    "Sorvek32": ("sorvek", 32, 20, "32", "box"),
    "SorvekQuorvi": ("quorvi", 32, 20, "32F", "box"),
    "Sorvek40": ("sorvek", 40, 28, "40", "box"),
    "Tiko18": ("orvath", 18, 12, "18", "desk"),
    "Tiko24": ("orvath", 24, 12, "24", "desk"),
    "Quorvi": ("quorvi", 24, 12, "24", "desk"),
    "QuorviV3": ("quorvi", 24, 12, "V3", "desk"),
    "Naxil": ("orvath", 24, 18, "24", "desk"),
    "Pazu16": ("pazu", 16, 12, "16", "desk"),
    "Pazu24": ("pazu", 24, 12, "24", "desk"),
    "OrvathBrix36": ("orvath", 36, 24, "36", "box"),
    "Galvo24": ("galvo", 24, 24, "K5", "galvo"),
    "SorvekVanta48": ("vanta", 48, 36, "48", "box"),
    "SorvekVanta36": ("vanta", 36, 24, "36", "box"),
    "SorvekVanta32": ("vanta", 32, 20, "32", "box"),
    "SorvekVanta24": ("vanta", 24, 24, "24", "box"),
    "SorvekKelto12": ("kelto", 24, 12, "12", "desk"),
    "SorvekKelto24": ("kelto", 24, 24, "24", "desk"),
    "SorvekKelto36": ("kelto", 36, 24, "36", "box"),
    "SorvekDumo12": ("dumo", 24, 12, "12", "desk"),
    "SorvekDumo24TT": ("dumo", 24, 24, "24", "desk"),
    "SorvekDumo36": ("dumo", 36, 24, "36", "box"),
    "SorvekTarvo12": ("tarvo", 24, 12, "12", "desk"),
    "SorvekTarvo24": ("tarvo", 24, 24, "24", "desk"),
    "SorvekTarvo36": ("tarvo", 36, 24, "36", "box"),
    "SorvekGalvoK700": ("galvo", 6, 6, "K700", "galvo"),
    "UnknownMachine": ("unknown", 24, 12, "?", "desk"),
}

W, H = 240, 180


def cabinet(series, table_w, table_h, label, kind):
    body, trim = SERIES[series]
    # Wider tables give wider cabinets (within the picture).
    width = min(220, 110 + table_w * 2.2)
    x = (W - width) / 2
    parts = []
    if kind == "galvo":
        # A column with the galvo head over an open work area.
        parts.append(f'<rect x="{x + 10}" y="140" width="{width - 20}" height="22" rx="3" fill="{body}"/>')
        parts.append(f'<rect x="{x + 22}" y="128" width="{width - 44}" height="12" fill="{LIGHT}" stroke="{trim}" stroke-width="2"/>')
        parts.append(f'<rect x="{W / 2 + 30}" y="30" width="16" height="110" fill="{body}"/>')
        parts.append(f'<rect x="{W / 2 - 40}" y="34" width="86" height="22" rx="4" fill="{body}"/>')
        parts.append(f'<rect x="{W / 2 - 30}" y="56" width="24" height="16" fill="{trim}"/>')
        parts.append(f'<path d="M{W / 2 - 18} 72 L{W / 2 - 40} 126 L{W / 2 + 4} 126 Z" fill="{trim}" opacity="0.35"/>')
        label_y = 49
        label_x = W / 2 + 3
        label_colour = WHITE
    else:
        height = 78 if kind == "desk" else 110
        top = 158 - height
        parts.append(f'<rect x="{x}" y="{top}" width="{width}" height="{height}" rx="6" fill="{body}"/>')
        # Lid with its window.
        lid_h = height * 0.45
        parts.append(f'<rect x="{x + 8}" y="{top + 8}" width="{width - 16}" height="{lid_h}" rx="4" fill="{trim}"/>')
        parts.append(f'<rect x="{x + 18}" y="{top + 14}" width="{width - 36 - 34}" height="{lid_h - 12}" rx="2" fill="{GLASS}"/>')
        parts.append(f'<path d="M{x + 24} {top + lid_h - 2} L{x + 52} {top + 18}" stroke="{WHITE}" stroke-width="3" opacity="0.6"/>')
        # Control panel at the right of the lid.
        px = x + width - 44
        parts.append(f'<rect x="{px}" y="{top + 14}" width="26" height="{lid_h - 12}" rx="2" fill="{body}"/>')
        parts.append(f'<circle cx="{px + 13}" cy="{top + 24}" r="4" fill="{WHITE}"/>')
        parts.append(f'<rect x="{px + 6}" y="{top + 32}" width="14" height="4" fill="{WHITE}" opacity="0.7"/>')
        if kind == "box":
            # A cabinet on a base with a front door.
            parts.append(f'<rect x="{x + 14}" y="{top + lid_h + 18}" width="{width - 28}" height="{height - lid_h - 30}" rx="3" fill="none" stroke="{trim}" stroke-width="2"/>')
        parts.append(f'<rect x="{x + 6}" y="158" width="12" height="8" fill="{body}"/>')
        parts.append(f'<rect x="{x + width - 18}" y="158" width="12" height="8" fill="{body}"/>')
        label_y = top + lid_h + (height - lid_h) / 2 + 6
        label_x = W / 2
        label_colour = WHITE
    text = (f'<text x="{label_x}" y="{label_y}" font-family="DejaVu Sans, sans-serif" font-size="16" '
            f'font-weight="bold" fill="{label_colour}" text-anchor="middle">{label}</text>')
    return "\n  ".join(parts + [text])


def main():
    out = Path(__file__).resolve().parent.parent / "qml" / "machines"
    out.mkdir(exist_ok=True)
    for name, (series, tw, th, label, kind) in MODELS.items():
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
               f'  <ellipse cx="{W / 2}" cy="168" rx="110" ry="7" fill="#000000" opacity="0.12"/>\n'
               f'  {cabinet(series, tw, th, label, kind)}\n'
               f'</svg>\n')
        (out / f"{name}.svg").write_text(svg)


if __name__ == "__main__":
    main()
