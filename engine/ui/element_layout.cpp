// element_layout.cpp: canvas scaling and the placement of elements in the window.
#include "engine/ui/element_layout.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_receiver.h"
#include "engine/ui/ui_rect.h"

namespace engine::ui {

namespace {

bool takesPointer(const SceneObject& object) {
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (dynamic_cast<const PointerReceiver*>(c.get())) return true;
        if (auto* image = dynamic_cast<const Image*>(c.get()); image && image->blocksPointer) return true;
    }
    return false;
}

// The canvas that makes this object a root of an interface, or null.
const Canvas* rootCanvas(const SceneObject& object) {
    const auto* canvas = object.getComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return nullptr;
    for (const Transform* p = object.transform().parent(); p; p = p->parent()) {
        if (p->sceneObject().getComponent<Canvas>()) return nullptr;  // nested: an ordinary element
    }
    return canvas;
}

// Places `object`, a child of the element `parentIndex`, and then its shown children.
void placeSubtree(SceneObject& object, int parentIndex, std::vector<LaidOutElement>& out) {
    const LaidOutElement parent = out[static_cast<size_t>(parentIndex)];
    const Vec2 parentSize = parent.size();
    const auto* rect = object.getComponent<UiRect>();
    const bool fill = !rect || rect->fillParent;
    const Vec2 pivot = rect ? rect->pivot : Vec2{0.5f, 0.5f};
    const Vec2 size = fill ? parentSize : rect->size;
    const Vec2 anchor = fill ? pivot : rect->anchor;

    const Transform& t = object.transform();
    const Vec3 lp = t.localPosition();
    const Vec3 ls = t.localScale();
    const glm::mat3 r = glm::mat3_cast(t.localRotation());

    Affine2 local;
    local.xAxis = Vec2{r[0][0], r[0][1]} * ls.x;
    local.yAxis = Vec2{r[1][0], r[1][1]} * ls.y;
    local.origin = parent.rectMin + anchor * parentSize + Vec2{lp.x, lp.y};

    LaidOutElement e;
    e.object = &object;
    e.toWindow = parent.toWindow * local;
    e.rectMin = -pivot * size;
    e.rectMax = (Vec2{1, 1} - pivot) * size;
    e.parent = parentIndex;
    e.takesPointer = takesPointer(object);
    out.push_back(e);
    const int self = static_cast<int>(out.size()) - 1;
    for (Transform* child : t.children()) {
        SceneObject& c = child->sceneObject();
        if (c.activeSelf() && !c.destroyPending()) placeSubtree(c, self, out);
    }
}

}  // namespace

void LaidOutElement::windowCorners(Vec2 out[4]) const {
    out[0] = toWindow.apply({rectMin.x, rectMax.y});
    out[1] = toWindow.apply({rectMax.x, rectMax.y});
    out[2] = toWindow.apply({rectMax.x, rectMin.y});
    out[3] = toWindow.apply({rectMin.x, rectMin.y});
}

bool LaidOutElement::contains(Vec2 windowPoint) const {
    const auto p = toWindow.inverseApply(windowPoint);
    return p && p->x >= rectMin.x && p->x <= rectMax.x && p->y >= rectMin.y && p->y <= rectMax.y;
}

float canvasScaleFactor(const Canvas& canvas, Vec2 viewportPixels) {
    const Vec2 ref = canvas.referenceResolution;
    if (!(ref.x > 0) || !(ref.y > 0)) return 1.0f;  // a canvas without a reference size draws 1:1
    const float wide = viewportPixels.x / ref.x;
    const float tall = viewportPixels.y / ref.y;
    switch (canvas.scaleMode) {
        case CanvasScale::MatchWidth:
            return wide;
        case CanvasScale::MatchHeight:
            return tall;
        case CanvasScale::Fit:
            break;
    }
    return std::min(wide, tall);
}

std::vector<LaidOutElement> layoutScene(const Scene& scene, Vec2 viewportPixels) {
    std::vector<std::pair<const Canvas*, SceneObject*>> roots;
    for (const auto& o : scene.objects()) {
        if (!o->activeInHierarchy() || o->destroyPending()) continue;
        if (const Canvas* c = rootCanvas(*o)) roots.emplace_back(c, o.get());
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const auto& a, const auto& b) { return a.first->sortOrder < b.first->sortOrder; });

    std::vector<LaidOutElement> out;
    for (const auto& [canvas, object] : roots) {
        const float k = canvasScaleFactor(*canvas, viewportPixels);
        if (!(k > 0)) continue;  // an empty viewport shows nothing
        LaidOutElement root;
        root.object = object;
        // Canvas frame: reference pixels from the viewport's bottom left, y up.
        root.toWindow = {{k, 0}, {0, -k}, {0, viewportPixels.y}};
        root.rectMin = {0, 0};
        root.rectMax = viewportPixels / k;
        root.takesPointer = takesPointer(*object);
        out.push_back(root);
        const int self = static_cast<int>(out.size()) - 1;
        for (Transform* child : object->transform().children()) {
            SceneObject& c = child->sceneObject();
            if (c.activeSelf() && !c.destroyPending()) placeSubtree(c, self, out);
        }
    }
    return out;
}

int topmostAt(const std::vector<LaidOutElement>& elements, Vec2 windowPoint) {
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i) {
        const auto& e = elements[static_cast<size_t>(i)];
        if (e.takesPointer && e.contains(windowPoint)) return i;
    }
    return -1;
}

}  // namespace engine::ui
