/*
 * Keeps the Ogre scene in step with the engine's active mesh renderers, with one Drawn record for
 * each, sorted by engine order. A record is shown in one of three ways: merged with the static
 * parts of its root object, merged under a node that follows its parent, or as an entity with its
 * own node. On each sync, moves come first, then arrivals and departures, then restyled renderers
 * and edited materials; baking is last so that it covers all batch changes. Each show takes a use
 * of a material in looks_ that the matching hide gives back.
 */
#include "engine/render/RendererMirror.h"

#include <Ogre.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/MaterialCache.h"
#include "engine/render/OgreConvert.h"
#include "engine/render/ShapeMeshes.h"

namespace engine {
namespace {

const Material* materialOf(const MeshRenderer& r) {
    return r.materials.empty() ? nullptr : r.material().get();
}

// Merged parts take their parent's scale from its node, which is exact only when even.
bool hasEvenScale(const Object& o) {
    const Vec3 s = o.transform().lossyScale();
    return std::abs(s.x - s.y) < 1e-4f && std::abs(s.y - s.z) < 1e-4f;
}

// An object without a parent is its own root.
const Object* rootOf(const Object& o) {
    const Object* root = &o;
    while (root->parent()) root = root->parent();
    return root;
}

}  // namespace

RendererMirror::RendererMirror(Ogre::SceneManager& scene, ShapeMeshes& meshes,
                               MaterialCache& materials)
    : scene_(scene), meshes_(meshes), materials_(materials), batches_(scene) {}

void RendererMirror::sync(Engine& engine) {
    // Poses first: renderers shown from now on are placed where they stand anyway.
    for (Object* o : engine.takeMoved()) {
        if (o->activeInHierarchy()) moved(*o);
    }
    const ActiveList& renderers = engine.activeList<MeshRenderer>();
    // The version spares the pairing when the list has not changed. Following must come before the
    // loop below, which reads through d.renderer and would otherwise reach renderers that are
    // gone.
    if (renderers.version() != seenVersion_) follow(renderers);
    for (Drawn& d : drawn_) {
        if (!restyled(d)) continue;
        // Read before hide clears the group. A merged part that was restyled once is drawn on its
        // own from then on, so its next change does not cost a new bake of the group.
        const bool merged = d.group != nullptr;
        hide(d);
        d.keptApart = d.keptApart || merged;
        show(d);
    }
    refreshLooks();
    batches_.bake();
}

void RendererMirror::follow(const ActiveList& renderers) {
    // Both lists are in the engine's order: one pass pairs them up. A renderer gone
    // from the list may be destroyed already, so only its order is read.
    seenVersion_ = renderers.version();
    std::vector<Drawn> next;
    next.reserve(renderers.size());
    auto old = drawn_.begin();
    for (Component* c : renderers.items()) {
        const std::uint64_t order = ActiveList::orderOf(*c);
        // With old orders 1, 3, 5 and a new list 1, 4, 5, record 1 is kept, 3 is hidden, 4 is
        // shown and 5 is kept. Kept records carry their entity and node pointers over unchanged.
        for (; old != drawn_.end() && old->order < order; ++old) hide(*old);
        if (old != drawn_.end() && old->order == order) {
            next.push_back(*old++);
            continue;
        }
        Drawn& d = next.emplace_back();
        d.order = order;
        d.renderer = static_cast<MeshRenderer*>(c);
        show(d);
    }
    for (; old != drawn_.end(); ++old) hide(*old);
    drawn_ = std::move(next);
}

// Walks the moved object and its active descendants with a stack of its own. Placing a parent's
// node moves the rigid parts merged under it, so a rigid part needs work only when it is the moved
// object itself: its pose relative to the parent has then changed, and the baked one no longer
// fits.
void RendererMirror::moved(Object& root) {
    std::vector<Object*> stack{&root};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (auto it = parentNodes_.find(o); it != parentNodes_.end()) place(*it->second, *o);
        for (const auto& c : o->components()) {
            auto* r = dynamic_cast<MeshRenderer*>(c.get());
            Drawn* d = r ? find(ActiveList::orderOf(*r)) : nullptr;
            if (!d || (d->rigid && o != &root)) continue;  // carried along by its parent's node
            if (d->group) {  // moved out of its merge: drawn on its own from now on
                hide(*d);
                d->keptApart = true;
                show(*d);
            } else {
                place(*d);
            }
        }
        for (Object* child : o->children()) {
            if (child->activeSelf() && !child->isDestroyed()) stack.push_back(child);
        }
    }
}

// Binary search, which relies on drawn_ being sorted by order. It gives null for a renderer that
// follow has not taken in yet.
RendererMirror::Drawn* RendererMirror::find(std::uint64_t order) {
    auto it = std::partition_point(drawn_.begin(), drawn_.end(),
                                   [order](const Drawn& d) { return d.order < order; });
    return it != drawn_.end() && it->order == order ? &*it : nullptr;
}

bool RendererMirror::restyled(const Drawn& d) const {
    const MeshRenderer& r = *d.renderer;
    // Materials are compared by address here; an edit inside the same material is left to
    // refreshLooks.
    return materialOf(r) != d.material || !(r.shape == d.shape) || r.castShadows != d.castShadows;
}

void RendererMirror::show(Drawn& d) {
    const MeshRenderer& r = *d.renderer;
    // These copies are what restyled compares against later, and d.material is also the key that
    // hide releases, so it must match what use counts.
    d.shape = r.shape;
    d.material = materialOf(r);
    d.castShadows = r.castShadows;
    const std::string& material = use(r);
    const bool unlit = d.material && d.material->unlit;
    const bool transparent = d.material && d.material->transparent;
    const bool flat = r.shape.kind == MeshKind::Plane;
    const bool casts = r.castShadows && !unlit && !flat;
    // Transparency wins over flatness: a transparent plane goes into the transparent queue, not
    // the ground queue.
    const std::uint8_t queue = transparent ? kTransparentQueue : flat ? kGroundQueue : kOpaqueQueue;
    const std::string& mesh = meshes_.meshFor(r.shape);
    const Transform& t = r.transform();
    const Object* parent = r.object().parent();
    // Static glass and decals merge too, per material: their pieces lie apart, so the
    // order they blend in does not show.
    if (!d.keptApart && r.isStatic) {
        d.group = rootOf(r.object());
        // Static parts hang under the root scene node, so they are handed over with their world
        // pose.
        batches_.add(d.group, *scene_.getRootSceneNode(), d.order,
                     {mesh, material, toOgre(t.position()), toOgreScale(t.lossyScale()),
                      toOgre(t.rotation()), casts, queue});
        return;
    }
    if (!d.keptApart && !transparent && parent && hasEvenScale(*parent)) {
        d.group = parent;
        d.rigid = true;
        // The parent's node supplies the parent's pose, so this part is handed over with its local
        // one; a world pose would apply the parent's twice.
        batches_.add(d.group, nodeOf(*parent), d.order,
                     {mesh, material, toOgre(t.localPosition()), toOgreScale(t.localScale()),
                      toOgre(t.localRotation()), casts, queue});
        return;
    }
    d.entity = scene_.createEntity(mesh);
    d.entity->setMaterialName(material);
    d.entity->setCastShadows(casts);
    d.entity->setRenderQueueGroup(queue);
    d.node = scene_.getRootSceneNode()->createChildSceneNode();
    d.node->attachObject(d.entity);
    place(d);
}

void RendererMirror::place(Drawn& d) {
    if (!d.node) return;
    const Transform& t = d.renderer->transform();
    d.node->setPosition(toOgre(t.position()));
    d.node->setOrientation(toOgre(t.rotation()));
    d.node->setScale(toOgreScale(t.lossyScale()));
}

Ogre::SceneNode& RendererMirror::nodeOf(const Object& parent) {
    // A reference into the map: a first request finds null and fills the entry, and later parts of
    // the same parent share that node.
    Ogre::SceneNode*& node = parentNodes_[&parent];
    if (!node) {
        node = scene_.getRootSceneNode()->createChildSceneNode();
        place(*node, parent);
    }
    return *node;
}

void RendererMirror::place(Ogre::SceneNode& node, const Object& o) {
    const Transform& t = o.transform();
    node.setPosition(toOgre(t.position()));
    node.setOrientation(toOgre(t.rotation()));
    node.setScale(toOgreScale(t.lossyScale()));
}

void RendererMirror::hide(Drawn& d) {
    // The removal stands before the test of d.rigid because static groups need it too. Only a
    // rigid group has a parent node to destroy; static ones use the scene's root node.
    if (d.group && batches_.remove(d.group, d.order) && d.rigid) {
        auto it = parentNodes_.find(static_cast<const Object*>(d.group));
        scene_.destroySceneNode(it->second);
        parentNodes_.erase(it);
    }
    d.rigid = false;
    if (d.entity) scene_.destroyEntity(d.entity);
    if (d.node) scene_.destroySceneNode(d.node);
    d.group = nullptr;
    d.entity = nullptr;
    d.node = nullptr;
    release(d.material);
}

const std::string& RendererMirror::use(const MeshRenderer& r) {
    // Renderers without a material share the entry under the null key and get the fallback.
    Look& look = looks_[materialOf(r)];
    if (look.users++ == 0) {
        look.source = r.materials.empty() ? nullptr : r.material();
        // A copy of the values, so that refreshLooks can notice later edits made to the material
        // in place.
        if (look.source) look.seen = *look.source;
        look.ogreName = look.source ? materials_.nameFor(look.source) : materials_.fallback();
    }
    return look.ogreName;
}

void RendererMirror::release(const Material* material) {
    auto it = looks_.find(material);
    // The pointer serves only as a key and is not followed.
    if (it != looks_.end() && --it->second.users == 0) looks_.erase(it);
}

void RendererMirror::refreshLooks() {
    // A changed colour or offset is applied to the Ogre material in place, which is all
    // an entity needs; merged parts have their colour baked in and are merged again. A
    // change that needs other shaders gives the Ogre material a new name, which every
    // user must take up.
    std::vector<const Material*> renamed, recoloured;
    for (auto& [key, look] : looks_) {
        if (!look.source || look.seen == *look.source) continue;
        // Without this update the same edit would be found again on every sync.
        look.seen = *look.source;
        const std::string& name = materials_.nameFor(look.source);
        if (name != look.ogreName) {
            look.ogreName = name;
            renamed.push_back(key);
        } else {
            recoloured.push_back(key);
        }
    }
    if (renamed.empty() && recoloured.empty()) return;
    auto in = [](const std::vector<const Material*>& list, const Material* m) {
        return std::find(list.begin(), list.end(), m) != list.end();
    };
    for (Drawn& d : drawn_) {
        // Renamed materials concern all their users, recoloured ones only the merged parts. This
        // runs after the loop over looks_ because hide may erase an entry there and show add it
        // again.
        if (!in(renamed, d.material) && !(d.group && in(recoloured, d.material))) continue;
        hide(d);
        show(d);
    }
}

void RendererMirror::clear() {
    // Hiding comes before the containers are emptied, since it looks things up in the batches,
    // parent nodes and looks.
    for (Drawn& d : drawn_) hide(d);
    drawn_.clear();
    batches_.clear();
    for (auto& [_, node] : parentNodes_) scene_.destroySceneNode(node);
    parentNodes_.clear();
    looks_.clear();
    // The largest 64-bit value differs from the list's version, so the next sync runs follow and
    // shows all active renderers afresh.
    seenVersion_ = ~std::uint64_t{0};
}

}  // namespace engine
