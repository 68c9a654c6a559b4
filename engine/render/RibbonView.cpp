/*
 * Mirrors line ribbons into the Ogre scene by mark and sweep. A sync marks the active ribbons,
 * rebuilds those whose version differs from the one last drawn, then hides the unmarked and drops
 * the destroyed. Entries are keyed by address, so the weak reference in each tells whether it
 * still belongs to the same ribbon.
 */
#include "engine/render/RibbonView.h"

#include <Ogre.h>

#include "engine/core/Engine.h"
#include "engine/graphics/LineRibbon.h"
#include "engine/render/OgreConvert.h"

namespace engine {

RibbonView::RibbonView(Ogre::SceneManager& scene) : scene_(scene) {
    auto& manager = Ogre::MaterialManager::getSingleton();
    material_ = manager.getByName("ribbon", Ogre::RGN_DEFAULT);
    // The material stays in Ogre's manager after this view is gone, and creating the same name
    // twice throws, so a later view reuses it.
    if (!material_) {
        material_ = manager.create("ribbon", Ogre::RGN_DEFAULT);
        Ogre::Pass* p = material_->getTechnique(0)->getPass(0);
        p->setLightingEnabled(false);
        p->setVertexColourTracking(Ogre::TVC_DIFFUSE);
        p->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
        p->setDepthWriteEnabled(false);
        p->setCullingMode(Ogre::CULL_NONE);
        p->setDepthBias(1, 1);  // over the ground it lies on
        material_->setReceiveShadows(false);
    }
}

RibbonView::~RibbonView() {
    for (auto& [key, d] : drawn_) drop(d);
}

void RibbonView::sync(const Engine& engine) {
    // Only active ribbons are read; one that went inactive is hidden, and dropped once
    // it is destroyed.
    for (auto& [key, d] : drawn_) d.seen = false;
    for (LineRibbon* r : engine.active<LineRibbon>()) {
        auto [it, isNew] = drawn_.try_emplace(r);
        Drawn& d = it->second;
        // Without the drop, an equal version number would leave the old ribbon's band on show.
        if (!isNew && d.ribbon.get() != r) drop(d);  // another ribbon at a reused address
        d.ribbon = r->weakAs(r);
        d.seen = true;
        const bool visible = r->points().size() >= 2;
        // Below two points the old geometry is only hidden and the version not recorded, so a
        // change made meanwhile is still picked up later.
        if (visible && d.version != r->version()) rebuild(d, *r);
        if (d.node) d.node->setVisible(visible);
    }
    for (auto it = drawn_.begin(); it != drawn_.end();) {
        if (!it->second.ribbon) {
            drop(it->second);
            it = drawn_.erase(it);
            continue;
        }
        if (!it->second.seen && it->second.node) it->second.node->setVisible(false);
        ++it;
    }
}

void RibbonView::rebuild(Drawn& d, const LineRibbon& ribbon) {
    if (!d.object) {
        d.object = scene_.createManualObject();
        d.object->setDynamic(true);
        d.object->setCastShadows(false);
        d.object->setRenderQueueGroup(Ogre::RENDER_QUEUE_MAIN + 1);
        d.node = scene_.getRootSceneNode()->createChildSceneNode();
        d.node->attachObject(d.object);
    }
    const auto& points = ribbon.points();
    const float half = ribbon.width / 2;
    // Later builds refill section 0; another begin would add a second band beside the old one.
    if (d.object->getSections().empty()) d.object->begin(material_, Ogre::RenderOperation::OT_TRIANGLE_STRIP);
    else d.object->beginUpdate(0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Across the band: level, square to the way it runs here.
        const Vec3 ahead = points[std::min(i + 1, points.size() - 1)].position - points[i ? i - 1 : 0].position;
        // Points (0,0,0) and (0,0,2) with width 1 give edges at x -0.5 and 0.5. Where the path
        // runs straight up or its points coincide, this has no length and the band falls back to
        // the x axis.
        Vec3 side = Vec3::up().cross(ahead);
        side.y = 0;
        side = side.length() > 1e-5f ? side.normalized() * half : Vec3{half, 0, 0};
        for (float s : {-1.0f, 1.0f}) {
            d.object->position(toOgre(points[i].position + side * s));
            d.object->colour(toOgre(points[i].color));
        }
    }
    d.object->end();
    d.version = ribbon.version();
}

void RibbonView::drop(Drawn& d) {
    if (d.object) scene_.destroyManualObject(d.object);
    if (d.node) scene_.destroySceneNode(d.node);
    d.object = nullptr;
    d.node = nullptr;
    // No ribbon is expected to reach this version, so the next visible sync rebuilds.
    d.version = ~std::uint64_t{0};
}

}  // namespace engine
