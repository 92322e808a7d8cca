#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Vec2.h"
#include "engine/scene/Vec3.h"
#include "engine/scene/Vec4.h"

#include <string>
#include <variant>

namespace lm {

class SceneObject;
class Sprite;
struct Font;
class AudioClip;

// The types a component field can take in a layout file.
enum class FieldType {
  Bool, Int, Number, String, Color, Vec2, Vec3, Vec4,
  Enum,    // one of a fixed list of names (or its index), stored as int
  Path,    // an object reference, written as a relative path
  Sprite,  // a sprite name
  Font,    // a font name
  Clip,    // an audio resource path
};

// A field's value once read from the file (Enum as int; Path, Sprite, Font, Clip resolved to
// pointers, null for "none").
using FieldValue = std::variant<bool, int, float, std::string, Color, Vec2, Vec3, Vec4,
                                SceneObject*, const Sprite*, const Font*, const AudioClip*>;

const char* FieldTypeName(FieldType type);

}  // namespace lm
