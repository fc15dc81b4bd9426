// The boxes the report targets show, as the skinned handler of the message stack shows them: the
// question before a long print run, the warning of a PDF file that cannot be written, the
// confirmation of letters sent by postal mail.
#include "../../../Commun/ComparaisonCaptures.h"
#include "CommunProduits/Affichage/Controles/GestionMessageSimpleSkin.h"
#include "CommunProduits/Affichage/Controles/VnMessage.h"
#include "CommunProduits/Affichage/Impression/ImpressionCible.h"
#include "CommunProduits/Affichage/Impression/ImpressionCibleRapportImprimante.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/Plateforme/Impression/ServiceImpressionFactice.h"
#include "CibleMailEvaEssai.h"

#include <functional>

namespace
{
struct TBoiteDemandee
{
  std::string Texte, Titre;
  TypeGenreMessage Genre = gmInformation;
  TypeBoutonsMessage Boutons;
  TypeOptionsMessage Options;
};

// Keeps the box asked for, to show it afterwards without its modal loop.
class TBoitesRetenues : public TObjetInterfacable, public IGestionMessageSimple
{
  VN_CLASSE(TBoitesRetenues, TObjetInterfacable, IGestionMessageSimple)
public:
  int32_t Afficher(bool, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre, TypeBoutonsMessage ABoutons,
                   TControl*, bool, bool, TypeEmpilement, TypeOptionsMessage AOptions) override
  {
    Boites.push_back({ATexte, ATitre, AGenre, ABoutons, AOptions});
    return mrYes;
  }
  int32_t AfficherAvecDelai(const std::string&, const std::string&, uint32_t, TypeGenreMessage, TypeBoutonsMessage, bool, TypeEmpilement,
                            TypeOptionsMessage) override
  {
    return mrOk;
  }
  bool EstInteractif() override { return true; }
  std::vector<TBoiteDemandee> Boites;
};

// The boxes AAction asks for, kept rather than shown.
std::vector<TBoiteDemandee> BoitesDe(const std::function<void()>& AAction)
{
  IPtr<TBoitesRetenues> LRetenues(Creer<TBoitesRetenues>());
  IPtr<TPileGestionMessageSimple> LPile(Creer<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(LRetenues.get())));
  TSingletonDictionnaireExtensions::AjouterExtensions({IPileGestionMessageSimple::IID},
                                                      IPtr<IInterface>(static_cast<IPileGestionMessageSimple*>(LPile.get())));
  AAction();
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  return LRetenues->Boites;
}

void QuestionOnzePages()
{
  TImprimantesFactices LImprimantes({{"Accueil", true}});
  TObjetPossede<TRapport> LRapport = CreerPossede<TRapport>();
  auto* LCible = Creer<TCibleRapportImprimante>(LRapport.get());
  LRapport->ListeCibles()->AjouterCible(LCible, impCibleImprimante);
  LCible->Options()->DeclencherAlerteCible = true;
  LCible->Options()->LimiteAlerteCible = 10;
  (void)LCible->ConfirmerNombrePages(11);
}

void FichierPdfNonEcrit()
{
  TObjetPossede<TRapport> LRapport = CreerPossede<TRapport>();
  auto* LCible = Creer<TCibleRapportPDF>(LRapport.get());
  LRapport->ListeCibles()->AjouterCible(LCible, impCiblePDF);
  LCible->CreerExportateur(true);
  LCible->Exportateur()->SetFilename("/home/secretariat/Bulletins.pdf");
  (void)LCible->GererErreurExport(EExceptionExportPDF("écriture refusée"));
}

// Two letters, one to a country without postage, one already sent this week.
void EnvoiParMaileva()
{
  using namespace essai_rapport;
  TObjetPossede<TRapportCourrierEssai> LRapport = CreerPossede<TRapportCourrierEssai>();
  auto* LCible = Creer<TCibleMailEvaEssai>(LRapport.get());
  LRapport->ListeCibles()->AjouterCible(LCible, impCibleMaileva);
  LRapport->SetCibleRapport(LCible, impCibleMaileva);
  LRapport->Options()->Orientation = poPortrait;
  LRapport->Archivee = true;
  LCible->FAffranchissement = AMVN_LETTRE_VERTE;
  auto* LImprimable = Creer<TImprimableEssai>(LRapport.get(), "Bulletin", 2);
  LImprimable->HauteurRangee = 4000;
  for (const char* LNom : {"Dupont", "Martin", "Moreau"})
    LRapport->AjouterSourceImprimable(Creer<TSourceCourrierEssai>(LNom, std::set<TypeCibleRapport>{impCibleMaileva}));
  LRapport->Pays = {{"Dupont", "FRANCE"}, {"Martin", "Réunion"}, {"Moreau", "Belgique"}};
  LRapport->LancerApercu();
  for (int i = 0; i < LCible->Documents().Count(); ++i)
    LCible->Documents().GetValeur(i)->SetAvecCadreAdresse(true);
  TypeDestinataireImpressionCourrier LDejaEnvoye;
  LDejaEnvoye.FChampsMaileva.Civ = "Mme";
  LDejaEnvoye.FChampsMaileva.Nom = "Martin";
  LDejaEnvoye.FChampsMaileva.Prenom = "Claire";
  LCible->DejaEnvoyes = {LDejaEnvoye};
  (void)LCible->Lancer();
}

// The one box AAction asks for, titled ATitre, shown by the skinned handler.
HWND BoiteUnique(const std::function<void()>& AAction, const std::string& ATitre)
{
  std::vector<TBoiteDemandee> LBoites = BoitesDe(AAction);
  if (LBoites.size() != 1 || LBoites[0].Titre != ATitre)
    return 0;
  IPtr<IGestionMessageSimple> LSkin(Creer<TGestionMessageSimpleSkin>(true));
  const TBoiteDemandee& B = LBoites.front();
  (void)LSkin->Afficher(true, B.Texte, B.Titre, B.Genre, B.Boutons, nullptr, false, false, emEmpile, B.Options);
  for (int i = Application->ComponentCount() - 1; i >= 0; --i)
    if (auto* LBoite = dynamic_cast<TVnCustomMessage*>(Application->Components(i))) {
      LBoite->Show();
      return LBoite->Handle();
    }
  return 0;
}
}  // namespace

TEST(CapturesCiblesDeathTest, QuestionDuNombreDePages)
{
  VN_COMPARER_CAPTURE(
    "Impression/QuestionNombrePages", []() -> HWND { return BoiteUnique(QuestionOnzePages, "Attention !"); },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesCiblesDeathTest, FichierPdfNonEcrit)
{
  VN_COMPARER_CAPTURE(
    "Impression/FichierPdfNonEcrit", []() -> HWND { return BoiteUnique(FichierPdfNonEcrit, "Création de \"Bulletins.pdf\" impossible !"); },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesCiblesDeathTest, EnvoiParMaileva)
{
  VN_COMPARER_CAPTURE(
    "Impression/EnvoiParMaileva", []() -> HWND { return BoiteUnique(EnvoiParMaileva, "Envoi par Maileva"); },
    (TToleranceCapture{24, 0.002}));
}
