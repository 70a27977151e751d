/*
 * Lends out objects from named pools and takes them back, moving each member between a resting and
 * a taken list. Operations reach a pool by a lookup that first drops destroyed members, so the
 * lists they work on hold live objects. Pools are filled at start and grow when a request finds
 * none resting.
 */
#include "engine/pool/Pooler.h"

#include <stdexcept>

#include "engine/resources/Template.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace brivolt {

Pooler* Pooler::Instance() {
    return PerWorld<Handle<Pooler>>();
}

void Pooler::Pool::Describe(Fields& fields) {
    fields("name", name);
    fields("template", original);
    fields("population", population);
}

void Pooler::Describe(Fields& fields) {
    fields("pools", _pools);
}

void Pooler::OnCreate() {
    for (const Pool& pool : _pools) {
        // Checked at creation, since growing and taking dereference the template without a test.
        if (!pool.original) throw AssetError("the pool \"" + pool.name + "\" has no template");
    }
    PerWorld<Handle<Pooler>>() = this;
}

void Pooler::Start() {
    for (const Pool& pool : _pools) SetPopulation(pool.name, pool.population);
}

bool Pooler::HasPool(std::string_view poolName) const {
    return std::ranges::count(_pools, poolName, &Pool::name) > 0;
}

SceneObject& Pooler::Take(std::string_view poolName, Vec3 position, float rotation) {
    Pool& pool = Find(poolName);
    if (pool.resting.empty()) Grow(pool);
    SceneObject& object = *pool.taken.emplace_back(pool.resting.back());
    pool.resting.pop_back();

    // Detached first, so that the local values set next are relative to the scene; activated last,
    // so that the object wakes already in place.
    object.SetParent(nullptr, Keep::Local);
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
    object.SetLocalScale(pool.original->Root().LocalScale());
    object.SetActive(true);
    return object;
}

bool Pooler::Release(std::string_view poolName, SceneObject& object) {
    Pool& pool = Find(poolName);
    // The erase doubles as the check of the loan: an object of another pool, or one released
    // twice, removes nothing.
    if (std::erase(pool.taken, &object) == 0) return false;
    pool.resting.emplace_back(object);
    object.SetActive(false);
    object.SetParent(&Object(), Keep::Local);
    return true;
}

// Looks the pool up afresh each round, so a member destroyed along the way is gone before the last
// one is dereferenced.
void Pooler::ReleaseAll(std::string_view poolName) {
    while (!Find(poolName).taken.empty()) Release(poolName, *Find(poolName).taken.back());
}

void Pooler::SetPopulation(std::string_view poolName, int count) {
    // With 3 members and a count of 5 this grows twice; a count below the population changes
    // nothing.
    for (int members = Population(poolName); members < count; ++members) Grow(Find(poolName));
}

int Pooler::Population(std::string_view poolName) {
    const Pool& pool = Find(poolName);
    return static_cast<int>(pool.resting.size() + pool.taken.size());
}

std::vector<Handle<SceneObject>> Pooler::ActiveObjects(std::string_view poolName) {
    return Find(poolName).taken;
}

Pooler::Pool& Pooler::Find(std::string_view poolName) {
    const auto pool = std::ranges::find(_pools, poolName, &Pool::name);
    if (pool == _pools.end())
        throw std::invalid_argument("there is no pool \"" + std::string(poolName) + "\"");

    const auto isLost = [](const Handle<SceneObject>& member) { return !member || member->IsDoomed(); };
    std::erase_if(pool->resting, isLost);
    std::erase_if(pool->taken, isLost);
    return *pool;
}

void Pooler::Grow(Pool& pool) {
    // Active for a moment, so that its creation is behind it when it is first needed.
    SceneObject& member = Scene::Instantiate(*pool.original, &Object());
    member.SetActive(true);
    member.SetActive(false);
    pool.resting.emplace_back(member);

    // Either list may come to hold every member, so both get room for all: with 3 resting and 1
    // taken, each reserves 4, and later moves between them need no allocation.
    const std::size_t members = pool.resting.size() + pool.taken.size();
    pool.resting.reserve(members);
    pool.taken.reserve(members);
}

}  // namespace brivolt
