/*
 * Holds pointers to two images, null until they are assigned, and lends them out through getters;
 * it has no behaviour.
 */
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

/// A marker of two circles. Only data.
class SteerPoint : public engine::Component {
public:
    static void Describe(engine::TypeInfo& type);

    engine::Image* outCircle() const { return m_outCircle; }
    engine::Image* inCircle() const { return m_inCircle; }

private:
    engine::Image* m_outCircle = nullptr;
    engine::Image* m_inCircle = nullptr;
};
