#pragma once
// The lookbook panel on the hubs: the saved looks as a scrolling grid of thumbnails; a look
// opened offers "Wear it" (the next dress-up screen opens in it) and "Delete" (asked first);
// "Enter a look code" opens a shared look the same way.

#include <string>
#include <vector>

#include "engine/scene/components.h"
#include "lookbook/LookStore.h"

namespace modique {

class LookbookPanel : public eng::Component {
 public:
  using Obj = eng::SceneObject*;
  Obj Panel = nullptr;          // the whole panel, hidden until opened
  Obj Grid = nullptr;           // scroll content: one button a look, built on open
  Obj Empty = nullptr;          // text shown when no look is saved
  Obj Count = nullptr;          // text "12 / 60"
  Obj Detail = nullptr;         // a look opened
  Obj DetailPicture = nullptr;  // its thumbnail, large
  Obj DetailCode = nullptr;     // text: its look code
  Obj DetailDate = nullptr;     // text
  Obj ConfirmDelete = nullptr;  // "Delete this look?"
  Obj Message = nullptr;        // text: a refused code, a worn look
  Obj CodePad = nullptr;        // "Enter a look code": the typed code and a key a character
  Obj CodeKeys = nullptr;       // holder of the pad's keys, built once
  Obj CodeTyped = nullptr;      // text
  Obj CodeNote = nullptr;       // text on the pad: a paste that held no code
  eng::Vec2 cellSize{230, 400};
  eng::Vec2 spacing{20, 24};
  int columns = 4;
  float top = 0;  // local y of the first row's centre

  void Open();
  void Close();
  void OpenLook(int slot);
  void CloseLook();
  void WearIt();
  void AskDelete();
  void DeleteConfirmed();
  void DeleteCancelled();
  void EnterLookCode(const std::string& code);
  void OpenCodePad();
  void CloseCodePad();
  void TypeCodeChar(const std::string& c);
  void EraseCodeChar();
  void EnterTypedCode();
  // The opened look's code onto the clipboard; the clipboard's text onto the code pad.
  void CopyCode();
  void PasteCode();

  std::string typedCode;
  bool codeAccepted = false;  // the last code entered opened a look

  int shownLooks = 0;  // looks in the grid now
  int openSlot = -1;   // the look opened, or -1

 private:
  void Rebuild();
  void Say(const std::string& text);
  std::vector<SavedLook> looks_;
};

// The thumbnail file of a saved look's slot, under the data folder.
std::string LookThumbnailPath(const std::string& dataDir, int slot);

void RegisterLookbookTypes();

}  // namespace modique
