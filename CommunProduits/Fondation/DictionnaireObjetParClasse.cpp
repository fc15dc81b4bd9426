/*
 * Maps class references to objects and keeps a separate list of the classes whose objects it must
 * free. That list also records registration order, which the clean-up follows backwards; objects
 * outside it belong to someone else and are merely forgotten.
 */
#include "CommunProduits/Fondation/DictionnaireObjetParClasse.h"

#include "CommunProduits/Fondation/DictionnaireExtensions.h"

TDictionnaireObjetParClasse::~TDictionnaireObjetParClasse() { Vider(); }

void TDictionnaireObjetParClasse::EnregistrerObjet(const TClasse* AClasse, TObject* AObjet, bool ATenirObjet)
{
  if (FDictionnaire.contains(AClasse))
    throw EListError(Systeme_RS_DoublonsNonAutorises.Texte());
  if (ATenirObjet)
    FLiberationListeClass.reserve(FLiberationListeClass.size() + 1);  // nothing half-registered
  // The room reserved above means the later push_back cannot fail, so a held object is never in
  // the map without being listed for release.
  FDictionnaire.emplace(AClasse, AObjet);
  if (ATenirObjet)
    FLiberationListeClass.push_back(AClasse);
}

bool TDictionnaireObjetParClasse::TryGet_(const TClasse* AClassType, TObject*& AObjet) const
{
  auto LIt = FDictionnaire.find(AClassType);
  AObjet = LIt == FDictionnaire.end() ? nullptr : LIt->second;
  // Success depends on the entry, not on the pointer: a class registered with a nil object is
  // still found.
  return LIt != FDictionnaire.end();
}

TObject* TDictionnaireObjetParClasse::Get_(const TClasse* AClassType, bool AGetPermissif) const
{
  TObject* LObjet;
  if (TryGet_(AClassType, LObjet))
    return LObjet;
  if (AGetPermissif || FGetPermissif)
    return nullptr;
  throw Exception(DictionnaireObjetParClasse_RS_ClasseIntrouvable_S, {AClassType ? AClassType->ClassName() : std::string("nil")});
}

void TDictionnaireObjetParClasse::Vider()
{
  // One at a time, each leaving the dictionary before it is freed: an object's destructor may
  // still look up the others.
  while (!FLiberationListeClass.empty()) {
    const TClasse* LClasse = FLiberationListeClass.back();
    FLiberationListeClass.pop_back();
    auto LIt = FDictionnaire.find(LClasse);
    if (LIt == FDictionnaire.end())
      continue;
    TObject* LObjet = LIt->second;
    FDictionnaire.erase(LIt);
    TObject::Detruire(LObjet);
  }
  FDictionnaire.clear();
}
