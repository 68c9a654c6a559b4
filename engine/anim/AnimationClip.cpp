/*
 * Converts keys of different types to one four-float form, stores them as time-sorted tracks, and
 * writes the blended values onto objects. The building calls return the clip so they can be
 * chained. Sampling looks up each path afresh and changes nothing in the clip, so several objects
 * can share one. It neither wraps the time nor fires events; both are left to the caller.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

using Value = std::array<float, 4>;

Value of(Vec3 v) { return {v.x, v.y, v.z, 0}; }
Value of(Color c) { return {c.r, c.g, c.b, c.a}; }
// Stored as 1 or 0 and turned back into a flag in sample() with a threshold of 0.5.
Value of(bool b) { return {b ? 1.0f : 0.0f, 0, 0, 0}; }

template <class T>
std::vector<Keyframe<Value>> convert(const std::vector<Keyframe<T>>& keys) {
    std::vector<Keyframe<Value>> out;
    for (const auto& k : keys) out.push_back({k.time, of(k.value)});
    return out;
}

Object* resolve(Object& root, const std::string& path) { return path.empty() ? &root : root.find(path); }

}  // namespace

AnimationClip& AnimationClip::looping(bool loop) {
    loops_ = loop;
    return *this;
}

void AnimationClip::addTrack(std::string path, Property property, std::vector<Keyframe<Value>> keys) {
    // Tracks without keys are dropped, which lets valueAt() read the first key unchecked.
    if (keys.empty()) return;
    // A stable sort keeps keys with equal times in the order given, so two keys at one time make a
    // jump: the value runs up to the first and continues from the second.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    length_ = std::max(length_, keys.back().time);
    tracks_.push_back({std::move(path), property, std::move(keys)});
}

AnimationClip& AnimationClip::position(std::string path, const std::vector<Keyframe<Vec3>>& keys) {
    addTrack(std::move(path), Property::Position, convert(keys));
    return *this;
}
AnimationClip& AnimationClip::rotation(std::string path, const std::vector<Keyframe<Vec3>>& keys) {
    addTrack(std::move(path), Property::Rotation, convert(keys));
    return *this;
}
AnimationClip& AnimationClip::scale(std::string path, const std::vector<Keyframe<Vec3>>& keys) {
    addTrack(std::move(path), Property::Scale, convert(keys));
    return *this;
}
AnimationClip& AnimationClip::color(std::string path, const std::vector<Keyframe<Color>>& keys) {
    addTrack(std::move(path), Property::Color, convert(keys));
    return *this;
}
AnimationClip& AnimationClip::active(std::string path, const std::vector<Keyframe<bool>>& keys) {
    addTrack(std::move(path), Property::Active, convert(keys));
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string operation) {
    events_.push_back({time, std::move(operation)});
    std::stable_sort(events_.begin(), events_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    // An event after the last key lengthens the clip.
    length_ = std::max(length_, time);
    return *this;
}

Value AnimationClip::valueAt(const Track& track, float time) {
    const auto& keys = track.keys;
    // Finds the first key later than `time`. With scale keys 1, 1.1, 1 at 0, 0.5, 1 and time 0.25,
    // it is the one at 0.5, so u is 0.5 and the result 1.05.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& k) { return t < k.time; });
    if (next == keys.begin()) return keys.front().value;
    // Flags hold the earlier key's value, as blending would switch them halfway between keys.
    if (next == keys.end() || track.property == Property::Active) return std::prev(next)->value;
    const auto& a = *std::prev(next);
    float span = next->time - a.time;
    float u = span > 0 ? (time - a.time) / span : 1.0f;
    Value v;
    for (int i = 0; i < 4; ++i) v[i] = lerp(a.value[i], next->value[i], u);
    return v;
}

std::vector<std::string> AnimationClip::sample(Object& root, float time) const {
    std::vector<std::string> missing;
    // Tracks apply in the order added, so a later one wins over an earlier one for the same object
    // and property.
    for (const Track& track : tracks_) {
        Object* target = resolve(root, track.path);
        if (!target) {
            // A path used by several tracks is listed once for each of them.
            missing.push_back(track.path);
            continue;
        }
        Value v = valueAt(track, time);
        Transform& t = target->transform();
        switch (track.property) {
            case Property::Position: t.setLocalPosition({v[0], v[1], v[2]}); break;
            case Property::Rotation:
                t.setLocalRotation(Quat::euler(v[0] * kDegToRad, v[1] * kDegToRad, v[2] * kDegToRad));
                break;
            case Property::Scale: t.setLocalScale({v[0], v[1], v[2]}); break;
            case Property::Color:
                // An object without a Graphic is passed over and not reported as missing.
                if (auto* g = target->getComponent<Graphic>()) g->color = {v[0], v[1], v[2], v[3]};
                break;
            case Property::Active: target->setActive(v[0] > 0.5f); break;
        }
    }
    return missing;
}

}  // namespace engine
