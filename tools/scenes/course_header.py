"""The C++ header of the names and collision bits the course scenes hold, so
that the code binding those nodes spells none of them again.

For each scene a namespace holds one constant per node path the code may
bind (every node but the drawings and the shapes of solid bodies), named
after the path with "/" as "_" ("Teleports/1/ColShape": Teleports_1_ColShape),
kNodes with every one of them, and one array per numbered run: siblings named 1..N, or PREFIX1..PREFIXN, with
"n" for the number (Teleports_n: "Teleports/1" .. "Teleports/N"; FixStuck_n;
Teleports_n_ColShape for a node every member of the run has at that path).
Collision bits are the module's *_BITS, *_LAYER and *_MASK integers, as
kCamelCase. kScenes lists each scene with its kNodes, for the content tests."""

import re

DRAWINGS = ("Polygon2D", "Line2D")
SOLID_BODIES = ("StaticBody", "KinematicBody", "RigidBody")
BIT_NAME = re.compile(r"^[A-Z][A-Z0-9_]*_(BITS|LAYER|MASK)$")


def _identifier(path):
    ident = re.sub(r"[^A-Za-z0-9]", "_", path)
    if not re.match(r"^[A-Za-z_]", ident):
        raise ValueError(f"node path {path!r} makes no C++ name")
    return ident


def _bound(node, parent_type):
    kind = node.get("type")
    if kind in DRAWINGS:
        return False
    return not (kind == "CollisionShape" and parent_type in SOLID_BODIES)


def _paths_below(node, parent_type=None, prefix=""):
    """(path, node) of every bindable node below `node`, depth first."""
    out = []
    for child in node.get("children", []):
        if "name" not in child:
            continue
        path = prefix + child["name"]
        if _bound(child, node.get("type") or "instance"):
            out.append((path, child))
        out += _paths_below(child, child.get("type"), path + "/")
    return out


def _runs(node, prefix=""):
    """(array name, paths) of each numbered run below `node` and of the paths
    every member of a run has below it."""
    out = []
    children = [c for c in node.get("children", []) if "name" in c]
    by_stem = {}
    for c in children:
        m = re.match(r"^(.*?)(\d+)$", c["name"])
        if m:
            by_stem.setdefault(m.group(1), {})[int(m.group(2))] = c
    for stem, members in sorted(by_stem.items()):
        count = len(members)
        if count < 2 or sorted(members) != list(range(1, count + 1)):
            continue
        ordered = [members[k] for k in range(1, count + 1)]
        if not all(_bound(c, node.get("type")) for c in ordered):
            continue
        base = _identifier((prefix + stem).rstrip("/") or "run") + "_n"
        out.append((base, [prefix + c["name"] for c in ordered]))
        # What every member has at the same relative path.
        shared = None
        for c in ordered:
            rel = [p for p, _ in _paths_below(c, c.get("type"))]
            shared = rel if shared is None else [p for p in shared if p in rel]
        for rel in shared or []:
            out.append((base + "_" + _identifier(rel),
                        [prefix + c["name"] + "/" + rel for c in ordered]))
    for c in children:
        out += _runs(c, prefix + c["name"] + "/")
    return out


def _bits(module, skip):
    return [(name, value) for name, value in sorted(vars(module).items())
            if BIT_NAME.match(name) and isinstance(value, int) and name not in skip]


def _camel(name):
    return "k" + "".join(part.capitalize() for part in name.lower().split("_"))


def _namespace(name, scene_file, scene, bits):
    lines = [f"namespace {name} {{", "",
             f'inline constexpr char kScene[] = "{scene_file}";']
    for bit, value in bits:
        lines.append(f"inline constexpr std::uint32_t {_camel(bit)} = {value};")
    lines.append("")
    seen = {}
    for path, _ in _paths_below(scene["root"]):
        ident = _identifier(path)
        if ident in seen:
            # Siblings may share a name (the first is the one a path finds).
            if seen[ident] != path:
                raise ValueError(f"{name}: {path!r} and {seen[ident]!r} make one C++ name")
            continue
        seen[ident] = path
        lines.append(f'inline constexpr char {ident}[] = "{path}";')
    every = [p for p, _ in _paths_below(scene["root"])]
    lines.append("")
    lines.append("// Every node path above, in scene order.")
    items = ", ".join(f'"{p}"' for p in dict.fromkeys(every))
    lines.append(f"inline constexpr std::array<std::string_view, {len(dict.fromkeys(every))}> kNodes{{{items}}};")
    runs = _runs(scene["root"])
    if runs:
        lines.append("")
    for ident, paths in runs:
        if ident in seen:
            raise ValueError(f"{name}: {ident} names both a node and a run")
        seen[ident] = None
        items = ", ".join(f'"{p}"' for p in paths)
        lines.append(f"inline constexpr std::array<std::string_view, {len(paths)}> {ident}{{{items}}};")
    lines += ["", f"}}  // namespace {name}", ""]
    return lines


def header_text(common, scenes):
    """`common`: the shared module (its bits go to the top); `scenes`: a list
    of (namespace, scene file, scene object, module)."""
    shared = set(vars(common))
    lines = [
        "// Written by tools/scenes/make_scenes.py from the course geometry; edit that",
        "// and run tools/scenes/build.sh instead of this file.",
        "// clang-format off",
        "#pragma once",
        "",
        "#include <array>",
        "#include <cstdint>",
        "#include <span>",
        "#include <string_view>",
        "",
        "// The node paths and collision bits of the course scenes.",
        "namespace game::course {",
        "",
    ]
    for bit, value in _bits(common, set()):
        lines.append(f"inline constexpr std::uint32_t {_camel(bit)} = {value};")
    lines.append("")
    for name, scene_file, scene, module in scenes:
        lines += _namespace(name, scene_file, scene, _bits(module, shared))
    lines += ["// Each course scene and the node paths the code may bind in it.",
              "struct Scene {",
              "    std::string_view file;",
              "    std::span<const std::string_view> nodes;",
              "};",
              f"inline constexpr std::array<Scene, {len(scenes)}> kScenes{{{{"]
    lines += [f"    {{{name}::kScene, {name}::kNodes}}," for name, _, _, _ in scenes]
    lines += ["}};", ""]
    lines += ["}  // namespace game::course", "// clang-format on"]
    return "\n".join(lines) + "\n"
