/*
 * Runs each read on a new LayoutReader, so the errors and queued references of one file never
 * reach the next and the loader itself stays unchanged between calls.
 */
#include "engine/io/LayoutLoader.h"

#include "engine/io/LayoutReader.h"

namespace lm {

// Both registries are held by reference, so they must outlive the loader.
LayoutLoader::LayoutLoader(const ComponentRegistry& kinds, const CallRegistry& calls,
                           ResourceLookup resources)
    : m_kinds(kinds), m_calls(calls), m_resources(std::move(resources)) {}

LayoutResult LayoutLoader::ReadScene(std::string_view label, std::string_view json) const {
  return LayoutReader(m_kinds, m_calls, m_resources, label).Scene(json);
}

LayoutResult LayoutLoader::ReadTemplate(std::string_view label, std::string_view json,
                                        std::string_view defaultName) const {
  return LayoutReader(m_kinds, m_calls, m_resources, label).Template(json, defaultName);
}

}  // namespace lm
