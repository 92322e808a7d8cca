"""The objects the screens' panels find by path, as the panels declare them in C++: the build
writes the list (lm_widget_paths, "<root object>\\t<path>" a line; "*" is every child of an
array's object) and the generator refuses a layout in which one of them is missing."""


def load(path):
    """The declared paths by root object name, from the file the build wrote."""
    paths = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line:
                root, _, rest = line.partition("\t")
                paths.setdefault(root, []).append(rest)
    return paths


def _resolve(node, steps):
    """The steps of a path that do not resolve below `node` (first child by name; "*" each child)."""
    if not steps:
        return None
    step, rest = steps[0], steps[1:]
    children = node.get("children", [])
    if step == "*":
        for child in children:
            bad = _resolve(child, rest)
            if bad is not None:
                return child["name"] + "/" + bad
        return None
    child = next((c for c in children if c["name"] == step), None)
    if child is None:
        return "/".join(steps)
    bad = _resolve(child, rest)
    return None if bad is None else step + "/" + bad


def missing(root, paths):
    """The paths of `paths` that do not resolve from the object `root`, each with the child that
    lacks it where a path runs through every child of an array."""
    out = []
    for path in paths:
        bad = _resolve(root, path.split("/"))
        if bad is not None:
            out.append(path if "*" not in path else "%s (at %s)" % (path, bad))
    return out
