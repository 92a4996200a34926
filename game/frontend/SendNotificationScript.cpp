#include "frontend/SendNotificationScript.h"

#include "core/GameComponent.h"
#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"

namespace modique {

namespace {
// What every reminder carries: its icons and what the game hears when the player opens it.
constexpr const char* kSmallIcon = "icon_0";
constexpr const char* kLargeIcon = "icon_1";
constexpr const char* kOpenedData = "Opened from Minimized Notification";
}  // namespace

void SendNotificationScript::Awake() {
  // Nothing to set up on the desktop service; pending reminders are left as they are.
}

void SendNotificationScript::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) return;
  if (store(*this).ReadInt(keys::NotificationSent) != 0) return;
  store(*this).WriteInt(keys::NotificationSent, 1);
  int id = 1;
  for (eng::SceneObject* o : Data) {
    auto* n = o ? o->GetComponent<NotificationData>() : nullptr;
    if (!n) continue;
    eng::LocalNotification note;
    note.id = id++;
    note.title = n->Title;
    note.body = n->Discription;
    note.delaySeconds = n->DelaySeconds();
    note.smallIcon = kSmallIcon;
    note.largeIcon = kLargeIcon;
    note.customData = kOpenedData;
    engine().phone().ScheduleNotification(note);
  }
}

void NotificationData::Register() {
  eng::Register<NotificationData>("NotificationData")
      .Field("Title", &NotificationData::Title)
      .Field("Discription", &NotificationData::Discription)
      .Field("Hours", &NotificationData::Hours)
      .Field("Minutes", &NotificationData::Minutes)
      .Field("Seconds", &NotificationData::Seconds);
}

void SendNotificationScript::Register() {
  eng::Register<SendNotificationScript>("SendNotificationScript")
      .Field("Data", &SendNotificationScript::Data);
}

}  // namespace modique
