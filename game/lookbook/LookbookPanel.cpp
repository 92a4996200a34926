/*
 * Shows the saved looks as a grid, opens one in a detail view and takes look codes by typing or
 * pasting. Rebuild reads the store into looks_ and makes a button for each look; OpenLook then
 * sets openSlot, which wearing, copying and deleting act on. Wearing a look and accepting a code
 * both end in a code stored under keys::LookbookWear. The code pad edits typedCode and hands it to
 * EnterLookCode, which reports back through codeAccepted.
 */
#include "lookbook/LookbookPanel.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/services.h"
#include "engine/store/log.h"

namespace modique {

namespace {

// A null object or one without a Text is skipped, so callers need not check which parts of the
// panel are wired.
void SetText(eng::SceneObject* o, const std::string& s) {
  if (o)
    if (auto* t = o->GetComponent<eng::Text>()) t->text = s;
}

void Show(eng::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

// A thumbnail that was never written (or was lost) shows the empty frame instead.
eng::Picture ThumbnailOf(const std::string& dataDir, int slot) {
  const std::string path = LookThumbnailPath(dataDir, slot);
  // With an error code passed, a file system error does not throw; it counts as a missing picture.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {"ui/look_frame"};
  return {"file:" + std::filesystem::absolute(path, ec).string()};
}

}  // namespace

// Showing and deleting both build the path here, so they agree on the file: slot 3 is
// Lookbook/look3.png under the data folder.
std::string LookThumbnailPath(const std::string& dataDir, int slot) {
  return dataDir + "/Lookbook/look" + std::to_string(slot) + ".png";
}

void LookbookPanel::Say(const std::string& text) { SetText(Message, text); }

void LookbookPanel::Open() {
  Show(Panel, true);
  Show(Detail, false);
  Show(ConfirmDelete, false);
  Say("");
  Rebuild();
}

void LookbookPanel::Close() {
  Show(Panel, false);
  // No look has slot -1, so WearIt, CopyCode and the delete steps do nothing until a look is
  // opened again.
  openSlot = -1;
}

void LookbookPanel::Rebuild() {
  looks_ = ReadLooks(engine().store());
  shownLooks = static_cast<int>(looks_.size());
  SetText(Count, std::to_string(looks_.size()) + " / " + std::to_string(kLookbookSize));
  Show(Empty, looks_.empty());
  if (!Grid) return;
  // Cells go at the end of the frame: renamed and hidden now, so the new ones are the only
  // ones found by name.
  for (const auto& old : Grid->children()) {
    // Cells from a rebuild earlier in the same frame are still among the children.
    if (old->destroyPending()) continue;
    old->name = "Gone";
    old->SetActive(false);
    old->Destroy();
  }
  const float stepX = cellSize.x + spacing.x, stepY = cellSize.y + spacing.y;
  // columns can be set from outside; zero would divide by zero below.
  const int cols = std::max(1, columns);
  // Centres the columns on x = 0: three columns with a step of 100 start at -100 and stand at
  // -100, 0 and 100.
  const float left = -(cols - 1) * stepX / 2;
  const std::string& dataDir = engine().dataDir();
  int k = 0;
  // Newest first: the look just saved is the first one seen.
  for (auto it = looks_.rbegin(); it != looks_.rend(); ++it, ++k) {
    const int slot = it->slot;
    eng::SceneObject* cell = Grid->AddChild("Look" + std::to_string(slot));
    // With three columns, k = 4 lands in the second column of the second row; rows go down from
    // top.
    cell->localPosition = {left + (k % cols) * stepX, top - (k / cols) * stepY, 0};
    auto* frame = cell->AddComponent<eng::Image>();
    frame->picture = {"ui/look_frame"};
    frame->size = cellSize;
    auto* button = cell->AddComponent<eng::Button>();
    // Captures the slot, not an iterator or index into looks_, which the next Rebuild replaces.
    button->listeners.push_back([this, slot] { OpenLook(slot); });
    eng::SceneObject* pic = cell->AddChild("Thumb");
    auto* img = pic->AddComponent<eng::Image>();
    img->picture = ThumbnailOf(dataDir, slot);
    // Smaller than the cell by 24 each way, so the frame stays visible around the picture.
    img->size = {cellSize.x - 24, cellSize.y - 24};
    img->preserveAspect = true;
  }
}

void LookbookPanel::OpenLook(int slot) {
  const auto it = std::find_if(looks_.begin(), looks_.end(),
                               [slot](const SavedLook& s) { return s.slot == slot; });
  // The view that was open, if there was one, stays as it is.
  if (it == looks_.end()) {
    eng::LogLine("Lookbook: no look in slot ", slot);
    return;
  }
  openSlot = slot;
  Show(Detail, true);
  // A delete question left from another look must not carry over to this one.
  Show(ConfirmDelete, false);
  if (DetailPicture)
    if (auto* img = DetailPicture->GetComponent<eng::Image>())
      img->picture = ThumbnailOf(engine().dataDir(), slot);
  SetText(DetailCode, LookToCode(it->look));
  SetText(DetailDate, it->look.date);
}

void LookbookPanel::CloseLook() {
  Show(Detail, false);
  Show(ConfirmDelete, false);
  openSlot = -1;
}

void LookbookPanel::WearIt() {
  const auto it = std::find_if(looks_.begin(), looks_.end(),
                               [this](const SavedLook& s) { return s.slot == openSlot; });
  if (it == looks_.end()) return;
  // Stores the look itself as a code rather than its slot number, so deleting the look afterwards
  // does not change what was chosen.
  engine().store().WriteText(keys::LookbookWear, LookToCode(it->look));
  eng::LogLine("Lookbook: the next dress-up opens in the look of slot ", openSlot);
  engine().phone().Toast("Your next dress-up opens in this look");
  // Comes after the log line, since it resets openSlot.
  CloseLook();
  Say("Your next dress-up opens in this look");
}

// Only asks; the record goes in DeleteConfirmed.
void LookbookPanel::AskDelete() {
  if (openSlot >= 0) Show(ConfirmDelete, true);
}

void LookbookPanel::DeleteConfirmed() {
  if (openSlot < 0) return;
  DeleteLookRecord(engine().store(), openSlot);
  std::error_code ec;
  // SaveLookRecord uses freed slots again, so a picture left here could appear with a later look.
  // A missing file is no error.
  std::filesystem::remove(LookThumbnailPath(engine().dataDir(), openSlot), ec);
  eng::LogLine("Lookbook: look of slot ", openSlot, " deleted");
  // Must follow the steps above, which need openSlot; Rebuild then reads the store again and drops
  // the cell.
  CloseLook();
  Rebuild();
}

void LookbookPanel::DeleteCancelled() { Show(ConfirmDelete, false); }

// The outcome is left in codeAccepted for EnterTypedCode; a refusal leaves the look stored for the
// next dress-up untouched.
void LookbookPanel::EnterLookCode(const std::string& code) {
  Look look;
  std::string why;
  if (!LookFromCode(code, &look, &why)) {
    eng::LogLine("Lookbook: look code refused: ", why);
    Say(why);
    codeAccepted = false;
    return;
  }
  codeAccepted = true;
  // Written anew from the parsed look, so the stored code has capitals and no spaces however it
  // was typed.
  engine().store().WriteText(keys::LookbookWear, LookToCode(look));
  eng::LogLine("Lookbook: look code accepted");
  Say("Your next dress-up opens in this look");
}

void LookbookPanel::OpenCodePad() {
  Show(CodePad, true);
  typedCode.clear();
  SetText(CodeTyped, "");
  SetText(CodeNote, "");
  // The keys are built on the first opening and kept for later ones.
  if (!CodeKeys || CodeKeys->ChildCount() > 0) return;
  // Digits, letters and the dash: everything a code is made of.
  const std::string keys = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-";
  constexpr int kCols = 8;
  // The keys stay small pictures; their touch areas fill the whole step so a finger finds them.
  constexpr float kStep = 122, kSize = 100;
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::string c(1, keys[i]);
    eng::SceneObject* key = CodeKeys->AddChild(c == "-" ? "Dash" : "Key" + c);
    // 37 keys fill five rows of eight, centred on the origin: the first is at (-427, 244), the
    // dash at (61, -244). The row is cast to float before the minus, as negating an unsigned value
    // would wrap.
    key->localPosition = {(static_cast<float>(i % kCols) - (kCols - 1) / 2.f) * kStep,
                          -static_cast<float>(i / kCols) * kStep + 2 * kStep, 0};
    auto* img = key->AddComponent<eng::Image>();
    img->picture = {"ui/slot"};
    img->size = {kSize, kSize};
    key->AddComponent<eng::BoxArea>()->size = {kStep, kStep};
    // c is captured by value, because the loop's string is gone when the key is tapped.
    key->AddComponent<eng::Button>()->listeners.push_back([this, c] { TypeCodeChar(c); });
    eng::SceneObject* label = key->AddChild("Label");
    auto* t = label->AddComponent<eng::Text>();
    t->text = c;
    t->font = "bold";
    t->fontSize = 44;
    t->size = {kSize, kSize};
    t->color = {0.54f, 0.23f, 0.42f, 1};
  }
}

void LookbookPanel::CloseCodePad() { Show(CodePad, false); }

void LookbookPanel::TypeCodeChar(const std::string& c) {
  // At the limit a further key is ignored, and the text stays as typed.
  if (typedCode.size() + c.size() > kLookCodeMax) return;
  typedCode += c;
  SetText(CodeTyped, typedCode);
  SetText(CodeNote, "");
}

void LookbookPanel::EraseCodeChar() {
  if (!typedCode.empty()) typedCode.pop_back();
  SetText(CodeTyped, typedCode);
  SetText(CodeNote, "");
}

void LookbookPanel::EnterTypedCode() {
  EnterLookCode(typedCode);
  // On a refusal the pad stays open with typedCode kept, so the player can correct it.
  if (codeAccepted) return CloseCodePad();
  // The card's message is behind the pad: say why on the pad itself.
  if (auto* t = Message ? Message->GetComponent<eng::Text>() : nullptr) SetText(CodeNote, t->text);
}

// Encodes the look from looks_ and does not read the label, so it works even if DetailCode is not
// wired.
void LookbookPanel::CopyCode() {
  const auto it = std::find_if(looks_.begin(), looks_.end(),
                               [this](const SavedLook& s) { return s.slot == openSlot; });
  if (it == looks_.end()) return;
  engine().phone().SetClipboardText(LookToCode(it->look));
  eng::LogLine("Lookbook: code of slot ", openSlot, " copied");
  engine().phone().Toast("Look code copied");
}

void LookbookPanel::PasteCode() {
  // The clipboard is anyone's: only a code's own characters, of a code's length, reach the pad.
  const std::string held = engine().phone().ClipboardText();
  std::string text;
  bool codeChars = true;
  // Unsigned, because the character tests below are undefined for negative values.
  for (unsigned char c : held) {
    if (std::isspace(c)) continue;
    // Stops a huge clipboard early. Up to 121 characters get in, so the size test below can tell a
    // text that is too long from one of exactly 120.
    if (text.size() > kLookCodeMax) break;
    c = static_cast<unsigned char>(std::toupper(c));
    if (!std::isdigit(c) && !(c >= 'A' && c <= 'Z') && c != '-') codeChars = false;
    text.push_back(static_cast<char>(c));
  }
  if (text.empty() || text.size() > kLookCodeMax || !codeChars) {
    eng::LogLine("Lookbook: the clipboard holds no look code");
    SetText(CodeNote, "The clipboard holds no look code");
    return;
  }
  // Replaces what was typed. The prefix, length and check are tested only when EnterTypedCode
  // runs.
  typedCode = text;
  SetText(CodeTyped, typedCode);
  SetText(CodeNote, "");
}

void RegisterLookbookTypes() {
  using L = LookbookPanel;
  // The strings are the names the registry knows these members by, so a changed string no longer
  // matches whatever uses the old one.
  eng::Register<LookbookPanel>("LookbookPanel")
      .Field("Panel", &L::Panel)
      .Field("Grid", &L::Grid)
      .Field("Empty", &L::Empty)
      .Field("Count", &L::Count)
      .Field("Detail", &L::Detail)
      .Field("DetailPicture", &L::DetailPicture)
      .Field("DetailCode", &L::DetailCode)
      .Field("DetailDate", &L::DetailDate)
      .Field("ConfirmDelete", &L::ConfirmDelete)
      .Field("Message", &L::Message)
      .Field("CodePad", &L::CodePad)
      .Field("CodeKeys", &L::CodeKeys)
      .Field("CodeTyped", &L::CodeTyped)
      .Field("CodeNote", &L::CodeNote)
      .Field("typedCode", &L::typedCode)
      .Field("cellSize", &L::cellSize)
      .Field("spacing", &L::spacing)
      .Field("columns", &L::columns)
      .Field("top", &L::top)
      .Field("shownLooks", &L::shownLooks)
      .Field("openSlot", &L::openSlot)
      .Method("Open", &L::Open)
      .Method("Close", &L::Close)
      .Method("OpenLook", &L::OpenLook)
      .Method("CloseLook", &L::CloseLook)
      .Method("WearIt", &L::WearIt)
      .Method("AskDelete", &L::AskDelete)
      .Method("DeleteConfirmed", &L::DeleteConfirmed)
      .Method("DeleteCancelled", &L::DeleteCancelled)
      .Method("EnterLookCode", &L::EnterLookCode)
      .Method("OpenCodePad", &L::OpenCodePad)
      .Method("CloseCodePad", &L::CloseCodePad)
      .Method("TypeCodeChar", &L::TypeCodeChar)
      .Method("EraseCodeChar", &L::EraseCodeChar)
      .Method("EnterTypedCode", &L::EnterTypedCode)
      .Method("CopyCode", &L::CopyCode)
      .Method("PasteCode", &L::PasteCode);
}

}  // namespace modique
