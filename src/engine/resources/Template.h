#pragma once

// A template describes one object and what is below it. A scene is written the same way; its top object
// only holds the others.
//
//     name: Ball                    # the file's own name if left out
//     layer: 8
//     active: false
//     position: [0, 1.5, -1]        # local; a widget has a RectTransform instead
//     rotation: 30
//     scale: 0.5                    # or [x, y]
//     SpriteRenderer:               # a member with a capital is a component, with its described fields
//       sprite: weapons/ball
//       enabled: false              # any component has this one
//     BulletBallController: {face: Face, effectTemplate: templates/effects/CollideEffect}
//     children:
//       - name: Face
//       - use: templates/ui/Button  # starts from another template, and changes what it names:
//         Image: {color: "#ff4d9a"} #   components field by field, and children by name (others are added)
//         children: [{name: Label, Text: {size: 40}}]
//
// A field that refers to an object, or to a component on it, gives the object's name: the nearest of that
// name below the field's own object, else below its parent, and so on up. "Panel/Label" narrows the search,
// and "." is the object itself.

#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/Data.h"
#include "engine/scene/SceneObject.h"

namespace brivolt {

/// An object kept outside the scene, never active, for Scene::Instantiate to copy. Its resource name is its
/// path below assets/ without the extension: "templates/weapons/Ball".
class Template {
public:
    explicit Template(const Document& document);

    static std::unique_ptr<Template> LoadResource(std::string_view name);

    /// The objects that the named file describes, in no scene yet.
    static std::unique_ptr<SceneObject> Build(std::string_view name);

    const std::string& Name() const { return _root->Name(); }
    const SceneObject& Root() const { return *_root; }

private:
    std::unique_ptr<SceneObject> _root;
};

}  // namespace brivolt
