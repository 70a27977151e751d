/*
 * Builds a tree of scene objects from a JSON document in three passes. First the templates named
 * by "use" are read and merged into the document's tree, then objects and components are made, and
 * last the component fields are read, when the objects they name exist. The unread list carries
 * each component and its data from the second pass to the third; both point into things that
 * BuildFrom keeps alive. A list of open files, shared per world, stops endless recursion.
 */
#include "engine/resources/Template.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"

namespace brivolt {
namespace {

using Json = nlohmann::ordered_json;

/// The files being read at this moment, to catch one that leads back to itself.
class OpenFile {
public:
    explicit OpenFile(const std::string& name) {
        auto& names = PerWorld<Names>().names;
        // Checked before the name is added: a constructor that throws gets no destructor call, so
        // the list stays balanced. If A uses B and B uses A, the list is [A, B] when A comes up
        // again.
        if (std::ranges::count(names, name) > 0) throw AssetError(name + ": leads back to itself");
        names.push_back(name);
    }
    ~OpenFile() { PerWorld<Names>().names.pop_back(); }

private:
    struct Names {
        std::vector<std::string> names;
    };
};

bool IsComponent(std::string_view member) {
    return !member.empty() && member[0] >= 'A' && member[0] <= 'Z';
}

void Overlay(Json& base, const Json& changes);

void OverlayChildren(Json& children, const Json& changes) {
    for (const Json& change : changes) {
        // Searched afresh for each change, so two changes with the same new name merge into one
        // added child. A child without a name is always added.
        const auto namesake = std::find_if(children.begin(), children.end(), [&](const Json& child) {
            return change.contains("name") && child.contains("name") && child["name"] == change["name"];
        });
        if (namesake != children.end()) {
            Overlay(*namesake, change);
        } else {
            children.push_back(change);
        }
    }
}

void Overlay(Json& base, const Json& changes) {
    for (const auto& [member, change] : changes.items()) {
        // A member the base lacks is created as null here, fails both tests below and simply takes
        // the change.
        Json& value = base[member];
        if (member == "children" && value.is_array() && change.is_array()) {
            OverlayChildren(value, change);
        } else if (IsComponent(member) && value.is_object() && change.is_object()) {
            // Fields are replaced whole, one level deep: {sprite: a, color: b} changed by {color:
            // c} keeps its sprite, but a map inside a field is not merged.
            value.update(change);
        } else {
            value = change;
        }
    }
}

void ExpandUses(const Document& document, Json& object);

Json& Expanded(const Document& document) {
    Json& root = document.Json();
    if (root.is_object() && !root.contains("name")) {
        // Set before templates are expanded, so that a file which starts from a template keeps its
        // own name instead of the template's. "templates/weapons/Ball" gives "Ball"; without a
        // slash, rfind + 1 wraps to 0 and the whole name is taken.
        root["name"] = document.Name().substr(document.Name().rfind('/') + 1);
    }
    ExpandUses(document, root);
    return root;
}

void ExpandUses(const Document& document, Json& object) {
    const Data data(document, object);
    if (const auto children = data.Find("children")) {
        // Children come first, so that one which takes its name from its template has it when
        // Overlay matches children by name.
        for (std::size_t i = 0; i < children->Size(); ++i) ExpandUses(document, object["children"][i]);
    }
    if (const auto use = data.Find("use")) {
        const std::optional<Document> used = Resources::ReadDocument(use->Text());
        if (!used) use->Fail("there is no such template");
        const OpenFile open(used->Name());
        Json base = std::move(Expanded(*used));
        // Left in, "use" would be merged into the result, and MakeObjects would reject it as an
        // unknown member. The merged values now sit in the outer document's tree, so later errors
        // name that document.
        object.erase("use");
        Overlay(base, object);
        object = std::move(base);
    }
}

using Unread = std::vector<std::pair<Component*, Data>>;

std::unique_ptr<SceneObject> MakeObjects(const Data& data, Unread& unread) {
    auto object = std::make_unique<SceneObject>("");
    data.ForEachMember([&](std::string_view member, const Data& value) {
        if (IsComponent(member)) {
            const Component::Factory factory = PerWorld<ComponentRegistry>().Find(member);
            if (!factory) value.Fail("there is no such component");
            // The owner is the starting point for object names in the fields.
            unread.emplace_back(&object->AddComponent(factory), value.OwnedBy(*object));
        } else if (member == "children") {
            for (std::size_t i = 0; i < value.Size(); ++i) object->Adopt(MakeObjects(value[i], unread));
        } else if (member == "name") {
            object->SetName(value.As<std::string>());
        } else if (member == "layer") {
            object->SetLayer(value.As<int>());
            if (object->Layer() < 0 || object->Layer() > 31) value.Fail("must be from 0 to 31");
        } else if (member == "active") {
            object->SetActive(value.As<bool>());
        } else if (member == "position") {
            // Looks at the whole map, so the order in which the two members are written does not
            // matter.
            if (data.Find("RectTransform")) value.Fail("a widget is placed by its RectTransform");
            object->SetLocalPosition(value.As<Vec3>());
        } else if (member == "rotation") {
            object->SetLocalRotation(value.As<float>());
        } else if (member == "scale") {
            object->SetLocalScale(value.As<Vec2>());
        } else {
            value.Fail("an object has no such member");
        }
    });
    return object;
}

std::unique_ptr<SceneObject> BuildFrom(const Document& document) {
    const OpenFile open(document.Name());
    Unread unread;
    std::unique_ptr<SceneObject> root = MakeObjects(Data(document, Expanded(document)), unread);

    // Fields come second, as they may refer to any object of the file.
    Fields fields;
    for (const auto& [component, data] : unread) {
        bool enabled = true;
        fields.Of (*component)("enabled", enabled);
        fields.Read(data);
        component->SetEnabled(enabled);
    }
    // Waits for the loop above, so that rectangles are worked out from fields already read.
    root->Walk([](const SceneObject& object) {
        if (object.Rectangle()) object.Rectangle()->Refresh();
    });
    return root;
}

}  // namespace

Template::Template(const Document& document) : _root(BuildFrom(document)) {}

std::unique_ptr<Template> Template::LoadResource(std::string_view name) {
    const std::optional<Document> document = Resources::ReadDocument(name);
    return document ? std::make_unique<Template>(*document) : nullptr;
}

// Reads the file and builds new objects on each call, which the caller owns.
std::unique_ptr<SceneObject> Template::Build(std::string_view name) {
    const std::optional<Document> document = Resources::ReadDocument(name);
    if (!document) throw AssetError(std::string(name) + ": there is no such asset");
    return BuildFrom(*document);
}

}  // namespace brivolt
