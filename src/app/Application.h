#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Letterbox.h"
#include "engine/scene/World.h"
#include "platform/Config.h"
#include "platform/DeviceListener.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/SocketUdp.h"
#include "platform/desktop/SqlitePreferences.h"
#include "platform/standins/FileJournal.h"
#include "platform/standins/LocalRemoteSettings.h"
#include "platform/standins/StandIns.h"

namespace brivolt {

class AudioOutput;
class Browser;
class Haptics;
class Reachability;
class Renderer;

/// The whole game, from launch to quit, without the window and the loop: the player's program and the
/// driver each bring their own. There is one at a time, and another can follow it in the same process.
class Application final : public DeviceListener {
public:
    /// What differs between a player's machine and the driver. The references must outlive the application.
    struct Device {
        Clock& clock;
        Haptics& haptics;
        Browser& browser;
        AudioOutput* audio = nullptr;  // without one, nothing is decoded or mixed
        DataFolder& dataFolder;
        glm::ivec2 windowSize;
        bool windowKeepsPicture = false;  // once shown, as a buffer preserved across swaps does
        std::uint64_t randomSeed;
        std::vector<std::string> preferredLocales;
    };

    /// Runs the start-up hooks and opens the launch scene.
    Application(const Device& device, Config config, const std::filesystem::path& assets);
    ~Application() override;

    /// One frame of the game, which ends with saving what it changed. Nothing while paused.
    void Step();

    /// Needs an OpenGL context, current from the first call to the application's end.
    /// False when nothing visible has changed: the picture was not drawn again, and must not be presented.
    bool Draw();
    void SavePicture(const std::filesystem::path& file);
    int drawCalls() const;

    const Letterbox& letterbox() const { return _letterbox; }
    const StandIns& standIns() const { return _standIns; }
    FileJournal& journal() { return _journal; }

    /// What the player must be told about the saved progress, else empty.
    const std::string& notice() const { return _preferences.notice(); }

    void FingerDown(glm::vec2 position, long finger) override;
    void FingerMoved(glm::vec2 position, long finger) override;
    void FingerUp(long finger) override;
    void Back() override;
    void SetFocused(bool focused) override;
    void SetPaused(bool paused) override;
    void WindowChanged(glm::ivec2 size) override;

private:
    void ProvideServices(const Device& device);

    Config _config;
    SqlitePreferences _preferences;
    LocalRemoteSettings _remoteSettings;
    std::unique_ptr<Reachability> _reachability;
    CurlHttp _http;
    SocketUdp _udp;
    FileJournal _journal;
    StandIns _standIns;
    Letterbox _letterbox;
    bool _windowKeepsPicture;

    // After the services, which it uses to the last.
    World _world;
    std::unique_ptr<Renderer> _renderer;  // made by the first picture, as it needs a graphics context
};

}  // namespace brivolt
