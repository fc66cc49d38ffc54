#!/usr/bin/env python3
"""Checks that the project's libraries form a layered graph.

Reads a configured build folder: compile_commands.json (which target
compiles which source) and CMake's file-API code model (each target's
listed sources and the targets it links). Then:
  * every source is compiled by one target only;
  * every header and source of the tree inside a library folder is listed
    by exactly one library;
  * the graph "library A includes a header of library B, or links B" has
    no cycle;
  * a library includes headers only of libraries it links (directly or
    through others);
  * no link line names a library twice;
  * no CMake file uses LINK_INTERFACE_MULTIPLICITY, link groups or globs
    for sources.
Exit status 0 when all hold, 1 with a report otherwise.

usage: check-layers.py <source-dir> <build-dir>
"""
import json
import os
import re
import subprocess
import sys
from collections import defaultdict

LIBRARY_TYPES = {"STATIC_LIBRARY", "SHARED_LIBRARY", "OBJECT_LIBRARY",
                 "MODULE_LIBRARY", "INTERFACE_LIBRARY"}
INCLUDE_RE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def load_codemodel(build):
    reply = os.path.join(build, ".cmake", "api", "v1", "reply")
    if not os.path.isdir(reply):
        # CMake answers a code-model query at the configure after the one
        # that placed it: ask and configure the build folder again.
        query = os.path.join(build, ".cmake", "api", "v1", "query")
        os.makedirs(query, exist_ok=True)
        open(os.path.join(query, "codemodel-v2"), "a").close()
        subprocess.run([os.environ.get("CMAKE_COMMAND", "cmake"), build], check=True,
                       stdout=subprocess.DEVNULL)
    if not os.path.isdir(reply):
        sys.exit("no code model in %s: configure the build first" % reply)
    index = sorted(f for f in os.listdir(reply) if f.startswith("index-"))[-1]
    with open(os.path.join(reply, index)) as f:
        idx = json.load(f)
    cm_file = idx["reply"]["codemodel-v2"]["jsonFile"]
    with open(os.path.join(reply, cm_file)) as f:
        cm = json.load(f)
    targets = {}
    for tref in cm["configurations"][0]["targets"]:
        with open(os.path.join(reply, tref["jsonFile"])) as f:
            targets[tref["id"]] = json.load(f)
    return cm, targets


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    src = os.path.realpath(sys.argv[1])
    build = os.path.realpath(sys.argv[2])
    errors = []

    cm, targets = load_codemodel(build)
    by_id = {tid: t for tid, t in targets.items()}
    name_of = {tid: t["name"] for tid, t in targets.items()}
    libs = {t["name"] for t in targets.values() if t["type"] in LIBRARY_TYPES}

    # Which library lists which file of the tree.
    owner = {}
    for t in targets.values():
        if t["type"] not in LIBRARY_TYPES:
            continue
        for s in t.get("sources", []):
            p = s["path"]
            p = os.path.realpath(p if os.path.isabs(p) else os.path.join(src, p))
            if not p.startswith(src + os.sep) or p.startswith(build + os.sep):
                continue
            if p in owner and owner[p] != t["name"]:
                errors.append("%s is listed by %s and %s"
                              % (os.path.relpath(p, src), owner[p], t["name"]))
            owner[p] = t["name"]

    # Each source compiled once.
    with open(os.path.join(build, "compile_commands.json")) as f:
        commands = json.load(f)
    compiled = defaultdict(list)
    for c in commands:
        p = os.path.realpath(os.path.join(c["directory"], c["file"]))
        if p.startswith(build + os.sep):
            continue
        out = c.get("output") or re.search(r"-o\s+(\S+)", c["command"]).group(1)
        m = re.search(r"CMakeFiles/([^/]+)\.dir/", out)
        compiled[p].append(m.group(1) if m else out)
    for p, ts in sorted(compiled.items()):
        if len(ts) > 1:
            errors.append("%s is compiled %d times (%s)"
                          % (os.path.relpath(p, src), len(ts), ", ".join(ts)))

    # Link graph of the libraries; repeated libraries on link lines.
    links = defaultdict(set)
    for t in targets.values():
        name = t["name"]
        for d in t.get("dependencies", []):
            dn = name_of.get(d["id"])
            if name in libs and dn in libs:
                links[name].add(dn)
        seen = set()
        for frag in t.get("link", {}).get("commandFragments", []):
            if frag.get("role") != "libraries":
                continue
            lib = frag["fragment"]
            if lib.endswith(".a") or lib.endswith(".so"):
                if lib in seen:
                    errors.append("%s names %s twice on its link line"
                                  % (name, os.path.basename(lib)))
                seen.add(lib)
            if "--start-group" in lib or "LINK_GROUP" in lib:
                errors.append("%s links with a link group" % name)

    def closure(lib):
        out, todo = set(), [lib]
        while todo:
            for d in links[todo.pop()]:
                if d not in out:
                    out.add(d)
                    todo.append(d)
        return out

    # Include graph: a library's files include headers of other libraries.
    includes = defaultdict(lambda: defaultdict(list))
    for p, lib in sorted(owner.items()):
        if not p.endswith((".cpp", ".h", ".hpp", ".c")):
            continue
        try:
            text = open(p, encoding="utf-8", errors="replace").read()
        except OSError:
            continue
        for inc in INCLUDE_RE.findall(text):
            for base in (os.path.dirname(p), src):
                q = os.path.realpath(os.path.join(base, inc))
                if os.path.exists(q):
                    break
            else:
                continue
            if q.startswith(build + os.sep):
                continue
            other = owner.get(q)
            if q.startswith(src + os.sep) and other is None:
                errors.append("%s includes %s, which no library lists"
                              % (os.path.relpath(p, src), inc))
            elif other and other != lib:
                includes[lib][other].append("%s -> %s" % (os.path.relpath(p, src), inc))

    graph = defaultdict(set)
    for a in libs:
        graph[a] |= links[a]
        graph[a] |= set(includes[a])
    for a in sorted(includes):
        reach = closure(a)
        for b, where in sorted(includes[a].items()):
            if b not in reach:
                errors.append("%s includes %s without linking it (%s)" % (a, b, where[0]))

    # Cycles: strongly connected components of more than one library.
    index, low, stack, on, sccs = {}, {}, [], set(), []
    counter = [0]

    def strong(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                strong(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on.discard(w)
                comp.append(w)
                if w == v:
                    break
            sccs.append(comp)

    sys.setrecursionlimit(10000)
    for v in sorted(libs):
        if v not in index:
            strong(v)
    for comp in sccs:
        if len(comp) > 1:
            comp = sorted(comp)
            errors.append("cycle between libraries: " + ", ".join(comp))
            for a in comp:
                for b in sorted(graph[a] & set(comp)):
                    why = includes[a][b][0] if includes[a].get(b) else "links"
                    errors.append("    %s -> %s: %s" % (a, b, why))

    # CMake files: no multiplicity, no link groups, no globbed sources.
    for root, dirs, files in os.walk(src):
        dirs[:] = [d for d in dirs if not d.startswith(".")
                   and os.path.realpath(os.path.join(root, d)) != build
                   and not os.path.basename(d).startswith("build")]
        for fn in files:
            if fn != "CMakeLists.txt" and not fn.endswith(".cmake"):
                continue
            path = os.path.join(root, fn)
            text = open(path, encoding="utf-8", errors="replace").read()
            code = "\n".join(l.split("#", 1)[0] for l in text.splitlines())
            rel = os.path.relpath(path, src)
            if rel.startswith("embedded-repo" + os.sep):
                continue
            for bad in ("LINK_INTERFACE_MULTIPLICITY", "LINK_GROUP", "--start-group"):
                if bad in code:
                    errors.append("%s uses %s" % (rel, bad))
            for call in re.findall(r"file\s*\(\s*GLOB[^)]*\)", code):
                if "CMakeLists.txt" not in call:
                    errors.append("%s collects sources with a glob: %s" % (rel, " ".join(call.split())))

    # The layers, for the log: each library after everything it uses.
    level = {}

    def depth(v, trail=()):
        if v in level:
            return level[v]
        if v in trail:
            return 0
        level[v] = 1 + max((depth(w, trail + (v,)) for w in graph[v]), default=-1)
        return level[v]

    for v in libs:
        depth(v)
    layers = defaultdict(list)
    for v, d in level.items():
        layers[d].append(v)
    for d in sorted(layers):
        print("layer %d: %s" % (d, " ".join(sorted(layers[d]))))

    if errors:
        print("\n".join(errors))
        print("%d problem(s)" % len(errors))
        return 1
    print("libraries are layered, no cycle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
