#pragma once
// The textures painted in code, by name. Surfaces tile: one picture of asphalt is 4 m of
// ground, grass 10 m, a facade 4 bays by 4 floors of 3 m, a kerb 1 m; decals (arrows,
// shadows, pools of light) are single pictures with alpha.
#include <OgreImage.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine::procedural {

// The picture of a procedural texture, or false when `name` is not one.
bool paintNamed(const std::string& name, Ogre::Image& out);
bool isProcedural(const std::string& name);
// Every procedural texture's name.
const std::vector<std::string>& names();

// Ground and planting.
Ogre::Image asphalt(bool bayLines);
Ogre::Image grass();
Ogre::Image concrete();
Ogre::Image kerb();
Ogre::Image roadPaint();
Ogre::Image leaves();
Ogre::Image water();

// Walls of buildings: windows in bays, by day or with some lit at night, on rendered
// walls or brick.
Ogre::Image facade(bool lit, bool brick);

// Decals and patterns.
Ogre::Image chevrons();
Ogre::Image contactShadow();
Ogre::Image lightPool();
Ogre::Image groundArrow(bool turn);
// A board 4:1 with `word` in block capitals (the letters of the signs' words only).
Ogre::Image sign(std::string_view word, Ogre::ColourValue board, Ogre::ColourValue letters);

}  // namespace engine::procedural
