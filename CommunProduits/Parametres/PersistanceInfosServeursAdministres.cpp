#include "CommunProduits/Parametres/PersistanceInfosServeursAdministres.h"

#include <filesystem>

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Rtti/Rtti.h"

namespace
{

const char* const NoeudServeurs = "SERVEURS";
const char* const NoeudServeur = "SERVEUR";
const char* const NoeudExecutables = "EXECUTABLES";
const char* const NoeudExecutable = "EXECUTABLE";
const char* const NoeudNomTubeNomme = "NOMTUBENOMME";
const char* const NoeudNom = "NOM";
const char* const NoeudDescriptif = "DESCRIPTIF";
const char* const NoeudIdentifiantService = "IDENTIFIANTSERVICEWINDOWS";
const char* const NoeudCheminExe = "CHEMINCOMPLETEXE";
const char* const NoeudVersion = "TypeVersion";
const char* const NoeudNumero = "Numero";
const char* const NoeudPlateforme = "PLATEFORME";
const char* const NoeudPays = "PAYSDISTRIBUTION";
const char* const NoeudGuid = "GUID";

template <typename E>
std::optional<E> EnumerationDeNom(const std::string& ANom)
{
  int64_t LValeur = TypeInfo<E>()->ValeurDeNom(ANom);
  if (LValeur < 0 || ANom.empty())
    return std::nullopt;
  return static_cast<E>(LValeur);
}

std::string Texte(const xmlNode* AParent, const char* ANom) { return TXMLUtils::ValeurTexte(AParent, ANom, ""); }

bool ExecutableVisible(const std::string& AChemin)
{
  std::error_code LErreur;
  return !AChemin.empty() && std::filesystem::exists(AChemin, LErreur);
}

std::vector<xmlNode*> Entrees(xmlNode* ARacine, const char* AListe, const char* AEntree)
{
  return TXMLUtils::SelectionnerNoeuds(ARacine, Format("%s/%s", {AListe, AEntree}));
}

}  // namespace

TypeVersion VersionDepuisXml(const xmlNode* ANoeud)
{
  std::vector<uint32_t> LNumeros;
  for (xmlNode* LNumero : ElementsFils(ANoeud, NoeudNumero))
    LNumeros.push_back(TXMLUtils::ValeurTexteCardinal(LNumero, 0));
  return TypeVersion(std::move(LNumeros));
}

void VersionEnXml(const TypeVersion& AVersion, xmlNode* ANoeudVersion)
{
  for (uint32_t LNumero : AVersion.Numeros)
    TXMLUtils::AjouterNoeudCard(ANoeudVersion, NoeudNumero, LNumero);
}

TypeInfosServeurs InfosServeursDepuisXml(xmlNode* ARacine)
{
  TypeInfosServeurs LInfos;
  for (xmlNode* LServeur : Entrees(ARacine, NoeudServeurs, NoeudServeur)) {
    TypeInfosServeurAdministre LInfo;
    LInfo.CheminCompletExe = Texte(LServeur, NoeudCheminExe);
    if (!ExecutableVisible(LInfo.CheminCompletExe))
      continue;
    LInfo.NomTubeNomme = Texte(LServeur, NoeudNomTubeNomme);
    LInfo.Nom = Texte(LServeur, NoeudNom);
    LInfo.Descriptif = Texte(LServeur, NoeudDescriptif);
    LInfo.IdentifiantServiceWindows = Texte(LServeur, NoeudIdentifiantService);
    LInfo.Version = VersionDepuisXml(PremierElementFils(LServeur, NoeudVersion));
    LInfo.Plateforme = EnumerationDeNom<TypePlateforme>(Texte(LServeur, NoeudPlateforme));
    LInfo.PaysDistribution = EnumerationDeNom<TypePaysDistribution>(Texte(LServeur, NoeudPays));
    LInfo.GUID = Texte(LServeur, NoeudGuid);
    LInfos.InfosServeursSignales.push_back(std::move(LInfo));
  }
  for (xmlNode* LExecutable : Entrees(ARacine, NoeudExecutables, NoeudExecutable)) {
    TypeInfosExecutable LInfo;
    LInfo.CheminCompletExe = Texte(LExecutable, NoeudCheminExe);
    if (!ExecutableVisible(LInfo.CheminCompletExe))
      continue;
    LInfo.Version = VersionDepuisXml(PremierElementFils(LExecutable, NoeudVersion));
    LInfo.Plateforme = EnumerationDeNom<TypePlateforme>(Texte(LExecutable, NoeudPlateforme));
    LInfo.PaysDistribution = EnumerationDeNom<TypePaysDistribution>(Texte(LExecutable, NoeudPays));
    LInfos.InfosExecutables.push_back(std::move(LInfo));
  }
  return LInfos;
}

std::string TPersistanceInfosServeursAdministres::NomMutexListe(const IPtr<IInformationApplication>& AInformation,
                                                                const std::string& AIDComposant)
{
  TypeVersion LCourte = VersionCourte(AInformation->GetVersion());
  return Format("Global\\%s%s%d%d%s",
                {AInformation->GetIdentifiant(), AIDComposant, LCourte.GetNumeroOuZero(0), LCourte.GetNumeroOuZero(1),
                 CodePays(AInformation->GetPaysDistribution())});
}

TPersistanceInfosServeursAdministres::TPersistanceInfosServeursAdministres(const IPtr<IInformationApplication>& AInformationApplication,
                                                                           const IPtr<IDossierSpecial>& ADossierSpecial,
                                                                           const std::string& AIDComposant)
    : FInformationApplication(AInformationApplication),
      FNomFichier(ADossierSpecial->DossierPourApplication(AIDComposant, bdsDonneesCommunes, NDS_AppliVersionnee, odsCreer | odsPays, "") +
                  NomFichierListeServeursAdministrables),
      FMutex(NomMutexListe(AInformationApplication, AIDComposant))
{}

TypeInfosServeurs TPersistanceInfosServeursAdministres::GetInfosServeursAdministres()
{
  // Held for the whole read or removal; the document takes its own file mutex inside.
  TVerrouMutexNomme LVerrou(FMutex);
  IPtr<IPersistanceParametresApplicatif> LDocument = TPersistanceParametresApplicatif::Create(FInformationApplication, FNomFichier);
  return InfosServeursDepuisXml(LDocument->GetNodeRoot());
}

bool TPersistanceInfosServeursAdministres::SupprimerServeur(const std::string& AIdentifiantServiceWindows)
{
  // Held for the whole read or removal; the document takes its own file mutex inside.
  TVerrouMutexNomme LVerrou(FMutex);
  IPtr<IPersistanceParametresApplicatif> LDocument = TPersistanceParametresApplicatif::Create(FInformationApplication, FNomFichier);
  // Compared as plain text: the identifier never becomes part of an XPath expression.
  for (xmlNode* LServeur : Entrees(LDocument->GetNodeRoot(), NoeudServeurs, NoeudServeur)) {
    if (Texte(LServeur, NoeudIdentifiantService) != AIdentifiantServiceWindows)
      continue;
    TXMLUtils::SupprimerNoeud(LServeur);
    return LDocument->EcrireFichier();
  }
  return false;
}
