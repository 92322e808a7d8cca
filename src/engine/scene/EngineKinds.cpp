/*
 * Ties the names a layout file may use to the setters, events and actions of the engine's
 * components. RegisterKinds fills a ComponentRegistry through helpers grouped by family, each
 * chaining fields and events onto the builder that Register returns, while RegisterCalls fills a
 * CallRegistry with the actions a persistent listener can name. Nothing is stored here apart from
 * one constant name list. Loaded values go through the setters that code uses as well, so the
 * clamping in a setter holds for both.
 */
#include "engine/scene/EngineKinds.h"

#include "engine/scene/AudioSource.h"
#include "engine/scene/Button.h"
#include "engine/scene/CallRegistry.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ConfirmButton.h"
#include "engine/scene/ContentSizeFitter.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/GridLayoutGroup.h"
#include "engine/scene/HorizontalLayoutGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/InputField.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/Text.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/ToggleGroup.h"
#include "engine/scene/VerticalLayoutGroup.h"

namespace lm {

namespace {

// The position in this list is the value stored for an enum field, so the order has to follow the
// alignment enums that Text and the layout groups take. It runs row by row, three to a row:
// "MiddleCenter" is row 1, column 1, so 1 * 3 + 1 = 4, and "LowerRight" is 8.
const std::vector<std::string> kAlignments = {
    "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

// Fields shared by Button, Toggle and InputField. The builder comes in by reference, so the caller
// keeps it in a local variable and goes on adding the widget's own fields to the same kind.
template <class T>
void SelectableFields(KindBuilder<T>& b) {
  b.Prop("interactable", &T::SetInteractable)
      .Prop("normalColor", &T::SetNormalColor)
      .Prop("pressedColor", &T::SetPressedColor)
      .Prop("disabledColor", &T::SetDisabledColor);
}

// Only the graphic's own settings are offered. Tint and fade are left out because the owning
// widget sets them at run time, and they multiply into the colour given here.
template <class T>
void GraphicFields(KindBuilder<T>& b) {
  b.Prop("color", &T::SetColor).Prop("raycastTarget", &T::SetRaycastTarget);
}

// One template serves both directions, so a field added here appears on the horizontal and the
// vertical group alike; T has to provide every setter named below.
template <class T>
void LinearGroup(ComponentRegistry& r) {
  r.Register<T>()
      .Prop("padding", &T::SetPadding)
      .Prop("spacing", &T::SetSpacing)
      .EnumProp("childAlignment", &T::SetChildAlignment, kAlignments)
      .Prop("childControlWidth", &T::SetChildControlWidth)
      .Prop("childControlHeight", &T::SetChildControlHeight)
      .Prop("reverseArrangement", &T::SetReverseArrangement);
}

void ImageKind(ComponentRegistry& r) {
  auto b = r.Register<Image>();
  GraphicFields(b);
  // Enum names are matched to Image's enums by position: "filled" is index 2, Image::Type::Filled.
  // A fillAmount of 1.5 in the file is stored as 1, since SetFillAmount clamps it. The fillOrigin
  // field is a plain number, as its meaning (left or bottom, right or top) depends on fillMethod.
  b.Prop("sprite", &Image::SetSprite)
      .EnumProp("type", &Image::SetType, {"simple", "sliced", "filled"})
      .Prop("border", &Image::SetBorder)
      .EnumProp("fillMethod", &Image::SetFillMethod, {"horizontal", "vertical"})
      .Prop("fillOrigin", &Image::SetFillOrigin)
      .Prop("fillAmount", &Image::SetFillAmount)
      .Prop("preserveAspect", &Image::SetPreserveAspect);
}

void TextKind(ComponentRegistry& r) {
  auto b = r.Register<Text>();
  GraphicFields(b);
  b.Prop("text", &Text::SetText)
      .Prop("font", &Text::SetFont)
      .Prop("fontSize", &Text::SetFontSize)
      .EnumProp("alignment", &Text::SetAlignment, kAlignments)
      .EnumProp("horizontalOverflow", &Text::SetHorizontalOverflow, {"wrap", "overflow"})
      .EnumProp("verticalOverflow", &Text::SetVerticalOverflow, {"truncate", "overflow"})
      .Prop("bestFit", &Text::SetBestFit)
      .Prop("minSize", &Text::SetMinSize)
      .Prop("maxSize", &Text::SetMaxSize)
      .Prop("lineSpacing", &Text::SetLineSpacing)
      .Prop("richText", &Text::SetRichText)
      .Prop("ruleColor", &Text::SetRuleColor);
}

void WidgetKinds(ComponentRegistry& r) {
  auto button = r.Register<Button>();
  SelectableFields(button);
  button.On("onClick", &Button::onClick);

  auto toggle = r.Register<Toggle>();
  SelectableFields(toggle);
  // The file names an object for "graphic", while the toggle needs the Image or Text on it. Custom
  // makes room for that lookup and for a message when it fails; an empty string reports success.
  toggle.Prop("isOn", &Toggle::SetIsOnWithoutNotify)
      .Prop("group", &Toggle::SetGroup)
      .Custom("graphic", FieldType::Path,
              [](Toggle& t, const FieldValue& v) -> std::string {
                // Matches FieldType::Path above, which is delivered as a SceneObject pointer; with
                // another field type std::get would throw std::bad_variant_access.
                SceneObject* o = std::get<SceneObject*>(v);
                // A null object means "none" and passes on to clear the check graphic. An object
                // without a graphic is reported by name instead, so a wrong path does not quietly
                // leave the toggle without its mark.
                if (o && !o->graphic()) return "no Image or Text on " + o->name();
                t.SetCheckGraphic(o ? o->graphic() : nullptr);
                return {};
              })
      .On("onValueChanged", &Toggle::onValueChanged);
  r.Register<ToggleGroup>()
      .Prop("allowSwitchOff", &ToggleGroup::SetAllowSwitchOff)
      .Prop("keepSelection", &ToggleGroup::SetKeepSelection);

  auto input = r.Register<InputField>();
  SelectableFields(input);
  // Loading uses the silent setter, so filling in the text does not run onValueChanged. Text and
  // limits may come in either order: with "hello" set first, a characterLimit of 3 cuts it to
  // "hel", and with the limit set first the text is cut on arrival.
  input.Prop("text", &InputField::SetTextWithoutNotify)
      .Prop("characterLimit", &InputField::SetCharacterLimit)
      .Prop("byteLimit", &InputField::SetByteLimit)
      .Prop("textComponent", &InputField::SetTextComponent)
      .Prop("placeholder", &InputField::SetPlaceholder)
      .Prop("focusOnOpen", &InputField::SetFocusOnOpen)
      .On("onValueChanged", &InputField::onValueChanged)
      .On("onEndEdit", &InputField::onEndEdit);

  r.Register<ScrollRect>()
      .Prop("content", &ScrollRect::SetContent)
      .Prop("viewport", &ScrollRect::SetViewport)
      .Prop("horizontal", &ScrollRect::SetHorizontal)
      .Prop("vertical", &ScrollRect::SetVertical)
      .EnumProp("movementType", &ScrollRect::SetMovementType,
                {"unrestricted", "elastic", "clamped"})
      .Prop("inertia", &ScrollRect::SetInertia)
      .Prop("decelerationRate", &ScrollRect::SetDecelerationRate)
      .Prop("scrollSensitivity", &ScrollRect::SetScrollSensitivity)
      .On("onValueChanged", &ScrollRect::onValueChanged);

  auto trigger = r.Register<EventTrigger>();
  // Must stay in the order of EventTrigger::Type, because the loop casts the index to that enum:
  // index 3 pairs "onBeginDrag" with Type::BeginDrag. A new type that raises kTypeCount needs its
  // name here too, or the loop reads past the end of the array.
  const char* names[] = {"onPointerDown", "onPointerUp", "onPointerClick",
                         "onBeginDrag", "onDrag", "onEndDrag"};
  for (int i = 0; i < EventTrigger::kTypeCount; ++i) {
    auto type = static_cast<EventTrigger::Type>(i);
    // The accessor on() takes a type, so a lambda stands in for a member pointer and captures the
    // type by value to outlive the loop step. The return type is spelled out because a deduced one
    // would drop the reference and give a copy of the event, losing what is wired to it.
    trigger.OnEvent<Event<const PointerData&>>(
        names[i], [type](EventTrigger& t) -> Event<const PointerData&>& { return t.on(type); });
  }
}

void LayoutKinds(ComponentRegistry& r) {
  LinearGroup<HorizontalLayoutGroup>(r);
  LinearGroup<VerticalLayoutGroup>(r);
  r.Register<GridLayoutGroup>()
      .Prop("padding", &GridLayoutGroup::SetPadding)
      .Prop("cellSize", &GridLayoutGroup::SetCellSize)
      .Prop("spacing", &GridLayoutGroup::SetSpacing)
      .EnumProp("startAxis", &GridLayoutGroup::SetStartAxis, {"horizontal", "vertical"})
      .EnumProp("childAlignment", &GridLayoutGroup::SetChildAlignment, kAlignments)
      .EnumProp("constraint", &GridLayoutGroup::SetConstraint,
                {"flexible", "fixedColumnCount", "fixedRowCount"})
      .Prop("constraintCount", &GridLayoutGroup::SetConstraintCount);
  // The file's names need not be spelled like the enum's: "preferred" is index 1 and so selects
  // Fit::PreferredSize.
  r.Register<ContentSizeFitter>()
      .EnumProp("horizontalFit", &ContentSizeFitter::SetHorizontalFit,
                {"unconstrained", "preferred"})
      .EnumProp("verticalFit", &ContentSizeFitter::SetVerticalFit, {"unconstrained", "preferred"});
  // These two have no fields, but still need registering so that a layout file can name them.
  r.Register<RectMask2D>();
  r.Register<ConfirmButton>();
}

}  // namespace

void EngineKinds::RegisterKinds(ComponentRegistry& r) {
  r.Register<Canvas>()
      .EnumProp("renderMode", &Canvas::SetRenderMode, {"screen", "world"})
      .Prop("sortingOrder", &Canvas::SetSortingOrder)
      .Prop("referenceResolution", &Canvas::SetReferenceResolution)
      .Prop("matchWidthOrHeight", &Canvas::SetMatchWidthOrHeight);
  r.Register<Camera>()
      .Prop("position", &Camera::SetPosition)
      .Prop("orthographicSize", &Camera::SetOrthographicSize)
      .Prop("backgroundColor", &Camera::SetBackgroundColor);
  ImageKind(r);
  TextKind(r);
  WidgetKinds(r);
  LayoutKinds(r);
  r.Register<AudioSource>()
      .Prop("clip", &AudioSource::SetClip)
      .Prop("loop", &AudioSource::SetLoop)
      .Prop("playOnAwake", &AudioSource::SetPlayOnAwake)
      .Prop("volume", &AudioSource::SetVolume)
      .Prop("music", &AudioSource::SetMusic);
}

// The argument type declared with each call has to agree with the std::get in its function, which
// throws when the argument holds another type. Calls on a component name it as the template
// argument and receive it directly; the others act on the object itself.
void EngineKinds::RegisterCalls(CallRegistry& r) {
  r.Register({"SetActive", CallArgType::Bool, true, "",
              [](SceneObject& o, const CallArg& a) { o.SetActive(std::get<bool>(a)); }});
  r.Register({"Destroy", CallArgType::None, {}, "",
              [](SceneObject& o, const CallArg&) { o.Destroy(); }});
  r.RegisterComponentCall<Toggle>("Toggle.SetIsOn", CallArgType::Bool, true,
                                  [](Toggle& t, const CallArg& a) { t.SetIsOn(std::get<bool>(a)); });
  r.RegisterComponentCall<Toggle>(
      "Toggle.SetIsOnWithoutNotify", CallArgType::Bool, true,
      [](Toggle& t, const CallArg& a) { t.SetIsOnWithoutNotify(std::get<bool>(a)); });
  // Goes straight to the event, without consulting the interactable flag. Two buttons that click
  // each other this way nest until Event::Invoke throws at kMaxNesting.
  r.RegisterComponentCall<Button>("Button.Click", CallArgType::None, {},
                                  [](Button& b, const CallArg&) { b.onClick().Invoke(); });
  r.RegisterComponentCall<AudioSource>("AudioSource.Play", CallArgType::None, {},
                                       [](AudioSource& s, const CallArg&) { s.Play(); });
  r.RegisterComponentCall<AudioSource>("AudioSource.Stop", CallArgType::None, {},
                                       [](AudioSource& s, const CallArg&) { s.Stop(); });
}

}  // namespace lm
