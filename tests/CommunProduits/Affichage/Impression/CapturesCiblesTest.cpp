// The boxes the report targets show, as the skinned handler of the message stack shows them: the
// question before a long print run, the warning of a PDF file that cannot be written.
#include "../../../Commun/ComparaisonCaptures.h"
#include "CommunProduits/Affichage/Controles/GestionMessageSimpleSkin.h"
#include "CommunProduits/Affichage/Controles/VnMessage.h"
#include "CommunProduits/Affichage/Impression/ImpressionCible.h"
#include "CommunProduits/Affichage/Impression/ImpressionCibleRapportImprimante.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/Plateforme/Impression/ServiceImpressionFactice.h"

#include <functional>

namespace
{
struct TBoiteDemandee
{
  std::string Texte, Titre;
  TypeGenreMessage Genre = gmInformation;
  TypeBoutonsMessage Boutons;
};

// Keeps the box asked for, to show it afterwards without its modal loop.
class TBoitesRetenues : public TObjetInterfacable, public IGestionMessageSimple
{
  VN_CLASSE(TBoitesRetenues, TObjetInterfacable, IGestionMessageSimple)
public:
  int32_t Afficher(bool, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre, TypeBoutonsMessage ABoutons,
                   TControl*, bool, bool, TypeEmpilement, TypeOptionsMessage) override
  {
    Boites.push_back({ATexte, ATitre, AGenre, ABoutons});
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

// The one box AAction asks for, titled ATitre, shown by the skinned handler.
HWND BoiteUnique(const std::function<void()>& AAction, const std::string& ATitre)
{
  std::vector<TBoiteDemandee> LBoites = BoitesDe(AAction);
  if (LBoites.size() != 1 || LBoites[0].Titre != ATitre)
    return 0;
  IPtr<IGestionMessageSimple> LSkin(Creer<TGestionMessageSimpleSkin>(true));
  const TBoiteDemandee& B = LBoites.front();
  (void)LSkin->Afficher(true, B.Texte, B.Titre, B.Genre, B.Boutons, nullptr, false, false, emEmpile, {});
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
