// screenshot.h: the screenshot trigger.
//
// Whoever wants a screenshot (a button of the scene, F12, an animation) calls request() (or a
// scenario sets the field "screen"); in the next frame the component raises its counter and captures the screen to
// "Screenshot<i>.png" in the player's screenshot folder ($XDG_DATA_HOME/fission-control/screenshots). The counter
// starts at 6 with every new component, so in an empty folder the first file is Screenshot7.png; a number whose file
// already exists (a picture of an earlier scene or start) is passed over, so a picture never replaces another. When the
// frame has been written, the notice (if the scene gives one) says for a few seconds where the picture went, or that it
// could not be saved. With nothing asked for, being written or on show, it sleeps until the next request. Depends on:
// engine/core, engine/ui/label.h, engine/platform (screenshot.h, picture_numbering.h).
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
}

namespace frontend {

class Screenshot : public engine::Component {
public:
    float i = 6;  // raised by 1 before each capture, and past every number already taken

    // Asks for a capture in the next frame.
    void request() {
        screen = true;
        wake();
    }
    bool requested() const { return screen; }

    // Where the notice shows: a box that is shown while it speaks, and its text. Either may be null.
    engine::SceneObject* noticeBox = nullptr;
    engine::ui::Label* noticeText = nullptr;
    static constexpr double kNoticeSeconds = 4;  // of real time: the game may be paused

    // The file name of capture number `counter`: whole numbers are written without a fraction.
    static std::string fileName(float counter);
    const engine::ComponentType& type() const override;

protected:
    void update() override;

private:
    void tell(const char* key);

    bool screen = false;  // a capture asked for

    std::filesystem::path m_saving;  // the picture asked for and not yet written
    double m_noticeUntil = -1;       // unscaled time at which the notice goes away
};

}  // namespace frontend
