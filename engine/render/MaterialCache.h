#pragma once
// One Ogre material per engine Material, kept in step with it: every frame the
// renderer asks for the material's Ogre name, and whatever changed since the last
// look (colour, glow, texture, tiling, scrolling offset) is applied first. Changes
// that need other shaders (a texture appearing, lit to unlit, opaque to transparent)
// make a fresh Ogre material under a new name. Surfaces that mirror the sky look up the
// current sky's cube map in a second texture unit.
#include <OgreMaterial.h>

#include <map>
#include <memory>
#include <string>

#include "engine/graphics/Material.h"

namespace engine {

class Textures;

class MaterialCache {
public:
    explicit MaterialCache(Textures& textures) : textures_(textures) {}

    const std::string& nameFor(const MaterialRef& material);
    // The material for shapes with none: plain light grey.
    const std::string& fallback();
    // The cube map of the scene's sky ("" when it has none), for mirroring surfaces.
    void setSkyCube(const std::string& textureName);
    // Whether grain and wear textures and sky reflections are drawn; a change makes every
    // material afresh under a new name as it is next asked for.
    void setSurfaceDetail(bool on) { detail_ = on; }
    bool surfaceDetail() const { return detail_; }
    // Forgets materials whose engine side is gone.
    void prune();
    void release() { entries_.clear(); }

private:
    struct Entry {
        std::weak_ptr<Material> source;
        Material seen;
        Ogre::MaterialPtr ogre;
        std::string name;
        std::string cube;  // the sky mirrored, "" when none
        bool detail = true;    // made with surface detail
        bool textured = false;  // its first texture unit holds the material's texture
    };
    void create(Entry& entry, const Material& m);
    void update(Entry& entry, const Material& m);

    Textures& textures_;
    std::map<const Material*, Entry> entries_;
    std::string skyCube_;
    MaterialRef fallback_;
    int created_ = 0;
    bool detail_ = true;
};

// Sets the texture transform (tiling, then offset) on the first texture unit of every
// technique: the shader generator renders its own copy of each technique.
void setTextureTransform(const Ogre::MaterialPtr& material, Vec2 tiling, Vec2 offset);

}  // namespace engine
