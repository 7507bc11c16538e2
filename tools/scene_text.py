"""The scene files' hand-kept text style, shared by the scene generators: each object's own
fields on one line, each child below it, indented."""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


def format_object(o, indent):
    """One scene object and its children, the object's first line indented by `indent`."""
    pad = " " * indent
    head = {k: v for k, v in o.items() if k != "children"}
    text = json.dumps(head, separators=(", ", ": "))[:-1]
    children = o.get("children", [])
    if not children:
        return pad + text + " }"
    inner = ",\n".join(format_object(c, indent + 4) for c in children)
    return pad + text + ',\n' + pad + '  "children": [\n' + inner + " ] }"


def write_scene(name, objects):
    """Writes assets/scenes/<name>.json from its top-level objects, checked to be valid JSON."""
    path = os.path.join(ROOT, "assets", "scenes", name + ".json")
    text = '{ "objects": [\n' + ",\n".join(format_object(o, 2) for o in objects) + " ] }\n"
    json.loads(text)
    with open(path, "w") as f:
        f.write(text)
    print("wrote", path)
