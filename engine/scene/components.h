#pragma once
// Built-in components. Registered by RegisterEngineTypes under these type names:
// Image, Text, Button, BoxArea, PolygonArea, Animator, Particles, AudioSource, ScrollView,
// Slider, DrawOrder, Mask.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/pixel_picture.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"

namespace eng {

// A bound call: the method `method` ("Type.Method") of the component of that type on `target`.
struct Binding {
  SceneObject* target = nullptr;
  std::string type;    // component type name
  std::string method;  // method name
  MethodArg arg;
  void Invoke() const;  // logs a line when the target or method is gone
};

enum class FillMethod { Horizontal, Vertical, Radial360 };
enum class ImageType { Simple, Sliced, Filled };

// A picture drawn centred on the object, `size` wide and high before scaling.
class Image : public Component {
 public:
  Picture picture;
  Color color;
  Vec2 size{100, 100};
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 top
  bool fillClockwise = true;
  float fillAmount = 1;  // 0..1
  Vec2 sliceBorder;      // nine-slice border in picture pixels (x: left/right, y: top/bottom)
  bool preserveAspect = false;
  // Blocks and receives the pointer. Buttons and draggables count as touch areas anyway.
  bool raycastTarget = false;
  // "2D sprite" vs "interface image": drawn alike; kept because some rules tell them apart.
  bool sprite = false;
  // Pixels owned at run time (a paint canvas); drawn instead of `picture` while set.
  std::shared_ptr<PixelPicture> pixels;

  void SetPicture(const Picture& p) { picture = p; }
};

enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Component {
 public:
  std::string text;
  std::string font = "main";  // font resource name under content fonts
  int fontSize = 48;
  Color color{0.2f, 0.2f, 0.25f, 1};
  TextAlign align = TextAlign::MiddleCenter;
  Vec2 size{600, 120};  // layout box; text wraps inside when `wrap`
  bool wrap = true;
  // Not words (a code): cut between letters at any size before the text is drawn smaller.
  bool breakAnywhere = false;
  bool bold = false;
  Color outlineColor{0, 0, 0, 0};  // alpha 0: no outline
  int outlineWidth = 0;
  Color shadowColor{0, 0, 0, 0};  // alpha 0: no shadow
};

class Button : public Component {
 public:
  bool interactable = true;
  std::vector<Binding> onClick;
  Picture pressedPicture;    // optional look while pressed
  float pressScale = 0.95f;  // squash while held
  // Invoked by the input system on a release over the button that was pressed.
  void Click();
  // C++ listeners added at run time (called after the bound ones).
  std::vector<std::function<void()>> listeners;
  // The object whose button is being clicked, while its bindings run (else null): the
  // interface's selected object, as a handler shared by many buttons needs it.
  static SceneObject* Selected();
};

// Touch/overlap areas in local units, centred on the object plus offset.
class BoxArea : public Component {
 public:
  Vec2 size{100, 100};
  Vec2 offset;
  bool isTrigger = true;
};

class PolygonArea : public Component {
 public:
  std::vector<Vec2> points;  // local units
  bool isTrigger = true;
};

// Receives the pointer while pressed on its touch area. Derive and override.
class PointerHandler : public Component {
 public:
  virtual void OnPointerDown(Vec3 /*worldPoint*/) {}
  virtual void OnDrag(Vec3 /*worldPoint*/) {}
  virtual void OnPointerUp(Vec3 /*worldPoint*/) {}
};

// Overlaps between touch areas, reported every physics step to components on either object.
class TriggerHandler : public Component {
 public:
  virtual void OnTriggerEnter(SceneObject* /*other*/) {}
  virtual void OnTriggerStay(SceneObject* /*other*/) {}
  virtual void OnTriggerExit(SceneObject* /*other*/) {}
};

// Draws this object and its subtree after objects of lower order (default 0). The nearest
// ancestor-or-self DrawOrder sets an object's order; equal orders keep tree order.
class DrawOrder : public Component {
 public:
  int order = 0;
};

// Clips the subtree to this object's rectangle (size, centred).
class Mask : public Component {
 public:
  Vec2 size{100, 100};
};

// ---- animation clips ----

// One keyframed property of one object below the animator ("" = the animator's own object).
struct ClipTrack {
  std::string path;
  enum Prop { PosX, PosY, ScaleX, ScaleY, Rotation, Alpha, Active, PictureProp } prop = PosX;
  struct Key {
    float time = 0;
    float value = 0;
    std::string picture;  // for PictureProp
  };
  std::vector<Key> keys;  // sorted by time; values between keys are interpolated linearly
};

struct ClipEvent {
  float time = 0;
  // "Type.Method" on the animator's object (or on `path` below it); optional argument.
  std::string path;
  std::string type;
  std::string method;
  MethodArg arg;
};

struct Clip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;
};

class Animator : public Component {
 public:
  std::vector<Clip> clips;  // from the screen file ("clips": [...], or clip files by name)
  std::string defaultClip;  // played on load when set
  bool playing = true;      // the "animation switch": false freezes the clip where it is
  float speed = 1;

  // Plays the clip from its first frame. Unknown names are logged and ignored.
  void Play(const std::string& clip);
  void Restart();  // current clip from frame 0
  void Stop();
  const std::string& current() const { return current_; }
  float clipTime() const { return time_; }
  bool IsPlaying(const std::string& clip) const;
  void Start() override;  // plays defaultClip
  void Update() override;

 private:
  void Apply(const Clip& clip, float t);
  const Clip* Find(const std::string& name) const;
  std::string current_;
  float time_ = 0;
  bool finished_ = false;
  bool fresh_ = false;  // nothing of the clip has run yet: events at time 0 are due
};

// A simple emitter drawn as picture sprites.
class Particles : public Component {
 public:
  Picture picture;
  Color startColor;
  float startSize = 40;
  float lifetime = 1.2f;
  float speed = 400;
  float rate = 0;      // per second while playing; 0 = bursts only
  int burst = 30;      // emitted at Play
  float spread = 360;  // degrees
  float gravity = -600;
  bool playOnAwake = false;
  bool loop = false;
  float duration = 1;

  void Play();
  void Stop();
  void Burst(int count);
  bool isPlaying() const { return playing_; }
  void Start() override;  // plays when playOnAwake
  void Update() override;

  // Positions and velocities are in the emitter's local units, around its origin.
  struct P {
    Vec3 pos, vel;
    float age, life, size, rot;
    Color color;
  };
  const std::vector<P>& live() const { return live_; }

 private:
  std::vector<P> live_;
  bool playing_ = false;
  float elapsed_ = 0, carry_ = 0;
};

class AudioSource : public Component {
 public:
  Sound clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;
  bool isMusic = false;  // streamed through the music channel

  void Play();
  void PlayOneShot(const Sound& s);
  void Stop();
  bool isPlaying() const;
  void Awake() override;
  void OnDestroy() override;

 private:
  int channel_ = -1;
};

// A scrolling viewport: `content` moves inside this object's rectangle.
class ScrollView : public Component {
 public:
  SceneObject* content = nullptr;
  Vec2 size{800, 400};
  bool horizontal = false;
  bool vertical = true;
  bool scrollEnabled = true;
  // 0..1; vertical 1 = top, horizontal 0 = left.
  float verticalNormalized() const;
  float horizontalNormalized() const;
  void SetVerticalNormalized(float v);
  void SetHorizontalNormalized(float v);
  Vec2 ContentSize() const;  // from the content's children
};

class Slider : public Component {
 public:
  float minValue = 0, maxValue = 1, value = 0;
  SceneObject* fill = nullptr;  // image whose fill shows the value
  void SetValue(float v);
};

}  // namespace eng
