#pragma once
// The option editor's work apart from its window: the wrappers it shows, its mode, its rows, the
// save and delete requests and what a modal edit gives back. The form routes its buttons here.
//
//   TEditionOptions LEdition(meoServeur);
//   LEdition.AjouterWrapper(LWrapper, LSaisies);   // the wrapper types its values through LSaisies
//   LEdition.Remplir();
//   LEdition.Sauvegarder();                        // server mode: the name goes into the names to save
//   LEdition.ResultatServeur(1, LASauver, LASupprimer);
//
// Debug mode owns its wrappers (the process-wide ones handed over by the developer command) and
// applies every change to their live records at once.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Options/TableAffOptions.h"

VN_ENUMERATION(TypeModeEditionOptions, meoDebug, meoServeur, meoTest);

VN_RESOURCESTRING(EditionOptions_RS_TitreDebug, "Options dynamiques");
VN_RESOURCESTRING(EditionOptions_RS_TitreServeur, "Options dynamique du serveur");
VN_RESOURCESTRING(EditionOptions_RS_TitreTest, "Jeux de tests");

// The modal result of "Ok".
inline constexpr int32_t ResultatEditionOptionsOk = 1;

class TEditionOptions
{
public:
  explicit TEditionOptions(TypeModeEditionOptions AMode);
  ~TEditionOptions();
  TEditionOptions(const TEditionOptions&) = delete;
  TEditionOptions& operator=(const TEditionOptions&) = delete;

  TypeModeEditionOptions Mode() const { return FMode; }
  bool EstDebug() const { return FMode == meoDebug; }
  bool EstServeur() const { return FMode == meoServeur; }
  // The wrapper types its values through ASaisies while the edition lasts; appended in order.
  void AjouterWrapper(TOptionsWrapper* AWrapper, const IPtr<IOptionSaisiesDiverses>& ASaisies);
  const std::vector<TOptionsWrapper*>& Wrappers() const { return FWrappers; }
  TTableAffOptions& Table() { return *FTable; }
  // Every row rebuilt from the live records.
  void Remplir() { FTable->Remplir(FWrappers); }

  // "Sauvegarder" and "Supprimer sauvegarde": in server mode the set names go into the lists,
  // the last click winning; otherwise each override file is written or removed. The messages of
  // the files that could not be written or removed come back, in the order of the wrappers, for
  // the form to show; a success gives none.
  std::vector<std::string> Sauvegarder();
  std::vector<std::string> SupprimerSauvegarde();
  const TypeSauvegardesOptions& Sauvegardes() const { return FSauvegardes; }

  // The end of a server-mode edit: true with the two sorted lists when the dialog ended with
  // "Ok", else false with empty lists.
  bool ResultatServeur(int32_t AResultatModal, std::vector<std::string>& ANomsASauver, std::vector<std::string>& ANomsASupprimer) const;

private:
  // Server mode: the request; otherwise the file operation of each wrapper.
  std::vector<std::string> Demander(void (TypeSauvegardesOptions::*ADemande)(const std::string&), void (TOptionsWrapper::*AFichier)());

  TypeModeEditionOptions FMode;
  std::vector<TOptionsWrapper*> FWrappers;
  IPtr<IAvecConteneur> FGardeTable;
  TTableAffOptions* FTable = nullptr;
  TypeSauvegardesOptions FSauvegardes;
};
