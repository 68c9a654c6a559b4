#include "engine/render/SkyMaterials.h"

#include <OgreImage.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "engine/render/OgreConvert.h"

namespace engine {
namespace {

std::uint8_t toByte(float v) { return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Direction of a texel of cube face `face` (GL order +X -X +Y -Y +Z -Z).
Ogre::Vector3 texelDirection(int face, float sc, float tc) {
    switch (face) {
    case 0: return {1, -tc, -sc};
    case 1: return {-1, -tc, sc};
    case 2: return {sc, 1, tc};
    case 3: return {sc, -1, -tc};
    case 4: return {sc, -tc, 1};
    default: return {-sc, -tc, -1};
    }
}

void paintSky(Ogre::Image& img, int n, const Material& sky) {
    Ogre::ColourValue zenith = toOgre(sky.skyZenith), horizon = toOgre(sky.skyHorizon);
    Ogre::ColourValue ground = horizon * 0.55f;
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> uni(0, 1);
    for (int face = 0; face < 6; ++face) {
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                Ogre::Vector3 d = texelDirection(face, 2.0f * (x + 0.5f) / n - 1, 2.0f * (y + 0.5f) / n - 1);
                d.normalise();
                Ogre::ColourValue c = ground;
                if (d.y >= 0) {
                    float t = std::pow(d.y, 0.5f);
                    c = horizon * (1 - t) + zenith * t;
                    if (sky.starry && d.y > 0.08f && uni(rng) > 0.996f) c += Ogre::ColourValue(0.8f, 0.8f, 0.75f) * uni(rng);
                } else {
                    // Below the horizon: fade to a darker band so the ground's edge reads.
                    c = horizon * (1 + d.y) + ground * (-d.y);
                }
                std::uint8_t* px = img.getData() + (std::size_t(face) * n * n + std::size_t(y) * n + x) * 4;
                px[0] = toByte(c.r);
                px[1] = toByte(c.g);
                px[2] = toByte(c.b);
                px[3] = 255;
            }
        }
    }
}

}  // namespace

const std::string& SkyMaterials::nameFor(const Material& sky) {
    char key[160];
    std::snprintf(key, sizeof key, "sky/%.3f,%.3f,%.3f/%.3f,%.3f,%.3f/%d", sky.skyHorizon.r, sky.skyHorizon.g,
                  sky.skyHorizon.b, sky.skyZenith.r, sky.skyZenith.g, sky.skyZenith.b, int(sky.starry));
    if (auto it = made_.find(key); it != made_.end()) return it->first;

    // A plain gradient is smooth enough for 64 texels a face under bilinear filtering
    // (a sixteenth of the memory); stars are single texels and need the finer grid.
    const int N = sky.starry ? 256 : 64;
    Ogre::Image img;
    img.create(Ogre::PF_BYTE_RGBA, N, N, 1, 6);
    paintSky(img, N, sky);
    const std::string texName = cubeOf(key);
    // No mipmaps: the box is only ever seen magnified, and making them is the costliest
    // part of a new sky under software GL.
    Ogre::TextureManager::getSingleton().loadImage(texName, Ogre::RGN_DEFAULT, img, Ogre::TEX_TYPE_CUBE_MAP, 0);

    Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().create(key, Ogre::RGN_DEFAULT);
    Ogre::Pass* p = m->getTechnique(0)->getPass(0);
    p->setLightingEnabled(false);
    p->setDepthWriteEnabled(false);
    p->setFog(true, Ogre::FOG_NONE);  // the box lies beyond the fog's end
    Ogre::TextureUnitState* unit = p->createTextureUnitState();
    unit->setTextureName(texName, Ogre::TEX_TYPE_CUBE_MAP);
    unit->setTextureAddressingMode(Ogre::TextureUnitState::TAM_CLAMP);
    m->setReceiveShadows(false);
    return made_.emplace(key, m).first->first;
}

}  // namespace engine
