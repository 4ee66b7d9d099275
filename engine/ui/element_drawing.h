// element_drawing.h: the quads of laid-out elements, in drawing order.
//
// Per element, in this order: its Image (a rectangle of colour, or of the texture tinted by the
// colour; on a button, also tinted by the button's state), its Slider (track, fill, handle), its
// Plot (lines), its Label. Components that are disabled draw nothing. An image's texture is drawn with its row 0 at
// the top of the element.
// Depends on: element_layout.h, text_renderer.h, draw_writer.h, image.h, button.h, slider.h, plot.h.
#pragma once

#include <vector>

#include "engine/ui/draw_list.h"
#include "engine/ui/element_layout.h"
#include "engine/ui/interface_system.h"

namespace engine::ui {

class TextRenderer;

// Appends the quads of every element to the list, and what each label drew to `texts`.
void drawElements(DrawList& list, const std::vector<LaidOutElement>& elements, TextRenderer& text,
                  std::vector<DrawnText>& texts);

}  // namespace engine::ui
