/*
 * Numbers components from one process-wide counter.
 */
#include "engine/scene/Component.h"

namespace lm {

namespace {
std::uint64_t g_nextSerial = 1;
}

Component::Component() : m_serial(g_nextSerial++) {}

// A copy takes a new serial and starts without an owner.
Component::Component(const Component&) : m_serial(g_nextSerial++) {}

Component::~Component() = default;

void Component::RemapReferences(const CloneMap&) {}

}  // namespace lm
