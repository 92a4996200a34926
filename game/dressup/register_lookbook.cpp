/*
 * Adds the lookbook's fields and methods to the DressUp builder it is given, then registers the
 * lookbook's own types.
 */
#include "dressup/register_lookbook.h"

#include "lookbook/LookbookPanel.h"

namespace modique {

void RegisterDressUpLookbook(eng::TypeBuilder<DressUp>& t) {
  using D = DressUp;
  using L = DressUpLookbook;
  t.Field("UndoBtn", &D::lookbook, &L::UndoBtn);
  t.Field("RedoBtn", &D::lookbook, &L::RedoBtn);
  t.Field("LookNote", &D::lookbook, &L::LookNote);
  t.Field("lastLookCode", &D::lookbook, &L::lastCode);
  // A pointer to member can't name an array element, so each shade gets an accessor that returns a
  // reference to its slot. The index alone ties a key to its place in `shades`.
  t.FieldAt<int>("shadeBlush", [](D& d) -> int& { return d.lookbook.shades[0]; });
  t.FieldAt<int>("shadeLips", [](D& d) -> int& { return d.lookbook.shades[1]; });
  t.FieldAt<int>("shadeEyebrow", [](D& d) -> int& { return d.lookbook.shades[2]; });
  t.FieldAt<int>("shadeEyelash", [](D& d) -> int& { return d.lookbook.shades[3]; });
  t.Method("Undo", &D::Undo);
  t.Method("Redo", &D::Redo);
  t.Method("SurpriseMe", &D::SurpriseMe);
  t.Method("SaveLook", &D::SaveLook);
  t.Method("ExportPicture", &D::ExportPicture);
  t.Method("WearLookCode", &D::WearLookCode);
  RegisterLookbookTypes();
}

}  // namespace modique
