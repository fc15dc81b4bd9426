/*
 * Takes a support request from the user's steps to its sending, with the customer's database
 * attached if the user agrees. Lancer obtains the steps, creates the request, runs one or two
 * steps, calls JoindreBase when allowed and then sends. Initialiser and ActualiserVersionBase fill
 * the request from the database source, which may be nil: the request then goes without that
 * information. The order in Lancer matters, because the consent must be settled before the
 * database is read, and the zip file named before the sending.
 */
#include "AdminServeur/Assistance/Utilitaire_EnvoiCourrierAssistance.h"

#include <filesystem>
#include <system_error>

#include "CommunProduits/Affichage/Patience/VnMerePatience.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Systeme/Flux.h"

namespace
{
// Stops the wait form on every way out.
class TPatienceOuverte
{
public:
  // Accepts a nil progression: the object then does nothing.
  explicit TPatienceOuverte(IPtr<IProgression> AProgression) : FProgression(std::move(AProgression))
  {
    if (FProgression)
      FProgression->Afficher();
  }
  ~TPatienceOuverte()
  {
    // Hidden only if still visible, as the form may have been closed in the meantime.
    if (FProgression && FProgression->GetVisible())
      FProgression->Masquer();
  }
  // A copy would hide the form when it is destroyed, while the original still needs it.
  TPatienceOuverte(const TPatienceOuverte&) = delete;
  TPatienceOuverte& operator=(const TPatienceOuverte&) = delete;

private:
  IPtr<IProgression> FProgression;
};
}  // namespace

// Returns a reference to the single factory, so that the program can assign it. While it is empty,
// Lancer works only with steps passed by its caller.
TypeFabriqueEtapesCourrierAssistance& FabriqueEtapesCourrierAssistance()
{
  static TypeFabriqueEtapesCourrierAssistance LFabrique;
  return LFabrique;
}

TCourrierAssistanceUtile::TCourrierAssistanceUtile(IPtr<IInformationApplication> AInformationApplication,
                                                   IPtr<ISessionsClientsHttp> ASessionsHttp, IPtr<IAttente> AAttente,
                                                   IPtr<IInfoBasePourEnvoiAssistance> AInfoBasePourAssistance,
                                                   const TypePiecesJointesCourrierAssistance& APiecesJointes)
    : TCourrierAssistance(std::move(AInformationApplication), std::move(ASessionsHttp), std::move(AAttente), SME_Applicative),
      FInfoBasePourAssistance(std::move(AInfoBasePourAssistance))
{
  PiecesJointes() = APiecesJointes;
}

IPtr<IProgression> TCourrierAssistanceUtile::CreerPatienceEnvoi()
{
  return CreerProgressionPatience({VnPOInfinie}, Chaine_EnvoiCourrierAssistance_RS_EnvoiEnCours.Texte());
}

void TCourrierAssistanceUtile::Initialiser()
{
  TCourrierAssistance::Initialiser();
  if (FInfoBasePourAssistance) {
    SetNumeroClient(FInfoBasePourAssistance->GetNumeroClient());
    SetVersionHebergee(FInfoBasePourAssistance->EstVersionHebergee());
    std::string LExtension, LDossier, LFiltre;
    FInfoBasePourAssistance->GetParametresRechercheBase(LExtension, LDossier, LFiltre);
    SetExtensionBase(LExtension);
    SetEmplacementBaseParDefaut(LDossier);
    SetFiltreRecherche(LFiltre);
  }
  // Emptied so that ActualiserVersionBase, which fills in only an empty name, takes the source's.
  SetNomBase("");
  ActualiserVersionBase();
  SetProgression(CreerPatienceEnvoi());
}

void TCourrierAssistanceUtile::ActualiserVersionBase()
{
  // Reset first: without a source or a loaded database, the version of an earlier one must not
  // remain.
  SetVersionBase(TypeVersion{}, false);
  if (!FInfoBasePourAssistance)
    return;
  // A name already set, such as one chosen by the user, is kept.
  if (NomBase().empty())
    SetNomBase(FInfoBasePourAssistance->GetNomBase());
  if (FInfoBasePourAssistance->BaseChargee()) {
    const TypeVersion LVersion = FInfoBasePourAssistance->GetVersionBase();
    SetNomEtablissement(FInfoBasePourAssistance->GetNomEtablissement());
    SetRneEtablissement(FInfoBasePourAssistance->GetRneEtablissement());
    // The second argument is true when the database's version differs from the program's.
    SetVersionBase(LVersion, !(LVersion == VersionLogiciel()));
  }
}

void TCourrierAssistanceUtile::JoindreBase(bool ADepuisMemoire, int32_t ANbJours)
{
  // The memory road, like the file's, needs a source.
  if (!FInfoBasePourAssistance)
    return;
  std::vector<uint8_t> LOctets;
  bool LObtenue = false;
  {
    // The inner block limits the wait form to the reading of the database: it is hidden before the
    // zip file is written, and also if the reading raises.
    TPatienceOuverte LPatience(Progression());
    if (ADepuisMemoire)
      LObtenue = FInfoBasePourAssistance->GetBaseEnMemoire(ANbJours, RepertoireTempAssistance(), LOctets);
    else if (VerificationExistenceBase(NomBase()))
      LObtenue = FInfoBasePourAssistance->GetBaseDepuisFichier(ANbJours, NomBase(), RepertoireTempAssistance(), true, LOctets);
  }
  // A missing file or a failed reading is not an error here: no zip file is named, and Lancer goes
  // on to the sending.
  if (!LObtenue)
    return;
  // Only the last part of the path counts: "/srv/ecole.abc" gives "ecole.zip", which is then
  // cleaned for use as a file name.
  const std::string LNom = NettoyerNomFichierSansEspaces(std::filesystem::path(NomBase()).replace_extension(".zip").filename().string());
  const std::string LChemin = (std::filesystem::path(RepertoireTempAssistance()) / LNom).string();
  std::error_code LErreur;
  // With an error code, remove does not raise; a file that does not exist is the ordinary case.
  std::filesystem::remove(LChemin, LErreur);
  TFileStream LFichier(LChemin, fmCreate);
  LFichier.WriteBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
  // Named only after the bytes are written, so a failed writing leaves no name behind.
  SetNomFichierZip(LChemin);
}

bool TCourrierAssistanceUtile::Lancer(const IPtr<IInformationApplication>& AInformationApplication,
                                      const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente,
                                      const IPtr<IInfoBasePourEnvoiAssistance>& AInfoBasePourAssistance,
                                      const TypePiecesJointesCourrierAssistance& APiecesJointes, TypeOptionBaseJointe AOptionBaseJointe,
                                      IEtapesCourrierAssistance* AEtapes)
{
  // Owns the steps only when the factory made them; those passed in AEtapes stay the caller's.
  // Declared before LCourrier, it is destroyed after it.
  std::unique_ptr<IEtapesCourrierAssistance> LEtapesFabriquees;
  if (!AEtapes) {
    // No factory, or a factory that returns nothing, ends in the same exception, before any
    // request is created.
    if (FabriqueEtapesCourrierAssistance())
      LEtapesFabriquees = FabriqueEtapesCourrierAssistance()();
    if (!LEtapesFabriquees)
      throw Exception(Chaine_EnvoiCourrierAssistance_RS_AssistantIndisponible.Texte());
    AEtapes = LEtapesFabriquees.get();
  }
  // The request and its temporary folder go when this returns, whatever the way out.
  std::unique_ptr<TCourrierAssistanceUtile> LCourrier = CreerCourrierAssistance<TCourrierAssistanceUtile>(
    AInformationApplication, ASessionsHttp, AAttente, AInfoBasePourAssistance, APiecesJointes);
  LCourrier->SetEnvoiBaseMemoire(AOptionBaseJointe == objBaseJointeEnMemoire);
  // Only the second step asks for the consent: without it nothing of the database goes.
  LCourrier->SetAvecBase(false);

  const bool LEtapeSuivante = EtapeSuivante(AOptionBaseJointe);
  // Giving up at either step returns false, with nothing attached or sent.
  if (!AEtapes->PremiereEtape(*LCourrier, LEtapeSuivante))
    return false;
  bool LJoindreBase = false;
  int32_t LNbJours = 0;
  if (LEtapeSuivante) {
    const TypeReponseEtape2 LReponse = AEtapes->SecondeEtape(*LCourrier, AOptionBaseJointe, AInformationApplication);
    if (!LReponse.Valide)
      return false;
    LNbJours = LReponse.NbJours;
    // Both are needed: the consent given in the answer, and the request's own flag, which was set
    // to false above and so must have been turned on during the steps.
    LJoindreBase = LReponse.Consentement && LCourrier->AvecBase();
  }
  // Written back so that a flag turned on without consent returns to false before the sending.
  LCourrier->SetAvecBase(LJoindreBase);
  if (LJoindreBase)
    LCourrier->JoindreBase(AOptionBaseJointe == objBaseJointeEnMemoire, LNbJours);
  return LCourrier->EnvoyerMailAssistance(false, "");
}
