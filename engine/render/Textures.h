#pragma once
// Textures by name: the procedural ones (ProceduralTextures.h: "asphalt", "grass",
// "windows", "contact_shadow", ...) are painted on first use; any other name is a picture
// file NAME.png in the content's textures folder. A name that is neither is reported once
// and drawn without a texture.
#include <OgreTexture.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Textures {
public:
    // `prefix` keeps the Ogre names of separate sets apart ("texture/", "picture/").
    Textures(std::filesystem::path folder, std::string prefix) : folder_(std::move(folder)), prefix_(std::move(prefix)) {}

    // The texture, or null when the name cannot be found.
    Ogre::TexturePtr get(const std::string& name);
    // The mean colour of a procedural texture's picture (white for any other name): what
    // a surface drawn without its grain multiplies its colour by to look the same.
    static Ogre::ColourValue meanColour(const std::string& name);
    // Drops every handle; call before Ogre shuts down.
    void release() { loaded_.clear(); }

    static bool isProcedural(const std::string& name);
    static const std::vector<std::string>& proceduralNames();
    // Every name there is: the procedural ones, then the folder's pictures.
    std::vector<std::string> allNames() const;

private:
    std::filesystem::path folder_;
    std::string prefix_;
    std::map<std::string, Ogre::TexturePtr> loaded_;  // null entries: reported missing
};

}  // namespace engine
