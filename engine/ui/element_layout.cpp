// element_layout.cpp: canvas scaling and the placement of elements in the window.
#include "engine/ui/element_layout.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/flow_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_receiver.h"
#include "engine/ui/ui_rect.h"

namespace engine::ui {

namespace {

// Only the component's enabled state counts: a Button with interactable off still takes the
// pointer and shields what lies below it.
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
    // An ancestor's Canvas counts even when it is disabled, so switching off an outer canvas does
    // not turn the inner one into a root.
    const auto* canvas = object.getComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return nullptr;
    for (const Transform* p = object.transform().parent(); p; p = p->parent()) {
        if (p->sceneObject().getComponent<Canvas>()) return nullptr;  // nested: an ordinary element
    }
    return canvas;
}

// The object's own flag is enough, because layout goes down from active roots and does not enter a
// hidden object's children.
bool placeable(const SceneObject& o) { return o.activeSelf() && !o.destroyPending(); }

// Where a flow puts one child: the offset of its top left corner from the top left of the flow's
// padded box (x to the right, y down) and its page.
struct FlowPlace {
    const SceneObject* child = nullptr;
    Vec2 offset{0, 0};
    int page = 0;
};

// `places` holds the flow's children in child order; placeSubtree relies on that when it matches
// them up again.
struct Flow {
    std::vector<FlowPlace> places;
    float across = 0;  // how far the lines reach across the flow (width for Down)
    int pages = 1;
};

// Lays out the children of `object` by its flow in a rectangle of `size` (flow_layout.h).
Flow flowChildren(const SceneObject& object, const FlowLayout& flow, Vec2 size) {
    struct Item {
        const SceneObject* child;
        const FlowItem* hints;
        float length, thickness, gap;
    };
    const bool down = flow.direction == FlowDirection::Down;
    const Insets& pad = flow.padding;
    // `along` is the room in the direction items follow each other, `acrossRoom` the room in which
    // lines stack; both exclude the padding.
    const float along = down ? size.y - pad.top - pad.bottom : size.x - pad.left - pad.right;
    const float acrossRoom = down ? size.x - pad.left - pad.right : size.y - pad.top - pad.bottom;
    constexpr float kSlack = 0.01f;  // rounding of sizes that fit exactly

    std::vector<Item> items;
    for (const Transform* t : object.transform().children()) {
        const SceneObject& c = t->sceneObject();
        const auto* rect = c.getComponent<UiRect>();
        // Children skipped here get no place and are laid out by their own anchor or fill in
        // placeSubtree.
        if (!rect || rect->fillParent || c.destroyPending()) continue;
        // With keepHiddenPlaces a hidden child still uses up room, so its neighbours stay put,
        // although placeSubtree does not lay it out.
        if (!c.activeSelf() && !flow.keepHiddenPlaces) continue;
        const auto* hints = c.getComponent<FlowItem>();
        if (hints && hints->apart) continue;
        const float gap = hints && hints->gapAfter >= 0 ? hints->gapAfter : flow.spacing;
        items.push_back({&c, hints, down ? rect->size.y : rect->size.x, down ? rect->size.x : rect->size.y, gap});
    }

    Flow out;
    std::vector<float> lineThickness;
    std::vector<int> lineOf;
    // p is the position along the current line, q that line's offset across, and thick its
    // thickest item so far.
    float p = 0, q = 0, thick = 0;
    int page = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        float need = it.length;
        // Looks one item ahead so the pair breaks together. With 100 along, p at 60, a length of
        // 20, a gap of 5 and a next length of 30, need is 55 and the line breaks, though the item
        // alone would fit.
        if (it.hints && it.hints->keepWithNext && i + 1 < items.size()) need += it.gap + items[i + 1].length;
        const bool breaks = it.hints && it.hints->startsLine;
        // The p > 0 test lets an item longer than the line stay at the line's start and stick out,
        // instead of leaving an empty line before it.
        if (p > 0 && (breaks || p + need > along + kSlack)) {
            lineThickness.push_back(thick);
            q += thick + flow.lineSpacing;
            p = 0;
            thick = 0;
            // Pages turn only between lines, and only the thickness of the new line's first item
            // decides.
            if (flow.paged && q + it.thickness > acrossRoom + kSlack) {
                ++page;
                q = 0;
            }
        }
        out.places.push_back({it.child, down ? Vec2{q, p} : Vec2{p, q}, page});
        // The count of finished lines is this line's index; its thickness is stored under that
        // index once the line ends.
        lineOf.push_back(static_cast<int>(lineThickness.size()));
        p += it.length + it.gap;
        thick = std::max(thick, it.thickness);
        if (page == 0 || !flow.paged) out.across = std::max(out.across, q + it.thickness);
    }
    lineThickness.push_back(thick);
    // A second pass, since a line's thickness is known only after its last item. An item 30 thick
    // in a line of 40 shifts by 5.
    if (flow.centreInLine) {
        for (size_t i = 0; i < items.size(); ++i) {
            const float shift = (lineThickness[static_cast<size_t>(lineOf[i])] - items[i].thickness) * 0.5f;
            (down ? out.places[i].offset.x : out.places[i].offset.y) += shift;
        }
    }
    out.pages = page + 1;
    return out;
}

// Places `object`, a child of the element `parentIndex`, and then its shown children. A child of
// a flow comes with the origin the flow gave it.
void placeSubtree(SceneObject& object, int parentIndex, std::vector<LaidOutElement>& out,
                  const Vec2* flowOrigin = nullptr) {
    // A copy, not a reference: the push_back below, here and in the recursion, can reallocate
    // `out`.
    const LaidOutElement parent = out[static_cast<size_t>(parentIndex)];
    const Vec2 parentSize = parent.size();
    const auto* rect = object.getComponent<UiRect>();
    const bool fill = !rect || rect->fillParent;
    const Vec2 pivot = rect ? rect->pivot : Vec2{0.5f, 0.5f};
    Vec2 size = rect ? rect->size : parentSize;
    Vec2 base = parent.rectMin;  // the corner the anchor is measured from
    Vec2 room = parentSize;      // what the anchor is measured across
    float fitScale = 1;
    if (fill) {
        const Insets in = rect ? rect->insets : Insets{};
        base += Vec2{in.left, in.bottom};
        // Insets larger than the parent give an empty box rather than a negative size.
        room = glm::max(parentSize - Vec2{in.left + in.right, in.top + in.bottom}, Vec2{0, 0});
        size = room;
        if (rect && room.x > 0 && room.y > 0) {
            // Lays out at a larger size of the same shape, then scales back into the room: a room
            // of 200 x 100 with minSize 400 x 100 gives grow 2, size 400 x 200 and fitScale 0.5.
            const float grow = std::max({1.0f, rect->minSize.x / room.x, rect->minSize.y / room.y});
            size = room * grow;
            fitScale = 1.0f / grow;
        }
    }
    const Vec2 fitRoom = parentSize - Vec2{2, 2} * (rect ? rect->fitMargin : 0.0f);
    const FitRule rule = fill || !rect ? FitRule::None : rect->fit;
    // Shrinking stops at minSize, and the scale below takes up the rest: width 600 in a room of
    // 400 with a minimum of 500 becomes 500, drawn at 0.8.
    if (rule == FitRule::Shrink) size = glm::max(glm::min(size, fitRoom), rect->minSize);

    auto* flow = object.getComponent<FlowLayout>();
    if (flow && !flow->isActiveAndEnabled()) flow = nullptr;
    Flow placed;
    if (flow) {
        // Must come before the fit scale is worked out, because growToContent can enlarge the size
        // that has to fit.
        placed = flowChildren(object, *flow, size);
        if (flow->growToContent) {
            const Insets& pad = flow->padding;
            // Grows only across the lines; the length they were broken at stays the same, so the
            // places remain valid.
            if (flow->direction == FlowDirection::Down) {
                size.x = std::max(size.x, placed.across + pad.left + pad.right);
            } else {
                size.y = std::max(size.y, placed.across + pad.top + pad.bottom);
            }
        }
        flow->pageCount = placed.pages;
        // Layout writes back to the component: when content shrinks, a page past the end becomes
        // the last one. There is at least one page, so the range is valid.
        flow->page = std::clamp(flow->page, 0, placed.pages - 1);
    }
    if (rule != FitRule::None && size.x > 0 && size.y > 0 && fitRoom.x > 0 && fitRoom.y > 0) {
        fitScale = std::min({1.0f, fitRoom.x / size.x, fitRoom.y / size.y});
    }
    // A filling element anchors at its own pivot, so its scaled rectangle covers the room exactly
    // whatever the pivot is.
    const Vec2 anchor = fill ? pivot : rect->anchor;

    const Transform& t = object.transform();
    const Vec3 lp = t.localPosition();
    const Vec3 ls = t.localScale();
    // glm matrices are indexed by column, so r[0] and r[1] are the images of the x and y axes;
    // their z parts are dropped below.
    const glm::mat3 r = glm::mat3_cast(t.localRotation());

    Affine2 local;
    local.xAxis = Vec2{r[0][0], r[0][1]} * (ls.x * fitScale);
    local.yAxis = Vec2{r[1][0], r[1][1]} * (ls.y * fitScale);
    // In a flow the given origin replaces the anchor and the local position; rotation and scale
    // still apply.
    local.origin = flowOrigin ? *flowOrigin : base + anchor * room + Vec2{lp.x, lp.y};

    LaidOutElement e;
    e.object = &object;
    e.toWindow = parent.toWindow * local;
    // The frame's origin is the pivot: size 100 x 40 with pivot (0.5, 0) spans (-50, 0) to (50,
    // 40).
    e.rectMin = -pivot * size;
    e.rectMax = (Vec2{1, 1} - pivot) * size;
    e.parent = parentIndex;
    e.takesPointer = takesPointer(object);
    e.textScale = parent.textScale;
    // Added before its children, which gives the parent-first order that drawing and topmostAt
    // depend on.
    out.push_back(e);
    const int self = static_cast<int>(out.size()) - 1;
    const Vec2 boxTopLeft = flow ? Vec2{e.rectMin.x + flow->padding.left, e.rectMax.y - flow->padding.top} : Vec2{0, 0};
    size_t next = 0;  // the flow's places come in the children's order
    for (Transform* child : t.children()) {
        SceneObject& c = child->sceneObject();
        // `next` has to advance before the placeable test below: a hidden child that keeps its
        // place would otherwise block the match for all later ones.
        const bool inFlow = next < placed.places.size() && placed.places[next].child == &c;
        const FlowPlace* where = inFlow ? &placed.places[next++] : nullptr;
        if (!placeable(c)) continue;
        if (!where) {
            placeSubtree(c, self, out);
            continue;
        }
        if (where->page != flow->page) continue;  // on another page: neither drawn nor pressed
        const auto* childRect = c.getComponent<UiRect>();
        // Turns the top left offset (y down) into the pivot's position (y up): a 100 x 40 child
        // with a centred pivot adds (50, -20). childRect is not null, as flowChildren takes only
        // children with a UiRect.
        const Vec2 origin = boxTopLeft + Vec2{where->offset.x, -where->offset.y} +
                            Vec2{childRect->pivot.x, childRect->pivot.y - 1.0f} * childRect->size;
        placeSubtree(c, self, out, &origin);
    }
}

}  // namespace

void LaidOutElement::windowCorners(Vec2 out[4]) const {
    out[0] = toWindow.apply({rectMin.x, rectMax.y});
    out[1] = toWindow.apply({rectMax.x, rectMax.y});
    out[2] = toWindow.apply({rectMax.x, rectMin.y});
    out[3] = toWindow.apply({rectMin.x, rectMin.y});
}

// Tests in the element's own frame, so rotated elements are hit by their true shape. Edges count
// as inside; an element scaled to zero contains nothing.
bool LaidOutElement::contains(Vec2 windowPoint) const {
    const auto p = toWindow.inverseApply(windowPoint);
    return p && p->x >= rectMin.x && p->x <= rectMax.x && p->y >= rectMin.y && p->y <= rectMax.y;
}

// A 1280 x 1080 viewport with a 1920 x 1080 reference gives 0.667 by width and 1 by height; Fit
// takes 0.667.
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

std::vector<LaidOutElement> layoutScene(const Scene& scene, Vec2 viewportPixels, float interfaceScale) {
    std::vector<std::pair<const Canvas*, SceneObject*>> roots;
    for (const auto& o : scene.objects()) {
        if (!o->activeInHierarchy() || o->destroyPending()) continue;
        if (const Canvas* c = rootCanvas(*o)) roots.emplace_back(c, o.get());
    }
    // Stable, so canvases with equal sortOrder keep the order of the scene's object list.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const auto& a, const auto& b) { return a.first->sortOrder < b.first->sortOrder; });

    std::vector<LaidOutElement> out;
    for (const auto& [canvas, object] : roots) {
        const bool follows = canvas->followsInterfaceScale;
        const float k = canvasScaleFactor(*canvas, viewportPixels) * (follows ? interfaceScale : 1.0f);
        if (!(k > 0)) continue;  // an empty viewport shows nothing
        LaidOutElement root;
        root.object = object;
        // Canvas frame: reference pixels from the viewport's bottom left, y up.
        root.toWindow = {{k, 0}, {0, -k}, {0, viewportPixels.y}};
        root.rectMin = {0, 0};
        // Dividing by k keeps the root as large as the viewport: 1920 x 1080 pixels at k = 1.5
        // make 1280 x 720 reference pixels.
        root.rectMax = viewportPixels / k;
        root.takesPointer = takesPointer(*object);
        // A canvas that follows the scale already has it in k, so its text gets 1; passing it on
        // here would enlarge the text twice.
        root.textScale = follows ? 1.0f : interfaceScale;
        out.push_back(root);
        const int self = static_cast<int>(out.size()) - 1;
        for (Transform* child : object->transform().children()) {
            SceneObject& c = child->sceneObject();
            if (placeable(c)) placeSubtree(c, self, out);
        }
    }
    return out;
}

// Searches from the end because later elements are drawn on top. Returns an index into `elements`,
// or -1 when nothing there takes the pointer.
int topmostAt(const std::vector<LaidOutElement>& elements, Vec2 windowPoint) {
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i) {
        const auto& e = elements[static_cast<size_t>(i)];
        if (e.takesPointer && e.contains(windowPoint)) return i;
    }
    return -1;
}

}  // namespace engine::ui
