#include "engine/render/MaterialCache.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <algorithm>
#include <cmath>

#include "engine/render/OgreConvert.h"
#include "engine/render/Textures.h"

namespace engine {
namespace {

bool sameShaders(const Material& a, const Material& b) {
    return a.texture.empty() == b.texture.empty() && a.unlit == b.unlit &&
           a.transparent == b.transparent && a.vertexColors == b.vertexColors &&
           a.skyReflection == b.skyReflection && a.receiveShadows == b.receiveShadows &&
           a.detailTexture == b.detailTexture;
}

// The sky's cube map looked up along the view reflected on the surface, mixed over the
// lit colour by `share`.
void addReflection(Ogre::Pass* p, const std::string& cube, float share) {
    Ogre::TextureUnitState* unit = p->createTextureUnitState();
    unit->setTextureName(cube, Ogre::TEX_TYPE_CUBE_MAP);
    unit->setTextureAddressingMode(Ogre::TextureUnitState::TAM_CLAMP);
    unit->setEnvironmentMap(true, Ogre::TextureUnitState::ENV_REFLECTION);
    unit->setColourOperationEx(Ogre::LBX_BLEND_MANUAL, Ogre::LBS_TEXTURE, Ogre::LBS_CURRENT,
                               Ogre::ColourValue::White, Ogre::ColourValue::White, share);
}

void applyColours(Ogre::Pass* p, const Material& m) {
    Ogre::ColourValue colour = toOgre(m.color);
    if (m.unlit) {
        // Unlit: the colour comes out as it is, lights and shadows or not.
        p->setDiffuse(0, 0, 0, colour.a);
        p->setAmbient(Ogre::ColourValue::Black);
        p->setSelfIllumination(colour);
        p->setSpecular(Ogre::ColourValue::Black);
    } else {
        p->setDiffuse(colour);
        p->setAmbient(colour);
        p->setSelfIllumination(toOgre(m.emissive));
        p->setSpecular(0.15f, 0.15f, 0.15f, 1);
        p->setShininess(24);
    }
}

}  // namespace

void setTextureTransform(const Ogre::MaterialPtr& material, Vec2 tiling, Vec2 offset) {
    // uv' = uv * tiling + offset. One whole tile is added to u so the matrix is never
    // the identity (which wraps to the same picture): the generated shader then always
    // carries the texture matrix and later offsets take effect.
    Ogre::Matrix4 m = Ogre::Matrix4::IDENTITY;
    m[0][0] = tiling.x;
    m[1][1] = tiling.y;
    m[0][3] = 1.0f + offset.x - std::floor(offset.x);
    m[1][3] = -(offset.y - std::floor(offset.y));
    for (Ogre::Technique* t : material->getTechniques()) {
        for (Ogre::Pass* p : t->getPasses()) {
            if (p->getNumTextureUnitStates() > 0) p->getTextureUnitState(0)->setTextureTransform(m);
        }
    }
}

const std::string& MaterialCache::nameFor(const MaterialRef& material) {
    if (!material) return fallback();
    auto [it, isNew] = entries_.try_emplace(material.get());
    Entry& e = it->second;
    const std::string cube = material->skyReflection > 0 && detail_ ? skyCube_ : std::string();
    if (isNew || e.source.lock() != material || cube != e.cube || e.detail != detail_) {
        e.source = material;
        create(e, *material);
    } else if (!(e.seen == *material)) {
        if (sameShaders(e.seen, *material)) update(e, *material);
        else create(e, *material);
    }
    return e.name;
}

const std::string& MaterialCache::fallback() {
    if (!fallback_) fallback_ = makeMaterial("default", Color{0.7f, 0.7f, 0.7f, 1});
    return nameFor(fallback_);
}

void MaterialCache::setSkyCube(const std::string& textureName) {
    skyCube_ = textureName;
}

void MaterialCache::prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            Ogre::MaterialManager::getSingleton().remove(it->second.ogre);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void MaterialCache::create(Entry& e, const Material& m) {
    auto& manager = Ogre::MaterialManager::getSingleton();
    if (e.ogre) manager.remove(e.ogre);
    e.name = "material/" + std::to_string(++created_) + "/" + m.name;
    e.ogre = manager.create(e.name, Ogre::RGN_DEFAULT);
    Ogre::Pass* p = e.ogre->getTechnique(0)->getPass(0);
    p->setLightingEnabled(true);
    if (m.transparent) {
        p->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
        p->setDepthWriteEnabled(false);
    }
    if (m.unlit || !m.receiveShadows) e.ogre->setReceiveShadows(false);
    if (m.vertexColors)
        p->setVertexColourTracking(m.unlit ? Ogre::TVC_EMISSIVE
                                           : Ogre::TVC_DIFFUSE | Ogre::TVC_AMBIENT);
    e.detail = detail_;
    e.textured = !m.texture.empty() && (detail_ || !m.detailTexture);
    if (e.textured) {
        Ogre::TextureUnitState* unit = p->createTextureUnitState();
        unit->setTextureAddressingMode(Ogre::TextureUnitState::TAM_WRAP);
        // Trilinear: anisotropic filtering of a ground seen at a grazing angle made
        // software GL five times slower per frame.
        unit->setTextureFiltering(Ogre::TFO_TRILINEAR);
    }
    e.cube = m.skyReflection > 0 && detail_ ? skyCube_ : std::string();
    if (!e.cube.empty()) addReflection(p, e.cube, std::clamp(m.skyReflection, 0.0f, 1.0f));
    e.seen = Material{};
    e.seen.texture = "\x01";  // differs from every real name: the first update sets it
    update(e, m);
}

void MaterialCache::update(Entry& e, const Material& m) {
    // A surface drawn without its grain takes the grain's mean colour into its own.
    Material shown = m;
    if (!e.textured && m.detailTexture && !m.texture.empty()) {
        const Ogre::ColourValue mean = Textures::meanColour(m.texture);
        shown.color = {m.color.r * mean.r, m.color.g * mean.g, m.color.b * mean.b, m.color.a};
    }
    for (Ogre::Technique* t : e.ogre->getTechniques()) {
        for (Ogre::Pass* p : t->getPasses()) {
            applyColours(p, shown);
            if (e.textured && m.texture != e.seen.texture) {
                Ogre::TexturePtr tex = textures_.get(m.texture);
                p->getTextureUnitState(0)->setTexture(tex ? tex : textures_.get("white"));
            }
        }
    }
    if (e.textured) setTextureTransform(e.ogre, m.textureTiling, m.mainTextureOffset);
    e.seen = m;
}

}  // namespace engine
