// What the interface raises for components that sleep until it changes: every kind of write of a
// label's text raises its written() signal and reads raise nothing; a slider raises changed() when
// its value changes and not when a set leaves it where it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace {

using engine::ui::Label;
using engine::ui::Slider;

// Sleeps on whatever signal `waitFor` names after each of its updates.
class Waiter : public engine::Component {
public:
    std::function<engine::WakeSignal&()> waitFor;

protected:
    void update() override {
        if (waitFor) sleepUntil(waitFor());
    }
};

struct WriteSignals : ::testing::Test {
    engine::Engine eng;
    Label* label = nullptr;
    Label* other = nullptr;
    Slider* slider = nullptr;
    Waiter* waiter = nullptr;

    void SetUp() override {
        eng.scenes().registerScene("s", [this](engine::Scene& s) {
            engine::SceneObject& o = s.createObject("o");
            label = &o.addComponent<Label>();
            other = &o.addComponent<Label>();
            slider = &o.addComponent<Slider>();
            waiter = &o.addComponent<Waiter>();
        });
        eng.scenes().loadScene("s");
        eng.frame(0.02);
    }
    // Puts the waiter to sleep on `signal`.
    void sleepOn(std::function<engine::WakeSignal&()> signal) {
        waiter->waitFor = std::move(signal);
        waiter->wake();
        eng.frame(0.02);
        ASSERT_TRUE(waiter->asleep());
    }
};

TEST_F(WriteSignals, EveryWriteOfALabelsTextRaisesItsSignalAndReadsDoNot) {
    other->text = "from elsewhere";
    const struct {
        const char* what;
        std::function<void(Label&)> write;
        const char* after;
    } writes[] = {
        {"a string", [](Label& l) { l.text = std::string("Power"); }, "Power"},
        {"characters", [](Label& l) { l.text = "Pressure"; }, "Pressure"},
        {"a view", [](Label& l) { l.text = std::string_view("Radiation  ").substr(0, 9); }, "Radiation"},
        {"the same words again", [](Label& l) { l.text = "Radiation"; }, "Radiation"},
        {"more words", [](Label& l) { l.text += " 7"; }, "Radiation 7"},
        {"another label's text", [this](Label& l) { l.text = other->text; }, "from elsewhere"},
        {"nothing", [](Label& l) { l.text.clear(); }, ""},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.what);
        sleepOn([this]() -> engine::WakeSignal& { return label->text.written(); });
        // Reads of every kind leave it asleep.
        const std::string copy = label->text;
        const std::string_view view = label->text;
        EXPECT_EQ(copy, view);
        EXPECT_EQ(label->text.size(), copy.size());
        EXPECT_TRUE(label->text == copy);
        EXPECT_TRUE(waiter->asleep());
        w.write(*label);
        EXPECT_FALSE(waiter->asleep());
        EXPECT_EQ(label->text, w.after);
    }
}

TEST_F(WriteSignals, ASliderRaisesItsSignalOnlyWhenItsValueChanges) {
    const struct {
        float set, value;
        bool raised;
    } sets[] = {{0.5f, 0.5f, true},  {0.5f, 0.5f, false}, {2.0f, 1.0f, true},
                {1.5f, 1.0f, false}, {-1.0f, 0.0f, true}, {0.0f, 0.0f, false}};
    for (const auto& s : sets) {
        SCOPED_TRACE(s.set);
        sleepOn([this]() -> engine::WakeSignal& { return slider->changed(); });
        slider->setValue(s.set);
        EXPECT_EQ(slider->value(), s.value);
        EXPECT_EQ(!waiter->asleep(), s.raised);
    }
}

}  // namespace
