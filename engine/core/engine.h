// engine.h: the engine context and its frame loop.
//
// One Engine holds everything a running game shares: the clock, the repeating timers, the random
// generator, the settings store, the localization service, the scenes, and services that other
// engine layers attach (the window, audio, input ...). Components reach it through
// Component::engine(); nothing is global, so a test can run several engines side by side.
//
// A frame, frame(dt) = beginFrame(dt) + endFrame():
//   beginFrame: advance the clock; carry out a pending scene load; run the input hook; start
//               the components that are waiting to start;
//   endFrame:   start components enabled since; update; fire the repeating timers that are due
//               (not while the time scale is 0); late update; run the render hook; destroy the
//               objects marked for destruction.
// Whatever runs between the two halves (scripted input in scenarios) happens before the frame's
// updates.
// Depends on: the other files of engine/core.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/game_clock.h"
#include "engine/core/localization.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/settings_store.h"
#include "engine/core/timer_queue.h"
#include "engine/core/wake_signal.h"

namespace engine {

class Scene;

// Something that watches every frame as a whole (the replay recorder): told when a frame has begun
// (after a pending scene load, before input) with the clock as it stood before the frame, when its
// updates are about to run (after its input, read or scripted), and when it has ended (after
// drawing and the frame's destructions); and told when the running scene is about to be destroyed
// (replaced by a load, or unloaded when the engine goes), while it is still as the last frame left
// it.
class FrameObserver {
public:
    virtual ~FrameObserver() = default;
    virtual void frameBegun(const GameClock& before, double dt) = 0;
    virtual void updatesBeginning() {}
    virtual void frameEnded() = 0;
    virtual void sceneEnding(Scene& /*scene*/) {}
};

struct EngineOptions {
    // Folder of the settings store; empty keeps the settings in memory only.
    std::filesystem::path settingsFolder;
    // Folder of the string tables; empty means dataDir()/assets/lang.
    std::filesystem::path stringTables;
    uint64_t seed = 1;
};

class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    // Unloads the scene and flushes the settings store.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    GameClock& clock() { return m_clock; }
    // Raised whenever the clock's time scale changes.
    WakeSignal& timeScaleChanged() { return m_timeScaleChanged; }
    // Raised at the start of a frame whose unscaled time differs (by its bits) from the frame
    // before's, before anything of the frame runs.
    WakeSignal& frameTimeChanged() { return m_frameTimeChanged; }
    // Raised whenever a service is attached: what waits for one (input, a replay viewer) may sleep
    // until then.
    WakeSignal& serviceAttached() { return m_serviceAttached; }
    TimerQueue& timers() { return m_timers; }
    Random& random() { return m_random; }
    SettingsStore& settings() { return *m_settings; }
    Localization& localization() { return m_localization; }
    SceneManager& scenes() { return m_scenes; }
    Scene* activeScene() const { return m_scenes.activeScene(); }

    void frame(double dt) {
        beginFrame(dt);
        endFrame();
    }
    void beginFrame(double dt);
    void endFrame();

    // Hooks of other layers: input is read at the start of each frame, drawing happens after the
    // late updates. Either may be empty.
    void setInputHook(std::function<void(Scene&)> hook) { m_inputHook = std::move(hook); }
    void setRenderHook(std::function<void(Scene&)> hook) { m_renderHook = std::move(hook); }

    // Observers are not owned; one must be removed before it is destroyed.
    void addFrameObserver(FrameObserver& observer) { m_frameObservers.push_back(&observer); }
    void removeFrameObserver(FrameObserver& observer) { std::erase(m_frameObservers, &observer); }
    // Tells the observers that `scene` is about to be destroyed (before a load replaces it, and by
    // the scene manager's unload).
    void sceneEnding(Scene& scene) {
        for (FrameObserver* o : m_frameObservers) o->sceneEnding(scene);
    }

    void requestQuit() { m_quit = true; }
    bool quitRequested() const { return m_quit; }

    // Services attached by other layers, one per type, owned by the engine and destroyed after
    // the scene (in reverse order of attachment).
    template <class T, class... Args>
    T& emplaceService(Args&&... args) {
        auto owned = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        slotOf<T>() = owned;
        m_serviceOrder.push_back(owned);
        m_serviceAttached.raise();
        return ref;
    }
    // Attaches an implementation of an interface; service<Interface>() then finds it (a silent or
    // recording sound output in tests, the SDL mixer in the game).
    template <class Interface, class Impl, class... Args>
    Impl& emplaceServiceAs(Args&&... args) {
        static_assert(std::is_base_of_v<Interface, Impl>, "the implementation must derive from the interface");
        auto owned = std::make_shared<Impl>(std::forward<Args>(args)...);
        Impl& ref = *owned;
        slotOf<Interface>() = std::shared_ptr<Interface>(owned);
        m_serviceOrder.push_back(owned);
        m_serviceAttached.raise();
        return ref;
    }
    // How many services have been attached: services are only ever added, so while this holds
    // a service that was missing is still missing.
    size_t serviceCount() const { return m_serviceOrder.size(); }
    // Components ask every frame: a look-up is an index into a vector, not a hash of a type name.
    template <class T>
    T* service() const {
        const size_t i = serviceIndex<T>();
        return i < m_services.size() ? static_cast<T*>(m_services[i].get()) : nullptr;
    }

private:
    // A small number of its own for every type asked about, the same in every engine.
    static size_t nextServiceIndex();
    template <class T>
    static size_t serviceIndex() {
        static const size_t index = nextServiceIndex();
        return index;
    }
    template <class T>
    std::shared_ptr<void>& slotOf() {
        const size_t i = serviceIndex<T>();
        if (i >= m_services.size()) m_services.resize(i + 1);
        return m_services[i];
    }

    WakeSignal m_timeScaleChanged;
    WakeSignal m_frameTimeChanged;
    WakeSignal m_serviceAttached;
    GameClock m_clock;
    TimerQueue m_timers;
    Random m_random;
    std::unique_ptr<SettingsStore> m_settings;
    Localization m_localization;
    std::vector<std::shared_ptr<void>> m_services;  // by serviceIndex
    std::vector<std::shared_ptr<void>> m_serviceOrder;
    SceneManager m_scenes;  // declared last: scenes go before the services and timers they use
    std::function<void(Scene&)> m_inputHook;
    std::function<void(Scene&)> m_renderHook;
    std::vector<FrameObserver*> m_frameObservers;
    bool m_quit = false;
};

}  // namespace engine
