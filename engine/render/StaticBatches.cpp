/*
 * Keeps the pieces of each group and merges them into Ogre static geometry on demand. add() and
 * remove() only edit the records and mark the group; the public bake() rebuilds marked groups,
 * forgets empty ones, recounts the batches and frees unused templates. The scene owns the geometry
 * and entities behind the raw pointers, so it must outlive this object, whose destructor hands
 * them back.
 */
#include "engine/render/StaticBatches.h"

#include <Ogre.h>

#include <set>

namespace engine {

void StaticBatches::add(const void* group, std::uint64_t id, Piece piece) {
    // Adding under an id already in the group replaces the old piece.
    Group& g = groups_[group];
    g.pieces[id] = std::move(piece);
    g.changed = true;
}

void StaticBatches::remove(const void* group, std::uint64_t id) {
    auto it = groups_.find(group);
    if (it == groups_.end() || it->second.pieces.erase(id) == 0) return;
    it->second.changed = true;
}

std::size_t StaticBatches::pieces() const {
    std::size_t n = 0;
    for (const auto& [_, g] : groups_) n += g.pieces.size();
    return n;
}

void StaticBatches::bake() {
    bool any = false;
    for (auto it = groups_.begin(); it != groups_.end();) {
        Group& g = it->second;
        if (g.changed) {
            any = true;
            g.changed = false;
            // An emptied group is baked once more before it is erased, because that is what
            // destroys its old geometry.
            bake(g);
        }
        if (g.pieces.empty())
            it = groups_.erase(it);
        else
            ++it;
    }
    if (!any) return;
    batches_ = 0;
    std::set<std::pair<std::string, std::string>> used;
    for (const auto& [_, g] : groups_) {
        // Two casting pieces of one material in one queue count once; if one stops casting, they
        // count twice, as they then lie in separate geometries.
        std::set<std::pair<Key, std::string>> materials;
        for (const auto& [id, p] : g.pieces) {
            materials.insert({{p.castShadows, p.queue}, p.material});
            used.insert({p.mesh, p.material});
        }
        batches_ += materials.size();
    }
    // Templates of meshes and materials no longer merged go, with their hold on the material.
    for (auto it = templates_.begin(); it != templates_.end();) {
        if (used.contains(it->first)) {
            ++it;
        } else {
            scene_.destroyEntity(it->second);
            it = templates_.erase(it);
        }
    }
}

void StaticBatches::bake(Group& g) {
    drop(g);
    if (g.pieces.empty()) return;
    for (const auto& [id, p] : g.pieces) {
        const Key key{p.castShadows, p.queue};
        Ogre::StaticGeometry*& geometry = g.baked[key];
        if (!geometry) {
            geometry = scene_.createStaticGeometry("batch/" + std::to_string(++made_));
            // One region holds a whole level: one draw call per material.
            geometry->setRegionDimensions(Ogre::Vector3(2000));
            // Regions are counted from the origin, so this one spans -1000 to 1000 on each axis;
            // an origin at zero would split a level around zero into up to eight.
            geometry->setOrigin(Ogre::Vector3(-1000));
            geometry->setCastShadows(p.castShadows);
            geometry->setRenderQueueGroup(p.queue);
        }
        geometry->addEntity(&templateFor(p), p.position, p.rotation, p.scale);
    }
    // Building waits until all entities are queued, since that is when they are merged.
    for (auto& [key, geometry] : g.baked) geometry->build();
}

void StaticBatches::drop(Group& g) {
    for (auto& [key, geometry] : g.baked) scene_.destroyStaticGeometry(geometry);
    g.baked.clear();
}

Ogre::Entity& StaticBatches::templateFor(const Piece& p) {
    Ogre::Entity*& e = templates_[{p.mesh, p.material}];
    if (!e) {
        e = scene_.createEntity(p.mesh);
        e->setMaterialName(p.material);
    }
    return *e;
}

void StaticBatches::clear() {
    for (auto& [_, g] : groups_) drop(g);
    groups_.clear();
    for (auto& [_, e] : templates_) scene_.destroyEntity(e);
    templates_.clear();
    batches_ = 0;
}

}  // namespace engine
