/*
 * Turns the JSON of one scene or template into object trees in two passes. On the way down,
 * ReadRoot, ReadObject and ReadComponent build the objects and set their plain fields, while
 * object paths and listener targets are queued because they may name objects not built yet. Scene
 * and Template leave through Finish, which resolves the queues, logs the errors and hands over the
 * roots. A bad value is recorded through Error and reading goes on. Queue entries are raw
 * pointers, so the roots must live until Finish has resolved them.
 */
#include "engine/io/LayoutReader.h"

#include "engine/io/JsonField.h"
#include "engine/io/ResourceFolder.h"
#include "engine/platform/DevLog.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/CallRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"

#include <rapidjson/error/en.h>

namespace lm {

namespace {

// Objects may nest SceneObject::kMaxDepth deep, two JSON levels each, plus their components'
// values; deeper JSON is refused before it is parsed, so nothing walks a deeper value.
constexpr int kMaxJsonNesting = 256;

// JSON has no comment syntax, so a member whose key starts with "//" serves as one: "// note" is
// passed over, while "/" is reported like an unknown key.
bool IsComment(std::string_view key) { return key.size() >= 2 && key.substr(0, 2) == "//"; }

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

const char* ArgTypeName(CallArgType t) {
  switch (t) {
    case CallArgType::None: return "no argument";
    case CallArgType::Bool: return "a bool";
    case CallArgType::Number: return "a number";
    case CallArgType::String: return "a string";
  }
  return "?";
}

// The JSON type alone picks the argument type: 3 is a number, "3" a string, and nothing is
// converted. Null, arrays and objects give nothing. Numbers narrow to float, so 16777217 arrives
// as 16777216.
std::optional<CallArg> ReadArg(const rapidjson::Value& v) {
  if (v.IsBool()) return CallArg{v.GetBool()};
  if (v.IsNumber()) return CallArg{v.GetFloat()};
  if (v.IsString()) return CallArg{std::string(v.GetString(), v.GetStringLength())};
  return std::nullopt;
}

}  // namespace

LayoutReader::LayoutReader(const ComponentRegistry& kinds, const CallRegistry& calls,
                           const ResourceLookup& resources, std::string_view label)
    : m_kinds(kinds), m_calls(calls), m_resources(resources), m_label(label) {}

// Only records the line; Finish does the logging. A null `o` leaves the path out, for problems of
// the file as a whole. The path is taken now, so the object must already hang under its parent.
void LayoutReader::Error(const SceneObject* o, std::string_view message) {
  std::string line = m_label + ": ";
  if (o) line += o->Path() + ": ";
  line += message;
  m_errors.push_back(std::move(line));
}

void LayoutReader::Error(const SceneObject& o, const Component& c, std::string_view message) {
  Error(&o, std::string(c.Kind()) + ": " + std::string(message));
}

bool LayoutReader::Parse(std::string_view json, rapidjson::Document& doc) {
  if (JsonField::NestsDeeperThan(json, kMaxJsonNesting)) {
    Error(nullptr, "JSON nested deeper than " + std::to_string(kMaxJsonNesting) + " levels");
    return false;
  }
  // The iterative flag keeps the parser from recursing on nested input. The size is passed because
  // a string_view need not end in a null character.
  doc.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
  if (!doc.HasParseError()) return true;
  Error(nullptr, "JSON error at offset " + std::to_string(doc.GetErrorOffset()) + ": " +
                     rapidjson::GetParseError_En(doc.GetParseError()));
  return false;
}

// Resolving comes first because it can add errors, which must be in the list before it is logged
// and moved out. `roots` keeps the objects alive while the queues still point at them. The errors
// leave with the result, so a reader serves one file.
LayoutResult LayoutReader::Finish(std::vector<std::unique_ptr<SceneObject>> roots) {
  ResolvePending();
  for (const auto& e : m_errors) DevLog::Error("Layout: " + e);
  return {std::move(roots), std::move(m_errors)};
}

LayoutResult LayoutReader::Scene(std::string_view json) {
  rapidjson::Document doc;
  std::vector<std::unique_ptr<SceneObject>> roots;
  if (!Parse(json, doc)) return Finish(std::move(roots));
  if (!doc.IsObject()) {
    Error(nullptr, "a scene file holds an object {\"roots\": [...]}");
    return Finish(std::move(roots));
  }
  const rapidjson::Value* list = nullptr;
  // Goes over all members instead of looking up "roots", so that stray keys are reported. If
  // "roots" appears twice, the last one counts.
  for (auto& m : doc.GetObject()) {
    std::string_view key(m.name.GetString(), m.name.GetStringLength());
    if (key == "roots") {
      list = &m.value;
    } else if (!IsComment(key)) {
      Error(nullptr, "unknown key " + Quote(key));
    }
  }
  if (!list || !list->IsArray()) {
    Error(nullptr, "\"roots\" must be an array of objects");
    return Finish(std::move(roots));
  }
  for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
    auto root = ReadRoot((*list)[i], {}, "root " + std::to_string(i));
    if (root) roots.push_back(std::move(root));
  }
  return Finish(std::move(roots));
}

LayoutResult LayoutReader::Template(std::string_view json, std::string_view defaultName) {
  rapidjson::Document doc;
  std::vector<std::unique_ptr<SceneObject>> roots;
  if (Parse(json, doc)) {
    auto root = ReadRoot(doc, defaultName, "the template");
    if (root) roots.push_back(std::move(root));
  }
  return Finish(std::move(roots));
}

// The name is settled before the object is made. A scene passes no default, so its roots must name
// themselves. In a template, "name": 5 with the default "Card" gives a root called Card plus an
// error from ReadObject, but an empty "name" replaces the default and gives no root.
std::unique_ptr<SceneObject> LayoutReader::ReadRoot(const rapidjson::Value& v,
                                                    std::string_view defaultName,
                                                    std::string_view where) {
  if (!v.IsObject()) {
    Error(nullptr, std::string(where) + " is not an object");
    return nullptr;
  }
  std::string name(defaultName);
  auto it = v.FindMember("name");
  if (it != v.MemberEnd() && it->value.IsString()) name = it->value.GetString();
  if (name.empty()) {
    Error(nullptr, std::string(where) + " has no \"name\"");
    return nullptr;
  }
  auto root = std::make_unique<SceneObject>(name);
  ReadObject(*root, v, 1);
  return root;
}

// Applies the keys in file order; a bad one is reported and the rest still count. The recursion
// through "children" ends at SceneObject::kMaxDepth.
void LayoutReader::ReadObject(SceneObject& o, const rapidjson::Value& v, int level) {
  for (auto& m : v.GetObject()) {
    std::string_view key(m.name.GetString(), m.name.GetStringLength());
    const rapidjson::Value& val = m.value;
    // The caller has already created the object under its name, so this branch only reports. "/"
    // is refused because it separates the names in an object path.
    if (key == "name") {
      if (!val.IsString() || val.GetStringLength() == 0 ||
          std::string_view(val.GetString()).find('/') != std::string_view::npos) {
        Error(&o, "\"name\" must be a non-empty string without \"/\"");
      }
    } else if (key == "active") {
      if (val.IsBool()) o.SetActive(val.GetBool());
      else Error(&o, "\"active\" must be a bool");
    } else if (key == "tag") {
      if (val.IsString()) o.SetTag(val.GetString());
      else Error(&o, "\"tag\" must be a string");
    } else if (key == "rect") {
      ReadRect(o, val);
    } else if (key == "components") {
      if (!val.IsArray()) {
        Error(&o, "\"components\" must be an array");
        continue;
      }
      for (const auto& c : val.GetArray()) ReadComponent(o, c);
    } else if (key == "children") {
      if (!val.IsArray()) {
        Error(&o, "\"children\" must be an array");
        continue;
      }
      // Children of an object at this level would lie one level too deep. An empty array is no
      // error, as it adds nothing.
      if (level == SceneObject::kMaxDepth && !val.Empty()) {
        Error(&o, "children nested deeper than " + std::to_string(SceneObject::kMaxDepth) +
                      " levels are not read");
        continue;
      }
      for (rapidjson::SizeType i = 0; i < val.Size(); ++i) {
        const rapidjson::Value& c = val[i];
        // FindMember may only be called on an object, so other values take MemberEnd and fail the
        // test below.
        auto name = c.IsObject() ? c.FindMember("name") : c.MemberEnd();
        if (!c.IsObject() || name == c.MemberEnd() || !name->value.IsString() ||
            name->value.GetStringLength() == 0) {
          Error(&o, "child " + std::to_string(i) + " has no \"name\"");
          continue;
        }
        // The child joins its parent before its content is read, so errors inside it show the full
        // path.
        ReadObject(o.CreateChild(name->value.GetString()), c, level + 1);
      }
    } else if (!IsComment(key)) {
      Error(&o, "unknown key " + Quote(key));
    }
  }
}

void LayoutReader::ReadRect(SceneObject& o, const rapidjson::Value& v) {
  if (!v.IsObject()) {
    Error(&o, "\"rect\" must be an object");
    return;
  }
  RectTransform& rt = o.rectTransform();
  for (auto& m : v.GetObject()) {
    std::string_view key(m.name.GetString(), m.name.GetStringLength());
    if (IsComment(key)) continue;
    if (key == "localScale") {
      // A missing z becomes 1, so [2, 2] scales by (2, 2, 1) and does not flatten the depth.
      if (auto s = JsonField::ReadVec3(m.value, 1)) rt.SetLocalScale(*s);
      else Error(&o, "rect: \"localScale\" must be [x, y] or [x, y, z]");
      continue;
    }
    // These properties differ only in their setter, so the key picks a member function pointer and
    // one branch reads the value for all of them. Null marks an unknown key.
    void (RectTransform::*set)(Vec2) = key == "anchorMin"          ? &RectTransform::SetAnchorMin
                                       : key == "anchorMax"        ? &RectTransform::SetAnchorMax
                                       : key == "pivot"            ? &RectTransform::SetPivot
                                       : key == "anchoredPosition" ? &RectTransform::SetAnchoredPosition
                                       : key == "sizeDelta"        ? &RectTransform::SetSizeDelta
                                                                   : nullptr;
    if (!set) {
      Error(&o, "rect: unknown key " + Quote(key));
    } else if (auto p = JsonField::ReadVec2(m.value)) {
      (rt.*set)(*p);
    } else {
      Error(&o, "rect: " + Quote(key) + " must be [x, y]");
    }
  }
}

void LayoutReader::ReadComponent(SceneObject& o, const rapidjson::Value& v) {
  if (!v.IsObject()) {
    Error(&o, "a component must be an object");
    return;
  }
  // "kind" is looked up ahead of the loop because it may stand anywhere in the object, and the
  // other keys mean nothing without it.
  auto kindIt = v.FindMember("kind");
  if (kindIt == v.MemberEnd() || !kindIt->value.IsString()) {
    Error(&o, "a component has no \"kind\"");
    return;
  }
  std::string_view kindName(kindIt->value.GetString(), kindIt->value.GetStringLength());
  const ComponentKind* kind = m_kinds.Find(kindName);
  if (!kind) {
    Error(&o, "unknown component kind " + Quote(kindName));
    return;
  }
  // An object takes one component of a kind. A second is dropped whole, with its fields and
  // listeners unread.
  if (o.GetComponentByKind(kindName)) {
    Error(&o, "a second " + std::string(kindName));
    return;
  }
  // Fields are set before the component joins its object, so that its attach hook sees them.
  std::unique_ptr<Component> owned = kind->create();
  Component& c = *owned;
  for (auto& m : v.GetObject()) {
    std::string_view key(m.name.GetString(), m.name.GetStringLength());
    if (key == "kind" || IsComment(key)) continue;
    if (key == "listeners") {
      ReadListeners(o, c, *kind, m.value);
    } else if (auto* b = dynamic_cast<Behaviour*>(&c); b && key == "enabled") {
      // Only a Behaviour gets here; on another component "enabled" is looked up as a field of its
      // kind.
      if (m.value.IsBool()) b->SetEnabled(m.value.GetBool());
      else Error(o, c, "\"enabled\" must be a bool");
    } else if (const FieldSpec* f = kind->FindField(key)) {
      ReadField(o, c, *f, m.value);
    } else {
      Error(o, c, "unknown field " + Quote(key));
    }
  }
  // Queued references to this component stay valid, since the move passes on ownership and not the
  // component itself.
  o.AddComponent(std::move(owned));
}

std::optional<FieldValue> LayoutReader::ResolveResource(const FieldSpec& f,
                                                        const std::string& name,
                                                        std::string& error) const {
  auto find = [&](const auto& fn, const char* what) -> std::optional<FieldValue> {
    using R = decltype(fn(std::string_view{}));
    // An empty name stands for no resource. R{nullptr} keeps the pointer type, so the field still
    // receives a value of its own kind.
    if (name.empty()) return FieldValue{R{nullptr}};
    if (!ResourceFolder::StaysInside(name)) {
      error = std::string(what) + " " + Quote(name) + " is not a path inside the assets folder";
      return std::nullopt;
    }
    // Calling an empty std::function would throw, so a lookup that was left out counts as an
    // unknown name.
    R r = fn ? fn(name) : nullptr;
    if (!r) {
      error = std::string("unknown ") + what + " " + Quote(name);
      return std::nullopt;
    }
    return FieldValue{r};
  };
  switch (f.type) {
    case FieldType::Sprite: return find(m_resources.sprite, "sprite");
    case FieldType::Font: return find(m_resources.font, "font");
    case FieldType::Clip: return find(m_resources.clip, "audio clip");
    default: return std::nullopt;
  }
}

// A value takes one of three ways: an object path is queued for ResolveRef, a sprite, font or clip
// name is resolved at once, and the rest goes straight to the setter. Only the path has to wait,
// because resources do not depend on the tree.
void LayoutReader::ReadField(SceneObject& o, Component& c, const FieldSpec& f,
                             const rapidjson::Value& v) {
  std::string error;
  std::optional<FieldValue> value = JsonField::Read(v, f.type, f.enumNames, error);
  if (value && f.type == FieldType::Path) {
    m_refs.push_back({&o, &c, &f, std::get<std::string>(*value)});
    return;
  }
  if (!value) {
    Error(o, c, Quote(f.name) + ": " + error + " (got " + JsonField::Show(v) + ")");
    return;
  }
  if (f.type == FieldType::Sprite || f.type == FieldType::Font || f.type == FieldType::Clip) {
    value = ResolveResource(f, std::get<std::string>(*value), error);
  }
  // The setter returns its complaint, or an empty string on success. A failed resource lookup has
  // no value but has filled `error`, so the line below reports both cases.
  if (value) error = f.set(c, *value);
  if (!error.empty()) Error(o, c, Quote(f.name) + ": " + error);
}

void LayoutReader::ReadListeners(SceneObject& o, Component& c, const ComponentKind& kind,
                                 const rapidjson::Value& v) {
  if (!v.IsArray()) {
    Error(o, c, "\"listeners\" must be an array");
    return;
  }
  for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
    ReadListener(o, c, kind, v[i], static_cast<int>(i));
  }
}

void LayoutReader::ReadListener(SceneObject& o, Component& c, const ComponentKind& kind,
                                const rapidjson::Value& v, int index) {
  std::string where = "listener " + std::to_string(index) + ": ";
  if (!v.IsObject()) {
    Error(o, c, where + "must be an object");
    return;
  }
  PendingListener l{&o, &c, nullptr, nullptr, {}, std::nullopt, index};
  // Kept apart from the string so that a missing target differs from an empty one, which is left
  // to Find.
  bool hasTarget = false;
  for (auto& m : v.GetObject()) {
    std::string_view key(m.name.GetString(), m.name.GetStringLength());
    const rapidjson::Value& val = m.value;
    // A known key with a value of the wrong type fails its branch and ends up as a bad key below.
    if (key == "event" && val.IsString()) {
      l.event = kind.FindEvent(val.GetString());
      if (!l.event) Error(o, c, where + "no event " + Quote(val.GetString()));
    } else if (key == "target" && val.IsString()) {
      l.target = val.GetString();
      hasTarget = true;
    } else if (key == "call" && val.IsString()) {
      l.call = m_calls.Find(val.GetString());
      if (!l.call) Error(o, c, where + "unknown call " + Quote(val.GetString()));
    } else if (key == "arg") {
      l.arg = ReadArg(val);
      if (!l.arg) Error(o, c, where + "\"arg\" must be a bool, a number or a string");
    } else if (!IsComment(key)) {
      Error(o, c, where + "bad key " + Quote(key));
    }
  }
  if (!l.event || !l.call || !hasTarget) {
    if (!hasTarget) Error(o, c, where + "needs \"event\", \"target\" and \"call\"");
    return;
  }
  // The types must match exactly: "arg": "3" for a call that takes a number is refused with "takes
  // a number, not a string". Without "arg" there is nothing to compare, and the call is stored
  // with no argument.
  if (l.arg && TypeOf(*l.arg) != l.call->argType) {
    Error(o, c, where + l.call->name + " takes " + ArgTypeName(l.call->argType) + ", not " +
                    ArgTypeName(TypeOf(*l.arg)));
    return;
  }
  m_listeners.push_back(std::move(l));
}

// Runs once all roots are built, in file order within each queue. The queues are emptied because
// their pointers lead into objects that the caller is about to own.
void LayoutReader::ResolvePending() {
  for (const PendingRef& r : m_refs) ResolveRef(r);
  for (const PendingListener& l : m_listeners) ResolveListener(l);
  m_refs.clear();
  m_listeners.clear();
}

// An empty path sets the field to null, while a path that is not found leaves the field as it was.
// The setter may still refuse the object.
void LayoutReader::ResolveRef(const PendingRef& r) {
  SceneObject* target = r.path.empty() ? nullptr : r.holder->Find(r.path);
  if (!r.path.empty() && !target) {
    Error(*r.holder, *r.component, Quote(r.field->name) + ": path " + Quote(r.path) + " not found");
    return;
  }
  std::string error = r.field->set(*r.component, FieldValue{target});
  if (!error.empty()) Error(*r.holder, *r.component, Quote(r.field->name) + ": " + error);
}

void LayoutReader::ResolveListener(const PendingListener& l) {
  std::string where = "listener " + std::to_string(l.index) + " (" + l.event->name + "): ";
  SceneObject* target = l.holder->Find(l.target);
  if (!target) {
    Error(*l.holder, *l.component, where + "target " + Quote(l.target) + " not found");
    return;
  }
  // Checked only now because the target's components may come later in the file than the listener.
  if (!l.call->requiredKind.empty() && !target->GetComponentByKind(l.call->requiredKind)) {
    Error(*l.holder, *l.component,
          where + l.call->name + " needs a " + l.call->requiredKind + " on " + target->Path());
    return;
  }
  l.event->add(*l.component, PersistentCall{target->ref(), l.call, l.arg});
}

}  // namespace lm
