/*
 * Drives the frames of one running game and fixes the order of its shut-down. beginFrame() copies
 * and advances the clock and applies a pending load before input is read; endFrame() then works on
 * whichever scene is active by that time. Without a scene both stop early, so time still moves and
 * observers hear frameBegun() but neither updatesBeginning() nor frameEnded().
 */
#include "engine/core/engine.h"

#include <atomic>

#include "engine/core/paths.h"
#include "engine/core/scene.h"

namespace engine {

size_t Engine::nextServiceIndex() {
    static std::atomic<size_t> next{0};
    return next++;
}

Engine::Engine(const EngineOptions& options)
    : m_random(options.seed),
      m_settings(options.settingsFolder.empty() ? std::make_unique<SettingsStore>()
                                                : std::make_unique<SettingsStore>(options.settingsFolder)),
      m_localization(options.stringTables.empty() ? dataDir() / "assets" / "lang" : options.stringTables),
      m_scenes(*this) {
    m_clock.m_scaleChanged = &m_timeScaleChanged;
    m_clock.m_frameTimeChanged = &m_frameTimeChanged;
}

Engine::~Engine() {
    m_scenes.unload();
    m_settings->flush();
    // The index lets go first, so popping the order list from its end drops the engine's last hold
    // on each service, newest first.
    m_services.clear();
    while (!m_serviceOrder.empty()) m_serviceOrder.pop_back();
}

void Engine::beginFrame(double dt) {
    const GameClock before = m_clock;
    // A scene that this frame's load replaces ends as the last frame left it, clock included.
    const bool loading = !m_scenes.idle();
    if (Scene* ending = loading ? m_scenes.replacedByPending() : nullptr) sceneEnding(*ending);
    m_clock.advance(dt);
    if (loading) m_scenes.applyPending();
    for (FrameObserver* o : m_frameObservers) o->frameBegun(before, dt);
    Scene* scene = activeScene();
    if (!scene) return;
    scene->markStarted(m_clock.unscaledTime());
    if (m_inputHook) m_inputHook(*scene);
    scene->runStarts();
}

void Engine::endFrame() {
    Scene* scene = activeScene();
    if (!scene) return;
    for (FrameObserver* o : m_frameObservers) o->updatesBeginning();
    scene->runStarts();
    scene->runUpdates();
    if (m_clock.timeScale() > 0 && m_timers.anyDue(m_clock.gameTime())) {
        // The condition reads the scale afresh at each call, so it turns false as soon as a
        // timer's operation pauses the game.
        m_timers.run(m_clock.gameTime(), [this] { return m_clock.timeScale() > 0; });
    }
    scene->runLateUpdates();
    if (m_renderHook) m_renderHook(*scene);
    scene->flushDestroyed();
    for (FrameObserver* o : m_frameObservers) o->frameEnded();
}

}  // namespace engine
