/*
 * Turns the test store's JSON text into a product table and the texts of its sheet. Parse throws
 * at the first problem, so a caller gets a complete catalogue or none.
 */
#include "engine/platform/SandboxCatalogue.h"

#include "engine/platform/SandboxJson.h"

namespace lm {

namespace sj = sandbox_json;

SandboxCatalogue SandboxCatalogue::Parse(std::string_view json) {
  rapidjson::Document doc = sj::ParseObject(json);
  SandboxCatalogue out;
  const rapidjson::Value& sheet = sj::ObjectMember(doc, "sheet");
  out.m_sheet = {sj::Texts(sheet, "title"), sj::Texts(sheet, "notice"), sj::Texts(sheet, "buy"),
                 sj::Texts(sheet, "cancel")};
  const rapidjson::Value& products = sj::Member(doc, "products");
  if (!products.IsArray()) throw std::runtime_error("\"products\" is not a list");
  for (const auto& p : products.GetArray()) {
    if (!p.IsObject()) throw std::runtime_error("a product is not an object");
    std::string id = sj::StringMember(p, "id");
    // Checked first because emplace would silently keep the earlier entry.
    if (out.m_products.count(id)) throw std::runtime_error("product " + id + " is listed twice");
    out.m_products.emplace(std::move(id), Entry{sj::Texts(p, "name"), sj::Texts(p, "price")});
  }
  return out;
}

const SandboxCatalogue::Entry* SandboxCatalogue::Find(std::string_view id) const {
  auto it = m_products.find(id);
  // The pointer leads into this catalogue's map and must not outlive it.
  return it == m_products.end() ? nullptr : &it->second;
}

}  // namespace lm
