/*
 * Keeps the scene builders by name and swaps the active scene, but only inside applyPending().
 * loadScene() and loadSceneAsync() just record a request, so the running scene is never destroyed
 * in the middle of the call that asks for another. A plain load is built and activated in one
 * applyPending() call, a background load over two.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : m_engine(engine) {}

SceneManager::~SceneManager() { unload(); }

void SceneManager::registerScene(std::string name, SceneBuilder builder) {
    m_builders[std::move(name)] = std::move(builder);
}

bool SceneManager::hasScene(std::string_view name) const { return m_builders.find(name) != m_builders.end(); }

std::vector<std::string> SceneManager::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : m_builders) names.push_back(name);
    return names;
}

bool SceneManager::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        logMessage("no scene named \"" + std::string(name) + "\"; nothing loaded");
        return false;
    }
    // A later request before the next applyPending() replaces this one.
    m_pending = std::string(name);
    return true;
}

std::shared_ptr<const AsyncLoad> SceneManager::loadSceneAsync(std::string_view name) {
    if (!hasScene(name)) {
        logMessage("no scene named \"" + std::string(name) + "\"; nothing loaded");
        return nullptr;
    }
    m_async = std::make_shared<AsyncLoad>();
    m_asyncName = std::string(name);
    // A scene prepared for an earlier background request is dropped, and that request's handle
    // gets no more progress.
    m_prepared.reset();
    return m_async;
}

std::unique_ptr<Scene> SceneManager::build(const std::string& name) {
    auto scene = std::make_unique<Scene>(m_engine, name);
    // The lookup is not checked here: `name` must be registered, which both load functions make
    // sure of before they record it.
    m_builders.find(name)->second(*scene);
    return scene;
}

bool SceneManager::applyPending() {
    if (!m_pending.empty()) {
        // A plain load wins over a background load still in progress.
        const std::string name = std::exchange(m_pending, {});
        // Whoever still holds the handle sees the load as finished, although another scene takes
        // its place.
        if (m_async) m_async->m_progress = 1.0f;
        m_async.reset();
        m_prepared.reset();
        // The old scene ends before the builder runs, so the two never exist together here; in a
        // background load they do.
        m_active.reset();
        m_active = build(name);
        m_active->activate();
        return true;
    }
    // The first call only builds and reports 0.9; the next one activates the scene and reports 1.
    if (m_async && !m_prepared) {
        m_prepared = build(m_asyncName);
        m_async->m_progress = 0.9f;
        return false;
    }
    if (m_async && m_prepared) {
        m_active.reset();
        m_active = std::move(m_prepared);
        m_active->activate();
        m_async->m_progress = 1.0f;
        m_async.reset();
        return true;
    }
    return false;
}

// Gives null when the next applyPending() would only build the background scene, since the active
// one then stays.
Scene* SceneManager::replacedByPending() const {
    const bool replaces = !m_pending.empty() || (m_async && m_prepared);
    return replaces ? m_active.get() : nullptr;
}

void SceneManager::unload() {
    m_prepared.reset();
    // The engine is told while the scene still exists. A second unload() finds null pointers and
    // does nothing.
    if (m_active) m_engine.sceneEnding(*m_active);
    m_active.reset();
}

}  // namespace engine
