#pragma once
// The audio model of an engine: the backend (the null one until the window layer
// installs the device), the clips by name, the listener's master volume, and the
// sources that play. Once a frame after lateUpdate it advances the backend by the
// frame's wall-clock time (sound does not slow down with the time scale), drops the
// voices that ended, sets every voice's gain and pan from its source and the listener,
// and destroys the temporary sources of play-at-position once they fall silent.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/System.h"

namespace engine {

class AudioListener;
class AudioSource;
class Engine;

class AudioSystem : public System {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    // The current engine's audio system, made on first use.
    static AudioSystem& current();

    AudioBackend& backend() { return *backend_; }
    // Installs a backend; the clips known so far are loaded into it.
    void setBackend(std::unique_ptr<AudioBackend> backend);

    // Where clip files are found: DIR/NAME.wav. Default "content/sounds".
    void setSoundDirectory(std::filesystem::path directory) { soundDirectory_ = std::move(directory); }
    // The clip NAME, from DIR/NAME.wav, its length read from the file's header; when the
    // file is missing or unreadable the clip gets `fallbackLength` and the log says why.
    const AudioClip& clip(const std::string& name, double fallbackLength = 0);
    // A clip without a file (generated or test sounds).
    const AudioClip& defineClip(const std::string& name, double length);

    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume);

    // The listener that hears: the one enabled last that is still enabled.
    AudioListener* listener() const;

    void frameStep(float dt) override;

private:
    friend class AudioSource;
    friend class AudioListener;
    void add(AudioSource& source) { sources_.push_back(&source); }
    void remove(AudioSource& source);
    void addListener(AudioListener& listener) { listeners_.push_back(&listener); }
    void removeListener(AudioListener& listener);
    const AudioClip& store(AudioClip clip);

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::filesystem::path soundDirectory_ = "content/sounds";
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    float masterVolume_ = 1;
};

}  // namespace engine
