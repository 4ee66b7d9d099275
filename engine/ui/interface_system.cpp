// interface_system.cpp: the frame loop's entry points into the interface.
#include "engine/ui/interface_system.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/ui/element_drawing.h"
#include "engine/ui/element_layout.h"
#include "engine/ui/pointer_dispatcher.h"
#include "engine/ui/text_renderer.h"

namespace engine::ui {

InterfaceSystem::InterfaceSystem() : InterfaceSystem(InterfaceOptions{}) {}

InterfaceSystem::InterfaceSystem(InterfaceOptions options)
    : m_text(std::make_unique<TextRenderer>(std::move(options))), m_pointer(std::make_unique<PointerDispatcher>()) {}

InterfaceSystem::~InterfaceSystem() = default;

void InterfaceSystem::handlePointer(Scene& scene, const PointerInput& input, Vec2 viewportPixels) {
    m_pointer->handle(layoutScene(scene, viewportPixels), input);
}

const DrawList& InterfaceSystem::draw(Scene& scene, Vec2 viewportPixels) {
    const auto elements = layoutScene(scene, viewportPixels);
    // Texture coordinates of glyphs depend on the atlas's size: when the atlas grew or started
    // over while the list was being made, make it again (every glyph is in the atlas by then).
    for (int attempt = 0; attempt < 3; ++attempt) {
        const uint64_t generation = m_text->atlasGeneration();
        m_drawList.clear();
        drawElements(m_drawList, elements, *m_text);
        if (m_text->atlasGeneration() == generation) break;
    }
    m_text->finishFrame();
    return m_drawList;
}

SceneObject* InterfaceSystem::elementAt(Scene& scene, Vec2 position, Vec2 viewportPixels) const {
    const auto elements = layoutScene(scene, viewportPixels);
    const int i = topmostAt(elements, position);
    return i < 0 ? nullptr : elements[static_cast<size_t>(i)].object;
}

std::optional<WindowRect> InterfaceSystem::elementBounds(Scene& scene, const SceneObject& element,
                                                         Vec2 viewportPixels) const {
    for (const LaidOutElement& e : layoutScene(scene, viewportPixels)) {
        if (e.object != &element) continue;
        Vec2 c[4];
        e.windowCorners(c);
        const Vec2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
        const Vec2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
        return WindowRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    return std::nullopt;
}

bool InterfaceSystem::hasFont() { return m_text->font() != nullptr; }

const gfx::Texture* InterfaceSystem::fontAtlas() const {
    const GlyphAtlas* atlas = m_text->atlas();
    return atlas ? &atlas->texture() : nullptr;
}

}  // namespace engine::ui
