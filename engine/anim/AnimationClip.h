#pragma once
// A keyframed clip, built in code. Tracks animate an object found by a path of names
// below the animated object ("" is the object itself, "Door/Arm" a descendant): local
// position, local rotation (Euler angles in degrees, pitch/yaw/roll as x/y/z, blended
// per angle so a swing may pass 180), local scale, the colour of its Image or Text,
// and its active flag (which changes at a key and holds until the next one). Values
// between keys are blended linearly; before the first key and after the last they hold.
//
//   auto swing = std::make_shared<AnimationClip>("Swing");
//   swing->looping().rotation("", {{0, {0, 0, 60}}, {1, {0, 0, -60}}, {2, {0, 0, 60}}});
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Object;

template <class T>
struct Keyframe {
    float time;
    T value;
};

struct AnimationEvent {
    float time;
    std::string operation;  // called on the components of the animated object
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name) : name_(std::move(name)) {}

    AnimationClip& looping(bool loop = true);
    AnimationClip& position(std::string path, const std::vector<Keyframe<Vec3>>& keys);
    AnimationClip& rotation(std::string path, const std::vector<Keyframe<Vec3>>& eulerDegrees);
    AnimationClip& scale(std::string path, const std::vector<Keyframe<Vec3>>& keys);
    AnimationClip& color(std::string path, const std::vector<Keyframe<Color>>& keys);
    AnimationClip& active(std::string path, const std::vector<Keyframe<bool>>& keys);
    AnimationClip& event(float time, std::string operation);

    const std::string& name() const { return name_; }
    bool loops() const { return loops_; }
    // The time of the last key or event.
    float length() const { return length_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

    // Poses the objects under `root` as they are `time` seconds into the clip. Returns
    // the paths that name no object, so the animator can report them.
    std::vector<std::string> sample(Object& root, float time) const;

private:
    enum class Property { Position, Rotation, Scale, Color, Active };
    using Value = std::array<float, 4>;
    struct Track {
        std::string path;
        Property property;
        std::vector<Keyframe<Value>> keys;  // sorted by time
    };
    void addTrack(std::string path, Property property, std::vector<Keyframe<Value>> keys);
    static Value valueAt(const Track& track, float time);

    std::string name_;
    bool loops_ = false;
    float length_ = 0;
    std::vector<Track> tracks_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
