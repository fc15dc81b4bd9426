#include "AdminServeur/Serveurs/AdaptateursProduitServeur.h"

#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "AdminServeur/Serveurs/I_DialoguesFichiersBase.h"
#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Serialisation/ExceptionGestionFichierADistance.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
constexpr const char* CExtensionBase = ".bvn";
// The help pages of the archive dialog, by product.
constexpr int32_t CAideArchiveKlt = 49209;
constexpr int32_t CAideArchiveBrevane = 49337;

bool ProduitBrevane(TypeProduitVarneth AProduit) { return AProduit == PVN_BREVANE || AProduit == PVN_BREVANEJNV; }
}  // namespace

std::string FiltreBasesAssistance(TypeProduitVarneth AProduit)
{
  std::string LNom;
  if (ProduitBrevane(AProduit))
    LNom = "Brevane";
  else if (AProduit == PVN_KLT)
    LNom = "Klt";
  else
    return {};
  // The texts as the mail has always joined them, the doubled blank of the first entry included.
  const std::string LBases = Chaine_EnvoiCourrierAssistance_RS_EnvoiBaseAssistanceBases;
  return LBases + " " + LNom + " " + Format(" (*%s)|*%s|", {CExtensionBase, CExtensionBase}) + LBases + " " + LNom + " (*.bak)|*.bak|" +
    LBases + " " + LNom + " (*.sauv)|*.sauv";
}

const TypeInfosBaseChargee& TInfosBasePourAssistanceAS::InfosBase()
{
  static const TypeInfosBaseChargee CAucune;
  TGestionASFichierBase* LBase = FServeur->Get_<TGestionASFichierBase>();
  return LBase ? LBase->GetInfosBaseChargee() : CAucune;
}

bool TInfosBasePourAssistanceAS::BaseChargee() { return InfosBase().BaseChargee; }
std::string TInfosBasePourAssistanceAS::GetNomBase() { return InfosBase().NomFichier; }
TypeVersion TInfosBasePourAssistanceAS::GetVersionBase() { return InfosBase().Version; }
std::string TInfosBasePourAssistanceAS::GetNomEtablissement()
{
  return FServeur->GetService<IServiceASFichierBaseHalvec>()->GetNomEtablissement();
}
std::string TInfosBasePourAssistanceAS::GetRneEtablissement()
{
  return FServeur->GetService<IServiceASFichierBaseHalvec>()->GetRneEtablissement();
}

bool TInfosBasePourAssistanceAS::GetBaseDepuisFichier(int32_t ANbJours, const std::string&, const std::string&, bool AAvecJournal,
                                                      std::vector<uint8_t>& AOctets)
{
  IPtr<IServiceASFichierBaseHalvec> LService;
  if (!FServeur->TryGetServiceType(LService))
    return false;
  try {
    TypeFichiersAnnexesArchives LAnnexes{FAA_FichierProfils};
    if (AAvecJournal)
      LAnnexes.Inclure(FAA_JournalEvt);
    AOctets = LService->FabriquerArchiveBase(LAnnexes, ANbJours);
    return true;
  } catch (const EExceptionGestionFichierADistance& E) {
    AfficherInformation(E.Message, E.Titre());
  } catch (const Exception& E) {
    AfficherInformation(E.Message, {});
  }
  return false;
}

void TInfosBasePourAssistanceAS::GetParametresRechercheBase(std::string& AExtension, std::string& ARepertoireDefaut, std::string& AFiltre)
{
  AExtension = CExtensionBase;
  ARepertoireDefaut.clear();
  IPtr<IInformationApplication> LApplication = FServeur->GetInformationApplication();
  AFiltre = FiltreBasesAssistance(LApplication ? LApplication->GetProduit() : PVN_NONASSIGNE);
}

TTraitementGenerationFichiersHebergementAS::TTraitementGenerationFichiersHebergementAS(TGestionServeurAdministre* AServeur)
    : TObjetInterfacable(true), FServeur(AServeur)
{
  if (TGestionASFichierBase* LBase = FServeur->Get_<TGestionASFichierBase>())
    FNomFichierBase = LBase->GetInfosBaseChargee().NomFichier;
}

TypeStatutRetourGeneration TTraitementGenerationFichiersHebergementAS::GenererFichiers(const std::string& AChemin,
                                                                                       const std::string& ANumeroHebergement,
                                                                                       bool AEcraseFichiersExistants,
                                                                                       TArrayDetailFichierGenereH& ADetails)
{
  ADetails = {};
  IPtr<IServiceASGestionHebergement> LService;
  if (!FServeur->TryGetServiceType(LService))
    return SRG_OK;
  return LService->GenererFichiers(AChemin, ANumeroHebergement, AEcraseFichiersExistants, ADetails);
}

std::string NomArchiveProposee(const std::string& ANomFichierBase, bool AArchiveSimple)
{
  const std::string LExtensionArchive = AArchiveSimple ? ".zip" : ".archs";
  const size_t LPoint = ANomFichierBase.find_last_of('.');
  const size_t LDelim = ANomFichierBase.find_last_of("/\\");
  if (LPoint == std::string::npos || (LDelim != std::string::npos && LPoint < LDelim))
    return ANomFichierBase + "()" + LExtensionArchive;
  return ANomFichierBase.substr(0, LPoint) + Format("(%s)%s", {ANomFichierBase.substr(LPoint + 1), LExtensionArchive});
}

bool ChoisirFichierArchive(bool AArchiveSimple, const std::string& ANomFichierBase, TypeProduitVarneth AProduit, std::string& ANomFichier,
                           TypeFichiersAnnexesArchives& AFichiersAnnexes)
{
  IPtr<IChoixFichierParametresSauvegarde> LDialogue = TSingletonDictionnaireExtensions::Get<IChoixFichierParametresSauvegarde>(true);
  if (!LDialogue)
    return false;
  const std::string LExtension = AArchiveSimple ? ".zip" : ".archs";
  ANomFichier = NomArchiveProposee(ANomFichierBase, AArchiveSimple);
  const TypeDefinitionsFiltre LFiltres(
    {{AArchiveSimple ? Const_NetBase_RS_Archives.Texte() : Const_NetBase_RS_ArchivesSecurisees.Texte(), LExtension}}, false);
  const int32_t LAide = AProduit == PVN_KLT ? CAideArchiveKlt : AProduit == PVN_BREVANE ? CAideArchiveBrevane : 0;
  // ofOverwritePrompt, ofHideReadOnly, ofEnableSizing: the platform's 0x80006.
  const TOpenOptions LOptions{ofOverwritePrompt, ofHideReadOnly, ofEnableSizing};
  if (!LDialogue->ChoisirFichierParametresSauvegarde(ANomFichier, LAide, AFichiersAnnexes, LFiltres, LExtension,
                                                     UtilitairesHlv_GUIArchivageBase_RS_SauvegarderArchiveSous, LOptions))
    return false;
  AFichiersAnnexes.Inclure(FAA_SignatureEmail);
  AFichiersAnnexes.Inclure(FAA_FormatImpExp);
  if (AProduit == PVN_KLT)
    AFichiersAnnexes.Inclure(FAA_QCM);
  else if (ProduitBrevane(AProduit))
    AFichiersAnnexes.Inclure(FAA_ImagePageEtablissement);
  return true;
}
