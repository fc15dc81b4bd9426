/*
 * Holds the state of one editing session: the wrappers, the table of rows and the save or delete
 * requests. Both buttons go through Demander, which records a set's name in server mode and works
 * on its file otherwise. ResultatServeur then copies the recorded names out.
 */
#include "CommunProduits/Affichage/Options/EditionOptions.h"

TEditionOptions::TEditionOptions(TypeModeEditionOptions AMode) : FMode(AMode)
{
  FTable = Creer<TTableAffOptions>();
  // This interface reference holds the table; FTable is a plain pointer to the same object.
  FGardeTable = IPtr<IAvecConteneur>(FTable);
}

TEditionOptions::~TEditionOptions()
{
  // The wrappers outlive the edition in the modal modes: they must not keep a value editor that
  // is about to go.
  for (TOptionsWrapper* LWrapper : FWrappers)
    LWrapper->SetSaisies(nullptr);
  // A second loop, so that each wrapper is detached before the first is freed. In the other modes
  // the caller keeps them.
  if (FMode == meoDebug)
    for (TOptionsWrapper* LWrapper : FWrappers)
      LWrapper->Free();
  FWrappers.clear();
}

void TEditionOptions::AjouterWrapper(TOptionsWrapper* AWrapper, const IPtr<IOptionSaisiesDiverses>& ASaisies)
{
  AWrapper->SetSaisies(ASaisies);
  FWrappers.push_back(AWrapper);
}

std::vector<std::string> TEditionOptions::Demander(void (TypeSauvegardesOptions::*ADemande)(const std::string&),
                                                   void (TOptionsWrapper::*AFichier)())
{
  std::vector<std::string> LMessages;
  for (TOptionsWrapper* LWrapper : FWrappers) {
    // Server mode touches no file here and so returns no message.
    if (FMode == meoServeur) {
      (FSauvegardes.*ADemande)(LWrapper->GetNom());
      continue;
    }
    try {
      (LWrapper->*AFichier)();
    } catch (const EExceptionOptions& E) {
      // One failing file doesn't stop the next wrappers. Another exception type would leave the
      // loop.
      LMessages.push_back(E.Message);
    }
  }
  return LMessages;
}

std::vector<std::string> TEditionOptions::Sauvegarder()
{
  return Demander(&TypeSauvegardesOptions::Sauver, &TOptionsWrapper::EcrireFichier);
}

std::vector<std::string> TEditionOptions::SupprimerSauvegarde()
{
  return Demander(&TypeSauvegardesOptions::Supprimer, &TOptionsWrapper::SupprimerFichier);
}

bool TEditionOptions::ResultatServeur(int32_t AResultatModal, std::vector<std::string>& ANomsASauver,
                                      std::vector<std::string>& ANomsASupprimer) const
{
  ANomsASauver.clear();
  ANomsASupprimer.clear();
  if (AResultatModal != ResultatEditionOptionsOk)
    return false;
  for (int32_t i = 0; i < FSauvegardes.NomsASauver.Count(); ++i)
    ANomsASauver.push_back(FSauvegardes.NomsASauver[i]);
  for (int32_t i = 0; i < FSauvegardes.NomsASupprimer.Count(); ++i)
    ANomsASupprimer.push_back(FSauvegardes.NomsASupprimer[i]);
  return true;
}
