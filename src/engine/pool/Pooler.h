#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace brivolt {

class Template;

/// The scene's named pools of reusable objects. Resting members are its inactive children.
///
/// Every operation throws std::invalid_argument for a pool name it does not know.
///
///     Pooler:
///       pools:
///         - {name: GameplayShell, template: templates/effects/Shell, population: 4}
class Pooler final : public Component {
public:
    /// Null in a scene without one.
    static Pooler* Instance();

    void Describe(Fields& fields) override;

    bool HasPool(std::string_view poolName) const;

    /// An active member at the top of the scene, at its template's scale. The pool grows if it must.
    SceneObject& Take(std::string_view poolName, Vec3 position, float rotation);

    /// False, and nothing happens, for an object that is not out on loan from that pool.
    bool Release(std::string_view poolName, SceneObject& object);
    void ReleaseAll(std::string_view poolName);

    /// Grows the pool to that many members, so that taking them later makes nothing.
    void SetPopulation(std::string_view poolName, int count);
    int Population(std::string_view poolName);

    std::vector<Handle<SceneObject>> ActiveObjects(std::string_view poolName);

private:
    struct Pool {
        void Describe(Fields& fields);

        std::string name;
        const Template* original = nullptr;
        int population = 0;
        std::vector<Handle<SceneObject>> resting;
        std::vector<Handle<SceneObject>> taken;
    };

    void OnCreate() override;
    void Start() override;

    /// The pool, rid of any members that have been destroyed.
    Pool& Find(std::string_view poolName);
    void Grow(Pool& pool);

    std::vector<Pool> _pools;
};

}  // namespace brivolt
