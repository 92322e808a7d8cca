#pragma once

#include <memory>
#include <string>

namespace lm {

// A sound file (WAV or OGG). The audio backend decodes it on first use and keeps the decoded
// data here; a silent backend never decodes anything.
class AudioClip {
 public:
  AudioClip(std::string name, std::string file) : m_name(std::move(name)), m_file(std::move(file)) {}

  // The resource path without extension ("Audio/click").
  const std::string& name() const { return m_name; }
  const std::string& file() const { return m_file; }
  const std::shared_ptr<void>& decoded() const { return m_decoded; }
  void SetDecoded(std::shared_ptr<void> data) const { m_decoded = std::move(data); }

 private:
  std::string m_name;
  std::string m_file;
  mutable std::shared_ptr<void> m_decoded;
};

}  // namespace lm
