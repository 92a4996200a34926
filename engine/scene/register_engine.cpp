// Registers the built-in component types under the names screen files and scripts use.

#include "engine/input/back_key.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"

namespace eng {

// Must run before a type is looked up by name, as Registry::Find returns null for one not added.
// FindField and FindMethod compare these strings exactly, so a C++ member can be renamed freely,
// but its string cannot without changing the screen files and scripts that use it.
void RegisterEngineTypes() {
  // `enabled` belongs to Component, so &Image::enabled is a pointer to a Component member. Naming
  // bool outright lets it convert to a pointer to an Image member, which template deduction would
  // not do. The same holds for `enabled` on the types below.
  Register<Image>("Image")
      .Field("picture", &Image::picture)
      .Field("color", &Image::color)
      .Field("size", &Image::size)
      .EnumField("imageType", &Image::imageType, {"Simple", "Sliced", "Filled"})
      .EnumField("fillMethod", &Image::fillMethod, {"Horizontal", "Vertical", "Radial360"})
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("fillAmount", &Image::fillAmount)
      .Field("sliceBorder", &Image::sliceBorder)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("raycastTarget", &Image::raycastTarget)
      .Field("sprite", &Image::sprite)
      .Field<bool>("enabled", &Image::enabled);

  // The nine alignment names run row by row, three to a row: UpperLeft is entry 0, MiddleCenter
  // entry 4, LowerRight entry 8. Keep that order, since the list carries no enum values of its
  // own.
  Register<Text>("Text")
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("color", &Text::color)
      .EnumField("align", &Text::align,
                 {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                  "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"})
      .Field("size", &Text::size)
      .Field("wrap", &Text::wrap)
      .Field("breakAnywhere", &Text::breakAnywhere)
      .Field("bold", &Text::bold)
      .Field("outlineColor", &Text::outlineColor)
      .Field("outlineWidth", &Text::outlineWidth)
      .Field("shadowColor", &Text::shadowColor)
      .Field<bool>("enabled", &Text::enabled);

  // "onClick" is read by the screen loader into bindings.
  Register<Button>("Button")
      .Field("interactable", &Button::interactable)
      .Field("pressedPicture", &Button::pressedPicture)
      .Field("pressScale", &Button::pressScale)
      .Field<bool>("enabled", &Button::enabled)
      .Method("Click", &Button::Click);

  Register<BoxArea>("BoxArea")
      .Field("size", &BoxArea::size)
      .Field("offset", &BoxArea::offset)
      .Field("isTrigger", &BoxArea::isTrigger)
      .Field<bool>("enabled", &BoxArea::enabled);

  // "points" is a list of [x, y]; read by the loader.
  Register<PolygonArea>("PolygonArea")
      .Field("isTrigger", &PolygonArea::isTrigger)
      .Field<bool>("enabled", &PolygonArea::enabled);

  // "clips" is read by the screen loader.
  Register<Animator>("Animator")
      .Field("defaultClip", &Animator::defaultClip)
      .Field("playing", &Animator::playing)
      .Field("speed", &Animator::speed)
      .Field<bool>("enabled", &Animator::enabled)
      .Method("Play", &Animator::Play)
      .Method("Restart", &Animator::Restart)
      .Method("Stop", &Animator::Stop);

  // `burst` the field and `Burst` the method differ only in case, which the exact name lookup
  // keeps apart. When a change shows depends on the field: `gravity` and the alpha of `startColor`
  // are read in each Update and so affect live particles, while `speed`, `startSize`, `lifetime`
  // and `spread` are read at emission and affect new ones. `playOnAwake` is read just in Start.
  Register<Particles>("Particles")
      .Field("picture", &Particles::picture)
      .Field("startColor", &Particles::startColor)
      .Field("startSize", &Particles::startSize)
      .Field("lifetime", &Particles::lifetime)
      .Field("speed", &Particles::speed)
      .Field("rate", &Particles::rate)
      .Field("burst", &Particles::burst)
      .Field("spread", &Particles::spread)
      .Field("gravity", &Particles::gravity)
      .Field("playOnAwake", &Particles::playOnAwake)
      .Field("loop", &Particles::loop)
      .Field("duration", &Particles::duration)
      .Field<bool>("enabled", &Particles::enabled)
      .Method("Play", &Particles::Play)
      .Method("Stop", &Particles::Stop)
      .Method("Burst", &Particles::Burst);

  Register<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("isMusic", &AudioSource::isMusic)
      .Field<bool>("enabled", &AudioSource::enabled)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);

  Register<ScrollView>("ScrollView")
      .Field("content", &ScrollView::content)
      .Field("size", &ScrollView::size)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("scrollEnabled", &ScrollView::scrollEnabled)
      .Field<bool>("enabled", &ScrollView::enabled)
      .Method("SetVerticalNormalized", &ScrollView::SetVerticalNormalized)
      .Method("SetHorizontalNormalized", &ScrollView::SetHorizontalNormalized);

  Register<Slider>("Slider")
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("value", &Slider::value)
      .Field("fill", &Slider::fill)
      .Field<bool>("enabled", &Slider::enabled)
      .Method("SetValue", &Slider::SetValue);

  // No `enabled` is listed here, so looking it up on a DrawOrder succeeds only if a base type's
  // info has that field.
  Register<DrawOrder>("DrawOrder").Field("order", &DrawOrder::order);

  Register<Mask>("Mask").Field("size", &Mask::size).Field<bool>("enabled", &Mask::enabled);

  // The back key types have their own registering function; calling it here lets one call to
  // RegisterEngineTypes cover them too.
  RegisterBackKeyTypes();
}

}  // namespace eng
