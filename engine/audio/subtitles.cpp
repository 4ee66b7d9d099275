/*
 * Holds one line with its end time and owner; running out is noticed only when current() compares
 * times, so it raises no signal.
 */
#include "engine/audio/subtitles.h"

#include "engine/core/engine.h"

namespace engine::audio {

Subtitles& Subtitles::of(Engine& engine) {
    if (Subtitles* s = engine.service<Subtitles>()) return *s;
    return engine.emplaceService<Subtitles>();
}

void Subtitles::show(std::string text, double now, double seconds, const void* owner) {
    m_text = std::move(text);
    m_until = now + seconds;
    m_owner = owner;
    changedNow();
}

void Subtitles::clear(const void* owner) {
    // A speaker whose line was already replaced changes nothing here.
    if (owner != m_owner) return;
    m_text.clear();
    m_owner = nullptr;
    changedNow();
}

std::string Subtitles::current(double now) const { return m_enabled && now < m_until ? m_text : std::string(); }

}  // namespace engine::audio
