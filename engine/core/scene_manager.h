// scene_manager.h: scenes registered by name, and loading them.
//
// A scene is a builder function registered under its name. Loading replaces the running scene: the
// old scene and all its components are destroyed (onDisable, onDestroy) and the new one is built
// and activated. A plain load takes effect at the start of the next frame. A background load
// builds the new scene in the next frame while the old one still runs (progress 0.9) and switches
// to it in the frame after that (progress 1).
// The engine's frame observers hear of the old scene's end before it is destroyed: the engine
// tells them before a frame's load replaces it, and unload() before it destroys it.
// Depends on: scene.h (engine.h in the .cpp).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class Scene;

using SceneBuilder = std::function<void(Scene&)>;

// The progress of a background load, shared between the loader and whoever asked for it.
class AsyncLoad {
public:
    float progress() const { return m_progress; }
    bool isDone() const { return m_progress >= 1.0f; }

private:
    friend class SceneManager;
    float m_progress = 0;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    Engine& engine() const { return m_engine; }

    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    std::vector<std::string> sceneNames() const;

    // Asks for the scene to replace the running one at the start of the next frame. An unknown
    // name is logged and ignored; returns whether the name is known.
    bool loadScene(std::string_view name);
    // Starts a background load; null for an unknown name (logged).
    std::shared_ptr<const AsyncLoad> loadSceneAsync(std::string_view name);

    Scene* activeScene() const { return m_active.get(); }

    // No load asked for or under way: applyPending() would do nothing (most frames).
    bool idle() const { return m_pending.empty() && !m_async; }
    // Called by the Engine at the start of each frame: carries out pending loads. Returns true
    // when a new scene became active.
    bool applyPending();
    // The running scene, when the next applyPending() replaces it; null otherwise.
    Scene* replacedByPending() const;
    // Destroys the running scene (at quit), after telling the engine's frame observers.
    void unload();

private:
    std::unique_ptr<Scene> build(const std::string& name);

    Engine& m_engine;
    std::map<std::string, SceneBuilder, std::less<>> m_builders;
    std::unique_ptr<Scene> m_active;
    std::string m_pending;
    std::unique_ptr<Scene> m_prepared;  // a background load's scene, built but not yet active
    std::shared_ptr<AsyncLoad> m_async;
    std::string m_asyncName;
};

}  // namespace engine
