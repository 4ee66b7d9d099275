// flow_layout.h: children placed one after another, in lines that wrap, and in pages.
//
// An element with a FlowLayout places its shown children that have a UiRect (not fillParent)
// itself, in their order: their anchors and local positions are not used, their sizes and pivots
// are. With direction Down they run from the top of the rectangle (less `padding`) downwards,
// `spacing` apart; one that would pass the bottom starts a new column to the right, `lineSpacing`
// after the widest child of the column before (Right: along rows, left to right, new rows going
// down). Children are aligned to the start of their line, or centred in it with centreInLine.
// A FlowItem on a child can start a line before it, keep it on the line of the child after it (a
// heading with the first entry under it), set the gap after it, or leave it out of the flow
// (apart: placed by its own anchor, like a button at the bottom of a panel that flows).
//   paged            lines that would pass the rectangle's far side go to the next page; only the
//                    children of `page` are placed (the others are neither drawn nor pressed).
//                    The layout writes pageCount (at least 1) and keeps page within it.
//   keepHiddenPlaces a hidden child keeps its place, so the others do not move when one goes.
//   growToContent    the rectangle widens (Down) or heightens (Right) to hold all its lines; it
//                    never gets smaller than its size. It is applied before the element is fitted
//                    (ui_rect.h), so a panel whose lines wrap grows and then scales to fit.
// Depends on: engine/core/component.h, ui_rect.h.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_rect.h"

namespace engine::ui {

enum class FlowDirection { Down, Right };

class FlowLayout : public Component {
public:
    FlowDirection direction = FlowDirection::Down;
    Insets padding;
    float spacing = 0;
    float lineSpacing = 0;
    bool centreInLine = false;
    bool paged = false;
    bool keepHiddenPlaces = false;
    bool growToContent = false;
    int page = 0;
    int pageCount = 1;  // written by the layout
};

class FlowItem : public Component {
public:
    bool startsLine = false;
    bool keepWithNext = false;
    float gapAfter = -1;  // < 0: the layout's spacing
    bool apart = false;
};

}  // namespace engine::ui
