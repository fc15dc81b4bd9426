#include "AdminServeur/Serveurs/ListeServeursAdministresADistance.h"

#include <algorithm>
#include <optional>

#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/FichierTrace.h"
#include "CommunProduits/Fondation/I_JournalEvenements.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Fondation/VnFactoryGUID.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Systeme/Flux.h"

namespace
{
constexpr const char* NoeudActive = "ACTIVE";
constexpr const char* NoeudServeurs = "SERVEURS";
constexpr const char* NoeudServeur = "SERVEUR";
constexpr const char* NoeudNomDomaine = "NOMDOMAINE";
constexpr const char* NoeudPortTcp = "PORTTCP";
constexpr const char* NoeudNom = "NOM";
constexpr const char* NoeudDescription = "DESCRIPTION";
constexpr const char* NoeudFamilleAdresseRetenue = "FAMILLEADRESSERETENUE";
constexpr const char* NoeudAdresseRetenue = "ADRESSERETENUE";

// The text node of a child element, as the file's readers have always selected it; nothing when
// the element or its text is missing.
std::optional<std::string> TexteFils(const xmlNode* ANoeud, const char* AFils)
{
  const xmlNode* LTexte = TXMLUtils::SelectionnerNoeud(ANoeud, std::string(AFils) + "/text()");
  if (!LTexte)
    return std::nullopt;
  return ContenuTexte(LTexte);
}

int32_t EntierFils(const xmlNode* ANoeud, const char* AFils)
{
  std::optional<std::string> LTexte = TexteFils(ANoeud, AFils);
  return LTexte ? StrToInt(*LTexte) : 0;
}

uint16_t PortFils(const xmlNode* ANoeud)
{
  std::optional<std::string> LTexte = TexteFils(ANoeud, NoeudPortTcp);
  if (!LTexte)
    return 0;
  const int32_t LPort = StrToInt(*LTexte);
  // A number that is no port would have been cut to another server's port.
  if (LPort < 0 || LPort > 65535)
    throw Exception(ListeServeursAdministresADistance_RS_PortInvalide_S, {*LTexte});
  return static_cast<uint16_t>(LPort);
}

TypeServeurAdministreADistance LireServeur(const xmlNode* ANoeud)
{
  TypeServeurAdministreADistance LServeur;
  LServeur.Identifiant = TVnFactoryGUID::CreateGUID();
  LServeur.AdresseServeur = TexteFils(ANoeud, NoeudNomDomaine).value_or("");
  LServeur.PortServeur = PortFils(ANoeud);
  LServeur.Nom = TexteFils(ANoeud, NoeudNom).value_or("");
  LServeur.Description = TexteFils(ANoeud, NoeudDescription).value_or("");
  const int32_t LFamille = EntierFils(ANoeud, NoeudFamilleAdresseRetenue);
  if (LFamille != FamilleFichierAucune)
    LServeur.AdresseIPRetenue = AdresseRetenueDeTexte(LFamille, TexteFils(ANoeud, NoeudAdresseRetenue).value_or(""));
  return LServeur;
}

void TracerEntreeIllisible(int ARang, const xmlNode* ANoeud, const std::string& AErreur, const std::string& ACopie)
{
  IPtr<IJournalEvenements> LJournal = TSingletonDictionnaireExtensions::Get<IJournalEvenements>(true);
  if (!LJournal)
    return;
  std::string LTexte =
    Format(ListeServeursAdministresADistance_RS_EntreeIllisible_SSSS,
           {std::to_string(ARang), TexteFils(ANoeud, NoeudNomDomaine).value_or(""), TexteFils(ANoeud, NoeudPortTcp).value_or(""), AErreur});
  if (!ACopie.empty())
    LTexte += "\r\n" + Format(ListeServeursAdministresADistance_RS_CopieFichier_S, {ACopie});
  LJournal->EcrireEvenement("Application", I_JournalEvenements_RS_PrioriteWarning,
                            ListeServeursAdministresADistance_RS_TitreEntreeIllisible, LTexte);
}
}  // namespace

int32_t FamilleFichierDeAdresse(const sockaddr_storage& AAdresse)
{
  switch (AAdresse.ss_family) {
    case AF_INET: return FamilleFichierIPv4;
    case AF_INET6: return FamilleFichierIPv6;
    default: return FamilleFichierAucune;
  }
}

std::string TexteAdresseRetenue(const sockaddr_storage& AAdresse)
{
  return FamilleFichierDeAdresse(AAdresse) == FamilleFichierAucune ? std::string() : SockAddrVersTexte(AAdresse);
}

sockaddr_storage AdresseRetenueDeTexte(int32_t AFamilleFichier, const std::string& ATexte)
{
  switch (AFamilleFichier) {
    case FamilleFichierIPv4: return TexteVersSockAddr(AF_INET, ATexte);
    case FamilleFichierIPv6: return TexteVersSockAddr(AF_INET6, ATexte);
    default: throw Exception(ListeServeursAdministresADistance_RS_FamilleInvalide_S, {std::to_string(AFamilleFichier)});
  }
}

TListeServeursAdministresADistance::TListeServeursAdministresADistance(const IPtr<IPersistanceParametresApplicatif>& AParametres,
                                                                       const IPtr<IGestionTraitementDiffere>& ATraitementsDifferes,
                                                                       std::vector<uint16_t> APortsInterdits)
    : FParametres(AParametres),
      FPortsInterdits(std::move(APortsInterdits)),
      FAbonnes(Creer<TObjInvocateurMultipleInterface>(DecrireService<IAbonneListeServeursAdministresADistance>(), geiPoursuivre)),
      FTraitementsDifferes(ATraitementsDifferes)
{
  Charger();
}

IAbonneListeServeursAdministresADistance* TListeServeursAdministresADistance::Abonnes()
{
  return static_cast<IAbonneListeServeursAdministresADistance*>(FAbonnes->GetInvocateurMultiple().get());
}

void TListeServeursAdministresADistance::Charger()
{
  // Nodes live as long as the document held here.
  TPtrDocumentXml LDocument = FParametres->GetDocument();
  xmlNode* LSection = nullptr;
  bool LModele = false;
  int32_t LVersion = 0;
  if (!FParametres->AtteindreNoeud(NomSectionListeServeursAdminADistance, LSection, LModele, LVersion) || !LSection)
    return;
  FActive = TexteFils(LSection, NoeudActive).value_or("") == "true";

  struct TEntreeIllisible
  {
    int Rang;
    const xmlNode* Noeud;
    std::string Erreur;
  };
  std::vector<TEntreeIllisible> LIllisibles;
  const std::vector<xmlNode*> LNoeuds =
    TXMLUtils::SelectionnerNoeuds(LSection, Format("%s/%s", {std::string(NoeudServeurs), std::string(NoeudServeur)}));
  FServeurs.reserve(LNoeuds.size());
  for (size_t i = 0; i < LNoeuds.size(); ++i) {
    try {
      FServeurs.push_back(LireServeur(LNoeuds[i]));
    } catch (const std::exception& E) {
      LIllisibles.push_back({static_cast<int>(i + 1), LNoeuds[i], E.what()});
    }
  }
  if (LIllisibles.empty())
    return;
  const std::string LCopie = CopierFichierAvantReecriture();
  for (const TEntreeIllisible& L : LIllisibles)
    TracerEntreeIllisible(L.Rang, L.Noeud, L.Erreur, LCopie);
  Enregistrer();
}

std::string TListeServeursAdministresADistance::CopierFichierAvantReecriture()
{
  auto* LFichier = dynamic_cast<TPersistanceParametresApplicatif*>(FParametres.get());
  if (!LFichier || !FichierExiste(LFichier->GetNomFichier()))
    return {};
  try {
    const std::string LBase =
      TPersistanceParametresApplicatif::NomFichierSauvegarde(LFichier->GetNomFichier(), UtcMsEnDateTime(MaintenantUtcMs(), false));
    // Names are by the minute: an earlier copy of the same minute is kept, not replaced.
    std::string LCopie = LBase;
    for (int i = 2; FichierExiste(LCopie); ++i)
      LCopie = LBase + "." + std::to_string(i);
    std::vector<uint8_t> LOctets = LireFichier(LFichier->GetNomFichier());
    EcrireFichierAtomique(LCopie, LOctets.data(), LOctets.size());
    return LCopie;
  } catch (const std::exception&) {
    // The entries are traced all the same; the copy is a help, not a condition.
    return {};
  }
}

void TListeServeursAdministresADistance::EcrireSection()
{
  TPtrDocumentXml LDocument = FParametres->GetDocument();
  xmlNode* LSection = FParametres->AjouterNoeud(NomSectionListeServeursAdminADistance, VersionSectionListeServeursAdminADistance, true);
  TXMLUtils::AjouterNoeudTexte(LSection, NoeudActive, FActive ? "true" : "false");
  xmlNode* LServeurs = TXMLUtils::AjouterNoeudFils(LSection, NoeudServeurs);
  for (const TypeServeurAdministreADistance& S : FServeurs) {
    xmlNode* LServeur = TXMLUtils::AjouterNoeudFils(LServeurs, NoeudServeur);
    TXMLUtils::AjouterNoeudTexte(LServeur, NoeudNomDomaine, S.AdresseServeur);
    TXMLUtils::AjouterNoeudTexte(LServeur, NoeudPortTcp, std::to_string(S.PortServeur));
    TXMLUtils::AjouterNoeudTexte(LServeur, NoeudNom, S.Nom);
    TXMLUtils::AjouterNoeudTexte(LServeur, NoeudDescription, S.Description);
    TXMLUtils::AjouterNoeudTexte(LServeur, NoeudFamilleAdresseRetenue, std::to_string(FamilleFichierDeAdresse(S.AdresseIPRetenue)));
    TXMLUtils::AjouterNoeudTexte(LServeur, NoeudAdresseRetenue, TexteAdresseRetenue(S.AdresseIPRetenue));
  }
}

void TListeServeursAdministresADistance::Enregistrer()
{
  // A write refused because another process changed the file first has let the file's handler
  // take that change in: the section is laid again over what it kept and written once more, so
  // that neither change is lost, and a second refusal is said rather than dropped.
  for (int LEssai = 0; LEssai < 2; ++LEssai) {
    EcrireSection();
    if (FParametres->EcrireFichier())
      return;
  }
  throw Exception(ListeServeursAdministresADistance_RS_EnregistrementRefuse.Texte());
}

TypeServeurAdministreADistance TListeServeursAdministresADistance::GetServeur(const std::string& AIdentifiant)
{
  for (const TypeServeurAdministreADistance& S : FServeurs)
    if (S.Identifiant == AIdentifiant)
      return S;
  throw Exception(ListeServeursAdministresADistance_RS_ServeurIntrouvable.Texte());
}

std::string TListeServeursAdministresADistance::AjouterServeur(const TypeServeurAdministreADistance& AServeur)
{
  TypeServeurAdministreADistance LServeur = AServeur;
  LServeur.Identifiant = TVnFactoryGUID::CreateGUID();
  FServeurs.push_back(LServeur);
  Enregistrer();
  // Kept alive while subscribers run: one of them may drop the last other reference.
  IPtr<IListeServeursAdministresADistance> LGarde(this);
  Abonnes()->SurAjoutServeurAdministreADistance(LServeur.Identifiant);
  return LServeur.Identifiant;
}

void TListeServeursAdministresADistance::ModifierServeur(const std::string& AIdentifiant, const TypeServeurAdministreADistance& AServeur)
{
  auto it = std::find_if(FServeurs.begin(), FServeurs.end(),
                         [&](const TypeServeurAdministreADistance& S) { return S.Identifiant == AIdentifiant; });
  if (it == FServeurs.end())
    return;
  if (it->AdresseServeur != AServeur.AdresseServeur || it->PortServeur != AServeur.PortServeur) {
    FTraitementsDifferes->AjouterTraitement(IPtr<TTraitementDiffere>(Creer<TTraitementDiffereSuppressionServeur>(this, AIdentifiant)),
                                            true);
    FTraitementsDifferes->AjouterTraitement(IPtr<TTraitementDiffere>(Creer<TTraitementDiffereAjoutServeur>(this, AServeur)), true);
    return;
  }
  it->Nom = AServeur.Nom;
  it->AdresseServeur = AServeur.AdresseServeur;
  it->PortServeur = AServeur.PortServeur;
  it->Description = AServeur.Description;
  Enregistrer();
  IPtr<IListeServeursAdministresADistance> LGarde(this);
  Abonnes()->SurModificationServeurAdministreADistance(AIdentifiant);
}

void TListeServeursAdministresADistance::SupprimerServeur(const std::string& AIdentifiant)
{
  auto it = std::find_if(FServeurs.begin(), FServeurs.end(),
                         [&](const TypeServeurAdministreADistance& S) { return S.Identifiant == AIdentifiant; });
  if (it != FServeurs.end())
    FServeurs.erase(it);
  Enregistrer();
  IPtr<IListeServeursAdministresADistance> LGarde(this);
  Abonnes()->SurSuppressionServeurAdministreADistance(AIdentifiant);
}

void TListeServeursAdministresADistance::SetActive(bool AActive)
{
  if (AActive == FActive)
    return;
  FActive = AActive;
  Enregistrer();
}

bool TTraitementDiffereSuppressionServeur::Executer()
{
  FListe->SupprimerServeur(FIdentifiant);
  return true;
}

bool TTraitementDiffereAjoutServeur::Executer()
{
  FListe->AjouterServeur(FServeur);
  return true;
}
