// shared_properties.h: vector properties that many materials read from one place.
//
// A block holds a few named Vec4 values (a float is a Vec4 whose x holds it). Names are given once,
// when a slot is added; after that a value is written by its slot, without looking a name up, so
// a block that hundreds of materials share is updated in a few stores however many read it. A
// material that refers to a block (Material::setShared) reads from it every property it does not
// set itself. The block must outlive the materials' use of it.
// Depends on: engine/core/math.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::gfx {

class SharedProperties {
public:
    // Adds a property called `name` (zero until set) and returns its slot.
    size_t add(std::string name) {
        m_names.push_back(std::move(name));
        m_values.emplace_back(0);
        return m_values.size() - 1;
    }
    void set(size_t slot, Vec4 value) { m_values[slot] = value; }

    // The value called `name`, or null when the block has none.
    const Vec4* find(std::string_view name) const {
        for (size_t i = 0; i < m_names.size(); ++i) {
            if (m_names[i] == name) return &m_values[i];
        }
        return nullptr;
    }

private:
    std::vector<std::string> m_names;
    std::vector<Vec4> m_values;
};

}  // namespace engine::gfx
