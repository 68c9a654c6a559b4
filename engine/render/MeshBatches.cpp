/*
 * Turns the meshes of many pieces into merged manual objects, so that pieces with the same look go
 * out in one draw call. Adding or removing a piece just records it and flags its group; the
 * vertices are rewritten at the next bake(), though losing the last piece destroys a group's
 * objects at once. Baking picks a material section for a piece, fetches its mesh from a copy in
 * memory cached by name, and writes the transformed vertices under the group's node. The piece and
 * section totals are running counts, so whatever changes a group has to adjust them too.
 */
#include "engine/render/MeshBatches.h"

#include <Ogre.h>
#include <OgreRTShaderSystem.h>

#include <cstdio>
#include <set>

namespace engine {
namespace {

// Calls `read(i, element, pointer)` for vertex i's element with `semantic`; false
// when the vertices have none.
template <class T, class Read>
bool eachElement(const Ogre::VertexData& data, Ogre::VertexElementSemantic semantic, Read read) {
    const Ogre::VertexElement* element = data.vertexDeclaration->findElementBySemantic(semantic);
    if (!element) return false;
    Ogre::HardwareVertexBufferSharedPtr buffer =
        data.vertexBufferBinding->getBuffer(element->getSource());
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    // Skips to the first vertex this data uses: with vertexStart 100 and 32-byte vertices the base
    // lies 3200 bytes in. The element's own offset within the vertex is added by
    // baseVertexPointerToElement below.
    const auto* base =
        static_cast<unsigned char*>(lock.pData) + data.vertexStart * buffer->getVertexSize();
    for (std::size_t i = 0; i < data.vertexCount; ++i) {
        T* p = nullptr;
        element->baseVertexPointerToElement(
            const_cast<unsigned char*>(base + i * buffer->getVertexSize()), &p);
        read(i, *element, p);
    }
    return true;
}

// Reads `count` floats per vertex of the element with `semantic` (none: empty).
template <class V>
std::vector<V> readElement(const Ogre::VertexData& data, Ogre::VertexElementSemantic semantic,
                           int count) {
    // `count` must not exceed the components of V, as it indexes straight into it. The vector is
    // sized before the search, so it is cleared again when the element is absent: callers tell
    // "none" by empty().
    std::vector<V> out(data.vertexCount);
    const bool found = eachElement<float>(data, semantic,
                                          [&](std::size_t i, const Ogre::VertexElement&, float* f) {
                                              for (int k = 0; k < count; ++k)
                                                  out[i][static_cast<std::size_t>(k)] = f[k];
                                          });
    if (!found) out.clear();
    return out;
}

// The vertices' colours, white when the mesh carries none.
std::vector<Ogre::ColourValue> readColours(const Ogre::VertexData& data) {
    // Filled with white first, so the result has one colour per vertex whether or not the element
    // is found.
    std::vector<Ogre::ColourValue> out(data.vertexCount, Ogre::ColourValue::White);
    eachElement<Ogre::uint32>(
        data, Ogre::VES_DIFFUSE,
        [&](std::size_t i, const Ogre::VertexElement& e, Ogre::uint32* packed) {
            // The packed byte order depends on the declared type; whatever is not ARGB is read as
            // ABGR.
            if (e.getType() == Ogre::VET_COLOUR_ARGB)
                out[i].setAsARGB(*packed);
            else
                out[i].setAsABGR(*packed);
        });
    return out;
}

// What a pass looks like apart from its diffuse and ambient colour.
std::string lookOf(const Ogre::Material& m, const Ogre::Pass& p) {
    // Diffuse and ambient are left out because the vertices will carry them. Numbers are rounded
    // by the format, so two speculars of 0.15001 and 0.15002 both give "0.1500" and share a key.
    const Ogre::ColourValue s = p.getSpecular(), e = p.getSelfIllumination();
    char key[200];
    std::snprintf(key, sizeof key, "%.4f %.4f %.4f %.4f|%.3f|%.4f %.4f %.4f|%d%d%d", s.r, s.g, s.b,
                  s.a, p.getShininess(), e.r, e.g, e.b, int(p.getDepthWriteEnabled()),
                  int(p.getCullingMode()), int(m.getReceiveShadows()));
    return key;
}

}  // namespace

void MeshBatches::add(const void* group, Ogre::SceneNode& node, std::uint64_t id, Piece piece) {
    Group& g = groups_[group];
    g.node = &node;
    // `second` is true for a new id and false when an existing piece was replaced, so a
    // replacement leaves the count as it was.
    if (g.pieces.insert_or_assign(id, std::move(piece)).second) ++pieces_;
    g.changed = true;
}

bool MeshBatches::remove(const void* group, std::uint64_t id) {
    auto it = groups_.find(group);
    // An unknown group or id returns false, the same answer as when other pieces remain.
    if (it == groups_.end() || it->second.pieces.erase(id) == 0) return false;
    --pieces_;
    Group& g = it->second;
    g.changed = true;
    if (!g.pieces.empty()) return false;
    // Has to come before drop(), which sets the group's section count to zero.
    batches_ -= g.sections;
    drop(g);
    groups_.erase(it);
    return true;
}

void MeshBatches::bake() {
    for (auto& [_, g] : groups_) {
        if (!g.changed) continue;
        g.changed = false;
        // The old sections leave the total before the rebuild and the new ones join after it: with
        // 10 in total, a group going from 3 to 5 takes it to 7, then 12.
        batches_ -= g.sections;
        bake(g);
        batches_ += g.sections;
    }
}

void MeshBatches::bake(Group& g) {
    drop(g);
    struct Member {
        const Piece* piece;
        Ogre::ColourValue colour;
    };
    struct Section {
        bool coloured = false;
        bool meshColours = false;  // a member's mesh has vertex colours: every vertex gets one
        std::vector<Member> members;
    };
    // One manual object per shadow flag and queue, one section per material. A piece
    // that casts no shadow joins its material's casting section where there is one: one
    // draw instead of two, for a few more vertices in the shadow pass.
    struct Placed {
        // These point into g.pieces and sharedMaterials_. Both are maps whose nodes stay put on
        // insertion, so the pointers hold while later pieces add shared materials.
        const Piece* piece;
        const std::string* section;  // the material drawn with
        Ogre::ColourValue colour;
        bool coloured;
    };
    std::vector<Placed> placed;
    // Filled for the whole group before any piece is assigned to an object, because a piece
    // without a shadow may come before the casting one in id order.
    std::set<std::pair<std::uint8_t, std::string>> casting;
    for (const auto& [id, p] : g.pieces) {
        Placed at{&p, &p.material, Ogre::ColourValue::White, false};
        const std::string& shared = sharedMaterialFor(p.material, at.colour);
        at.coloured = !shared.empty();
        if (at.coloured) at.section = &shared;
        // Uses the section's name, not the piece's own material, so a red piece without a shadow
        // can join a blue casting one through their shared material.
        if (p.castShadows) casting.insert({p.queue, *at.section});
        placed.push_back(at);
    }
    std::map<std::pair<bool, std::uint8_t>, std::map<std::string, Section>> objects;
    for (const Placed& at : placed) {
        const Piece& p = *at.piece;
        // If piece 1 casts no shadow and piece 2 does, with the same material and queue, the set
        // holds that pair and both land under {true, queue}: one section, not two.
        const bool casts = p.castShadows || casting.count({p.queue, *at.section}) > 0;
        Section& s = objects[{casts, p.queue}][*at.section];
        s.coloured = at.coloured;
        s.members.push_back({&p, at.colour});
        if (!geometryOf(p.mesh).colours.empty()) s.meshColours = true;
    }
    for (auto& [key, sections] : objects) {
        Ogre::ManualObject* mo = scene_.createManualObject();
        mo->setCastShadows(key.first);
        mo->setRenderQueueGroup(key.second);
        for (const auto& [material, s] : sections) {
            mo->begin(material, Ogre::RenderOperation::OT_TRIANGLE_LIST, Ogre::RGN_DEFAULT);
            std::uint32_t base = 0;
            for (const Member& m : s.members) {
                const Piece& p = *m.piece;
                const Geometry& geo = geometryOf(p.mesh);
                // Normals are divided by the scale to stay perpendicular to a stretched surface:
                // scale (2, 1, 1) turns (0.707, 0.707, 0) into (0.447, 0.894, 0) once normalised.
                // A zero scale would divide by zero, so flattened pieces just rotate the mesh's
                // normal.
                const bool flat = p.scale.x == 0 || p.scale.y == 0 || p.scale.z == 0;
                for (std::size_t i = 0; i < geo.positions.size(); ++i) {
                    // Scale, then rotation, then position, all in the node's space: moving the
                    // node carries the baked vertices along without another bake.
                    mo->position(p.position + p.rotation * (p.scale * geo.positions[i]));
                    if (!geo.normals.empty()) {
                        Ogre::Vector3 n = flat ? geo.normals[i] : geo.normals[i] / p.scale;
                        mo->normal((p.rotation * n).normalisedCopy());
                    }
                    if (!geo.uvs.empty()) mo->textureCoord(geo.uvs[i]);
                    // The piece's colour wins over the mesh's own vertex colours, which the plain
                    // source material did not track anyway. In other sections with mesh colours,
                    // meshes lacking them write white, since a manual object's section needs the
                    // same elements on all its vertices.
                    if (s.coloured)
                        mo->colour(m.colour);
                    else if (s.meshColours)
                        mo->colour(geo.colours.empty() ? Ogre::ColourValue::White : geo.colours[i]);
                }
                // Mesh indices count from zero, so they are shifted past the members already
                // written: after a 24-vertex piece, index 5 of the next becomes 29. The base
                // restarts with each section, which has its own vertices.
                for (std::uint32_t index : geo.indices) mo->index(base + index);
                base += static_cast<std::uint32_t>(geo.positions.size());
            }
            mo->end();
            ++g.sections;
        }
        g.node->attachObject(mo);
        g.baked.push_back(mo);
    }
}

// Destroys the baked objects but keeps the pieces, so the group can be baked again. It leaves
// batches_ alone: that is for the caller to settle beforehand.
void MeshBatches::drop(Group& g) {
    for (Ogre::ManualObject* mo : g.baked) scene_.destroyManualObject(mo);
    g.baked.clear();
    g.sections = 0;
}

const MeshBatches::Geometry& MeshBatches::geometryOf(const std::string& name) {
    // A name whose mesh isn't found also gets an entry, with empty geometry, and adds no vertices.
    // Entries stay until clear(), and references to them survive later insertions into the map.
    auto [it, isNew] = geometry_.try_emplace(name);
    if (!isNew) return it->second;
    Geometry& geo = it->second;
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().getByName(name, Ogre::RGN_DEFAULT);
    if (!mesh) return geo;
    for (const Ogre::SubMesh* sub : mesh->getSubMeshes()) {
        const Ogre::VertexData& data =
            *(sub->useSharedVertices ? mesh->sharedVertexData : sub->vertexData);
        // Submeshes are appended to one list, so this one's indices are shifted by the vertices
        // already there.
        const auto first = static_cast<std::uint32_t>(geo.positions.size());
        auto positions = readElement<Ogre::Vector3>(data, Ogre::VES_POSITION, 3);
        auto normals = readElement<Ogre::Vector3>(data, Ogre::VES_NORMAL, 3);
        auto uvs = readElement<Ogre::Vector2>(data, Ogre::VES_TEXTURE_COORDINATES, 2);
        if (data.vertexDeclaration->findElementBySemantic(Ogre::VES_DIFFUSE)) {
            // Colours must stay level with positions once there are any. If 8 uncoloured vertices
            // came first and 4 coloured ones follow, 8 whites are filled in before the 4, making
            // 12. The branch below pads the opposite case; both rely on running before this
            // submesh's positions are appended.
            geo.colours.resize(geo.positions.size(), Ogre::ColourValue::White);
            auto colours = readColours(data);
            geo.colours.insert(geo.colours.end(), colours.begin(), colours.end());
        } else if (!geo.colours.empty()) {
            geo.colours.resize(geo.positions.size() + positions.size(), Ogre::ColourValue::White);
        }
        geo.positions.insert(geo.positions.end(), positions.begin(), positions.end());
        geo.normals.insert(geo.normals.end(), normals.begin(), normals.end());
        geo.uvs.insert(geo.uvs.end(), uvs.begin(), uvs.end());
        const Ogre::IndexData& indices = *sub->indexData;
        Ogre::HardwareIndexBufferSharedPtr buffer = indices.indexBuffer;
        if (!buffer) continue;
        Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
        // Indices may be 16 or 32 bits wide in the buffer; they are kept as 32 so that the shifted
        // values fit.
        const bool wide = buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT;
        for (std::size_t i = indices.indexStart; i < indices.indexStart + indices.indexCount; ++i) {
            const std::uint32_t index = wide ? static_cast<const std::uint32_t*>(lock.pData)[i]
                                             : static_cast<const std::uint16_t*>(lock.pData)[i];
            geo.indices.push_back(first + index);
        }
    }
    return geo;
}

const std::string& MeshBatches::sharedMaterialFor(const std::string& name,
                                                  Ogre::ColourValue& colour) {
    // Returned by reference, so the empty string has to outlive the call.
    static const std::string none;
    Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(name, Ogre::RGN_DEFAULT);
    if (!m || m->getNumTechniques() == 0 || m->getTechnique(0)->getNumPasses() != 1) return none;
    const Ogre::Pass& p = *m->getTechnique(0)->getPass(0);
    const Ogre::ColourValue diffuse = p.getDiffuse(), ambient = p.getAmbient();
    // Diffuse must equal ambient because a single vertex colour will stand in for both. Textures,
    // transparency or vertex colours already in use rule a material out.
    const bool plain = p.getLightingEnabled() && p.getNumTextureUnitStates() == 0 &&
                       !p.isTransparent() && p.getVertexColourTracking() == Ogre::TVC_NONE &&
                       diffuse.r == ambient.r && diffuse.g == ambient.g && diffuse.b == ambient.b;
    if (!plain) return none;
    // Written just for materials that qualify; otherwise the caller's colour is left untouched.
    colour = diffuse;
    // The first material with a given look creates an empty entry, which is then filled with a
    // clone. Red and blue materials alike in all else get the same key, and so the same name.
    std::string& shared = sharedMaterials_[lookOf(*m, p)];
    if (shared.empty()) {
        shared = "batch/coloured/" + std::to_string(++made_);
        Ogre::MaterialPtr copy = m->clone(shared);
        // The shader generator's own techniques were made for the source's colours: it
        // makes new ones for this copy when first drawn.
        for (unsigned short i = copy->getNumTechniques(); i-- > 0;) {
            // The loop counts down because removing a technique shifts the ones after it.
            if (copy->getTechnique(i)->getSchemeName() ==
                Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME) {
                copy->removeTechnique(i);
            }
        }
        for (Ogre::Technique* t : copy->getTechniques()) {
            // With tracking on, the vertex colour replaces the pass's diffuse and ambient, so it
            // doesn't matter whose colour the clone was made from.
            for (Ogre::Pass* pass : t->getPasses())
                pass->setVertexColourTracking(Ogre::TVC_DIFFUSE | Ogre::TVC_AMBIENT);
        }
    }
    return shared;
}

void MeshBatches::clear() {
    // The objects go first, while the materials they draw with still exist. made_ is not reset, so
    // shared materials made later get fresh names.
    for (auto& [_, g] : groups_) drop(g);
    groups_.clear();
    geometry_.clear();
    for (auto& [_, name] : sharedMaterials_)
        Ogre::MaterialManager::getSingleton().remove(name, Ogre::RGN_DEFAULT);
    sharedMaterials_.clear();
    pieces_ = batches_ = 0;
}

}  // namespace engine
