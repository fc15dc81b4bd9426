#pragma once
// One object per class, looked up by class reference; the dictionary frees the objects it was
// given to hold, last registered first.
//
//   LServices.EnregistrerObjet(&TCache::ClasseStatique(), LCache, true);
//   auto* LCache = LServices.Get_<TCache>();

#include <string>
#include <unordered_map>
#include <vector>

#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Objet.h"

VN_RESOURCESTRING(DictionnaireObjetParClasse_RS_ClasseIntrouvable_S, "Classe non recensée %s");

class TDictionnaireObjetParClasse : public TObject
{
  VN_CLASSE(TDictionnaireObjetParClasse, TObject)
public:
  // With AGetPermissif, Get_ of an absent class gives nil instead of raising.
  explicit TDictionnaireObjetParClasse(bool AGetPermissif = false) : FGetPermissif(AGetPermissif) {}
  TDictionnaireObjetParClasse(const TDictionnaireObjetParClasse&) = delete;
  TDictionnaireObjetParClasse& operator=(const TDictionnaireObjetParClasse&) = delete;
  ~TDictionnaireObjetParClasse() override;

  // A class registered twice raises EListError "Doublons non autorisés"; with ATenirObjet the
  // dictionary frees the object.
  void EnregistrerObjet(const TClasse* AClasse, TObject* AObjet, bool ATenirObjet);
  [[nodiscard]] bool TryGet_(const TClasse* AClassType, TObject*& AObjet) const;
  // Nil when absent and permissive (here or at creation), else Exception "Classe non recensée".
  TObject* Get_(const TClasse* AClassType, bool AGetPermissif = false) const;
  template <class C>
  C* Get_(bool AGetPermissif = false) const
  {
    return static_cast<C*>(Get_(&C::ClasseStatique(), AGetPermissif));
  }
  // Frees the held objects, last registered first, and forgets every entry.
  void Vider();

  int32_t Count() const { return static_cast<int32_t>(FDictionnaire.size()); }

private:
  std::unordered_map<const TClasse*, TObject*> FDictionnaire;
  std::vector<const TClasse*> FLiberationListeClass;
  bool FGetPermissif;
};

class TDictionnaireObjetParClasseEx : public TDictionnaireObjetParClasse
{
  VN_CLASSE(TDictionnaireObjetParClasseEx, TDictionnaireObjetParClasse)
public:
  using TDictionnaireObjetParClasse::TDictionnaireObjetParClasse;
};
