// label.h: a line or block of UTF-8 text on the interface.
//
// The text is drawn inside the element's rectangle (UiRect) with the given alignment, in the
// interface's font (DejaVu Sans, found through fontconfig). Lines break at line feeds and, with
// wrap, at spaces where the next word would pass the right edge; a single word wider than the box
// stays whole. With shrinkToFit the font size is reduced as far as needed for the text to stay
// inside its box, so long German or Russian texts do not spill out. Labels that share a sizeGroup
// (other than 0) shrink together: when one of them must shrink to fit, the others are drawn no
// larger than it, so that the names of a list or the captions of a row of buttons do not each
// shrink to a size of their own (one that asks for less keeps its size). A character the font lacks is
// drawn as the font's box for missing characters; bytes that are not valid UTF-8 draw as U+FFFD.
// Depends on: engine/core (component.h, wake_signal.h).
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/wake_signal.h"

namespace engine::ui {

// A label's text: a string that raises written() with every write, so that what keeps a label
// in step may sleep until something else writes it. It reads as a const std::string.
class LabelText {
public:
    LabelText() = default;
    LabelText(const LabelText&) = delete;
    LabelText& operator=(const LabelText& other) { return *this = other.m_text; }

    LabelText& operator=(std::string text) {
        m_text = std::move(text);
        return raised();
    }
    LabelText& operator=(const char* text) { return *this = std::string(text); }
    LabelText& operator=(std::string_view text) { return *this = std::string(text); }
    LabelText& operator+=(std::string_view more) {
        m_text += more;
        return raised();
    }
    void clear() { *this = std::string(); }

    operator const std::string&() const { return m_text; }  // NOLINT(google-explicit-constructor)
    operator std::string_view() const { return m_text; }    // NOLINT(google-explicit-constructor)
    const std::string& str() const { return m_text; }
    bool empty() const { return m_text.empty(); }
    size_t size() const { return m_text.size(); }
    const char* c_str() const { return m_text.c_str(); }
    size_t find(std::string_view what, size_t from = 0) const { return m_text.find(what, from); }
    std::string substr(size_t from, size_t count = std::string::npos) const { return m_text.substr(from, count); }

    friend bool operator==(const LabelText& a, const LabelText& b) { return a.m_text == b.m_text; }
    friend bool operator==(const LabelText& a, std::string_view b) { return a.m_text == b; }
    friend std::string operator+(const LabelText& a, std::string_view b) { return a.m_text + std::string(b); }
    friend std::string operator+(std::string_view a, const LabelText& b) { return std::string(a) + b.m_text; }
    friend std::ostream& operator<<(std::ostream& out, const LabelText& t) { return out << t.m_text; }

    // Raised by every write, also of the same words (made on first use).
    WakeSignal& written() {
        if (!m_written) m_written = std::make_unique<WakeSignal>();
        return *m_written;
    }

private:
    LabelText& raised() {
        if (m_written) m_written->raise();
        return *this;
    }

    std::string m_text;
    std::unique_ptr<WakeSignal> m_written;
};

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

class Label : public Component {
public:
    LabelText text;
    Color color{1, 1, 1, 1};
    float fontSize = 32;  // reference pixels
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool shrinkToFit = true;
    bool wrap = true;   // break lines at spaces to fit the width
    int sizeGroup = 0;  // 0: its size is its own
};

}  // namespace engine::ui
