// interface_system.cpp: the frame loop's entry points into the interface.
#include "engine/ui/interface_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/ui/draw_writer.h"
#include "engine/ui/element_drawing.h"
#include "engine/ui/element_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/pointer_dispatcher.h"
#include "engine/ui/text_renderer.h"

namespace engine::ui {

InterfaceSystem::InterfaceSystem() : InterfaceSystem(InterfaceOptions{}) {}

InterfaceSystem::InterfaceSystem(InterfaceOptions options)
    : m_text(std::make_unique<TextRenderer>(std::move(options))),
      m_pointer(std::make_unique<PointerDispatcher>()),
      m_focus(std::make_unique<KeyboardFocus>()) {}

namespace {
// The focus ring: a bright frame around the control, outside its edges, thick enough to see at
// every window size, between two thin dark lines. The bright band stands out from dark panels and
// buttons, the dark lines from light ones, from a light 3D view and from a light control's edge.
constexpr Color kFocusRing{1.0f, 0.85f, 0.1f, 1};
constexpr Color kFocusRingEdge{0.04f, 0.04f, 0.05f, 1};

DrawnFocusRing drawFocusRing(DrawList& list, const LaidOutElement& e, Vec2 viewportPixels) {
    Vec2 c[4];
    e.windowCorners(c);
    const Vec2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
    const Vec2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
    const float w = std::max(3.0f, std::round(viewportPixels.y / 240.0f));
    const float d = std::max(1.0f, std::round(w / 5));
    DrawWriter out(list);
    // A frame of `width` whose inner edge lies `from` outside the control.
    auto frame = [&](float from, float width, Color color) {
        auto bar = [&](Vec2 a, Vec2 b) {
            const Vec2 corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
            out.quad(corners, {0, 0}, {1, 1}, color, nullptr);
        };
        const Vec2 in0 = lo - from, in1 = hi + from, out0 = in0 - width, out1 = in1 + width;
        bar(out0, {out1.x, in0.y});
        bar({out0.x, in1.y}, out1);
        bar({out0.x, in0.y}, {in0.x, in1.y});
        bar({in1.x, in0.y}, {out1.x, in1.y});
    };
    frame(0, d, kFocusRingEdge);
    frame(d, w, kFocusRing);
    frame(d + w, d, kFocusRingEdge);
    const float all = w + 2 * d;
    return {e.object,
            {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y},
            {lo.x - all, lo.y - all, hi.x - lo.x + 2 * all, hi.y - lo.y + 2 * all}};
}
}  // namespace

InterfaceSystem::~InterfaceSystem() = default;

void InterfaceSystem::handlePointer(Scene& scene, const PointerInput& input, Vec2 viewportPixels) {
    // Moving, pressing or touching hands control back to the pointer.
    if (input.position != m_lastPointer || input.down || !input.touches.empty()) m_focus->hide();
    m_lastPointer = input.position;
    m_pointer->handle(layoutScene(scene, viewportPixels, m_scale), input);
}

bool InterfaceSystem::moveFocus(Scene& scene, FocusMove direction, Vec2 viewportPixels) {
    return m_focus->move(layoutScene(scene, viewportPixels, m_scale), direction);
}

bool InterfaceSystem::pressFocused(Scene& scene, Vec2 viewportPixels) {
    return m_focus->press(layoutScene(scene, viewportPixels, m_scale));
}

bool InterfaceSystem::back(Scene& scene, Vec2 viewportPixels) {
    return m_focus->back(layoutScene(scene, viewportPixels, m_scale));
}

bool InterfaceSystem::adjustFocused(Scene& scene, float delta, Vec2 viewportPixels) {
    return m_focus->adjust(layoutScene(scene, viewportPixels, m_scale), delta);
}

Slider* InterfaceSystem::focusedSlider(Scene& scene, Vec2 viewportPixels) const {
    return m_focus->focusedSlider(layoutScene(scene, viewportPixels, m_scale));
}

SceneObject* InterfaceSystem::focusedControl(Scene& scene, Vec2 viewportPixels) const {
    const auto elements = layoutScene(scene, viewportPixels, m_scale);
    const auto i = m_focus->focusedIndex(elements);
    return i ? elements[static_cast<size_t>(*i)].object : nullptr;
}

const DrawList& InterfaceSystem::draw(Scene& scene, Vec2 viewportPixels) {
    const auto elements = layoutScene(scene, viewportPixels, m_scale);
    // Texture coordinates of glyphs depend on the atlas's size: when the atlas grew or started
    // over while the list was being made, make it again (every glyph is in the atlas by then).
    for (int attempt = 0; attempt < 3; ++attempt) {
        const uint64_t generation = m_text->atlasGeneration();
        m_drawList.clear();
        m_drawnTexts.clear();
        m_drawnRing.reset();
        m_text->beginFrame(elements);
        drawElements(m_drawList, elements, *m_text, m_drawnTexts);
        if (const auto focused = m_focus->focusedIndex(elements)) {
            m_drawnRing = drawFocusRing(m_drawList, elements[static_cast<size_t>(*focused)], viewportPixels);
        }
        if (m_text->atlasGeneration() == generation) break;
    }
    m_text->finishFrame();
    return m_drawList;
}

std::vector<DrawnText> InterfaceSystem::drawnTexts(Scene& scene, Vec2 viewportPixels) const {
    const auto elements = layoutScene(scene, viewportPixels, m_scale);
    // What lies over a text: elements drawn after it that take the pointer or are mostly opaque.
    std::vector<WindowRect> over(elements.size());
    std::vector<bool> hides(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        const Image* image = elements[i].object->getComponent<Image>();
        hides[i] = elements[i].takesPointer || (image && image->isActiveAndEnabled() && image->color.a >= 0.5f);
        Vec2 c[4];
        elements[i].windowCorners(c);
        const Vec2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
        const Vec2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
        over[i] = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    std::vector<DrawnText> out = m_drawnTexts;
    for (DrawnText& t : out) {
        for (size_t i = static_cast<size_t>(t.drawOrder) + 1; i < elements.size() && !t.covered; ++i) {
            const WindowRect& r = over[i];
            t.covered = hides[i] && r.x < t.ink.x + t.ink.width && t.ink.x < r.x + r.width &&
                        r.y < t.ink.y + t.ink.height && t.ink.y < r.y + r.height;
        }
    }
    return out;
}

SceneObject* InterfaceSystem::elementAt(Scene& scene, Vec2 position, Vec2 viewportPixels) const {
    const auto elements = layoutScene(scene, viewportPixels, m_scale);
    const int i = topmostAt(elements, position);
    return i < 0 ? nullptr : elements[static_cast<size_t>(i)].object;
}

std::optional<WindowRect> InterfaceSystem::elementBounds(Scene& scene, const SceneObject& element,
                                                         Vec2 viewportPixels) const {
    for (const LaidOutElement& e : layoutScene(scene, viewportPixels, m_scale)) {
        if (e.object != &element) continue;
        Vec2 c[4];
        e.windowCorners(c);
        const Vec2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
        const Vec2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
        return WindowRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    return std::nullopt;
}

void InterfaceSystem::setScale(float interfaceScale, int minTextPixels) {
    m_scale = interfaceScale > 0 ? interfaceScale : 1.0f;
    m_text->setMinPixels(minTextPixels);
}

bool InterfaceSystem::hasFont() { return m_text->font() != nullptr; }

const gfx::Texture* InterfaceSystem::fontAtlas() const {
    const GlyphAtlas* atlas = m_text->atlas();
    return atlas ? &atlas->texture() : nullptr;
}

}  // namespace engine::ui
