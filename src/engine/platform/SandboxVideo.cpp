/*
 * Turns the text of the rewarded video's file into a SandboxVideo and looks up sprite names in it.
 * Parse fills a local object and returns it only after the last check, so a throw leaves the
 * caller no half-filled value. The lookups return references, which for a named sprite live only
 * as long as the object.
 */
#include "engine/platform/SandboxVideo.h"

#include "engine/platform/SandboxJson.h"

namespace lm {

namespace sj = sandbox_json;

namespace {
void ReadNames(const rapidjson::Value& doc, const char* name, std::map<std::string, std::string, std::less<>>& out,
               std::string* first) {
  const rapidjson::Value& v = sj::ObjectMember(doc, name);
  for (const auto& m : v.GetObject()) {
    std::string key(m.name.GetString(), m.name.GetStringLength());
    if (!m.value.IsString() || m.value.GetStringLength() == 0) {
      throw std::runtime_error(std::string("\"") + name + "\" holds a non-text");
    }
    std::string value(m.value.GetString(), m.value.GetStringLength());
    // Taken here because the map sorts by key and loses the file's order.
    if (first && first->empty()) *first = value;
    out[std::move(key)] = std::move(value);
  }
}
}  // namespace

SandboxVideo SandboxVideo::Parse(std::string_view json) {
  rapidjson::Document doc = sj::ParseObject(json);
  SandboxVideo out;
  const rapidjson::Value& seconds = sj::Member(doc, "seconds");
  // The negated comparison also rejects NaN; exactly 30 passes.
  if (!seconds.IsNumber() || !(seconds.GetDouble() > 0) || seconds.GetDouble() > kMaxSeconds) {
    throw std::runtime_error("\"seconds\" is not a length between 0 and 30");
  }
  out.m_seconds = seconds.GetDouble();
  const rapidjson::Value& texts = sj::ObjectMember(doc, "texts");
  out.m_caption = sj::Texts(texts, "caption");
  out.m_skip = sj::Texts(texts, "skip");
  out.m_notice = sj::Texts(texts, "notice");
  ReadNames(doc, "sprites", out.m_sprites, nullptr);
  ReadNames(doc, "newsboys", out.m_newsboys, &out.m_firstNewsboy);
  // ReadNames refuses empty texts, so an empty name here means an empty list. After this check
  // Newsboy always has a fallback.
  if (out.m_firstNewsboy.empty()) throw std::runtime_error("\"newsboys\" names no sprite");
  return out;
}

const std::string& SandboxVideo::Sprite(std::string_view part) const {
  static const std::string kNone;
  auto it = m_sprites.find(part);
  return it == m_sprites.end() ? kNone : it->second;
}

const std::string& SandboxVideo::Newsboy(std::string_view type) const {
  auto it = m_newsboys.find(type);
  return it == m_newsboys.end() ? m_firstNewsboy : it->second;
}

}  // namespace lm
