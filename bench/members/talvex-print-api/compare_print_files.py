#!/usr/bin/env python3
"""Print files of two builds of the print engine, compared byte for byte.

    compare_print_files.py ENGINE_A.so ENGINE_B.so [--quick] [--thumbnails-apart] [--extra-svg FILE ...]

(--quick: only the drawings made here. --thumbnails-apart: the thumbnail
lines are compared on their own, by their pixels: files that differ only
there are counted apart with the largest difference of a pixel channel.)

Every drawing (the SVG files under tests/ and /work/shared/repro/, and a few
made here that span many strips of a tile: many small paths, wide strokes of
every join, cap and dash, transforms, clips, group opacity and gradients) is
turned into a print file with each of a set of process settings (engrave at
several resolutions, ditherings and directions, engrave with image operations
and masks, cutting, hatch) through the C interface, once by each engine, each
engine in a process of its own. The files must be equal except for the job's
random "@PJL UUID=" line. Prints the number of files compared and every
difference; exits 1 on any.
"""
import ctypes
import glob
import base64
import hashlib
import math
import os
import random
import re
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))

HEAD = '{"job_name":"C","firmware_version":"1.0","copies":1,"autofocus":"off","processes":['


def engrave(extra):
    return ('{"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,"speed":50,"power":80,'
            '"laser_type":"co2",' + extra + '}')


SETTINGS = {
    "engrave600fs": engrave('"resolution":600,"engrave_direction":"down","dithering":"floyd_steinberg",'
                            '"operations":[],"precision_sync":false,"unidirectional":true'),
    "engrave300std_up": engrave('"resolution":300,"engrave_direction":"up","dithering":"standard",'
                                '"operations":[],"precision_sync":true,"unidirectional":false'),
    "engrave1000none": engrave('"resolution":1000,"engrave_direction":"down","dithering":"none",'
                               '"operations":[],"precision_sync":false,"unidirectional":true'),
    "engrave600_dilate": engrave('"resolution":600,"engrave_direction":"down","dithering":"stucki",'
                                 '"operations":[{"_of":"threshold","value":0.4},{"_of":"dilate","distance":0.3}],'
                                 '"precision_sync":false,"unidirectional":true'),
    "engrave400_imagemask": engrave('"resolution":400,"engrave_direction":"up","dithering":"jarvis",'
                                    '"operations":[{"_of":"image_mask","mask":{"_of":"all_filter"},'
                                    '"mask_operations":[{"_of":"invert"}]}],"precision_sync":false,"unidirectional":true'),
    "engrave500_pathmask": engrave('"resolution":500,"engrave_direction":"down","dithering":"bayer",'
                                   '"operations":[{"_of":"path_mask","mask":{"_of":"all_filter"},'
                                   '"mask_operations":[{"_of":"distance_transform","distance":0.5}]}],'
                                   '"precision_sync":false,"unidirectional":true'),
    "vector_optimize": ('{"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,'
                        '"vector_sorting":"optimize","beziers":true,"speed":50,"power":50,"frequency":50,"laser_type":"co2"}'),
    "hatch": ('{"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,"isolate_shapes":false,'
              '"laser_type":"co2","patterns":[{"name":"P","pattern_type":{"_of":"sweep","spacing":0.2,"angle":30},'
              '"passes":1,"speed":50,"power":50,"frequency":50},{"name":"O","pattern_type":{"_of":"outline"},'
              '"passes":1,"speed":50,"power":50,"frequency":50}]}'),
    "hatch_isolated_sorted": ('{"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":2,'
                              '"isolate_shapes":true,"optimize_hatch_sort":true,"laser_type":"co2","patterns":['
                              '{"name":"S","pattern_type":{"_of":"s_sweep","spacing":0.3,"angle":45},'
                              '"passes":2,"speed":50,"power":50,"frequency":50},'
                              '{"name":"U","pattern_type":{"_of":"unidirectional","spacing":0.5,"angle":90},'
                              '"passes":1,"speed":50,"power":50,"frequency":50}]}'),
}
# Each shape on its own, lines in their own order, once: the groups' lines
# written as they are made; combined and apart.
_ISOLATED = ('{"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,"isolate_shapes":true,'
             '"optimize_hatch_sort":false,"laser_type":"co2","patterns":[{"name":"P","pattern_type":{"_of":"sweep",'
             '"spacing":0.2,"angle":30},"passes":1,"speed":50,"power":50,"frequency":50},{"name":"O",'
             '"pattern_type":{"_of":"outline"},"passes":1,"speed":50,"power":50,"frequency":50}]}')
# Close sweep lines and unidirectional lines, unsorted, once: handed over in
# pieces as they are made.
SETTINGS["hatch_fine"] = ('{"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,'
                          '"isolate_shapes":false,"optimize_hatch_sort":false,"laser_type":"co2","patterns":['
                          '{"name":"F","pattern_type":{"_of":"sweep","spacing":0.05,"angle":30},'
                          '"passes":1,"speed":50,"power":50,"frequency":50},'
                          '{"name":"U","pattern_type":{"_of":"unidirectional","spacing":0.1,"angle":75},'
                          '"passes":1,"speed":50,"power":50,"frequency":50}]}')
SETTINGS["hatch_isolated"] = _ISOLATED
# The whole drawing as one group, its sweep lines twice and its outline once,
# sorted for travel (each set ordered as a whole, some entered at its end).
# Each shape on its own, lased more than once in the drawing's order: the
# lines made once and read back for each pass.
SETTINGS["hatch_passes"] = ('{"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,'
                            '"isolate_shapes":true,"optimize_hatch_sort":false,"laser_type":"co2","patterns":['
                            '{"name":"P","pattern_type":{"_of":"sweep","spacing":0.2,"angle":30},'
                            '"passes":2,"speed":50,"power":50,"frequency":50},'
                            '{"name":"S","pattern_type":{"_of":"s_sweep","spacing":0.4,"angle":60},'
                            '"passes":2,"speed":50,"power":50,"frequency":50},'
                            '{"name":"O","pattern_type":{"_of":"outline"},'
                            '"passes":3,"speed":50,"power":50,"frequency":50}]}')
SETTINGS["hatch_sorted"] = ('{"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,'
                            '"isolate_shapes":false,"optimize_hatch_sort":true,"laser_type":"co2","patterns":['
                            '{"name":"P","pattern_type":{"_of":"sweep","spacing":0.2,"angle":30},'
                            '"passes":2,"speed":50,"power":50,"frequency":50},'
                            '{"name":"O","pattern_type":{"_of":"outline"},'
                            '"passes":1,"speed":50,"power":50,"frequency":50}]}')
# Cutting with a kerf: outside with round joins, sorted; inside with miters
# and the black shapes flipped, beziers kept.
SETTINGS["vector_kerf_round"] = ('{"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,'
                                 '"vector_sorting":"optimize","beziers":false,"speed":50,"power":50,"frequency":50,'
                                 '"laser_type":"co2","laser_side":{"closed":{"_of":"outside"},"open":{"_of":'
                                 '"left_hand_rule"},"kerf":{"offset":0.3,"line_join":{"_of":"round"}},"overrides":null}}')
SETTINGS["vector_kerf_flipped"] = ('{"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,'
                                   '"vector_sorting":"off","beziers":true,"speed":50,"power":50,"frequency":50,'
                                   '"laser_type":"co2","laser_side":{"closed":{"_of":"inside"},"open":{"_of":'
                                   '"right_hand_rule"},"kerf":{"offset":0.5,"line_join":{"_of":"miter"}},'
                                   '"overrides":{"_of":"color_filter","colors":["#000000"]}}}')
# Cutting only what is red (shapes' lines, texts' lines and the tiles of
# their patterns by their colours).
SETTINGS["vector_red"] = ('{"_of":"vector_process","name":"V","filter":{"_of":"color_filter","colors":["#f00"]},'
                          '"cycles":1,"vector_sorting":"off","beziers":false,"speed":50,"power":50,"frequency":50,'
                          '"laser_type":"co2"}')
# Cutting everything in the drawing's own order, lines only.
SETTINGS["vector_off"] = ('{"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,'
                          '"vector_sorting":"off","beziers":false,"speed":50,"power":50,"frequency":50,'
                          '"laser_type":"co2"}')
# The same three times over, the cycles joined into one cut, curves kept.
SETTINGS["vector_off_cycles"] = ('{"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":3,'
                                 '"vector_sorting":"off","beziers":true,"speed":50,"power":50,"frequency":50,'
                                 '"laser_type":"co2"}')
SETTINGS["hatch_isolated_apart"] = (_ISOLATED, ',"debug":{"flags":["no_combine_in_isolate_shapes"]}')
# Engraving only the strokes wider than 0.2 mm (of shapes, of texts and of
# the tiles of their patterns).
SETTINGS["engrave600_wide_strokes"] = engrave('"resolution":600,"engrave_direction":"down","dithering":"none",'
                                              '"operations":[],"precision_sync":false,"unidirectional":true'
                                              ).replace('{"_of":"all_filter"}',
                                                        '{"_of":"stroke_filter","width":0.2,"op":">"}')


def settings_text(name):
    value = SETTINGS[name]
    process, tail = value if isinstance(value, tuple) else (value, "")
    return HEAD + process + "]" + tail + "}"


def star(cx, cy, r, turn):
    pts = []
    for k in range(10):
        a = (k * 36 + turn * 7) * math.pi / 180
        rr = r * 0.45 if k % 2 else r
        pts.append("%s%.3f %.3f" % ("L" if k else "M", cx + rr * math.sin(a), cy - rr * math.cos(a)))
    return " ".join(pts) + " Z"


def made_drawings():
    """Drawings that cross many strips of a tile, made from a fixed seed."""
    out = {}
    # Many small stars, as the path benchmark's page.
    n = 3000
    cols = int(math.ceil(math.sqrt(n * 1.5)))
    rows = (n + cols - 1) // cols
    step = min(295.0 / cols, 195.0 / rows)
    body = "".join('<path d="%s" fill="%s" stroke="#000" stroke-width="0.2"/>' % (
        star(2.5 + (k % cols + 0.5) * step, 2.5 + (k // cols + 0.5) * step, step * 0.45, k),
        "#606060" if k % 3 else "none") for k in range(n))
    out["made-stars"] = ('<svg xmlns="http://www.w3.org/2000/svg" width="300mm" height="200mm" '
                         'viewBox="0 0 300 200">' + body + "</svg>")
    rnd = random.Random(45)
    parts = []
    joins = ["miter", "round", "bevel"]
    caps = ["butt", "round", "square"]
    for k in range(400):
        x, y = rnd.uniform(0, 200), rnd.uniform(0, 120)
        d = "M%.2f %.2f" % (x, y)
        for _ in range(rnd.randint(1, 6)):
            kind = rnd.random()
            x2, y2 = x + rnd.uniform(-60, 60), y + rnd.uniform(-30, 30)
            if kind < 0.5:
                d += " L%.2f %.2f" % (x2, y2)
            elif kind < 0.8:
                d += " C%.2f %.2f %.2f %.2f %.2f %.2f" % (x + rnd.uniform(-40, 40), y + rnd.uniform(-40, 40),
                                                         x2 + rnd.uniform(-40, 40), y2 + rnd.uniform(-40, 40), x2, y2)
            else:
                d += " Q%.2f %.2f %.2f %.2f" % (x + rnd.uniform(-40, 40), y + rnd.uniform(-40, 40), x2, y2)
            x, y = x2, y2
        if rnd.random() < 0.5:
            d += " Z"
        attrs = 'stroke="#%02x%02x%02x" stroke-width="%.2f" stroke-linejoin="%s" stroke-linecap="%s" stroke-miterlimit="%g"' % (
            rnd.randrange(256), rnd.randrange(256), rnd.randrange(256), rnd.choice([0.05, 0.3, 1.5, 4, 9]),
            rnd.choice(joins), rnd.choice(caps), rnd.choice([1, 4, 10]))
        fill = rnd.random()
        attrs += ' fill="none"' if fill < 0.3 else ' fill="#%02x%02x%02x" fill-rule="%s"' % (
            rnd.randrange(256), rnd.randrange(256), rnd.randrange(256), rnd.choice(["nonzero", "evenodd"]))
        if rnd.random() < 0.2:
            attrs += ' stroke-dasharray="%.1f %.1f" stroke-dashoffset="%.1f"' % (
                rnd.uniform(0.5, 5), rnd.uniform(0.5, 5), rnd.uniform(0, 3))
        if rnd.random() < 0.15:
            attrs += ' fill-opacity="0.5" stroke-opacity="0.7"'
        if rnd.random() < 0.2:
            attrs += ' transform="rotate(%.1f %.1f %.1f) scale(%.2f %.2f)"' % (
                rnd.uniform(-90, 90), x, y, rnd.uniform(0.5, 1.5), rnd.uniform(0.5, 1.5))
        parts.append('<path d="%s" %s/>' % (d, attrs))
    body = "".join(parts[:150])
    body += '<g opacity="0.6">' + "".join(parts[150:220]) + "</g>"
    body += ('<defs><clipPath id="c"><circle cx="100" cy="60" r="45"/><rect x="150" y="10" width="40" height="100"/>'
             '</clipPath><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#000"/>'
             '<stop offset="1" stop-color="#fff"/></linearGradient></defs>')
    body += '<g clip-path="url(#c)">' + "".join(parts[220:330]) + "</g>"
    body += '<g transform="translate(5 3) rotate(3)">' + "".join(parts[330:]) + "</g>"
    body += '<rect x="10" y="100" width="180" height="15" fill="url(#g)" stroke="#000" stroke-width="0.5"/>'
    out["made-random"] = ('<svg xmlns="http://www.w3.org/2000/svg" width="200mm" height="120mm" '
                          'viewBox="0 0 200 120">' + body + "</svg>")
    return out


def drawings(extra, quick=False):
    found = {}
    patterns = () if quick else (os.path.join(ROOT, "tests", "**", "*.svg"), "/work/shared/repro/**/*.svg")
    for pattern in patterns:
        for f in sorted(glob.glob(pattern, recursive=True)):
            if "/build/" in f:
                continue
            with open(f, "rb") as fh:
                found[os.path.relpath(f, ROOT) if f.startswith(ROOT) else f] = fh.read().decode("utf-8", "replace")
    for f in extra:
        with open(f, "rb") as fh:
            found[f] = fh.read().decode("utf-8", "replace")
    found.update(made_drawings())
    return found


class CApiResult(ctypes.Structure):
    _fields_ = [("data", ctypes.POINTER(ctypes.c_uint8)), ("len", ctypes.c_uint64), ("error", ctypes.c_char_p)]


def run_engine(engine, out_dir, extra):
    """Child side: writes one file per drawing and setting into out_dir."""
    lib = ctypes.CDLL(engine)
    lib.prn_gen_new.restype = ctypes.c_void_p
    lib.prn_gen_new.argtypes = [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int32]
    lib.prn_gen_run_until_complete.restype = CApiResult
    lib.prn_gen_run_until_complete.argtypes = [ctypes.c_void_p]
    lib.free_c_api_result.argtypes = [CApiResult]
    lib.free_prn_gen.argtypes = [ctypes.c_void_p]
    quick = "--quick" in extra
    extra = [e for e in extra if e != "--quick"]
    for name, svg in drawings(extra, quick).items():
        for setting in SETTINGS:
            g = lib.prn_gen_new(settings_text(setting).encode(), svg.encode(), 4)
            if not g:
                data = b"<no generator>"
            else:
                r = lib.prn_gen_run_until_complete(g)
                data = ctypes.string_at(r.data, r.len) if r.data else b""
                if r.error:
                    data += b"<error>" + r.error
                lib.free_c_api_result(r)
                lib.free_prn_gen(g)
            data = re.sub(rb"@PJL UUID=[0-9a-f-]{36}\r\n", b"@PJL UUID=<uuid>\r\n", data)
            key = hashlib.sha1((name + "|" + setting).encode()).hexdigest()[:16]
            with open(os.path.join(out_dir, key), "wb") as fh:
                fh.write(data)
            with open(os.path.join(out_dir, key + ".name"), "w") as fh:
                fh.write(name + " | " + setting)


THUMBNAIL_LINE = re.compile(rb"(@PJL THUMBNAIL[A-Z_0-9]*=)([^\r]*)\r\n")


def png_pixels(data):
    """Width, height and 8-bit channel rows of a non-interlaced PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, w, h, channels = 8, b"", 0, 0, 4
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, color = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and body[12] == 0
            channels = {0: 1, 2: 3, 4: 2, 6: 4}[color]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw, stride, rows, prev = zlib.decompress(idat), w * channels, [], bytearray(w * channels)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return w, h, rows


def thumbnail_difference(a, b):
    """Largest channel difference between the thumbnails of two files (None: not comparable)."""
    ta, tb = THUMBNAIL_LINE.findall(a), THUMBNAIL_LINE.findall(b)
    if len(ta) != len(tb):
        return None
    worst = 0
    for (ka, da), (kb, db) in zip(ta, tb):
        if ka != kb:
            return None
        if da == db:
            continue
        try:
            wa, ha, ra = png_pixels(base64.b64decode(da + b"=" * (-len(da) % 4)))
            wb, hb, rb = png_pixels(base64.b64decode(db + b"=" * (-len(db) % 4)))
        except (ValueError, AssertionError, KeyError, zlib.error, struct.error) as e:
            print("thumbnail not decoded: %s" % e)
            return None
        if (wa, ha) != (wb, hb):
            return None
        worst = max(worst, max(max(abs(x - y) for x, y in zip(la, lb)) for la, lb in zip(ra, rb)))
    return worst


def main():
    args = sys.argv[1:]
    if args and args[0] == "--child":
        run_engine(args[1], args[2], args[3:])
        return 0
    extra = []
    thumbnails_apart = "--thumbnails-apart" in args
    if thumbnails_apart:
        args.remove("--thumbnails-apart")
    if "--quick" in args:
        args.remove("--quick")
        extra.append("--quick")
    if "--extra-svg" in args:
        i = args.index("--extra-svg")
        extra += args[i + 1:]
        args = args[:i]
    if len(args) != 2:
        print(__doc__)
        return 2
    with tempfile.TemporaryDirectory(prefix="talvex-compare-") as tmp:
        dirs = []
        for k, engine in enumerate(args):
            d = os.path.join(tmp, str(k))
            os.mkdir(d)
            env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
            subprocess.run([sys.executable, os.path.abspath(__file__), "--child", os.path.abspath(engine), d] + extra,
                           check=True, env=env, stdout=subprocess.DEVNULL)
            dirs.append(d)
        keys = sorted(f for f in os.listdir(dirs[0]) if not f.endswith(".name"))
        differ = 0
        errors = 0
        failed = {}
        thumbnails_only, worst_thumbnail = 0, 0
        for key in keys:
            a = open(os.path.join(dirs[0], key), "rb").read()
            b_path = os.path.join(dirs[1], key)
            b = open(b_path, "rb").read() if os.path.exists(b_path) else None
            label = open(os.path.join(dirs[0], key + ".name")).read()
            if b"<error>" in a:
                errors += 1
                failed[label.split(" | ")[1]] = failed.get(label.split(" | ")[1], 0) + 1
            if a != b and thumbnails_apart and b is not None and \
                    THUMBNAIL_LINE.sub(rb"\1\r\n", a) == THUMBNAIL_LINE.sub(rb"\1\r\n", b):
                d = thumbnail_difference(a, b)
                if d is not None:
                    thumbnails_only += 1
                    worst_thumbnail = max(worst_thumbnail, d)
                    continue
            if a != b:
                differ += 1
                print("DIFFERS: %s (%d vs %s bytes)" % (label, len(a), "missing" if b is None else len(b)))
        print("%d print files compared (%d drawings x %d settings; %d of them end in an error on both); %d differ"
              % (len(keys), len(keys) // len(SETTINGS), len(SETTINGS), errors, differ))
        print("ending in an error, by setting: " + ", ".join("%s %d" % kv for kv in sorted(failed.items())))
        if thumbnails_apart:
            print("%d differ only in their thumbnails (largest difference of a pixel channel: %d of 255)"
                  % (thumbnails_only, worst_thumbnail))
        return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
