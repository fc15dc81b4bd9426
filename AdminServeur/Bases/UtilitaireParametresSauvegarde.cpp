#include "AdminServeur/Bases/UtilitaireParametresSauvegarde.h"

#include <array>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Controles/FrameNCheckBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Selections/ChoixFichierLocal.h"
#include "CommunProduits/Affichage/Selections/DialogueFichiers.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// Backups per day of each entry, in entry order; the hours between two are 24 div it.
constexpr std::array<int32_t, 6> GFrequences = {24, 12, 6, 4, 2, 1};

int32_t IndexDansTable(int32_t AValeur, bool AEnHeures)
{
  for (size_t i = 0; i < GFrequences.size(); ++i)
    if ((AEnHeures ? 24 / GFrequences[i] : GFrequences[i]) == AValeur)
      return static_cast<int32_t>(i);
  return 0;
}
}  // namespace

std::string LibelleFichierAnnexeArchive(TypeFichierAnnexeArchive AFichier)
{
  static const TChaineRessource* const GLibelles[] = {&UtilitaireParametresSauvegarde_RS_Photos,
                                                      &UtilitaireParametresSauvegarde_RS_LettreType,
                                                      &UtilitaireParametresSauvegarde_RS_CourriersArchives,
                                                      &UtilitaireParametresSauvegarde_RS_EnvoiDocument,
                                                      &UtilitaireParametresSauvegarde_RS_DocumentsJoints,
                                                      &UtilitaireParametresSauvegarde_RS_JournalEvt,
                                                      &UtilitaireParametresSauvegarde_RS_FichierProfils,
                                                      &UtilitaireParametresSauvegarde_RS_QCM,
                                                      &UtilitaireParametresSauvegarde_RS_BaseEnMemoireDirecte,
                                                      &UtilitaireParametresSauvegarde_RS_FormatImp,
                                                      &UtilitaireParametresSauvegarde_RS_SignatureEmail,
                                                      &UtilitaireParametresSauvegarde_RS_JournalOperations,
                                                      &UtilitaireParametresSauvegarde_RS_FormatImpExp,
                                                      &UtilitaireParametresSauvegarde_RS_RapportDImport,
                                                      &UtilitaireParametresSauvegarde_RS_ImageFondEcran,
                                                      &UtilitaireParametresSauvegarde_RS_ModeleDocument,
                                                      &UtilitaireParametresSauvegarde_RS_ImagePageEtablissement};
  const auto i = static_cast<size_t>(AFichier);
  return i < std::size(GLibelles) ? GLibelles[i]->Texte() : std::string();
}

void TUtilitaireParametresSauvegarde::RemplirComboBoxFrequenceSauvegardes(TVnComboBox* AComboBox)
{
  const bool LEnMinutes = GOptionsCommunProduits.sauvegardeserveur.enminutes;
  std::vector<std::string> LTextes;
  for (int32_t LFrequence : GFrequences) {
    const int32_t LHeures = 24 / LFrequence;
    if (LEnMinutes)
      LTextes.push_back(Format(UtilitaireParametresSauvegarde_RS_NMinutes_D, {LHeures}));
    else if (LHeures == 1)
      LTextes.push_back(UtilitaireParametresSauvegarde_RS_ToutesLesHeures.Texte());
    else
      LTextes.push_back(Format(UtilitaireParametresSauvegarde_RS_ToutesLesNHeures_D, {LHeures}));
  }
  AComboBox->SetItems(LTextes);
}

int32_t TUtilitaireParametresSauvegarde::ConvertirItemIndexEnFrequenceSauvegarde(int32_t ANombre)
{
  return ANombre >= 0 && ANombre < static_cast<int32_t>(GFrequences.size()) ? GFrequences[static_cast<size_t>(ANombre)] : 0;
}

int32_t TUtilitaireParametresSauvegarde::ConvertirFrequenceSauvegardeEnItemIndex(int32_t ANombre) { return IndexDansTable(ANombre, false); }

int32_t TUtilitaireParametresSauvegarde::ConvertirNbHeureEnItemIndexFrequence(int32_t ANombre) { return IndexDansTable(ANombre, true); }

bool TUtilitaireParametresSauvegarde::EstFrequenceProposee(int32_t AFrequence)
{
  for (int32_t LFrequence : GFrequences)
    if (LFrequence == AFrequence)
      return true;
  return false;
}

std::string TUtilitaireParametresSauvegarde::TexteFrequenceHorsListe(int32_t AFrequence)
{
  const int32_t LHeures = AFrequence > 0 ? 24 / AFrequence : 24;
  if (GOptionsCommunProduits.sauvegardeserveur.enminutes)
    return Format(UtilitaireParametresSauvegarde_RS_NMinutes_D, {LHeures});
  if (LHeures <= 1)
    return UtilitaireParametresSauvegarde_RS_ToutesLesHeures.Texte();
  return Format(UtilitaireParametresSauvegarde_RS_ToutesLesNHeures_D, {LHeures});
}

namespace
{
std::string NomCheckBox(TypeFichierAnnexeArchive AFichier) { return "Annexe" + std::to_string(static_cast<int>(AFichier)); }

// False when the box was closed by anything but OK; AChoisis then untouched.
bool ChoisirAnnexes(TypeFichiersAnnexesArchives AProposes, TypeFichiersAnnexesArchives& AChoisis, TComponent* AOwner)
{
  TObjetPossede<TVnConfirmationNCheckBox> LBoite(Creer<TVnConfirmationNCheckBox>(AOwner, TVnBDBoutons{VnBOK, VnBCancel}));
  LBoite->SetTitreMessage("");
  LBoite->SetTexteMessage("");
  LBoite->SetTitreQuestion("");
  LBoite->SetTexteQuestion(UtilitaireParametresSauvegarde_RS_AjouterALArchive);
  // Two kinds share a text: the check boxes are keyed by the kind, not by what they show.
  std::vector<TypeFichierAnnexeArchive> LListe;
  for (int v = 0; v <= static_cast<int>(FAA_ImagePageEtablissement); ++v) {
    const auto LFichier = static_cast<TypeFichierAnnexeArchive>(v);
    if (!AProposes.Contient(LFichier))
      continue;
    LListe.push_back(LFichier);
    LBoite->AjouterUneCheckBox(LibelleFichierAnnexeArchive(LFichier), 1, NomCheckBox(LFichier), -1, false, nullptr);
  }
  LBoite->Afficher(true);
  if (LBoite->BoutonEnfonce() != VnBOK)
    return false;
  AChoisis = {};
  for (TypeFichierAnnexeArchive LFichier : LListe)
    if (LBoite->GetCheckBoxChecked(NomCheckBox(LFichier)))
      AChoisis.Inclure(LFichier);
  return true;
}
}  // namespace

bool ChoisirFichierArchiveAvecAnnexes(std::string& ANomFichier, TypeFichiersAnnexesArchives AProposes,
                                      TypeFichiersAnnexesArchives& AChoisis, const TypeDefinitionsFiltre& AFiltres,
                                      const std::string& AExtensionDefaut, const std::string& ARepertoireInitial, const std::string& ATitre,
                                      TOpenOptions AOptions, TComponent* AOwner)
{
  if (!AProposes.EstVide() && !ChoisirAnnexes(AProposes, AChoisis, AOwner))
    return false;
  std::string LNom = ANomFichier;
  if (!TVnDialogueFichiers::ChoisirFichierPourSauvegarde(LNom, AFiltres.ConstruireChaineFiltre(), AExtensionDefaut, ARepertoireInitial,
                                                         ATitre, "", AOptions, AOwner))
    return false;
  ANomFichier = CheminUniverselLocal(LNom);
  return true;
}

bool TChoixFichierParametresSauvegarde::ChoisirFichierParametresSauvegarde(std::string& ANomFichier, int32_t,
                                                                           TypeFichiersAnnexesArchives& AFichiersAnnexes,
                                                                           const TypeDefinitionsFiltre& AFiltres,
                                                                           const std::string& AExtensionDefaut, const std::string& ATitre,
                                                                           TOpenOptions AOptions)
{
  const TypeFichiersAnnexesArchives LProposes = AFichiersAnnexes;
  return ChoisirFichierArchiveAvecAnnexes(ANomFichier, LProposes, AFichiersAnnexes, AFiltres, AExtensionDefaut, "", ATitre, AOptions,
                                          nullptr);
}
