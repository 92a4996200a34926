// Small components of the test screens (tests/content/screens): they let scripts check taps,
// drags, labels, the store and quitting through the real program.

#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"

namespace app {

namespace {

// Counts its calls, shows the count on `label`, and keeps it in the store under `key`.
class TestProbe : public eng::Component {
 public:
  eng::SceneObject* label = nullptr;
  eng::SceneObject* target = nullptr;
  std::string key = "TestTaps";
  int count = 0;

  void Awake() override {
    count = engine().store().ReadInt(key, 0);
    Show();
  }
  void Count() {
    ++count;
    engine().store().WriteInt(key, count);
    eng::LogLine("probe: count ", count);
    Show();
  }
  void Toggle() {
    if (target) target->SetActive(!target->activeSelf());
  }
  void Say(const std::string& text) {
    if (auto* t = label ? label->GetComponent<eng::Text>() : nullptr) t->text = text;
    eng::LogLine("probe: ", text);
  }
  void Toast(const std::string& text) { engine().phone().Toast(text, 3); }
  void Quit() { engine().phone().Quit(); }

 private:
  void Show() {
    if (auto* t = label ? label->GetComponent<eng::Text>() : nullptr)
      t->text = eng::Str("Taps: ", count);
  }
};

// Follows the pointer while pressed; reports where it was let go.
class TestDrag : public eng::PointerHandler {
 public:
  int drops = 0;
  void OnDrag(eng::Vec3 world) override { object()->SetPosition(world); }
  void OnPointerUp(eng::Vec3 world) override {
    object()->SetPosition(world);
    ++drops;
    eng::Vec2 s = eng::Engine::WorldToScreen(world);
    eng::LogLine("probe: dropped at ", static_cast<int>(s.x), " ", static_cast<int>(s.y));
  }
};

void RegisterTestTypes() {
  eng::Register<TestProbe>("TestProbe")
      .Field("label", &TestProbe::label)
      .Field("target", &TestProbe::target)
      .Field("key", &TestProbe::key)
      .Field("count", &TestProbe::count)
      .Method("Count", &TestProbe::Count)
      .Method("Toggle", &TestProbe::Toggle)
      .Method("Say", &TestProbe::Say)
      .Method("Toast", &TestProbe::Toast)
      .Method("Quit", &TestProbe::Quit);
  eng::Register<TestDrag>("TestDrag").Field("drops", &TestDrag::drops);
}

// Linked into the test program only: registering before main() keeps the product's main() free
// of test code.
[[maybe_unused]] const bool registered = (RegisterTestTypes(), true);

}  // namespace

}  // namespace app
