// page_turner.cpp: showing the page buttons and turning the pages round the ends.
#include "engine/ui/page_turner.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/flow_layout.h"
#include "engine/ui/label.h"

namespace engine::ui {

// Steps the flow's page index round its ends and, in each late update, matches the buttons'
// visibility and the number's text to the page count.
void PageTurner::previous() {
    if (flow && flow->pageCount > 1) flow->page = (flow->page + flow->pageCount - 1) % flow->pageCount;
}

void PageTurner::next() {
    if (flow && flow->pageCount > 1) flow->page = (flow->page + 1) % flow->pageCount;
}

void PageTurner::lateUpdate() {
    if (!flow) return;
    const bool paged = flow->pageCount > 1;
    for (SceneObject* o : {previousButton, nextButton, number ? &number->sceneObject() : nullptr}) {
        if (o && o->activeSelf() != paged) o->setActive(paged);
    }
    if (number && paged) {
        std::string text = std::to_string(flow->page + 1) + " / " + std::to_string(flow->pageCount);
        // Compared first because assigning a LabelText raises its written() signal even for the
        // same words.
        if (number->text != text) number->text = std::move(text);
    }
}

}  // namespace engine::ui
