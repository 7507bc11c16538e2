#pragma once
// Scene and template files: JSON objects with name, tag, layer, active, transform, components
// (type plus designer-set fields) and children. References to objects are paths from the root of
// the file ("Canvas/Bar"); references to assets are paths under the asset root.
//
//   { "name": "Bar", "layer": "UI", "active": true,
//     "transform": { "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1] },
//     "components": [ { "type": "Image", "fillAmount": 0.5 } ],
//     "children": [ ... ] }
//
// Load errors name the file, the object and the field; loading goes on with what it could read.
// A template or scene that instantiates itself while it awakens, directly or through others, is
// refused with a warning naming the chain (and so is any chain of instantiations deeper than 32).
#include <string>
#include <vector>

namespace eng {

class GameObject;
class Scene;
class Transform;

class SceneSerializer {
public:
    // Creates the objects of a scene file into `scene` and awakens them. Returns false when the
    // file itself cannot be read or parsed (the error is logged).
    static bool LoadSceneFile(const std::string& path, Scene& scene);
    // Parses and creates from JSON text (used by background loads and templates).
    static bool LoadSceneText(const std::string& text, const std::string& sourceName, Scene& scene);
    // Value: the JSON library's value type, named by the engine .cpp file that parsed it (Json.h).
    template <class Value>
    static bool LoadSceneData(const Value& data, const std::string& sourceName, Scene& scene);
    // Creates one object tree from a template file under the asset root ("templates/Cat.json").
    static GameObject* InstantiateTemplate(const std::string& templatePath, Transform* parent = nullptr);
    // Clones a live object and its children; references inside the clone point into the clone.
    static GameObject* Clone(const GameObject& original, Transform* parent = nullptr);
    // The object tree with every component's fields, as indented JSON (the --dump inspector).
    static std::string Dump(const Scene& scene);
    // The same, with the objects that survive scene loads under "persistent" (when there are any).
    static std::string Dump(const Scene& scene, const Scene& persistent);
    static std::string Dump(const GameObject& object);
};

}  // namespace eng
