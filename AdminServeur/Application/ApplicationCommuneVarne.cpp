#include "AdminServeur/Application/ApplicationCommuneVarne.h"

#include "CommunProduits/Communication/GestionnaireInterlocuteurs.h"
#include "CommunProduits/Fondation/GestionIcu.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "CommunProduits/Fondation/Version.h"
#include "CommunProduits/Journal/Operations/ImplAdminServeur_JournalEvenement.h"
#include "CommunProduits/Parametres/XMLUtils.h"

namespace
{
// Any fixed address will do: the test only needs a namespace that the selection binds.
constexpr const char* EspaceNomsAutoTest = "urn:brevane:autotest-xml";
}  // namespace

// --- TCoucheXmlAutoTest -------------------------------------------------------------------------

void TCoucheXmlAutoTest::CreerDocument(const std::string& ANamespace)
{
  // libxml2 writes the UTF-8 declaration itself when it saves: a processing instruction named
  // "xml" would be a second declaration, which no reader accepts.
  FDocument = TDocumentXml::Nouveau();
  xmlNode* LRacine = PoserRacine(FDocument.Get(), "racine");
  FElement = AjouterElementNS(LRacine, ANamespace, "element");
  (void)AjouterTexte(FElement, "valeur");
}

std::string TCoucheXmlAutoTest::Serialiser() { return SerialiserXml(FDocument.Get()); }

std::optional<std::string> TCoucheXmlAutoTest::TexteSelectionne(const std::string& AXPath, const std::string& APrefixe,
                                                                const std::string& ANamespace)
{
  std::vector<TEspaceNomsXml> LEspaces;
  if (!APrefixe.empty())
    LEspaces.push_back({APrefixe, ANamespace});
  const xmlNode* LNoeud = SelectionnerPremierXPath(reinterpret_cast<const xmlNode*>(FDocument.Get()), AXPath, LEspaces);
  if (!LNoeud)
    return std::nullopt;
  return ContenuTexte(LNoeud);
}

void TCoucheXmlAutoTest::LirePremierFils()
{
  if (!FElement || !FElement->children)
    throw Exception(std::string("element"));
}

// --- Self-test ---------------------------------------------------------------------------------

void VerifierCapacitesXml(TCoucheXmlAutoTest& ACouche)
{
  int LCode = 0;
  try {
    ACouche.CreerDocument(EspaceNomsAutoTest);
    const std::string LOctets = ACouche.Serialiser();
    if (LOctets.size() <= 5 || LOctets.rfind("<?xml", 0) != 0) {
      LCode = 1;
      throw Exception(ApplicationCommuneVarne_RS_EnteteXmlManquant.Texte());
    }
    std::optional<std::string> LTexte = ACouche.TexteSelectionne("//truc:element/text()", "truc", EspaceNomsAutoTest);
    if (!LTexte || *LTexte != "valeur") {
      LCode = 2;
      throw Exception(ApplicationCommuneVarne_RS_ErreurSelectionNoeud.Texte());
    }
    LTexte = ACouche.TexteSelectionne("//*[name()=\"element\"]/text()", "truc", EspaceNomsAutoTest);
    if (!LTexte || *LTexte != "valeur") {
      LCode = 3;
      throw Exception(ApplicationCommuneVarne_RS_ErreurSelectionNoeud.Texte());
    }
    LCode = 4;
    ACouche.LirePremierFils();
  } catch (const std::exception&) {
    throw Exception(ApplicationCommuneVarne_RS_CapacitesMsXmlInsuffisantes.Texte() + "\r\n" + Format("Code = %d", {LCode}));
  }
}

// --- TApplicationCommuneVarne ------------------------------------------------------------------

void TApplicationCommuneVarne::Initialiser()
{
  TApplicationVarneVcl::Initialiser();
  VerifierPlateforme();
  AjouterExtension(IGestionnaireInterlocuteurs::IID, IPtr<IGestionnaireInterlocuteurs>(Creer<TGestionnaireInterlocuteurs>()));
  // The operations journal needs the special folders; the event log after it may write into it.
  if (IPtr<IDossierSpecial> LDossiers = GetExtension<IDossierSpecial>(true))
    AjouterExtension(IAdminJournalEvenement::IID, IPtr<IAdminJournalEvenement>(Creer<TAdminServeurJournalEvenement>(LDossiers)));
  AjouterExtension(IJournalEvenements::IID, CreerJournalEvenementsApplication(GetExtension<IInformationApplication>(true)));
}

void TApplicationCommuneVarne::VerifierPlateforme()
{
  IPtr<IGestionIcu> LIcu = GetExtension<IGestionIcu>(true);
  IPtr<IInformationApplication> LInformation = GetExtension<IInformationApplication>(true);

  // A Wine text that does not read as a version says nothing about its age: it passes. The
  // reader takes a text without digits for an empty version, which is no version either.
  const std::string LVersionWine = RestrictionsApiWindows().VersionWine;
  if (TypeVersion LWine; !LVersionWine.empty() && TypeVersion::TryDepuisChaine(LVersionWine, LWine) && !LWine.Numeros.empty() &&
      LWine < TypeVersion::Create({10}))
    throw Exception(ApplicationCommuneVarne_RS_AncienneVersionWine_SS, {"10.0", LVersionWine});

  // There is no winecfg to run here: an old system can only be refused.
  if (LInformation && LInformation->GetGenre() != GAI_Indefini && VersionMajeureWindows() < 10)
    throw Exception(ApplicationCommuneVarne_RS_VersionMinimale.Texte());

  VerifierCoucheXml();

  if (LInformation && LIcu && LInformation->GetVersion() > TypeVersion::Create({2025}) && !LIcu->IcuChargee())
    throw Exception(I_GestionIcu_RS_LibIcuNonChargee.Texte());

  // The identity falls back on its default country when the distribution file gives none.
  if (LInformation && LInformation->GetPaysParDefaut())
    throw Exception(ApplicationCommuneVarne_RS_EchecLecturePaysDistribution.Texte());
}

void TApplicationCommuneVarne::VerifierCoucheXml()
{
  TCoucheXmlAutoTest LCouche;
  VerifierCapacitesXml(LCouche);
}

void TApplicationCommuneVarne::Finaliser()
{
  SupprimerExtension(IJournalEvenements::IID);
  SupprimerExtension(IAdminJournalEvenement::IID);
  SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  TApplicationVarneVcl::Finaliser();
}
