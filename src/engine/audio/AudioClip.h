#pragma once

#include <memory>
#include <string>

namespace lm {

// A sound file (WAV or OGG). The audio backend decodes it on first use and keeps the decoded
// data here, or marks the clip undecodable so that a damaged file is reported once; a silent
// backend never decodes anything.
class AudioClip {
 public:
  AudioClip(std::string name, std::string file) : m_name(std::move(name)), m_file(std::move(file)) {}

  // The resource path without extension ("Audio/click").
  const std::string& name() const { return m_name; }
  const std::string& file() const { return m_file; }
  const std::shared_ptr<void>& decoded() const { return m_decoded; }
  void SetDecoded(std::shared_ptr<void> data) const { m_decoded = std::move(data); }
  bool undecodable() const { return m_undecodable; }
  void MarkUndecodable() const { m_undecodable = true; }

 private:
  std::string m_name;
  std::string m_file;
  mutable std::shared_ptr<void> m_decoded;
  mutable bool m_undecodable = false;
};

}  // namespace lm
