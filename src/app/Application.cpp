/*
 * Builds the services and the world, then passes frames, drawing and device events on to them. The
 * constructor has an order to keep: the services, the screen size, the random seed, the locales
 * and the components must be in place before Launch runs the start-up hooks. From then on the
 * owner calls Step and Draw, and the listener methods when something happens to the device. A
 * pause stops Step, new touches and the back button, but not Draw.
 */
#include "app/Application.h"

#include "app/Components.h"
#include "app/StartUpHooks.h"
#include "app/standins/ConnectStandIns.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Random.h"
#include "engine/widgets/Canvases.h"
#include "platform/AudioOutput.h"
#include "platform/Browser.h"
#include "platform/Haptics.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/SystemReachability.h"
#include "platform/standins/FixedReachability.h"

namespace brivolt {
namespace {

std::unique_ptr<Reachability> MakeReachability(const Config& config) {
    // Asks whether an answer is configured, not what the answer is, so a configured "unreachable"
    // also gets the fixed one.
    if (config.standIns.reachable) return std::make_unique<FixedReachability>(*config.standIns.reachable);
    return std::make_unique<SystemReachability>();
}

}  // namespace

// Members are initialised in the order of their declaration. _config comes before those that read
// it, and they must read the member, as the parameter has been moved from.
Application::Application(const Device& device, Config config, const std::filesystem::path& assets)
    : _config(std::move(config)),
      _preferences(device.dataFolder),
      _remoteSettings(_config.remoteSettings),
      _reachability(MakeReachability(_config)),
      _journal(device.dataFolder.path()),
      _standIns(_config.standIns, _journal, device.clock),
      _letterbox(device.windowSize),
      _windowKeepsPicture(device.windowKeepsPicture),
      _world(device.clock, assets) {
    ProvideServices(device);
    PerWorld<Screen>().size = _letterbox.screenSize();
    Random::Seed(device.randomSeed);
    PerWorld<Localization>().SetSystemLocales(device.preferredLocales);

    RegisterComponents(_world.Components());
    _world.SetScenes({"scenes/Launch", "scenes/Game"});
    _world.Launch(StartUpHooks());
}

// Defined here because the header only declares Renderer and Reachability, and their unique_ptrs
// need the complete types to delete them.
Application::~Application() = default;

void Application::ProvideServices(const Device& device) {
    _world.Provide<Config>(_config);
    _world.Provide<Preferences>(_preferences);
    _world.Provide<RemoteSettings>(_remoteSettings);
    _world.Provide<Reachability>(*_reachability);
    _world.Provide<Http>(_http);
    _world.Provide<Udp>(_udp);
    _world.Provide<Haptics>(device.haptics);
    _world.Provide<Browser>(device.browser);
    // When there is none, the service stays absent, which SetPaused allows for by looking it up
    // with FindService.
    if (device.audio) _world.Provide<AudioOutput>(*device.audio);
    ConnectStandIns(_world, _standIns);
}

void Application::Step() {
    if (_world.IsPaused()) return;
    _world.Step();
    _preferences.Commit();
}

bool Application::Draw() {
    if (!_renderer) _renderer = std::make_unique<Renderer>(_windowKeepsPicture);
    return _renderer->Draw(_letterbox.viewport(), DrawCanvases);
}

void Application::SavePicture(const std::filesystem::path& file) {
    // Draw may leave an unchanged picture undrawn, so it is told to start afresh. If there is no
    // renderer yet, Draw makes one, and the pointer can be used below.
    if (_renderer) _renderer->Invalidate();
    Draw();
    _renderer->SavePng(file, _letterbox.windowSize());
}

int Application::drawCalls() const {
    return _renderer ? _renderer->drawCalls() : 0;
}

// A touch cannot begin during a pause. Moves and lifts are still passed on, and SetPaused has
// already cancelled the touch that was under way.
void Application::FingerDown(glm::vec2 position, long finger) {
    if (!_world.IsPaused()) PerWorld<Input>().FingerDown(_letterbox.ToScreen(position), finger);
}

void Application::FingerMoved(glm::vec2 position, long finger) {
    PerWorld<Input>().FingerMoved(_letterbox.ToScreen(position), finger);
}

void Application::FingerUp(long finger) {
    PerWorld<Input>().FingerUp(finger);
}

void Application::Back() {
    if (!_world.IsPaused()) PerWorld<Input>().PressBack();
}

void Application::SetFocused(bool focused) {
    // The lift of a finger may go to another window once the focus is lost, so the touch is not
    // left held.
    if (!focused) PerWorld<Input>().CancelTouch();
    _world.SetFocused(focused);
}

// Step neither runs nor commits during a pause, so the preferences are flushed here, on resuming
// as well as on pausing.
void Application::SetPaused(bool paused) {
    if (paused) PerWorld<Input>().CancelTouch();
    _world.SetPaused(paused);
    if (AudioOutput* audio = FindService<AudioOutput>()) audio->SetPaused(paused);

    // There may never be another frame.
    _preferences.Flush();
}

void Application::WindowChanged(glm::ivec2 size) {
    _letterbox.Resize(size);
    // The viewport may have changed though nothing in the scene has, and Draw would otherwise be
    // free to skip the picture.
    if (_renderer) _renderer->Invalidate();
}

}  // namespace brivolt
