/*
 * Puts a wrapper in front of the engine's phone services by swapping the pointer in the engine
 * context. Awake installs it and keeps the previous services as the inner object; calls made
 * through the context then reach the wrapper, which either forwards or defers them. Uninstall puts
 * the old pointer back when the component is destroyed. The counters live on the component and the
 * wrapper updates them.
 */
#include "family/OutboundGate.h"

#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/services.h"
#include "engine/store/log.h"
#include "family/FamilySettings.h"
#include "family/GrownUpCheck.h"

namespace modique {

eng::InstanceSlot<OutboundGate> OutboundGate::instance;

// Passes everything to the real phone services; opening an address and sharing wait for the
// grown-up check in family-safe mode. A trip that waits counts as accepted.
class OutboundGate::GatedPhone final : public eng::PhoneServices {
 public:
  GatedPhone(eng::Engine& engine, eng::PhoneServices& inner, OutboundGate& gate)
      : engine_(engine), inner_(inner), gate_(gate) {}
  eng::PhoneServices& inner() { return inner_; }

  // The mode is read per call, so switching it takes effect at once. In family-safe mode true
  // means the question is up, not that the address opened; false means there was no check to show.
  bool OpenUrl(const std::string& url) override {
    if (!family::FamilySafeOn(engine_)) return Open(url);
    ++gate_.tripsWaiting;
    // The lambda keeps its own copy of url, since it runs later, when the caller's string may be
    // gone.
    return GrownUpCheck::Ask("opening " + url, [this, url] { Open(url); });
  }
  void Share(const std::string& filePath, const std::string& subject,
             const std::string& text) override {
    if (!family::FamilySafeOn(engine_)) return ShareNow(filePath, subject, text);
    ++gate_.tripsWaiting;
    // Share returns nothing, so the result of Ask is dropped; without a check no sheet appears.
    GrownUpCheck::Ask("the share sheet",
                      [this, filePath, subject, text] { ShareNow(filePath, subject, text); });
  }

  void Toast(const std::string& text, float seconds) override { inner_.Toast(text, seconds); }
  void Vibrate(int milliseconds) override { inner_.Vibrate(milliseconds); }
  std::string SaveToGallery(const std::vector<uint8_t>& png, const std::string& album,
                            const std::string& fileNamePattern, std::string* error) override {
    return inner_.SaveToGallery(png, album, fileNamePattern, error);
  }
  bool HasStoragePermission() override { return inner_.HasStoragePermission(); }
  void RequestStoragePermission(std::function<void(bool)> done) override {
    inner_.RequestStoragePermission(std::move(done));
  }
  void ScheduleNotification(const eng::LocalNotification& n) override {
    inner_.ScheduleNotification(n);
  }
  void CancelAllNotifications() override { inner_.CancelAllNotifications(); }
  bool NetworkReachable() override { return inner_.NetworkReachable(); }
  void Ping(const std::string& host, std::function<void(int)> done) override {
    inner_.Ping(host, std::move(done));
  }
  void HttpGet(const std::string& url, std::function<void(const eng::HttpResult&)> done) override {
    inner_.HttpGet(url, std::move(done));
  }
  void HttpGetCapped(const std::string& url, size_t maxBytes,
                     std::function<void(const eng::HttpResult&)> done) override {
    inner_.HttpGetCapped(url, maxBytes, std::move(done));
  }
  bool RemoteBool(const std::string& key, bool def) override { return inner_.RemoteBool(key, def); }
  void Quit() override { inner_.Quit(); }
  void SetSleepPrevention(bool on) override { inner_.SetSleepPrevention(on); }
  void SetMultiTouch(bool on) override { inner_.SetMultiTouch(on); }

 private:
  bool Open(const std::string& url) {
    ++gate_.tripsOut;
    return inner_.OpenUrl(url);
  }
  void ShareNow(const std::string& filePath, const std::string& subject, const std::string& text) {
    ++gate_.tripsOut;
    inner_.Share(filePath, subject, text);
  }

  eng::Engine& engine_;
  eng::PhoneServices& inner_;
  OutboundGate& gate_;
};

// Copies only the base: the counters start at 0 and phone_ stays empty, so destroying the copy
// leaves the installed wrapper alone.
OutboundGate::OutboundGate(const OutboundGate& other) : eng::Component(other) {}

OutboundGate::~OutboundGate() { Uninstall(); }

void OutboundGate::Awake() {
  if (instance && instance.get() != this) return;  // the first gate serves the whole run
  instance = this;
  eng::EngineContext& ctx = engine().context();
  // A second Awake on the same gate stops here; otherwise a new wrapper would wrap the old one,
  // which the assignment to phone_ then destroys.
  if (!ctx.phone || phone_) return;
  engine_ = &engine();
  phone_ = std::make_unique<GatedPhone>(engine(), *ctx.phone, *this);
  ctx.phone = phone_.get();
}

void OutboundGate::Uninstall() {
  if (!engine_ || !phone_) return;
  eng::EngineContext& ctx = engine_->context();
  // Restores only if the context still points at this wrapper, so a later replacement is not
  // overwritten. This must precede the reset, or the context would keep a dangling pointer.
  if (ctx.phone == phone_.get()) ctx.phone = &phone_->inner();
  phone_.reset();
  engine_ = nullptr;
}

void OutboundGate::Register() {
  eng::Register<OutboundGate>("OutboundGate")
      .Field("tripsOut", &OutboundGate::tripsOut)
      .Field("tripsWaiting", &OutboundGate::tripsWaiting);
}

}  // namespace modique
