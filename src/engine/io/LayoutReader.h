/*
 * Holds the state of a single read: the sources to look things up in, the errors so far and two
 * queues of work that needs the finished tree. Scene and Template are the ways in; the Read
 * methods fill the queues, and Finish empties them through ResolvePending. One reader is meant for
 * one call, since Finish moves the errors out.
 */
#pragma once

#include "engine/io/LayoutResult.h"
#include "engine/io/ResourceLookup.h"
#include "engine/scene/CallArg.h"
#include "engine/scene/FieldValue.h"

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lm {

class ComponentRegistry;
class CallRegistry;
class Component;
struct ComponentKind;
struct FieldSpec;
struct EventSpec;
struct CallSpec;

// Reads one layout file: builds the objects, then resolves object references and listener
// targets once the whole tree exists. Collects errors as "file: object/path: message".
class LayoutReader {
 public:
  // Copies the label but keeps references to the other three arguments, which must outlive the
  // reader.
  LayoutReader(const ComponentRegistry& kinds, const CallRegistry& calls,
               const ResourceLookup& resources, std::string_view label);

  LayoutResult Scene(std::string_view json);
  LayoutResult Template(std::string_view json, std::string_view defaultName);

 private:
  // An object field waiting for its path to be looked up from `holder`. The pointers own nothing.
  struct PendingRef {
    SceneObject* holder;
    Component* component;
    const FieldSpec* field;
    std::string path;
  };
  struct PendingListener {
    SceneObject* holder;
    Component* component;
    const EventSpec* event;
    const CallSpec* call;
    std::string target;
    // Empty when the file gives no "arg".
    std::optional<CallArg> arg;
    // Position in the component's "listeners" array, from 0, for messages.
    int index;
  };

  // False means the error is already recorded and `doc` must not be read.
  bool Parse(std::string_view json, rapidjson::Document& doc);
  std::unique_ptr<SceneObject> ReadRoot(const rapidjson::Value& v, std::string_view defaultName,
                                        std::string_view where);
  // `level` counts from the root (1).
  void ReadObject(SceneObject& o, const rapidjson::Value& v, int level);
  void ReadRect(SceneObject& o, const rapidjson::Value& v);
  void ReadComponent(SceneObject& o, const rapidjson::Value& v);
  void ReadField(SceneObject& o, Component& c, const FieldSpec& f, const rapidjson::Value& v);
  void ReadListeners(SceneObject& o, Component& c, const ComponentKind& kind,
                     const rapidjson::Value& v);
  void ReadListener(SceneObject& o, Component& c, const ComponentKind& kind,
                    const rapidjson::Value& v, int index);
  // Nothing means `error` is set; an empty name gives a null resource, which is a value.
  std::optional<FieldValue> ResolveResource(const FieldSpec& f, const std::string& name,
                                            std::string& error) const;
  void ResolvePending();
  void ResolveRef(const PendingRef& r);
  void ResolveListener(const PendingListener& l);
  void Error(const SceneObject* o, std::string_view message);
  void Error(const SceneObject& o, const Component& c, std::string_view message);
  LayoutResult Finish(std::vector<std::unique_ptr<SceneObject>> roots);

  const ComponentRegistry& m_kinds;
  const CallRegistry& m_calls;
  const ResourceLookup& m_resources;
  std::string m_label;
  std::vector<std::string> m_errors;
  std::vector<PendingRef> m_refs;
  std::vector<PendingListener> m_listeners;
};

}  // namespace lm
